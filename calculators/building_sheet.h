// The building sheet: one building, its site and its two principal directions X and Y, each with
// its own period-formula system, lateral-force-resisting system and, after the analysis, its own
// analytical period T(Etabs). For each direction it gives the empirical period T and 1.25 T, the
// design period, the design coefficients at that period, the coefficients for the drift check
// from T(Etabs), and the checks an engineer reads before using them.
//
// Nothing here has a formula of its own: the periods and coefficients are those of the empirical
// and analytical calculations (CalculateEmpirical, CalculateAnalytical, Evaluate) for the same
// typed texts and list choices, and every number is written with the calculators' digits.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/coefficients.h"
#include "seismic/outcome.h"
#include "seismic/seismic.h"

namespace calculators {

inline constexpr int kSheetDirections = 2;
// The directions' names, X first.
inline constexpr std::array<std::string_view, kSheetDirections> kSheetDirectionNames = { "X", "Y" };

struct SheetDirectionInputs
{
    std::optional<int> periodSystem {}; // List5X / List5Y, the period formula's system
    std::optional<int> lateralSystem {}; // List6X / List6Y, the row of the system table
    std::string analyticalPeriod {}; // Text3 / Text4, T(Etabs) [s]; blanks only: not given

    friend bool operator==(const SheetDirectionInputs &, const SheetDirectionInputs &) = default;
};

struct SheetInputs
{
    std::string height {}; // Text1 [m]
    std::string weight {}; // Text2 [t]
    std::optional<int> infill {}; // List1
    std::optional<int> zone {}; // List2
    std::optional<int> soil {}; // List3
    std::optional<int> importance {}; // List4
    std::optional<int> increase {}; // List7, used where T(Etabs) is not given
    std::optional<int> hazardClass {}; // List8
    std::array<SheetDirectionInputs, kSheetDirections> directions {};

