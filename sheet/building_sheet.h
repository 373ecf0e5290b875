// The building sheet: one building, its site and its two principal directions X and Y, each with
// its own period-formula system, lateral-force-resisting system and, after the analysis, its own
// analytical period T(Etabs). For each direction it gives the empirical period T and 1.25 T, the
// design period, the design coefficients at that period, the coefficients for the drift check
// from T(Etabs), and the checks an engineer reads before using them.
//
// Nothing here has a formula of its own: the sheet reads each of its boxes once and calls the
// empirical and analytical calculations' number doors (EmpiricalCoefficients,
// AnalyticalCoefficients) with what it read, and every number is written with the digits the
// calculators show it with (seismic/shown.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/coefficients.h"
#include "seismic/outcome.h"
#include "seismic/seismic.h"

namespace sheet {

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
    calculators::SiteChoices site {}; // List2, List3, List4, List8
    std::optional<int> increase {}; // List7, used where T(Etabs) is not given
    std::array<SheetDirectionInputs, kSheetDirections> directions {};

    friend bool operator==(const SheetInputs &, const SheetInputs &) = default;
};

// The boxes of the sheet, by objectName, and their captions as the window and its refusals
// name them. H and W carry the empirical calculator's names and captions.
inline constexpr const char *kSheetHeightBox = "Text1";
inline constexpr const char *kSheetWeightBox = "Text2";
inline constexpr std::array<const char *, kSheetDirections> kSheetPeriodBoxes
    = { "Text3", "Text4" };
inline constexpr std::string_view kSheetHeightCaption = calculators::kHeightCaption;
inline constexpr std::string_view kSheetWeightCaption = calculators::kWeightCaption;
inline constexpr std::array<std::string_view, kSheetDirections> kSheetPeriodCaptions
    = { "زمان تناوب تحلیلی جهت X از Etabs", "زمان تناوب تحلیلی جهت Y از Etabs" };

// The lists the sheet asks. A number that needs an unanswered list is not shown (the
// calculators' fallbacks, the first zone or a period of 0.7 s, are numbers the user did not
// choose), and nothing is copied or printed until every list is answered: the increase only
// where a direction has no T(Etabs), the one place it is used.
enum class SheetList {
    Infill, // List1
    Zone, // List2
    Soil, // List3
    Importance, // List4
    HazardClass, // List8
    Increase, // List7, needed only for a direction without T(Etabs)
    PeriodSystem, // List5X, List5Y
    LateralSystem, // List6X, List6Y
};
// Its name in the sheet's sentences; a direction's own list with the direction's name where
// `direction` is given ("سیستم ساختمان جهت X").
std::string ListName(SheetList list, std::string_view direction = {});

// Which period the design coefficients are taken at.
enum class DesignPeriodCase {
    AsChosen, // no T(Etabs): the empirical T, increased by 25 percent or not as the user chose
    Increased, // T(Etabs) >= 1.25 T: 1.25 T
    Analytical, // T <= T(Etabs) < 1.25 T: T(Etabs)
    Empirical, // T(Etabs) < T: T
};

// What the engineer is told about a direction, in this order where it applies.
enum class SheetCheck {
    ListsUnanswered, // lists its numbers need are unanswered: those numbers are not shown
    HeightAboveLimit, // H > Hmax
    HeightWithinLimit, // H <= Hmax
    HeightLimitNotTabulated, // the table gives Hmax = 0: the Standard is to be consulted
    MinimumGoverns, // the design C is the minimum Cmin
    DriftMinimumGoverns, // the C of the drift set, at T(Etabs), is the minimum Cmin
    AnalyticalAboveIncreased, // T(Etabs) > 1.25 T: the design uses 1.25 T
};

struct SheetDirectionResult
{
    calculators::EmpiricalResult empirical; // at T, without the increase
    calculators::EmpiricalResult increased; // at 1.25 T
    std::optional<calculators::AnalyticalResult> drift; // at T(Etabs), when given
    std::optional<int> periodSystem;
    std::optional<int> lateralSystem;
    DesignPeriodCase designCase;
    float designT; // [s]
    calculators::Coefficients design; // at designT
    float designCBeforeMinimum; // A B I / Ru at designT
    std::optional<float> driftCBeforeMinimum; // the same at T(Etabs)
    std::vector<SheetList> unanswered; // the direction's own lists left unanswered
    std::vector<SheetCheck> checks;
};

