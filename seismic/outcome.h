// What a window's calculation returns: every result text keyed by the control that shows it, in
// the order the window writes them, or the refusal of one input box.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "parse.h"

namespace seismic {

struct ResultText
{
    std::string control; // objectName of the box or label, e.g. "Text3", "Label1(19)"
    std::string text; // UTF-8, the whole new text
};
using ResultTexts = std::vector<ResultText>;

struct Refusal
{
    std::string control; // the box to mark and focus; empty when no single box is at fault
    std::string message; // Persian, UTF-8
};

using Outcome = std::variant<Refusal, ResultTexts>;

// Parses the text of a box, or explains in Persian why the box named `caption` is refused.
std::variant<float, Refusal> ReadNumber(
    std::string_view text, std::string_view control, std::string_view caption);

} // namespace seismic
