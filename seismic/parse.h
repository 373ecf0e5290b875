// Typed numbers: what the user writes into a box, parsed into single precision without the help
// of any locale. A point is always the decimal separator. What a Persian keyboard types is taken
// as well: Persian (U+06F0..U+06F9) and Arabic-Indic (U+0660..U+0669) digits and the Arabic
// decimal separator U+066B. Blanks around the number are ignored.
#pragma once

#include <string_view>
#include <variant>

namespace seismic {

enum class ParseError {
    Empty, // nothing but blanks
    NotANumber, // anything that is not one plain decimal number, "nan" and "inf" included
    OutOfRange // a number that single precision cannot hold (too large, or too small to be 0)
};

// The parsed value, or why the text is refused. `text` is UTF-8.
std::variant<float, ParseError> ParseSingle(std::string_view text);
// The same, into double precision: the inputs of the checks after the analysis, whose tables
// carry doubles.
std::variant<double, ParseError> ParseDouble(std::string_view text);

} // namespace seismic
