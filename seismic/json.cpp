/*
 * Writes strings and numbers as JSON text. JsonString walks the text one UTF-8 character at a time
 * through Utf8At. It copies multi-byte characters whole, escapes single-byte ones where JSON needs
 * it, and puts U+FFFD for each byte that does not decode. Each JsonNumber overload hands its value
 * to Shortest, which keeps the float or double type, so to_chars writes the shortest form for that
 * precision.
 */
#include "seismic/json.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "seismic/utf8.h"

namespace seismic {
namespace {

template <typename Number> std::string Shortest(Number value)
{
    // Infinity and NaN have no JSON form, so they become "null", as does a to_chars failure below.
    if (!std::isfinite(value))
        return "null";
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return "null";
    return std::string(buffer, end);
}

} // namespace

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    // i advances by the decoded character's size, or by one on a bad byte, so every byte is
    // consumed exactly once.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::optional<Utf8Character> character = Utf8At(text, i);
        if (!character) {
            out += "\xEF\xBF\xBD"; // U+FFFD
            ++i;
            continue;
        }
        if (character->size > 1) {
            out.append(text, i, character->size);
            i += character->size;
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    return out + "\"";
}

std::string JsonNumber(double value)
{
    return Shortest(value);
}

std::string JsonNumber(float value)
{
    return Shortest(value);
}

} // namespace seismic