struct SheetResult
{
    float H; // [m]
    float W; // [t]
    float infillFactor; // f as the empirical period used it
    std::optional<bool> increase; // the user's 25 percent answer; nothing when unanswered
    calculators::Site site;
    std::array<SheetDirectionResult, kSheetDirections> directions;
    // The site's lists left unanswered that a number needs (the increase only where a direction
    // has no T(Etabs)).
    std::vector<SheetList> unanswered;
};

// A height or weight not above zero is refused, naming its box; unanswered lists are not: the
// sheet is calculated as far as the answers go.
seismic::Outcome<SheetResult> CalculateSheet(const SheetInputs &inputs);

// Whether every list the numbers need is answered: only then is the sheet copied or printed.
bool Complete(const SheetResult &result);
// The unanswered lists by name, the site's first, then each direction's with its name.
std::vector<std::string> UnansweredNames(const SheetResult &result);

// The deflection amplification factor Cd of each direction's chosen lateral system; nothing where
// no system is chosen.
std::array<std::optional<double>, kSheetDirections> ChosenCd(const SheetInputs &inputs);

// Numbers written for a comparison, so that it reads as it was made: each with its own decimals
// where these show every pair as equal, smaller or larger as the numbers held are; otherwise all
// with the same decimals, as many as it takes (at least the most of `decimals`, at most 9), and
// past that with all the digits of the number held. With the calculators'
// decimals a T(Etabs) of 0.9458 and a 1.25 T of 0.94574 would read "0.9458 < 0.946".
std::vector<std::string> ShownCompared(
    const std::vector<float> &values, const std::vector<int> &decimals);
// The decimals the periods and the height are shown with on the screen, where a comparison
// starts from.
inline constexpr int kPeriodDecimals = 3; // T and 1.25 T
inline constexpr int kAnalyticalPeriodDecimals = 4; // T(Etabs)
inline constexpr int kHeightDecimals = 3;

// T, 1.25 T and T(Etabs) of a direction (empty when not given) written for the sentences and
// formulas that compare them.
struct ComparedPeriods
{
    std::string T;
    std::string T125;
    std::string Tetabs;
};
ComparedPeriods ComparedPeriodsOf(const SheetDirectionResult &d);

// The quantities of a direction, in the window's order. Each has one row in kQuantities: the
// key that names its controls ("X(T)", "Y(driftC)"), its caption and its section.
enum class Quantity {
    T,
    T125,
    Tetabs,
    Tdesign,
    B1,
    N,
    B,
    C,
    Cmin,
    V,
    K,
    Ru,
    Omega0,
    Cd,
    Hmax,
    DriftB1,
    DriftN,
    DriftB,
    DriftC,
    DriftCmin,
    DriftV,
    DriftK,
};
inline constexpr int kQuantityCount = 22;

enum class Section {
    Periods, // T, 1.25 T, T(Etabs), the design period
    Design, // the coefficients at the design period and the system's factors
    Drift, // the coefficients at T(Etabs), for the drift check
};

