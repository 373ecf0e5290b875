// The two single-system calculations: the coefficients of a building from its empirical period
// (height and period-formula system) or from the analytical period read from the analysis
// program. Each takes the typed texts and list selections as they stand in the window and returns
// the numbers it computed, at the precision the model holds them, or the refusal of one box; a
// separate step writes a result as the window's texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "seismic/outcome.h"
#include "seismic/seismic.h"

namespace calculators {

struct EmpiricalInputs
{
    std::string height {}; // Text1 [m]
    std::string weight {}; // Text2 [t]
    std::optional<int> infill {}; // List1
    std::optional<int> zone {}; // List2
    std::optional<int> soil {}; // List3
    std::optional<int> importance {}; // List4
    std::optional<int> periodSystem {}; // List5
    std::optional<int> lateralSystem {}; // List6
    std::optional<int> increase {}; // List7
    std::optional<int> hazardClass {}; // List8
};

struct AnalyticalInputs
{
    std::string period {}; // Text1, the analytical period T(Etabs) [s]
    std::string weight {}; // Text2 [t]
    std::optional<int> infill {}; // List1: asked and printed, changes nothing
    std::optional<int> zone {}; // List2
    std::optional<int> soil {}; // List3
    std::optional<int> importance {}; // List4
    std::optional<int> periodSystem {}; // List6: asked and printed, changes nothing
    std::optional<int> lateralSystem {}; // List7
    std::optional<int> hazardClass {}; // List8
};

// The site as the list selections give it, with the calculators' values for an unselected list.
struct Site
{
    float A;
    float I;
    seismic::SoilParameters soil;
    seismic::HazardClass hazardClass;
};

Site ResolveSite(std::optional<int> zone, std::optional<int> soil, std::optional<int> importance,
    std::optional<int> hazardClass);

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

seismic::Outcome<EmpiricalResult> CalculateEmpirical(const EmpiricalInputs &inputs);
seismic::Outcome<AnalyticalResult> CalculateAnalytical(const AnalyticalInputs &inputs);

// The window's texts of a result, in the order the window writes them.
seismic::ResultTexts EmpiricalTexts(const EmpiricalResult &result);
seismic::ResultTexts AnalyticalTexts(const AnalyticalResult &result);

// The numbers as every coefficient window writes them: C and Cmin with 4 decimals, K and B
// with 3, V with 1.
std::string ShownC(float C);
std::string ShownCmin(double Cmin);
std::string ShownK(float K);
std::string ShownK(double K);
std::string ShownB(float B);
std::string ShownV(float V);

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
