#include "seismic/parse.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace seismic {
namespace {

bool IsBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Rewrites the text into ASCII digits, sign, point and exponent; false when a character has no
// place in a number.
bool ToAscii(std::string_view text, std::string &out)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // Two-byte UTF-8 sequences of the Arabic block: U+0600..U+06FF are D8 80 .. DB BF.
        if (i + 1 >= text.size() || c < 0xD8 || c > 0xDB)
            return false;
        const auto c2 = static_cast<unsigned char>(text[i + 1]);
        if ((c2 & 0xC0) != 0x80)
            return false;
        const unsigned code = ((c & 0x1Fu) << 6) | (c2 & 0x3Fu);
        if (code >= 0x0660 && code <= 0x0669)
            out.push_back(static_cast<char>('0' + (code - 0x0660)));
        else if (code >= 0x06F0 && code <= 0x06F9)
            out.push_back(static_cast<char>('0' + (code - 0x06F0)));
        else if (code == 0x066B)
            out.push_back('.');
        else
            return false;
        i += 2;
    }
    return true;
}

} // namespace

namespace {

template <typename Number> std::variant<Number, ParseError> Parse(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && IsBlank(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (begin == end)
        return ParseError::Empty;

    std::string ascii;
    if (!ToAscii(text.substr(begin, end - begin), ascii))
        return ParseError::NotANumber;

    // Only digits, one sign in front, a point and an exponent: this keeps out "nan", "inf" and
    // hexadecimal forms that from_chars would otherwise take.
    std::string_view number = ascii;
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    if (number.empty() || number.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return ParseError::NotANumber;
    if (number.front() != '.' && (number.front() < '0' || number.front() > '9'))
        return ParseError::NotANumber;

    Number value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range)
        return ParseError::OutOfRange;
    if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(value))
        return ParseError::NotANumber;
    return negative ? -value : value;
}

} // namespace

std::variant<float, ParseError> ParseSingle(std::string_view text)
{
    return Parse<float>(text);
}

std::variant<double, ParseError> ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

} // namespace seismic
