// The two single-system calculations: the coefficients of a building from its empirical period
// (height and period-formula system) or from the analytical period read from the analysis
// program. Both take the typed texts and list selections as they stand in the window and return
// every result text keyed by control name, or the refusal of one box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "outcome.h"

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

// The analytical window's fixed note on when its coefficients also serve the design of the
// elements, in its three boxes Text7, Text11 and Text12.
inline constexpr std::string_view kDriftNoteText7
    = "ضرايب فوق براي کنترل تغيير مکان سازه و برخي موارد اگر";
inline constexpr std::string_view kDriftNoteText11 = "1.25T>T(Etabs) ";
inline constexpr std::string_view kDriftNoteText12 = "باشد براي طراحي المان استفاده ميشود";

seismic::Outcome CalculateEmpirical(const EmpiricalInputs &inputs);
seismic::Outcome CalculateAnalytical(const AnalyticalInputs &inputs);

} // namespace calculators
