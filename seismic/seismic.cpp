/*
 * Holds the list texts, tables and piecewise formulas of the seismic model. The zone, group and
 * soil lookups index fixed arrays by the enum's numeric value, so each enum must hold one of its
 * named values. The spectrum is built in two steps: ReflectionFactorB multiplies N by B1, and each
 * picks its part through the same Branch function a calculation sheet uses, so the value and the
 * written formula agree. EmpiricalPeriod goes through PeriodFormulaFor, SeismicCoefficient through
 * CoefficientBeforeMinimum and MinimumCoefficient, and DistributionExponentK through
 * DistributionExponent.
 */
#include "seismic/seismic.h"

#include <cmath>

namespace seismic {

// Each text array is in enum order, so position n is the entry for enum value n; the zone texts
// follow the values in DesignBaseAcceleration.
const std::array<std::string_view, kHazardZoneCount> kHazardZoneTexts = {
    "        A=0.35  پهنه با خطر نسبي خيلي زياد",
    "        A=0.30  پهنه با خطر نسبي زياد",
    "        A=0.25  پهنه با خطر نسبي متوسط",
    "        A=0.20  پهنه با خطر نسبي کم",
};

const std::array<std::string_view, kImportanceGroupCount> kImportanceGroupTexts = {
    "گروه 1 - ضريب اهميت 1/4",
    "گروه 2 - ضريب اهميت 1/2",
    "گروه 3  - ضريب اهميت 1",
    "گروه 4 - ضريب اهميت 0/8",
};

const std::array<std::string_view, kSoilTypeCount> kSoilTypeTexts = {
    "         I  تيپ ",
    "        II  تيپ",
    "        III تيپ",
    " خطر نسبي متوسط وکم- IV تيپ ",
    "خطر نسبي زياد وخيلي زياد - IV نيپ   ",
};

const std::array<std::string_view, kHazardClassCount> kHazardClassTexts = {
    "خطرنسبي خيلي زياد و زياد",
    " خطر نسبي متوسط وکم    ",
};

const std::array<std::string_view, kPeriodSystemCount> kPeriodSystemTexts = {
    "       سيستم قاب خمشي فولادي",
    "      سيستم قاب خمشي بتن آرمه            ",
    "      سيستم قاب ساده با بادبند واگرا",
    "      سيستم قاب ساده با بادبند همگرا ",
    "             سيستم دوگانه يا ترکيبي",
};

const std::array<std::string_view, 2> kInfillTexts = {
    "        بلي   ",
    "         خير",
};

const std::array<std::string_view, 2> kIncreaseTexts = {
    " افزايش داده نشود",
    " افزايش داده شود    ",
};

const std::string_view kIncreaseTooltip
    = " در ابتداي طراحي ميتوانيد مقدار زمان تجربي را 25 درصد افزايش دهيد و پس از تحليل سازه در صورتي که مقدار زمان تحليلي کمتر از اين افزايش 25 درصدي بود مقدار افزايش 25 درصدي در نظر گرفته نشود ";

// Ru, Omega0, Cd, Hmax [m]
const std::array<LateralSystem, kLateralSystemCount> LateralSystemTable = { {
    { "سيستم ديوارهاي باربر :  - ديوار برشي بتن مسلح ويژه              ", 5.0f, 2.5f, 5.0f, 50.0f },
    { "سيستم ديوارهاي باربر :     - ديوار برشي بتن مسلح متوسط          ", 4.0f, 2.5f, 4.0f, 50.0f },
    { "سيستم ديوارهاي باربر :  - ديوار برشي بتن مسلح معمولي            ", 3.5f, 2.5f, 3.5f, 0.0f },
    { "سيستم ديوارهاي باربر :  - ديوار برشي با مصالح بنايي مسلح         ", 3.0f, 2.5f, 3.0f,
        15.0f },
    { "سيستم ديوارهاي باربر :  - ديوارهاي متشکل از قاب هاي سبک فولادي سرد نورد و مهارهاي تسمه فولادي   ",
        4.0f, 2.0f, 3.5f, 15.0f },
    { "سيستم ديوارهاي باربر :  - ديوارهاي متشکل از قاب هاي سبک فولادي سرد نورد و صفحات پوشش فولادي   ",
        5.5f, 3.0f, 4.0f, 15.0f },
    { "سيستم ديوارهاي باربر :  - ديوار هاي بتن پاششي سه بعدي         ", 3.0f, 2.0f, 3.0f, 10.0f },
    { "سيستم قاب ساختماني :  - ديوار برشي بتن مسلح ويژه                  ", 6.0f, 2.5f, 5.0f,
        50.0f },
    { "سيستم قاب ساختماني :  - ديوار برشي بتن مسلح متوسط                  ", 5.0f, 2.5f, 4.0f,
        35.0f },
    { "سيستم قاب ساختماني :  - ديوار برشي بتن مسلح معمولي                  ", 4.0f, 2.5f, 3.0f,
        0.0f },
    { "سيستم قاب ساختماني :  - ديوار برشي بامصالح بنايي                  ", 3.0f, 2.5f, 2.5f,
        15.0f },
    { "سيستم قاب ساختماني :  - مهاربندي واگراي ويژه فولادي                 ", 7.0f, 2.0f, 4.0f,
        50.0f },
    { "سيستم قاب ساختماني :  - مهاربندي کمانش تاب                 ", 7.0f, 2.5f, 5.0f, 50.0f },
    { "سيستم قاب ساختماني :  - مهاربندي همگراي معمولي فولادي                  ", 3.5f, 2.0f, 3.5f,
        15.0f },
    { "سيستم قاب ساختماني :  - مهاربندي همگراي ويژه فولادي                 ", 5.5f, 2.0f, 5.0f,
        50.0f },
    { "سيستم قاب خمشي :  -  بتن مسلح ويژه                ", 7.5f, 3.0f, 5.5f, 200.0f },
    { "سيستم قاب خمشي :  - بتن مسلح متوسط                  ", 5.0f, 3.0f, 4.5f, 35.0f },
    { "سيستم قاب خمشي :  -  بتن مسلح معمولي                ", 3.0f, 3.0f, 2.5f, 0.0f },
    { "سيستم قاب خمشي:  - فولادي ويژه                 ", 7.5f, 3.0f, 5.5f, 200.0f },
    { "سيستم قاب خمشي :  - فولادي متوسط                  ", 5.0f, 3.0f, 4.0f, 50.0f },
    { "سيستم قاب خمشي :  - فولادي معمولي                ", 3.5f, 3.0f, 3.0f, 0.0f },
    { " سيستم دوگانه يا ترکيبي :  -قاب خمشي فولادي يا بتني ويژه + ديوار برشي بتن مسلح ويژه     ",
        7.5f, 2.5f, 5.5f, 200.0f },
    { "سيستم دوگانه يا ترکيبي :  -قاب خمشي بتني متوسط +ديوار برشي بتن مسلح ويژه     ", 6.5f, 2.5f,
        5.0f, 70.0f },
    { "سيستم دوگانه يا ترکيبي :  -قاب خمشي  بتني متوسط +ديوار برشي بتن مسلح متوسط    ", 6.0f, 2.5f,
        4.5f, 50.0f },
    { "سيستم دوگانه يا ترکيبي :  -قاب خمشي فولادي متوسط +ديوار برشي بتن مسلح متوسط     ", 6.0f,
        2.5f, 4.5f, 50.0f },
    { "سيستم دوگانه يا ترکيبي :  -قاب خمشي فولادي ويژه +مهاربندواگراي ويژه فولادي    ", 7.5f, 2.5f,
        4.0f, 200.0f },
    { "سيستم دوگانه يا ترکيبي :  -قاب خمشي فولادي متوسط+مهاربندواگراي ويژه فولادي     ", 6.0f, 2.5f,
        5.0f, 70.0f },
    { "سيستم دوگانه يا ترکيبي :  -قاب خمشي فولادي ويژه +مهاربندهمگراي ويژه فولادي     ", 7.0f, 2.5f,
        5.5f, 200.0f },
    { "سيستم دوگانه يا ترکيبي :  -قاب خمشي فولادي متوسط+مهاربندهمگراي ويژه فولادي     ", 6.0f, 2.5f,
        5.0f, 70.0f },
    { "سيستم کنسولي :  -سازه هاي فولادي متوسط يا بتن مسلح ويژه      ", 2.0f, 1.5f, 2.0f, 10.0f },
} };

float DesignBaseAcceleration(HazardZone zone)
{
    // Indexed by HazardZone: VeryHigh 0.35, High 0.30, Moderate 0.25, Low 0.20.
    static constexpr float kA[kHazardZoneCount] = { 0.35f, 0.30f, 0.25f, 0.20f };
    return kA[static_cast<int>(zone)];
}

float ImportanceFactor(ImportanceGroup group)
{
    // Indexed by ImportanceGroup: Group1 1.4 down to Group4 0.8.
    static constexpr float kI[kImportanceGroupCount] = { 1.4f, 1.2f, 1.0f, 0.8f };
    return kI[static_cast<int>(group)];
}

SoilParameters SoilParametersFor(SoilType soil)
{
    // Fields in SoilParameters order T0, Ts, S, S0; e.g. soil III gives T0 0.15 s, Ts 0.7 s, S
    // 1.75, S0 1.1.
    static constexpr SoilParameters kSoil[kSoilTypeCount] = {
        { 0.1, 0.4, 1.5, 1.0 }, // I
        { 0.1, 0.5, 1.5, 1.0 }, // II
        { 0.15, 0.7, 1.75, 1.1 }, // III
        { 0.15, 1.0, 2.25, 1.3 }, // IV, moderate and low hazard
        { 0.15, 1.0, 1.75, 1.1 }, // IV, high and very high hazard
    };
    return kSoil[static_cast<int>(soil)];
}

ShapeBranch ShapeFactorBranch(float period, const SoilParameters &soil)
{
    // The period is widened to double before it is compared with the double T0 and Ts, so the
    // branch is chosen in double precision.
    const double T = period;
    // A period equal to T0 takes the rising part and one equal to Ts the plateau; a negative
    // period passes both tests and falls to Descending.
    if (T >= 0.0 && T <= soil.T0)
        return ShapeBranch::Rising;
    if (T > soil.T0 && T <= soil.Ts)
        return ShapeBranch::Plateau;
    return ShapeBranch::Descending; // also taken by a negative period
}

double ShapeFactorB1(float period, const SoilParameters &soil)
{
    const double T = period;
    switch (ShapeFactorBranch(period, soil)) {
    case ShapeBranch::Rising:
        // At T = T0 this gives S0 + S - S0 + 1 = S + 1, the plateau value, so B1 is continuous.
        // Soil II at T = 0.05: 1.0 + 1.5 x 0.05 / 0.1 = 1.75.
        return soil.S0 + (soil.S - soil.S0 + 1.0) * T / soil.T0;
    case ShapeBranch::Plateau:
        return soil.S + 1.0;
    case ShapeBranch::Descending:
        break;
    }
    // Soil II at T = 1.0: 2.5 x 0.5 / 1.0 = 1.25. A negative period gives a negative B1 here.
    return (soil.S + 1.0) * soil.Ts / T;
}

ModificationBranch ModificationFactorBranch(float period, double Ts)
{
    const double T = period;
    // Every soil's Ts is below 4 s, so the rising part is reachable for all of them.
    if (T <= Ts)
        return ModificationBranch::One;
    if (T < kModificationEnd)
        return ModificationBranch::Rising;
    return ModificationBranch::Cap;
}

HazardClass HazardClassOf(HazardZone zone)
{
    return zone == HazardZone::VeryHigh || zone == HazardZone::High ? HazardClass::VeryHighAndHigh
                                                                    : HazardClass::ModerateAndLow;
}

ModificationConstants ModificationConstantsFor(HazardClass hazardClass)
{
    const bool high = hazardClass == HazardClass::VeryHighAndHigh;
    return { high ? 0.7 : 0.4, high ? 1.7 : 1.4 };
}

double ModificationFactorN(float period, double Ts, HazardClass hazardClass)
{
    const ModificationConstants constants = ModificationConstantsFor(hazardClass);
    const double T = period;
    switch (ModificationFactorBranch(period, Ts)) {
    case ModificationBranch::One:
        return 1.0;
    case ModificationBranch::Rising:
        // Runs linearly from 1 at Ts to 1 + rise at 4 s, which equals the cap (1.7 or 1.4), so N
        // is continuous. High hazard, Ts = 0.5, T = 2.25: 1 + 0.7 / 3.5 x 1.75 = 1.35.
        return 1.0 + (constants.rise / (kModificationEnd - Ts)) * (T - Ts);
    case ModificationBranch::Cap:
        break;
    }
    return constants.cap;
}

float ReflectionFactorB(float T, const SoilParameters &soil, HazardClass hazardClass)
{
    // The product is formed in double and stored in float once. Soil II, high hazard, T = 1.0: N =
    // 1.1, B1 = 1.25, B = 1.375.
    return static_cast<float>(
        ModificationFactorN(T, soil.Ts, hazardClass) * ShapeFactorB1(T, soil));
}

PeriodFormula PeriodFormulaFor(PeriodSystem system)
{
    // Steel moment frames and eccentric bracing share 0.08 H^0.75, and concrete moment frames use
    // 0.05 H^0.9; these three apply the infill factor. Concentric bracing and dual systems share
    // 0.05 H^0.75 without it.
    switch (system) {
    case PeriodSystem::SteelMomentFrame:
    case PeriodSystem::EccentricBracedFrame:
        return { 0.08, 0.75, true };
    case PeriodSystem::ConcreteMomentFrame:
        return { 0.05, 0.9, true };
    case PeriodSystem::ConcentricBracedFrame:
    case PeriodSystem::DualSystem:
        break;
    }
    return { 0.05, 0.75, false }; // infill walls do not change these
}

float EmpiricalPeriod(float H, PeriodSystem system, float infillFactor, float increase)
{
    const PeriodFormula formula = PeriodFormulaFor(system);
    // Steel moment frame, H = 16 m, f = 0.8: 16^0.75 = 8, 8 x 0.08 = 0.64, times 0.8 = 0.512 s;
    // with the increase 1.25, 0.64 s.
    double T = std::pow(static_cast<double>(H), formula.exponent) * formula.coefficient;
    if (formula.infill)
        T *= infillFactor;
    // The period is rounded to float before the increase and again after it, so the result can
    // differ in its last bit from one rounding of the whole product.
    const float stored = static_cast<float>(T);
    return static_cast<float>(
        static_cast<double>(stored) * increase); // the increase is stored again
}

float CoefficientBeforeMinimum(float B, float A, float I, float Ru)
{
    return static_cast<float>(static_cast<double>(B) * A * I / Ru);
}

double MinimumCoefficient(float A, float I)
{
    return kMinimumCoefficientFactor * A * I;
}

SeismicCoefficientResult SeismicCoefficient(float B, float A, float I, float Ru)
{
    const double Cmin = MinimumCoefficient(A, I);
    float C = CoefficientBeforeMinimum(B, A, I, Ru);
    // The float C is widened for the comparison; when raised, C takes Cmin rounded to float, while
    // the returned Cmin stays double.
    if (C < Cmin)
        C = static_cast<float>(Cmin);
    return { C, Cmin };
}

float BaseShear(float W, float C)
{
    // W is widened and the product rounded once: W 1000 t with C 0.06417 gives about 64.17 t.
    return static_cast<float>(static_cast<double>(W) * C);
}

ExponentBranch DistributionExponentBranch(float T)
{
    // T = 0.5 and T = 2.5 both take the linear part, which gives 1.0 and 2.0 there, so K is
    // continuous at both ends.
    if (T < kExponentLinearFrom)
        return ExponentBranch::One;
    if (T > kExponentLinearTo)
        return ExponentBranch::Two;
    return ExponentBranch::Linear;
}

double DistributionExponent(float T)
{
    switch (DistributionExponentBranch(T)) {
    case ExponentBranch::One:
        return 1.0;
    case ExponentBranch::Two:
        return 2.0;
    case ExponentBranch::Linear:
        break;
    }
    // T = 1.5 gives 0.5 x 1.5 + 0.75 = 1.5.
    return kExponentSlope * static_cast<double>(T) + kExponentAtZero;
}

float DistributionExponentK(float T)
{
    // The same K narrowed to float for the callers that hold it in single precision.
    return static_cast<float>(DistributionExponent(T));
}

} // namespace seismic
