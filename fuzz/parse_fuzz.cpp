// The typed-number parser against the C library's strtof, on raw bytes: a value is accepted only
// when it is one plain decimal number, and then it is exactly the value strtof reads; Persian
// digits read as the same ASCII digits; the refusal of a box always has a message.
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "seismic/outcome.h"
#include "seismic/parse.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// [sign] (digits [. digits*] | . digits) [(e|E) [sign] digits], written out independently of
// the parser.
bool IsPlainDecimal(std::string_view s)
{
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == s.size();
}

// Persian and Arabic-Indic digits and the Arabic decimal separator as ASCII; other bytes kept.
std::string Latinised(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (c == 0xDB && next >= 0xB0 && next <= 0xB9) { // U+06F0 ... U+06F9
            out += static_cast<char>('0' + (next - 0xB0));
            ++i;
        } else if (c == 0xD9 && next >= 0xA0 && next <= 0xA9) { // U+0660 ... U+0669
            out += static_cast<char>('0' + (next - 0xA0));
            ++i;
        } else if (c == 0xD9 && next == 0xAB) { // U+066B
            out += '.';
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool SameFloat(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0; // tells -0 from 0
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(bytes), size);
    const auto parsed = seismic::ParseSingle(text);
    const std::string_view trimmed = Trim(text);

    if (const float *value = std::get_if<float>(&parsed)) {
        fuzz::Expect(std::isfinite(*value), "accepted a value that is not finite", text);
    } else {
        const auto error = std::get<seismic::ParseError>(parsed);
        fuzz::Expect((error == seismic::ParseError::Empty) == trimmed.empty(),
            "empty and blank texts, and only they, are refused as empty", text);
    }

    // Digits of any of the three scripts read the same.
    const std::string latin = Latinised(text);
    const auto parsedLatin = seismic::ParseSingle(latin);
    fuzz::Expect(parsed.index() == parsedLatin.index(), "Persian digits read differently", text);
    if (const float *value = std::get_if<float>(&parsed))
        fuzz::Expect(SameFloat(*value, std::get<float>(parsedLatin)),
            "Persian digits give another value", text);
    else
        fuzz::Expect(
            std::get<seismic::ParseError>(parsed) == std::get<seismic::ParseError>(parsedLatin),
            "Persian digits are refused for another reason", text);

    // ASCII text: the value is strtof's, and every plain decimal that strtof reads into a finite
    // float without a range error is accepted.
    const std::string ascii(Trim(latin));
    if (latin == text && ascii.find('\0') == std::string::npos && !ascii.empty()) {
        errno = 0;
        char *end = nullptr;
        const float reference = std::strtof(ascii.c_str(), &end);
        const bool referenceRead = end == ascii.c_str() + ascii.size();
        const bool plain = IsPlainDecimal(ascii);
        if (const float *value = std::get_if<float>(&parsed)) {
            fuzz::Expect(plain, "accepted a text that is not a plain decimal number", text);
            fuzz::Expect(
                referenceRead && SameFloat(*value, reference), "value differs from strtof", text);
        } else if (plain && referenceRead && errno == 0 && std::isfinite(reference)
            && (reference == 0.0f || std::fabs(reference) >= std::numeric_limits<float>::min())) {
            // A zero or normal value that strtof reads cleanly must be accepted. (Whether a
            // subnormal value is out of range is the parser's choice.)
            fuzz::Fail("refused a plain decimal number that strtof reads", text);
        }
    }

    // The refusal of a box names it and says why.
    const auto read = seismic::ReadNumber(text, "Text1", "H");
    if (const auto *refusal = std::get_if<seismic::Refusal>(&read)) {
        fuzz::Expect(refusal->control == "Text1" && !refusal->message.empty(),
            "refusal without the box or a message", text);
        fuzz::Expect(parsed.index() == 1, "ReadNumber refused what ParseSingle accepts", text);
    } else {
        fuzz::Expect(parsed.index() == 0, "ReadNumber accepted what ParseSingle refuses", text);
    }
    return 0;
}