struct QuantityInfo
{
    Quantity quantity;
    const char *key; // in control names: "T", "driftC"
    std::string_view caption; // Persian, with the symbol and the unit
    Section section;
};
// A left-to-right mark after "T(Etabs)" where Persian follows it: without one, its closing
// parenthesis would take the sentence's direction and stand mirrored before the symbol.
inline constexpr std::array<QuantityInfo, kQuantityCount> kQuantities = { {
    { Quantity::T, "T", "زمان تناوب تجربی T به ثانیه", Section::Periods },
    { Quantity::T125, "T125", "زمان تناوب تجربی افزوده 1.25T به ثانیه", Section::Periods },
    { Quantity::Tetabs, "Tetabs", "زمان تناوب تحلیلی T(Etabs)\u200E به ثانیه", Section::Periods },
    { Quantity::Tdesign, "Tdesign", "زمان تناوب طرح به ثانیه", Section::Periods },
    { Quantity::B1, "B1", "ضریب شکل طیف B1", Section::Design },
    { Quantity::N, "N", "ضریب اصلاح طیف N", Section::Design },
    { Quantity::B, "B", "ضریب بازتاب ساختمان B", Section::Design },
    { Quantity::C, "C", "ضریب زلزله C", Section::Design },
    { Quantity::Cmin, "Cmin", "ضریب زلزله حداقل Cmin", Section::Design },
    { Quantity::V, "V", "برش پایه V به تن", Section::Design },
    { Quantity::K, "K", "توان توزیع نیرو در ارتفاع K", Section::Design },
    { Quantity::Ru, "Ru", "ضریب رفتار سازه Ru", Section::Design },
    { Quantity::Omega0, "Omega0", "ضریب اضافه مقاومت سازه Ω0", Section::Design },
    { Quantity::Cd, "Cd", "ضریب بزرگنمایی تغییر مکان Cd", Section::Design },
    { Quantity::Hmax, "Hmax", "حداکثر ارتفاع مجاز Hmax", Section::Design },
    { Quantity::DriftB1, "driftB1", "ضریب شکل طیف B1", Section::Drift },
    { Quantity::DriftN, "driftN", "ضریب اصلاح طیف N", Section::Drift },
    { Quantity::DriftB, "driftB", "ضریب بازتاب ساختمان B", Section::Drift },
    { Quantity::DriftC, "driftC", "ضریب زلزله C", Section::Drift },
    { Quantity::DriftCmin, "driftCmin", "ضریب زلزله حداقل Cmin", Section::Drift },
    { Quantity::DriftV, "driftV", "برش پایه V به تن", Section::Drift },
    { Quantity::DriftK, "driftK", "توان توزیع نیرو در ارتفاع K", Section::Drift },
} };

// The table is in the enum's order, so that a quantity finds its row by its value.
inline constexpr bool QuantitiesInOrder()
{
    for (std::size_t i = 0; i < kQuantities.size(); ++i)
        if (static_cast<std::size_t>(kQuantities[i].quantity) != i)
            return false;
    return true;
}
static_assert(QuantitiesInOrder());

// The seven coefficients of one set, design or drift, as quantities.
struct CoefficientQuantities
{
    Quantity B1, N, B, C, Cmin, V, K;
};
inline constexpr CoefficientQuantities kDesignSet { Quantity::B1, Quantity::N, Quantity::B,
    Quantity::C, Quantity::Cmin, Quantity::V, Quantity::K };
inline constexpr CoefficientQuantities kDriftSet { Quantity::DriftB1, Quantity::DriftN,
    Quantity::DriftB, Quantity::DriftC, Quantity::DriftCmin, Quantity::DriftV, Quantity::DriftK };

// The written sheet: what the window shows, the copy button copies and the report prints.
inline constexpr std::string_view kSheetNoValue = "—";

// Whether the lists answered give a direction's quantity, and the direction has it at all (the
// drift set only with T(Etabs)); where not, the sheet shows no number for it.
bool Answered(const SheetResult &result, std::size_t direction, Quantity quantity);

struct SheetDirectionTexts
{
    std::string name; // "X"
    // Each quantity with the calculators' digits; nothing where the direction has none
    // (T(Etabs) and the drift set without T(Etabs)) or where a list it needs is unanswered.
    std::array<std::optional<std::string>, kQuantityCount> values;
    std::string designCase; // one sentence: which period the design uses, and why
    std::vector<std::string> checks; // one sentence each

    const std::optional<std::string> &operator[](Quantity quantity) const
    {
        return values[static_cast<std::size_t>(quantity)];
    }
    // The value, or kSheetNoValue where there is none.
    std::string Shown(Quantity quantity) const;
};

using SheetTexts = std::array<SheetDirectionTexts, kSheetDirections>;

SheetTexts WriteSheet(const SheetResult &result);

// The window's texts by control: "X(T)", "Y(driftC)", ... for every quantity (a dash where a
// direction has no such value), "X(Case)" and "X(Checks)" (the sentences, one a line), where
// `siteChecks`, sentences about the site both directions share, come first.
seismic::ResultTexts SheetWindowTexts(
    const SheetTexts &texts, const std::vector<std::string> &siteChecks = {});
// The same controls as before any calculation: a dash in every value, a blank for the sentences.
seismic::ResultTexts SheetBlankWindowTexts();

// What the copy button puts on the clipboard: one line per load pattern of the analysis program,
// "EX", "EY" with the design C and K, then "EX-drift", "EY-drift" with those from T(Etabs) where
// given; name, C and K separated by tabs, the digits as shown, lines separated by line feeds.
std::string SheetPasteText(const SheetTexts &texts);

} // namespace sheet
