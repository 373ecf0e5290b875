// What a calculation returns: its typed result, or the refusal of one input box. A second, pure
// step turns a result into the texts the window writes, keyed by the control that shows each.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "seismic/parse.h"

namespace seismic {

struct Refusal
{
    std::string control; // the box to mark and focus; empty when no single box is at fault
    std::string message; // Persian, UTF-8
};

template <typename Result> using Outcome = std::variant<Refusal, Result>;

struct ResultText
{
    std::string control; // objectName of the box or label, e.g. "Text3", "Label1(19)"
    std::string text; // UTF-8, the whole new text
};
using ResultTexts = std::vector<ResultText>;

// Parses the text of a box, or explains in Persian why the box named `caption` is refused.
std::variant<float, Refusal> ReadNumber(
    std::string_view text, std::string_view control, std::string_view caption);

} // namespace seismic
