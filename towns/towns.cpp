#include "towns/towns.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "seismic/utf8.h"

namespace towns {

using seismic::HazardZone;
namespace {

// A town as the compiled-in table carries it: offsets, no pointers, so that the table needs no
// relocation when the program starts and is read only when a window asks for the towns.
struct TownEntry
{
    std::uint32_t nameAt; // in kTownNames
    std::uint16_t nameLength; // [bytes]
    std::uint8_t province; // in kProvinceNames
    HazardZone zone;
    std::uint16_t row;
};

#include "town_table.inc"

// The towns as Town values, made on the first use.
const std::vector<Town> &TownList()
{
    static const std::vector<Town> towns = [] {
        std::vector<Town> made;
        made.reserve(std::size(kTownEntries));
        const std::string_view names(kTownNames, std::size(kTownNames) - 1);
        for (const TownEntry &entry : kTownEntries)
            made.push_back({ kProvinceNames[entry.province],
                names.substr(entry.nameAt, entry.nameLength), entry.zone, entry.row });
        return made;
    }();
    return towns;
}

std::string Encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char32_t code : text) {
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

bool IsDropped(char32_t c)
{
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\r':
    case 0x00A0: // no-break space
    case 0x0621: // Hamza on its own: "مشاء" is typed "مشا"
    case 0x0640: // Tatweel
    case 0x200C: // zero-width non-joiner
    case 0x200D: // zero-width joiner
    case 0x200E: // left-to-right mark
    case 0x200F: // right-to-left mark
    case 0x202F: // narrow no-break space
    case 0x3000: // ideographic space
    case 0xFEFF: // byte order mark
    case U'(':
    case U')':
    case U'[':
    case U']':
    case U'-':
    case U'_':
    case U'.':
    case U',':
    case U'\'':
    case U'"':
    case 0x060C: // Arabic comma
    case 0x061B: // Arabic semicolon
        return true;
    default:
        return (c >= 0x064B && c <= 0x065F) // vowel marks
            || c == 0x0670 // superscript Alef
            || (c >= 0x2000 && c <= 0x200B) // the typographic spaces
            || (c >= 0x202A && c <= 0x202E) // direction embeddings
            || (c >= 0x2066 && c <= 0x2069); // direction isolates
    }
}

char32_t Folded(char32_t c)
{
    switch (c) {
    case 0x064A: // Arabic Yeh
    case 0x0649: // Alef Maksura
    case 0x0626: // Yeh with Hamza: "نائین" is typed "نایین"
        return 0x06CC; // Persian Yeh
    case 0x0643: // Arabic Kaf
    case 0x06AA: // swash Kaf
        return 0x06A9; // Keheh
    case 0x0629: // Teh Marbuta
    case 0x06C0: // Heh with Yeh above
    case 0x06C1: // Heh Goal
    case 0x06D5: // Ae
        return 0x0647; // Heh
    case 0x0622: // Alef with Madda: "آباد" is often typed "اباد"
    case 0x0623: // Alef with Hamza above
    case 0x0625: // Alef with Hamza below
    case 0x0671: // Alef Wasla
        return 0x0627; // Alef
    case 0x0624: // Waw with Hamza
        return 0x0648; // Waw
    default:
        break;
    }
    if (c >= 0x06F0 && c <= 0x06F9) // Persian digits
        return U'0' + (c - 0x06F0);
    if (c >= 0x0660 && c <= 0x0669) // Arabic-Indic digits
        return U'0' + (c - 0x0660);
    if (c >= U'A' && c <= U'Z')
        return c - U'A' + U'a';
    return c;
}

std::u32string Key(std::string_view text)
{
    std::u32string key;
    for (const char32_t c : seismic::Utf8Decoded(text))
        if (!IsDropped(c))
            key.push_back(Folded(c));
    return key;
}

// Place of a character of a key in the order of the Persian alphabet: digits, the letters of the
// alphabet, Latin letters, then anything else by its code point.
int Rank(char32_t c)
{
    static constexpr std::u32string_view kAlphabet
        = U"\u0627\u0628\u067E\u062A\u062B\u062C\u0686\u062D\u062E\u062F\u0630\u0631\u0632\u0698"
          U"\u0633\u0634\u0635\u0636\u0637\u0638\u0639\u063A\u0641\u0642\u06A9\u06AF\u0644\u0645"
          U"\u0646\u0648\u0647\u06CC";
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (const std::size_t at = kAlphabet.find(c); at != std::u32string_view::npos)
        return 100 + static_cast<int>(at);
    if (c >= U'a' && c <= U'z')
        return 200 + static_cast<int>(c - U'a');
    return 1000 + static_cast<int>(c);
}

bool KeyLess(std::u32string_view a, std::u32string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
        [](char32_t x, char32_t y) { return Rank(x) < Rank(y); });
}

