// The reflection-factor calculation: B1, N and B of the design spectrum for one typed period and
// one soil type, always with the constants of very high and high hazard.
#pragma once

#include <optional>
#include <string>

#include "outcome.h"

namespace calculators {

struct ReflectionInputs
{
    std::string period; // Text1, as typed [s]
    std::optional<int> soil; // List3
};

// Result texts of Text3, Text2, Text4, Text8 and Text6, in that order.
seismic::Outcome CalculateReflection(const ReflectionInputs &inputs);

} // namespace calculators
