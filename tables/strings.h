// Small string helpers the tables' reader and the checks' texts share. Not part of either's
// interface.
#pragma once

#include <string>
#include <string_view>

namespace tables {

inline char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The text cut to at most `bytes` bytes at a character boundary, with an ellipsis where cut: a
// whole pasted cell or line would not fit a message.
inline std::string Excerpt(std::string_view text, std::size_t bytes = 80)
{
    if (text.size() <= bytes)
        return std::string(text);
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end; // not inside a UTF-8 sequence
    return std::string(text.substr(0, end)) + "…";
}

// A cell's text as a message quotes it.
inline std::string Quoted(std::string_view text)
{
    return Excerpt(text, 40);
}

} // namespace tables
