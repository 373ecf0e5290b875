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

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "seismic/display.h"

namespace display_reference {

__extension__ typedef unsigned __int128 Wide;

// The forms the windows write: counts of decimals, and kShortest for FormatShortest.
inline constexpr int kShortest = -1;
inline constexpr int kFloatForms[] = { 1, 2, 3, 4, 5, kShortest };
inline constexpr int kDoubleForms[] = { 2, 3, 4, 5, kShortest };

template <class T> inline constexpr int kSignificant = std::is_same_v<T, float> ? 7 : 15;

template <class T> inline constexpr T kWhole = std::is_same_v<T, float> ? T(0x1p23) : T(0x1p52);

// The digits of a number: at most 38 of them, no leading zero (none at all for zero).
struct Digits
{
    char digit[40];
    int count = 0;

    void Add(char c)
    {
        if (count > 0 || c != '0')
            digit[count++] = c;
    }
};

// digits × 10^exponent as plain text.
inline std::string Plain(bool negative, Digits digits, int exponent)
{
    while (digits.count > 0 && digits.digit[digits.count - 1] == '0') {
        --digits.count;
        ++exponent;
    }
    if (digits.count == 0)
        return "0";
    const auto count = static_cast<std::size_t>(digits.count);
    const std::string_view all(digits.digit, count);
    std::string text;
    text.reserve(count + static_cast<std::size_t>(std::abs(exponent)) + 3);
    if (negative)
        text += '-';
    if (exponent >= 0) {
        text += all;
        text.append(static_cast<std::size_t>(exponent), '0');
    } else if (const auto decimals = static_cast<std::size_t>(-exponent); count <= decimals) {
        text += "0.";
        text.append(decimals - count, '0');
        text += all;
    } else {
        text += all.substr(0, count - decimals);
        text += '.';
        text += all.substr(count - decimals);
    }
    return text;
}

// The exact value to `significant` digits, by the scientific form: "[-]d.ddde±x".
template <class T> std::string Scientific(T value, int significant)
{
    char buffer[64];
    const char *const end = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1)
                                .ptr;
    const char *p = buffer;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    Digits digits;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits.Add(*p);
    }
    const bool below = p[1] == '-';
    int exponent = 0;
    std::from_chars(p + 2, end, exponent);
    if (below)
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
    const char *const end
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
              .ptr;
    const char *p = buffer;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    Digits digits;
    for (; p != end; ++p) {
        if (*p == '.')
            continue;
        if (digits.count == 38)
            throw std::out_of_range("the reference holds at most 38 digits");
        digits.Add(*p);
    }

    // Second rounding: at most kSignificant digits, half to even on that decimal.
    int exponent = -decimals;
    const int excess = digits.count - kSignificant<T>;
    if (excess > 0) {
        Wide number = 0;
        for (int i = 0; i < digits.count; ++i)
            number = number * 10 + static_cast<unsigned>(digits.digit[i] - '0');
        Wide unit = 1;
        for (int i = 0; i < excess; ++i)
            unit *= 10;
        Wide kept = number / unit;
        const Wide rest = number % unit;
        if (2 * rest > unit || (2 * rest == unit && kept % 2 == 1))
            ++kept;
        exponent += excess;
        // Written out again, lowest digit first, then turned round.
        digits.count = 0;
        for (; kept != 0; kept /= 10)
            digits.digit[digits.count++] = static_cast<char>('0' + static_cast<int>(kept % 10));
        std::reverse(digits.digit, digits.digit + digits.count);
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