    friend bool operator==(const SheetInputs &, const SheetInputs &) = default;
};

// The boxes of the sheet, by objectName, and their captions as the window and its refusals
// name them. H and W carry the empirical calculator's names and captions.
inline constexpr const char *kSheetHeightBox = "Text1";
inline constexpr const char *kSheetWeightBox = "Text2";
inline constexpr std::array<const char *, kSheetDirections> kSheetPeriodBoxes
    = { "Text3", "Text4" };
inline constexpr std::string_view kSheetHeightCaption = kHeightCaption;
inline constexpr std::string_view kSheetWeightCaption = kWeightCaption;
inline constexpr std::array<std::string_view, kSheetDirections> kSheetPeriodCaptions
    = { "زمان تناوب تحلیلی جهت X از Etabs", "زمان تناوب تحلیلی جهت Y از Etabs" };

// Which period the design coefficients are taken at.
enum class DesignPeriodCase {
    AsChosen, // no T(Etabs): the empirical T, increased by 25 percent or not as the user chose
    Increased, // T(Etabs) >= 1.25 T: 1.25 T
    Analytical, // T <= T(Etabs) < 1.25 T: T(Etabs)
    Empirical, // T(Etabs) < T: T
};

// What the engineer is told about a direction, in this order where it applies.
enum class SheetCheck {
    NoSystemChosen, // no lateral system: the calculators' Ru = 6, no height limit known
    HeightAboveLimit, // H > Hmax
    HeightWithinLimit, // H <= Hmax
    HeightLimitNotTabulated, // the table gives Hmax = 0: the Standard is to be consulted
    MinimumGoverns, // the design C is the minimum Cmin
    AnalyticalAboveIncreased, // T(Etabs) > 1.25 T: the design uses 1.25 T
};

struct SheetDirectionResult
{
    EmpiricalResult empirical; // at T, without the increase
    EmpiricalResult increased; // at 1.25 T
    std::optional<AnalyticalResult> drift; // at T(Etabs), when given
    std::optional<int> periodSystem;
    std::optional<int> lateralSystem;
    DesignPeriodCase designCase;
    float designT; // [s]
    Coefficients design; // at designT
    float designCBeforeMinimum; // A B I / Ru at designT
    std::optional<float> driftCBeforeMinimum; // the same at T(Etabs)
    std::vector<SheetCheck> checks;
};

struct SheetResult
{
    float H; // [m]
    float W; // [t]
    float infillFactor; // f as the empirical period used it
    bool increaseChosen; // the user's 25 percent choice
    bool increaseAnswered; // whether that list was answered at all (unanswered: no increase)
    Site site;
    std::array<SheetDirectionResult, kSheetDirections> directions;
};

seismic::Outcome<SheetResult> CalculateSheet(const SheetInputs &inputs);

// The inputs of one direction as the empirical and analytical calculators take them.
EmpiricalInputs EmpiricalInputsOf(const SheetInputs &inputs, int direction, int increase);
AnalyticalInputs AnalyticalInputsOf(const SheetInputs &inputs, int direction);

// The decimals of the periods and the height as the calculators show them.
inline constexpr int kPeriodDecimals = 3; // T and 1.25 T
inline constexpr int kAnalyticalPeriodDecimals = 4; // T(Etabs)
inline constexpr int kHeightDecimals = 3;

// Numbers written for a comparison, so that it reads as it was made: each with its own decimals
// where these show every pair as equal, smaller or larger as the numbers held are; otherwise all
// with the same decimals, as many as it takes (at least the most of `decimals`, at most 9), and
// past that with all the digits of the number held. With the calculators'
// decimals a T(Etabs) of 0.9458 and a 1.25 T of 0.94574 would read "0.9458 < 0.946".
std::vector<std::string> ShownCompared(
    const std::vector<float> &values, const std::vector<int> &decimals);

// T, 1.25 T and T(Etabs) of a direction (empty when not given) written for the sentences and
// formulas that compare them.
struct ComparedPeriods
{
    std::string T;
    std::string T125;
    std::string Tetabs;
};
ComparedPeriods ComparedPeriodsOf(const SheetDirectionResult &d);

// The written sheet: what the window shows, the copy button copies and the report prints.
struct SheetRow
{
    std::string key; // "T", "B1", "driftC", ... (see kSheetRowKeys)
    std::string label; // Persian caption with the symbol and the unit
    std::string value; // the number with the calculators' digits
};

struct SheetDirectionTexts
{
    std::string name; // "X"
    std::vector<SheetRow> periods; // T, 1.25T, T(Etabs) when given, the design period
    std::vector<SheetRow> design; // B1 N B C Cmin V K Ru Ω0 Cd Hmax at the design period
    std::vector<SheetRow> drift; // B1 N B C Cmin V K at T(Etabs); empty when not given
    std::string designCase; // one sentence: which period the design uses, and why
    std::vector<std::string> checks; // one sentence each
};

using SheetTexts = std::array<SheetDirectionTexts, kSheetDirections>;

SheetTexts WriteSheet(const SheetResult &result);

// Every row the sheet can have, in the window's order, and each row's caption.
struct SheetRowKey
{
    const char *key;
    std::string_view label;
};
extern const std::array<SheetRowKey, 22> kSheetRowKeys;
// The caption of a row, by key.
std::string_view SheetRowLabel(std::string_view key);

// The window's texts by control: "X(T)", "Y(driftC)", ... for every row of kSheetRowKeys (a dash
// where a direction has no such row), "X(Case)" and "X(Checks)" (the sentences, one a line).
seismic::ResultTexts SheetWindowTexts(const SheetTexts &texts);
inline constexpr std::string_view kSheetNoValue = "—";
// The same controls as before any calculation: a dash in every value, a blank for the sentences.
seismic::ResultTexts SheetBlankWindowTexts();

// What the copy button puts on the clipboard: one line per load pattern of the analysis program,
// "EX", "EY" with the design C and K, then "EX-drift", "EY-drift" with those from T(Etabs) where
// given; name, C and K separated by tabs, the digits as shown, lines separated by line feeds.
std::string SheetPasteText(const SheetTexts &texts);

} // namespace calculators
