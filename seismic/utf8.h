// UTF-8 read one character at a time, for the texts the model writes and the names it looks up.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace seismic {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Character
{
    char32_t code;
    std::size_t size; // bytes
};

// The character that begins at byte `at`; nothing where the bytes there are not a well-formed
// character (a continuation byte, an overlong form, a surrogate, a code point past U+10FFFF, a
// sequence cut short or broken).
std::optional<Utf8Character> Utf8At(std::string_view text, std::size_t at);

// Every character of the text; a byte that begins none stands alone as U+FFFD and the decoding
// goes on with the next byte.
std::u32string Utf8Decoded(std::string_view text);

} // namespace seismic
