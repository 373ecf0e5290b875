// The text FormatRounded and FormatShortest must write, found by a route of its own for the
// tests and the exhaustive check.
//
// The one rounding of the binary value is left to the standard library: std::to_chars with a
// precision rounds the exact value half to even, in its fixed form to a number of decimals and in
// its scientific form to a number of significant digits. The second rounding, of the decimal it
// wrote to at most 7 (float) or 15 (double) significant digits, is done here in exact integers.
// A value at or above 2^23 (float) or 2^52 (double) is a whole number, so rounding it to decimals
// changes nothing and its text is the scientific form's digits alone.
//
// The decimal path carries the rounded value as one 128-bit integer of at most 38 digits, so it
// serves a double below 2^52 up to 22 decimals (16 + 22 digits).
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "display.h"

namespace display_reference {

__extension__ typedef unsigned __int128 Wide;

// The forms the windows write: counts of decimals, and kShortest for FormatShortest.
inline constexpr int kShortest = -1;
inline constexpr int kFloatForms[] = { 1, 2, 3, 4, 5, kShortest };
inline constexpr int kDoubleForms[] = { 2, 3, 4, 5, kShortest };

template <class T> inline constexpr int kSignificant = std::is_same_v<T, float> ? 7 : 15;

template <class T> inline constexpr T kWhole = std::is_same_v<T, float> ? T(0x1p23) : T(0x1p52);

// digits × 10^exponent as plain text; digits may carry leading and trailing zeros.
inline std::string Plain(bool negative, std::string digits, int exponent)
{
    digits.erase(0, digits.find_first_not_of('0'));
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits.empty())
        return "0";
    if (exponent >= 0) {
        digits.append(static_cast<std::size_t>(exponent), '0');
    } else {
        const auto decimals = static_cast<std::size_t>(-exponent);
        if (digits.size() <= decimals)
            digits.insert(0, decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals, 1, '.');
    }
    return negative ? "-" + digits : digits;
}

// The exact value to `significant` digits, by the scientific form: "[-]d.ddde±x".
template <class T> std::string Scientific(T value, int significant)
{
    char buffer[64];
    const auto end = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1)
                         .ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c != '.')
            digits += c;
    }
    int exponent = 0;
    const std::string_view power = text.substr(e + 2); // after "e+" or "e-"
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    if (text[e + 1] == '-')
        exponent = -exponent;
    return Plain(negative, digits, exponent - (significant - 1));
}

template <class T> std::string Shortest(T value)
{
    if (!std::isfinite(value))
        return {};
    return Scientific(value, kSignificant<T>);
}

template <class T> std::string Rounded(T value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    if (std::fabs(value) >= kWhole<T>)
        return Scientific(value, kSignificant<T>);

    // First rounding: to `decimals` places on the exact value, "[-]i.ddd".
    char buffer[128];
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
              .ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    std::string digits;
    for (const char c : text) {
        if (c != '.')
            digits += c;
    }
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > 38)
        throw std::out_of_range("the reference holds at most 38 digits");

    // Second rounding: at most kSignificant digits, half to even on that decimal.
    int exponent = -decimals;
    const int excess = static_cast<int>(digits.size()) - kSignificant<T>;
    if (excess > 0) {
        Wide number = 0;
        for (const char c : digits)
            number = number * 10 + static_cast<unsigned>(c - '0');
        Wide unit = 1;
        for (int i = 0; i < excess; ++i)
            unit *= 10;
        Wide kept = number / unit;
        const Wide rest = number % unit;
        if (2 * rest > unit || (2 * rest == unit && kept % 2 == 1))
            ++kept;
        exponent += excess;
        digits.clear();
        for (; kept != 0; kept /= 10)
            digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(kept % 10)));
    }
    return Plain(negative, digits, exponent);
}

template <class T> std::string Expected(T value, int form)
{
    return form == kShortest ? Shortest(value) : Rounded(value, form);
}

template <class T> std::string Actual(T value, int form)
{
    return form == kShortest ? seismic::FormatShortest(value) : seismic::FormatRounded(value, form);
}

} // namespace display_reference
