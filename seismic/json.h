// The few pieces of JSON the program writes for scripts: strings and numbers. A number is written
// in the shortest form that reads back as the same value of its own precision (a float as a
// float, a double as a double), so that a script sees the model's number, not a rounded one.
#pragma once

#include <string>
#include <string_view>

namespace seismic {

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 passed through, a byte
// that is not part of valid UTF-8 written as U+FFFD.
std::string JsonString(std::string_view text);
// A finite number in its shortest round-trip form; "null" for infinity or NaN.
std::string JsonNumber(double value);
std::string JsonNumber(float value);

} // namespace seismic
