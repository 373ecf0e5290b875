/*
 * Decodes UTF-8 strictly. Utf8At reads one character at a byte offset and returns its code point
 * and byte length, or nothing when the lead byte, a continuation byte, the length or the value is
 * not well formed. Utf8Decoded repeats it over the text, putting kReplacementCharacter for each
 * bad byte and resuming at the next byte.
 */
#include "seismic/utf8.h"

namespace seismic {

std::optional<Utf8Character> Utf8At(std::string_view text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // at must be below text.size(); later bytes are read only after the at + length check.
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return Utf8Character { lead, 1 };
    // The length from the lead byte, its payload bits, and the least code point that needs that
    // length (a longer form is not well formed).
    const std::size_t length = (lead & 0xE0) == 0xC0 ? 2
        : (lead & 0xF0) == 0xE0                      ? 3
        : (lead & 0xF8) == 0xF0                      ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (byte(at + k) & 0x3Fu);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    // C0 80 decodes to 0, below the least 0x80 for two bytes, so it is refused like other overlong
    // forms, values above U+10FFFF and surrogates.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Utf8Character { code, length };
}

std::u32string Utf8Decoded(std::string_view text)
{
    std::u32string out;
    // Each byte yields at most one code point, so text.size() is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<Utf8Character> c = Utf8At(text, i);
        out.push_back(c ? c->code : kReplacementCharacter);
        i += c ? c->size : 1;
    }
    return out;
}

} // namespace seismic
