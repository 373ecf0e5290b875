// The seismic code model of the Iranian Standard No. 2800, 4th edition: the site and hazard
// tables, the design spectrum, the lateral-force-resisting systems, the empirical period, the
// seismic coefficient with its minimum, the base shear and the distribution exponent K.
//
// Every operation is a pure function. The precision of each quantity is part of the result: a
// value the program holds in single precision is returned as float, one it holds in double
// precision as double, and the conversions happen exactly where the code of practice's worked
// values need them (a wrong last digit on screen is a wrong result).
#pragma once

#include <array>
#include <string_view>

namespace seismic {

// List choices are identified by their zero-based position in the windows' lists.
enum class HazardZone { VeryHigh = 0, High = 1, Moderate = 2, Low = 3 };
enum class ImportanceGroup { Group1 = 0, Group2 = 1, Group3 = 2, Group4 = 3 };
// Entries 3 and 4 are both soil type IV: 3 for zones of moderate and low hazard, 4 for high and
// very high hazard.
enum class SoilType { I = 0, II = 1, III = 2, IVModerateLow = 3, IVHighVeryHigh = 4 };
enum class HazardClass { VeryHighAndHigh = 0, ModerateAndLow = 1 };
enum class PeriodSystem {
    SteelMomentFrame = 0,
    ConcreteMomentFrame = 1,
    EccentricBracedFrame = 2,
    ConcentricBracedFrame = 3,
    DualSystem = 4
};

inline constexpr int kHazardZoneCount = 4;
inline constexpr int kImportanceGroupCount = 4;
inline constexpr int kSoilTypeCount = 5;
inline constexpr int kHazardClassCount = 2;
inline constexpr int kPeriodSystemCount = 5;
inline constexpr int kLateralSystemCount = 30;

struct SoilParameters
{
    double T0; // end of the rising branch [s]
    double Ts; // end of the plateau [s]
    double S;
    double S0;
};

struct LateralSystem
{
    std::string_view text; // list entry, UTF-8, blanks as the list shows them
    float Ru; // behaviour factor
    float Omega0; // overstrength factor
    float Cd; // deflection amplification factor
    float Hmax; // maximum height above the base [m]; 0 and 200 are plain numbers
};

extern const std::array<LateralSystem, kLateralSystemCount> LateralSystemTable;

// Entry texts of the lists of the empirical-period calculator, in list order (UTF-8).
extern const std::array<std::string_view, kHazardZoneCount> kHazardZoneTexts;
extern const std::array<std::string_view, kImportanceGroupCount> kImportanceGroupTexts;
extern const std::array<std::string_view, kSoilTypeCount> kSoilTypeTexts;
extern const std::array<std::string_view, kHazardClassCount> kHazardClassTexts;
extern const std::array<std::string_view, kPeriodSystemCount> kPeriodSystemTexts;
extern const std::array<std::string_view, 2> kInfillTexts; // yes, no
extern const std::array<std::string_view, 2> kIncreaseTexts; // not increased, increased
extern const std::string_view kIncreaseTooltip;

// Site and hazard parameters.
float DesignBaseAcceleration(HazardZone zone); // A
float ImportanceFactor(ImportanceGroup group); // I
SoilParameters SoilParametersFor(SoilType soil);
// The hazard class a zone belongs to for the constants of N: very high and high hazard, or
// moderate and low.
HazardClass HazardClassOf(HazardZone zone);

// Design spectrum. The period arrives in single precision and is widened; B1 and N are evaluated
// in double precision and B is stored in single precision.
double ShapeFactorB1(float T, const SoilParameters &soil);
double ModificationFactorN(float T, double Ts, HazardClass hazardClass);
float ReflectionFactorB(float T, const SoilParameters &soil, HazardClass hazardClass);

// Which part of the piecewise B1 and N applies at a period: the values above are computed by
// these, and a calculation sheet writes out the formula of the part that applied.
enum class ShapeBranch {
    Rising, // 0 <= T <= T0: S0 + (S - S0 + 1) T / T0
    Plateau, // T0 < T <= Ts: S + 1
    Descending // T > Ts, and a negative period: (S + 1) Ts / T
};
enum class ModificationBranch {
    One, // T <= Ts: 1
    Rising, // Ts < T < 4 s: 1 + rise / (4 - Ts) (T - Ts)
    Cap // T >= 4 s: the cap
};
struct ModificationConstants
{
    double rise; // 0.7 for very high and high hazard, 0.4 for moderate and low
    double cap; // 1.7 and 1.4
};
ShapeBranch ShapeFactorBranch(float T, const SoilParameters &soil);
ModificationBranch ModificationFactorBranch(float T, double Ts);
ModificationConstants ModificationConstantsFor(HazardClass hazardClass);
inline constexpr double kModificationEnd = 4.0; // [s] where N reaches its cap

// Infill factor f and the 25 percent increase multiplier of the empirical period.
inline constexpr float kInfillObstructs = 0.8f;
inline constexpr float kInfillFree = 1.0f;
inline constexpr float kNoIncrease = 1.0f;
inline constexpr float kIncrease = 1.25f;

// Empirical fundamental period [s] from the height above the base H [m]. H must not be negative
// (the fractional power has no real value there); H = 0 gives 0.
float EmpiricalPeriod(float H, PeriodSystem system, float infillFactor, float increase);

// The empirical period's formula for a system: T = coefficient x H^exponent, times the infill
// factor f where infill walls change the period (moment frames and eccentric bracing).
struct PeriodFormula
{
    double coefficient;
    double exponent;
    bool infill;
};
PeriodFormula PeriodFormulaFor(PeriodSystem system);

struct SeismicCoefficientResult
{
    float C; // seismic coefficient, already raised to the minimum
    double Cmin; // minimum seismic coefficient 0.12 A I
};

SeismicCoefficientResult SeismicCoefficient(float B, float A, float I, float Ru);
// C = A B I / Ru before it is raised to the minimum, as SeismicCoefficient computes it.
float CoefficientBeforeMinimum(float B, float A, float I, float Ru);
// Cmin = 0.12 A I.
inline constexpr double kMinimumCoefficientFactor = 0.12;
double MinimumCoefficient(float A, float I);
float BaseShear(float W, float C); // [t]
// The exponent K of the distribution of the base shear over the height: 1 up to 0.5 s, 2 from
// 2.5 s, 0.5 T + 0.75 between. The story distribution and the two-system calculation hold it in
// double precision; the single-system calculators store it in single precision.
double DistributionExponent(float T);
float DistributionExponentK(float T);

enum class ExponentBranch {
    One, // T < 0.5 s
    Linear, // 0.5 s <= T <= 2.5 s: 0.5 T + 0.75
    Two // T > 2.5 s
};
inline constexpr float kExponentLinearFrom = 0.5f; // [s]
inline constexpr float kExponentLinearTo = 2.5f; // [s]
inline constexpr double kExponentSlope = 0.5; // [1/s]
inline constexpr double kExponentAtZero = 0.75;
ExponentBranch DistributionExponentBranch(float T);

} // namespace seismic
