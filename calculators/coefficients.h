// The two single-system calculations: the coefficients of a building from its empirical period
// (height and period-formula system) or from the analytical period read from the analysis
// program. Each has two doors: one takes the typed texts and list selections as they stand in the
// window and returns the refusal of one box or reads them once and calls the other, which takes
// read numbers (a building, a period, a system) and returns the numbers it computed, at the
// precision the model holds them. A separate step writes a result as the window's texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "seismic/outcome.h"
#include "seismic/seismic.h"

namespace calculators {

// The site's four lists, as every window that asks for them numbers them: List2 (zone), List3
// (soil), List4 (importance group) and List8 (hazard class for N).
struct SiteChoices
{
    std::optional<int> zone {};
    std::optional<int> soil {};
    std::optional<int> importance {};
    std::optional<int> hazardClass {};

    friend bool operator==(const SiteChoices &, const SiteChoices &) = default;
};

struct EmpiricalInputs
{
    std::string height {}; // Text1 [m]
    std::string weight {}; // Text2 [t]
    std::optional<int> infill {}; // List1
    SiteChoices site {};
    std::optional<int> periodSystem {}; // List5
    std::optional<int> lateralSystem {}; // List6
    std::optional<int> increase {}; // List7
};

struct AnalyticalInputs
{
    std::string period {}; // Text1, the analytical period T(Etabs) [s]
    std::string weight {}; // Text2 [t]
    std::optional<int> infill {}; // List1: asked and printed, changes nothing
    SiteChoices site {};
    std::optional<int> periodSystem {}; // List6: asked and printed, changes nothing
    std::optional<int> lateralSystem {}; // List7
};

// The site as the list selections give it, with the calculators' values for an unselected list.
struct Site
{
    float A;
    float I;
    seismic::SoilParameters soil;
    seismic::HazardClass hazardClass;
};

Site ResolveSite(const SiteChoices &choices);

// The infill factor f of the infill answer (entry 1, "no", is 1; anything else 0.8), and the
// multiplier of the 25 percent increase choice (entry 1 increases), as the empirical
// calculator applies them.
float InfillFactor(std::optional<int> infill);
float IncreaseFactor(std::optional<int> increase);
// The empirical calculator's period where no period-formula system is chosen [s].
inline constexpr float kPeriodWithoutSystem = 0.7f;

// The chosen row of the system table; with no selection a nameless system with Ru 6 and zero
// Omega0, Cd and Hmax.
const seismic::LateralSystem &ResolveSystem(std::optional<int> row);

// The design spectrum and the coefficients at one period.
struct Coefficients
{
    double B1;
    double N;
    float B;
    float C; // already raised to the minimum
    double Cmin;
    float V; // [t]
    float K;
};

Coefficients Evaluate(float T, float W, const Site &site, const seismic::LateralSystem &system);

struct EmpiricalResult
{
    float H; // [m]
    float W; // [t]
    float T; // empirical period after any increase [s]
    Site site;
    seismic::LateralSystem system;
    Coefficients coefficients;
};

struct AnalyticalResult
{
    float T; // the analytical period as typed [s]
    float W; // [t]
    Site site;
    seismic::LateralSystem system;
    Coefficients coefficients;
};

// A building as the coefficient calculations take it once its boxes are read.
struct Building
{
    float H; // height above the base [m], not negative
    float W; // weight [t]
    float infillFactor; // f of the empirical period
    Site site;
};

// Which read number puts a result beyond what can be shown: the period (or the height it came
// from) for the spectrum and C, the weight for the base shear.
enum class Unshowable { Period, Weight };
template <typename Result> using NumberOutcome = std::variant<Result, Unshowable>;

// The empirical calculation on read numbers: the period of `periodSystem` (the calculators'
// kPeriodWithoutSystem without one) times `increase`, and the coefficients there.
NumberOutcome<EmpiricalResult> EmpiricalCoefficients(const Building &building,
    std::optional<seismic::PeriodSystem> periodSystem, float increase,
    const seismic::LateralSystem &system);
// The analytical calculation on read numbers: the coefficients at the period T [s].
NumberOutcome<AnalyticalResult> AnalyticalCoefficients(
    float T, float W, const Site &site, const seismic::LateralSystem &system);

// The refusal of a read number with which the results cannot be shown, naming its box.
seismic::Refusal RefuseUnshowable(const char *box, std::string_view caption);

// The windows' doors: the typed texts read once, then the number door called; a refusal names
// the window's box.
seismic::Outcome<EmpiricalResult> CalculateEmpirical(const EmpiricalInputs &inputs);
seismic::Outcome<AnalyticalResult> CalculateAnalytical(const AnalyticalInputs &inputs);

// The window's texts of a result, in the order the window writes them.
seismic::ResultTexts EmpiricalTexts(const EmpiricalResult &result);
seismic::ResultTexts AnalyticalTexts(const AnalyticalResult &result);

// The analytical window's fixed note on when its coefficients also serve the design of the
// elements, in its three boxes Text7, Text11 and Text12.
inline constexpr std::string_view kDriftNoteText7
    = "ضرايب فوق براي کنترل تغيير مکان سازه و برخي موارد اگر";
inline constexpr std::string_view kDriftNoteText11 = "1.25T>T(Etabs) ";
inline constexpr std::string_view kDriftNoteText12 = "باشد براي طراحي المان استفاده ميشود";

// The typed boxes' captions, as the two windows label them and their refusals name them.
inline constexpr std::string_view kHeightCaption = "ارتفاع ساختمان H(m )";
inline constexpr std::string_view kWeightCaption = "وزن ساختمان W(ton )";
inline constexpr std::string_view kAnalyticalPeriodCaption = "(Etabs )زمان تناوب تحليلي از ";

// The note beside C, and the start of the K line, in every coefficient window.
inline constexpr std::string_view kForEtabs = "ETABS براي استفاده در ";
inline constexpr std::string_view kKForEtabs = "  ETABS براي استفاده در  K = ";
inline constexpr std::string_view kCminPrefix = "    ضريب زلزله حداقل C= ";

} // namespace calculators
