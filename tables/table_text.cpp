// The text side of the tables' reader, kept apart from the tables so that what makes a line, a
// cell, a number or a unit is decided in one place. Numbers are read with std::from_chars, never
// through the locale; units are converted to the model's [m] and [tonf].
#include "tables/table_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "tables/strings.h"

namespace tables {

// ---- Lines and cells ----

std::vector<Line> SplitLines(std::string_view text)
{
    // A leading mark is dropped before splitting, so that it does not end up in the first cell of
    // the first line.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3); // a byte order mark
    std::vector<Line> lines;
    std::size_t start = 0;
    int number = 1;
    // Each LF, CR or CR LF ends a line, and blank lines are numbered too, so the numbers match the
    // text as pasted: "a\r\n\r\nb" gives 1 "a", 2 "" and 3 "b".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.push_back({ number++, text.substr(start, i - start) });
        // The LF of a CR LF pair is skipped, so that the pair ends one line, not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break is a line of its own; a text that ends in a break adds no empty
    // last line.
    if (start < text.size())
        lines.push_back({ number, text.substr(start) });
    return lines;
}

char SeparatorOf(std::string_view line)
{
    int tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    // A quote toggles the quoted state, so separators inside a quoted cell are not counted; a
    // doubled quote toggles twice and leaves the state as it was.
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\t')
            ++tabs;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == ',')
            ++commas;
    }
    // Ties go to tab, then to semicolon: a line with no separator at all gives a tab, and "a;b,c"
    // gives a semicolon.
    if (tabs >= semicolons && tabs >= commas)
        return '\t';
    return semicolons >= commas ? ';' : ',';
}

std::vector<std::string> SplitCells(std::string_view line, char separator)
{
    std::vector<std::string> cells;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        std::string cell;
        std::size_t first = i;
        // Blanks before an opening quote are skipped, so that ` "x"` is still read as quoted; a
        // tab counts as a blank only where it is not the separator.
        while (first < n && (line[first] == ' ' || (line[first] == '\t' && separator != '\t')))
            ++first;
        // Inside quotes, separators are kept as text and a doubled quote gives one quote; the
        // quoted part ends at the closing quote, or at the end of the line where there is none.
        if (first < n && line[first] == '"') {
            i = first + 1;
            while (i < n) {
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i++];
            }
        }
        // Text after a closing quote, or the whole cell where it is not quoted, runs to the next
        // separator.
        while (i < n && line[i] != separator)
            cell += line[i++];
        cells.push_back(std::string(Trim(cell)));
        // The loop ends only at the end of the line, so a separator at the end gives a last empty
        // cell ("a," gives "a" and ""), and an empty line gives one empty cell.
        if (i >= n)
            break;
        ++i;
    }
    return cells;
}

bool AllEmpty(const std::vector<std::string> &cells)
{
    // An empty list of cells also counts as empty.
    return std::all_of(cells.begin(), cells.end(), [](const std::string &c) { return c.empty(); });
}

std::string Normalized(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Quotes are dropped too, so a header written as "Drift" in quotes matches Drift.
        if (c == ' ' || c == '_' || c == '-' || c == '\t' || c == '"')
            continue;
        out += AsciiLower(c);
    }
    return out;
}

// A number cell, locale-free: a point is the decimal separator, an exponent may follow
std::variant<double, std::string> ParseNumber(std::string_view text)
{
    std::string_view digits = text;
    // std::from_chars does not take a leading plus, so it is dropped, but not before a minus:
    // "+-1" stays unread rather than becoming -1.
    if (digits.starts_with('+') && !digits.substr(1).starts_with('-'))
        digits.remove_prefix(1);
    double value = 0.0;
    const char *end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole cell must be read, so "1.5m" stops short and is refused; "inf" and "nan" are read
    // by from_chars but refused here as not finite.
    if (stop == end && error == std::errc()) {
        if (!std::isfinite(value))
            return "«" + Quoted(text) + "» عدد متناهی نیست.";
        return value;
    }
    // Out of range with a negative exponent is an underflow and gives zero ("1e-400"); any other
    // out-of-range number is refused as too large.
    if (stop == end && error == std::errc::result_out_of_range) {
        const auto exponent = digits.find_first_of("eE");
        if (exponent != std::string_view::npos && digits.substr(exponent + 1).starts_with('-'))
            return 0.0; // below the smallest double
        return "«" + Quoted(text)
            + "» بیش از حد بزرگ است و خوانده نمی‌شود.";
    }
    // Digits, commas and minus signs with a comma between other characters get a reason of their
    // own, as for "0,5"; a comma first or last, as in ",5", gets the general reason.
    const auto comma = text.find(',');
    if (comma != std::string_view::npos && comma > 0 && comma + 1 < text.size()
        && std::all_of(text.begin(), text.end(),
            [](char c) { return (c >= '0' && c <= '9') || c == ',' || c == '-'; }))
        return "«" + Quoted(text)
            + "» عدد نیست: جداکننده اعشار باید نقطه باشد، نه ویرگول (مانند 0.5).";
    return "«" + Quoted(text) + "» عدد نیست.";
}

// ---- Titles ----

