#include "display.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace seismic {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kNoRounding = -1;

// A decimal number as digits with the point after `point` of them.
struct Decimal
{
    bool negative = false;
    std::string digits;
    std::size_t point = 0;
};

// Exact decimal expansion of a binary value. A double m * 2^e with a 53-bit m has at most 53 - e
// binary places after the point, and so as many decimal places, never more than 1074.
Decimal ExactDecimal(double value)
{
    int exponent = 0;
    std::frexp(value, &exponent);
    const int places = std::clamp(53 - exponent, 0, 1074);
    char buffer[1400];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
    Decimal d;
    const char *p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    bool pointSeen = false;
    for (; p != result.ptr; ++p) {
        if (*p == '.') {
            d.point = d.digits.size();
            pointSeen = true;
        } else {
            d.digits.push_back(*p);
        }
    }
    if (!pointSeen)
        d.point = d.digits.size(); // a whole number from 2^52 up is written with no point
    return d;
}

// Keeps the first `keep` digits, rounding half to even on the digits dropped; the dropped
// positions become zeros.
void RoundAt(Decimal &d, std::size_t keep)
{
    if (keep >= d.digits.size())
        return;
    const char first = d.digits[keep];
    bool up = first > '5';
    if (first == '5') {
        const bool exactTie = d.digits.find_first_not_of('0', keep + 1) == std::string::npos;
        const bool lastOdd = keep > 0 && ((d.digits[keep - 1] - '0') % 2 == 1);
        up = !exactTie || lastOdd;
    }
    for (std::size_t i = keep; i < d.digits.size(); ++i)
        d.digits[i] = '0';
    if (!up)
        return;
    std::size_t i = keep;
    while (i > 0) {
        --i;
        if (d.digits[i] == '9') {
            d.digits[i] = '0';
        } else {
            ++d.digits[i];
            return;
        }
    }
    d.digits.insert(d.digits.begin(), '1'); // carried past the first digit
    ++d.point;
}

std::string Format(double value, int decimals, int significantDigits)
{
    if (!std::isfinite(value))
        return {}; // callers refuse such values before they reach a box
    Decimal d = ExactDecimal(value);
    if (decimals != kNoRounding)
        RoundAt(d, d.point + static_cast<std::size_t>(decimals));
    const std::size_t firstNonZero = d.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return "0"; // also for a negative value that rounds to zero
    RoundAt(d, firstNonZero + static_cast<std::size_t>(significantDigits));

    std::string integer = d.digits.substr(0, d.point);
    std::string fraction = d.digits.substr(d.point);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
    if (fraction.find_first_not_of('0') == std::string::npos)
        fraction.clear();
    if (integer.empty() && fraction.empty())
        return "0";
    std::string text = d.negative ? "-" : "";
    text += integer.empty() ? "0" : integer;
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

} // namespace

std::string FormatRounded(float value, int decimals)
{
    return Format(value, decimals, kFloatDigits);
}

std::string FormatRounded(double value, int decimals)
{
    return Format(value, decimals, kDoubleDigits);
}

std::string FormatShortest(float value)
{
    return Format(value, kNoRounding, kFloatDigits);
}

std::string FormatShortest(double value)
{
    return Format(value, kNoRounding, kDoubleDigits);
}

} // namespace seismic
