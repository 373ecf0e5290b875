#include "seismic/bidi.h"

#include <optional>
#include <vector>

#include "seismic/utf8.h"

namespace seismic {
namespace {

// The code points of a UTF-8 text, each with its byte offset; a byte that begins no character
// stands alone as U+FFFD.
struct Character
{
    char32_t code;
    std::size_t at;
    std::size_t size;
};

std::vector<Character> Decode(std::string_view text)
{
    std::vector<Character> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<Utf8Character> c = Utf8At(text, i);
        out.push_back(
            c ? Character { c->code, i, c->size } : Character { kReplacementCharacter, i, 1 });
        i += out.back().size;
    }
    return out;
}

bool RightToLeftLetter(char32_t c)
{
    return (c >= 0x0600 && c <= 0x06FF && !(c >= 0x0660 && c <= 0x0669)
               && !(c >= 0x06F0 && c <= 0x06F9) && c != 0x066B && c != 0x066C)
        || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF)
        || (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x0590 && c <= 0x05FF);
}

bool StartsLeftToRight(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
        || (c >= 0x0370 && c <= 0x03FF) // Greek: Δ θ Ω
        || (c >= 0x00C0 && c <= 0x024F);
}

// What a piece does not take along at its end: blanks and the sentence's own punctuation.
bool Trailing(char32_t c)
{
    return c == ' ' || c == '\t' || c == '.' || c == ',' || c == ':' || c == ';' || c == 0x060C
        || c == 0x061B || c == 0x061F || c == '\n' || c == 0x00A0 || c == 0x200C;
}

bool HasDirectionControls(const std::vector<Character> &characters)
{
    for (const Character &c : characters)
        if ((c.code >= 0x202A && c.code <= 0x202E) || (c.code >= 0x2066 && c.code <= 0x2069))
            return true;
    return false;
}

// The byte ranges [from, to) of the left-to-right pieces, in order.
std::vector<std::pair<std::size_t, std::size_t>> Pieces(
    std::string_view text, const std::vector<Character> &characters)
{
    (void)text;
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    std::size_t i = 0;
    while (i < characters.size()) {
        if (!StartsLeftToRight(characters[i].code)) {
            ++i;
            continue;
        }
        std::size_t end = i; // one past the piece's last character
        while (end < characters.size() && characters[end].code != '\n'
            && !RightToLeftLetter(characters[end].code))
            ++end;
        const auto isOpen = [](char32_t c) { return c == '(' || c == '['; };
        const auto isClose = [](char32_t c) { return c == ')' || c == ']'; };
        const auto balance = [&](std::size_t from, std::size_t to) {
            int open = 0;
            for (std::size_t k = from; k < to; ++k)
                open += isOpen(characters[k].code) ? 1 : isClose(characters[k].code) ? -1 : 0;
            return open;
        };
        // Blanks, the sentence's punctuation and a bracket opened for what follows stay with the
        // sentence.
        while (
            end > i + 1 && (Trailing(characters[end - 1].code) || isOpen(characters[end - 1].code)))
            --end;
        // A bracket closed in the piece and opened just before it goes in with it; a closing
        // bracket the piece did not open goes back to the sentence.
        std::size_t start = i;
        if (balance(i, end) < 0 && i > 0 && isOpen(characters[i - 1].code))
            start = i - 1;
        while (end > i + 1 && isClose(characters[end - 1].code) && balance(start, end) < 0) {
            --end;
            while (end > i + 1 && Trailing(characters[end - 1].code))
                --end;
        }
        pieces.emplace_back(
            characters[start].at, characters[end - 1].at + characters[end - 1].size);
        i = end;
    }
    return pieces;
}

} // namespace

std::string IsolateLeftToRightRuns(std::string_view text)
{
    const std::vector<Character> characters = Decode(text);
    if (HasDirectionControls(characters))
        return std::string(text);
    std::string out;
    std::size_t copied = 0; // bytes of `text` already in `out`
    for (const auto &[from, to] : Pieces(text, characters)) {
        out.append(text.substr(copied, from - copied));
        out += "\u2066";
        out.append(text.substr(from, to - from));
        out += "\u2069";
        copied = to;
    }
    out.append(text.substr(copied));
    return out;
}

std::vector<DirectedRun> DirectedRuns(std::string_view text)
{
    std::vector<DirectedRun> runs;
    std::size_t copied = 0;
    for (const auto &[from, to] : Pieces(text, Decode(text))) {
        if (from > copied)
            runs.push_back({ std::string(text.substr(copied, from - copied)), false });
        runs.push_back({ std::string(text.substr(from, to - from)), true });
        copied = to;
    }
    if (copied < text.size())
        runs.push_back({ std::string(text.substr(copied)), false });
    return runs;
}

} // namespace seismic
