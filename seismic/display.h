// How numbers are written in the windows and on the report. Locale-free: a Persian default locale
// changes no digit.
//
// A value is first rounded to a number of decimals, an exact tie going to the even digit, where
// the tie is judged on the exact binary value (the float nearest 0.09625 lies below it and so
// becomes 0.0962; 96.25 is exact and becomes 96.2). The result is then written in its shortest
// form: no trailing zeros, no point for a whole number, a zero before the point, no grouping, no
// exponent however large or small, at most 7 significant digits for a single-precision value and
// 15 for a double-precision one (that decimal rounded half to even once more where it has more).
// A value that rounds to zero is "0", never "-0"; infinity and NaN give an empty text.
#pragma once

#include <string>

namespace seismic {

// A count of decimals below zero rounds to the significant digits only, as FormatShortest.
std::string FormatRounded(float value, int decimals);
std::string FormatRounded(double value, int decimals);

// The value unrounded, in the same shortest form (table values such as Ru and Hmax).
std::string FormatShortest(float value);
std::string FormatShortest(double value);

} // namespace seismic