std::optional<TableKind> KindOfTitle(std::string_view title)
{
    // The keys are normalized titles, so case, blanks, hyphens and underscores do not matter; the
    // slash is kept, so both the "Over" and the "/" spellings are listed.
    static const std::map<std::string, TableKind, std::less<>> titles = {
        { "modalparticipatingmassratios", TableKind::ModalMass },
        { "storydrifts", TableKind::StoryDrifts },
        { "diaphragmmaxoveravgdrifts", TableKind::DiaphragmDrifts },
        { "diaphragmmax/avgdrifts", TableKind::DiaphragmDrifts },
        { "storymaxoveravgdrifts", TableKind::StoryMaxAvgDrifts },
        { "storymax/avgdrifts", TableKind::StoryMaxAvgDrifts },
        { "storymaxoveravgdisplacements", TableKind::StoryMaxAvgDisplacements },
        { "storymax/avgdisplacements", TableKind::StoryMaxAvgDisplacements },
        { "storydefinitions", TableKind::StoryHeights },
        { "storydata", TableKind::StoryHeights },
        { "basereactions", TableKind::BaseReactions },
        { "storyforces", TableKind::StoryForces },
    };
    const auto found = titles.find(Normalized(title));
    if (found == titles.end())
        return std::nullopt;
    return found->second;
}

// The title a line gives, where it is one: a line of one cell (whatever is written there), or
// only where `strict`, a line that says "TABLE:" or names a table the checks know. Inside a table
std::optional<std::string> TitleOf(const std::vector<std::string> &cells, bool strict)
{
    // There must be exactly one filled cell, and it must be the first: a row with a blank first
    // cell and one value is not a title.
    const auto filled = std::count_if(
        cells.begin(), cells.end(), [](const std::string &c) { return !c.empty(); });
    if (filled != 1 || cells.front().empty())
        return std::nullopt;
    std::string_view title = cells.front();
    bool marked = false;
    // The marker is tested on the first six characters as written, so "TABLE:" and "Table:" match,
    // but a blank before the colon does not.
    if (title.size() >= 6 && Normalized(title.substr(0, 6)) == "table:") {
        title.remove_prefix(6);
        marked = true;
    }
    title = Trim(title);
    // A title still wrapped in quotes after the marker, as in TABLE: "Story Drifts", is unwrapped.
    if (title.size() >= 2 && title.front() == '"' && title.back() == '"')
        title = Trim(title.substr(1, title.size() - 2));
    // Under strict, an unmarked cell is a title only where it names a known kind.
    if (strict && !marked && !KindOfTitle(title))
        return std::nullopt;
    return std::string(title);
}

std::string_view TableName(TableKind kind)
{
    switch (kind) {
    case TableKind::ModalMass:
        return "Modal Participating Mass Ratios";
    case TableKind::StoryDrifts:
        return "Story Drifts";
    case TableKind::DiaphragmDrifts:
        return "Diaphragm Max Over Avg Drifts";
    case TableKind::StoryMaxAvgDrifts:
        return "Story Max Over Avg Drifts";
    case TableKind::StoryMaxAvgDisplacements:
        return "Story Max Over Avg Displacements";
    case TableKind::StoryHeights:
        return "Story Definitions";
    case TableKind::BaseReactions:
        return "Base Reactions";
    case TableKind::StoryForces:
        return "Story Forces";
    }
    // Reached only for a value outside the enumerators, which gets an empty name.
    return {};
}

// ---- Units ----

std::optional<LengthUnit> LengthUnitOf(std::string_view text)
{
    const std::string unit = Normalized(text);
    if (unit == "m")
        return LengthUnit::Metre;
    if (unit == "cm")
        return LengthUnit::Centimetre;
    if (unit == "mm")
        return LengthUnit::Millimetre;
    return std::nullopt;
}

std::optional<ForceUnit> ForceUnitOf(std::string_view text)
{
    const std::string unit = Normalized(text);
    // "ton" is taken as tonne-force too; units are compared normalized, so "kN", "KN" and "kn" are
    // alike.
    if (unit == "tonf" || unit == "ton")
        return ForceUnit::TonneForce;
    if (unit == "kgf")
        return ForceUnit::KilogramForce;
    if (unit == "kn")
        return ForceUnit::KiloNewton;
    if (unit == "n")
        return ForceUnit::Newton;
    return std::nullopt;
}

std::string_view UnitName(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Metre:
        return "m";
    case LengthUnit::Centimetre:
        return "cm";
    case LengthUnit::Millimetre:
        return "mm";
    }
    return {};
}

std::string_view UnitName(ForceUnit unit)
{
    switch (unit) {
    case ForceUnit::TonneForce:
        return "tonf";
    case ForceUnit::KilogramForce:
        return "kgf";
    case ForceUnit::KiloNewton:
        return "kN";
    case ForceUnit::Newton:
        return "N";
    }
    return {};
}

double InMetres(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Metre:
        return 1.0;
    case LengthUnit::Centimetre:
        return 0.01;
    case LengthUnit::Millimetre:
        return 0.001;
    }
    return 1.0;
}

double InTonnes(ForceUnit unit)
{
    switch (unit) {
    case ForceUnit::TonneForce:
        return 1.0;
    case ForceUnit::KilogramForce:
        return 0.001;
    case ForceUnit::KiloNewton:
        // A tonne-force is 9.80665 kN (a tonne times standard gravity), so 1 kN is about 0.102
        // tonf and 1 N a thousandth of that.
        return 1.0 / 9.80665;
    case ForceUnit::Newton:
        return 0.001 / 9.80665;
    }
    return 1.0;
}

} // namespace tables
