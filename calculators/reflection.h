// The reflection-factor calculation: B1, N and B of the design spectrum for one typed period and
// one soil type, always with the constants of very high and high hazard.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "seismic/seismic.h"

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

// On read numbers: B1, N and B at the period T [s] for the soil type (none: zero parameters).
enum class ReflectionProblem {
    ZeroWithoutSoil, // T = 0 without a soil type: 0 / 0
    Unshowable, // the period is too large or small for a result that can be shown
};
std::variant<ReflectionResult, ReflectionProblem> ReflectionAt(
    float T, std::optional<seismic::SoilType> soil);

// The window's door: the typed period read once, then the number door called.
seismic::Outcome<ReflectionResult> CalculateReflection(const ReflectionInputs &inputs);

// Texts of Text3, Text2, Text4, Text8 and Text6, in that order.
seismic::ResultTexts ReflectionTexts(const ReflectionResult &result);

} // namespace calculators
