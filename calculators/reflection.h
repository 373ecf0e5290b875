// The reflection-factor calculation: B1, N and B of the design spectrum for one typed period and
// one soil type, always with the constants of very high and high hazard.
#pragma once

#include <optional>
#include <string>

#include "seismic/outcome.h"

namespace calculators {

struct ReflectionInputs
{
    std::string period; // Text1, as typed [s]
    std::optional<int> soil; // List3
};

struct ReflectionResult
{
    float T; // [s]
    double B1;
    double N;
    float B;
};

seismic::Outcome<ReflectionResult> CalculateReflection(const ReflectionInputs &inputs);

// The reflection-factor window's digits, also those of its spectrum table: T with 4 decimals,
// B1, N and B with 5.
std::string ShownSpectrumPeriod(float T);
std::string ShownSpectrumValue(double value);
std::string ShownSpectrumValue(float value);

// Texts of Text3, Text2, Text4, Text8 and Text6, in that order.
seismic::ResultTexts ReflectionTexts(const ReflectionResult &result);

} // namespace calculators