bool Less(
    std::u32string_view keyA, std::string_view a, std::u32string_view keyB, std::string_view b)
{
    if (KeyLess(keyA, keyB))
        return true;
    if (KeyLess(keyB, keyA))
        return false;
    return a < b;
}

// The search keys of every town's name and province, made once.
struct TownKeys
{
    std::u32string name;
    std::u32string province;
};

const std::vector<TownKeys> &Keys()
{
    static const std::vector<TownKeys> keys = [] {
        std::vector<TownKeys> made;
        made.reserve(TownList().size());
        for (const Town &town : TownList())
            made.push_back({ Key(town.name), Key(town.province) });
        return made;
    }();
    return keys;
}

} // namespace

std::span<const Town> Towns()
{
    return TownList();
}

std::span<const std::string_view> Provinces()
{
    static const std::array<std::string_view, std::size(kProvinceNames)> sorted = [] {
        std::array<std::string_view, std::size(kProvinceNames)> names;
        std::copy(std::begin(kProvinceNames), std::end(kProvinceNames), names.begin());
        std::sort(names.begin(), names.end(), PersianLess);
        return names;
    }();
    return sorted;
}

std::optional<Town> FindTown(std::string_view province, std::string_view name)
{
    // The name as written first: a province may list one town twice, with and without a blank
    // ("بندر ترکمن", "بندرترکمن"), and each has its own row.
    const std::vector<Town> &towns = TownList();
    for (const Town &town : towns)
        if (town.name == name && town.province == province)
            return town;
    const std::u32string provinceKey = Key(province);
    const std::u32string nameKey = Key(name);
    const std::vector<TownKeys> &keys = Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].name == nameKey && keys[i].province == provinceKey)
            return towns[i];
    return std::nullopt;
}

std::vector<Town> SearchTowns(std::string_view query, std::string_view province)
{
    const std::u32string wanted = Key(query);
    const std::u32string provinceKey = Key(province);
    const bool anyProvince = provinceKey.empty();
    if (wanted.empty() && anyProvince)
        return {};

    struct Match
    {
        bool prefix;
        std::size_t index;
    };
    std::vector<Match> matches;
    const std::vector<TownKeys> &keys = Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!anyProvince && keys[i].province != provinceKey)
            continue;
        const std::size_t at = keys[i].name.find(wanted);
        if (at != std::u32string::npos)
            matches.push_back({ at == 0, i });
    }
    const std::vector<Town> &towns = TownList();
    std::sort(matches.begin(), matches.end(), [&keys, &towns](const Match &a, const Match &b) {
        if (a.prefix != b.prefix)
            return a.prefix;
        const Town &townA = towns[a.index];
        const Town &townB = towns[b.index];
        const TownKeys &keyA = keys[a.index];
        const TownKeys &keyB = keys[b.index];
        if (townA.name != townB.name)
            return Less(keyA.name, townA.name, keyB.name, townB.name);
        if (townA.province != townB.province)
            return Less(keyA.province, townA.province, keyB.province, townB.province);
        return a.index < b.index;
    });
    std::vector<Town> found;
    found.reserve(matches.size());
    for (const Match &match : matches)
        found.push_back(towns[match.index]);
    return found;
}

std::string SearchKey(std::string_view text)
{
    return Encode(Key(text));
}

bool PersianLess(std::string_view a, std::string_view b)
{
    return Less(Key(a), a, Key(b), b);
}

} // namespace towns
