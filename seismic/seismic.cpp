#include "seismic/seismic.h"

#include <cmath>

namespace seismic {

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
    static constexpr float kA[kHazardZoneCount] = { 0.35f, 0.30f, 0.25f, 0.20f };
    return kA[static_cast<int>(zone)];
}

float ImportanceFactor(ImportanceGroup group)
{
    static constexpr float kI[kImportanceGroupCount] = { 1.4f, 1.2f, 1.0f, 0.8f };
    return kI[static_cast<int>(group)];
}

SoilParameters SoilParametersFor(SoilType soil)
{
    static constexpr SoilParameters kSoil[kSoilTypeCount] = {
        { 0.1, 0.4, 1.5, 1.0 }, // I
        { 0.1, 0.5, 1.5, 1.0 }, // II
        { 0.15, 0.7, 1.75, 1.1 }, // III
        { 0.15, 1.0, 2.25, 1.3 }, // IV, moderate and low hazard
        { 0.15, 1.0, 1.75, 1.1 }, // IV, high and very high hazard
    };
    return kSoil[static_cast<int>(soil)];
}

double ShapeFactorB1(float period, const SoilParameters &soil)
{
    const double T = period;
    if (T >= 0.0 && T <= soil.T0)
        return soil.S0 + (soil.S - soil.S0 + 1.0) * T / soil.T0; // rising branch
    if (T > soil.T0 && T <= soil.Ts)
        return soil.S + 1.0; // plateau
    return (soil.S + 1.0) * soil.Ts / T; // descending branch, also taken by a negative period
}

double ModificationFactorN(float period, double Ts, HazardClass hazardClass)
{
    const bool high = hazardClass == HazardClass::VeryHighAndHigh;
    const double numerator = high ? 0.7 : 0.4;
    const double cap = high ? 1.7 : 1.4;
    const double T = period;
    if (T <= Ts)
        return 1.0;
    if (T < 4.0)
        return 1.0 + (numerator / (4.0 - Ts)) * (T - Ts);
    return cap;
}

float ReflectionFactorB(float T, const SoilParameters &soil, HazardClass hazardClass)
{
    return static_cast<float>(
        ModificationFactorN(T, soil.Ts, hazardClass) * ShapeFactorB1(T, soil));
}

float EmpiricalPeriod(float H, PeriodSystem system, float infillFactor, float increase)
{
    double T = 0.0;
    switch (system) {
    case PeriodSystem::SteelMomentFrame:
    case PeriodSystem::EccentricBracedFrame:
        T = std::pow(static_cast<double>(H), 0.75) * 0.08 * infillFactor;
        break;
    case PeriodSystem::ConcreteMomentFrame:
        T = std::pow(static_cast<double>(H), 0.9) * 0.05 * infillFactor;
        break;
    case PeriodSystem::ConcentricBracedFrame:
    case PeriodSystem::DualSystem:
        T = std::pow(static_cast<double>(H), 0.75) * 0.05; // infill walls do not change these
        break;
    }
    const float stored = static_cast<float>(T);
    return static_cast<float>(
        static_cast<double>(stored) * increase); // the increase is stored again
}

SeismicCoefficientResult SeismicCoefficient(float B, float A, float I, float Ru)
{
    const double Cmin = 0.12 * A * I;
    float C = static_cast<float>(static_cast<double>(B) * A * I / Ru);
    if (C < Cmin)
        C = static_cast<float>(Cmin);
    return { C, Cmin };
}

float BaseShear(float W, float C)
{
    return static_cast<float>(static_cast<double>(W) * C);
}

double DistributionExponent(float T)
{
    if (T < 0.5f)
        return 1.0;
    if (T > 2.5f)
        return 2.0;
    return 0.5 * static_cast<double>(T) + 0.75;
}

float DistributionExponentK(float T)
{
    return static_cast<float>(DistributionExponent(T));
}

} // namespace seismic
