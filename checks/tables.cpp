/*
 * Reads text pasted from the analysis program's tables into typed tables for the checks, with
 * lengths in metres and forces in tonne-force. The text is split into lines and cells, and is read
 * as blocks: an optional title, a header, an optional units row, then rows up to a blank line or
 * the next title. Each block gets a kind from its header columns, and a TableReader turns each row
 * into a row struct, throwing Refused at the first bad cell. ReadTablesText joins blocks of one
 * kind, drops exact repeated lines and returns either the tables with notes or a single refusal.
 * PasteTables then swaps the read tables into the held set kind by kind, and StoriesOf derives the
 * story order from the held tables.
 */
#include "checks/tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <unordered_set>

#include "checks/strings.h"

namespace checks {
namespace {

// ---- Lines and cells ----

struct Line
{
    int number; // 1-based
    // A view into the text given to SplitLines, without its line break; it is valid only while
    // that text lives, and ReadTablesText also keys its repeat sets on these views.
    std::string_view text;
};

std::vector<Line> SplitLines(std::string_view text)
{
    // Dropped so that the mark does not become part of the first cell and spoil a title or header
    // match.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3); // a byte order mark
    std::vector<Line> lines;
    std::size_t start = 0;
    int number = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.push_back({ number++, text.substr(start, i - start) });
        // A \r directly followed by \n is one break, so the \n is skipped rather than giving an
        // empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break is the last line; a text ending with a break has nothing left
    // here, so no empty line is added.
    if (start < text.size())
        lines.push_back({ number, text.substr(start) });
    return lines;
}

// The separator of a line: the most frequent of tab, semicolon and comma outside quotes, a tab on
// a tie (a tab-separated cell may hold a comma, as in "Diaph D1, X").
char SeparatorOf(std::string_view line)
{
    int tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    for (const char c : line) {
        // A quote only toggles the state, so an escaped "" toggles twice and leaves it as it was;
        // separators inside quotes are not counted.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\t')
            ++tabs;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == ',')
            ++commas;
    }
    // A line with none of the three counts 0 for each and gets a tab; between semicolons and
    // commas a tie goes to the semicolon, so "1;2,5" splits on ';'.
    if (tabs >= semicolons && tabs >= commas)
        return '\t';
    return semicolons >= commas ? ';' : ',';
}

// The cells of a line, unquoted ("a,b" as spreadsheets write it, "" for a quote) and trimmed.
std::vector<std::string> SplitCells(std::string_view line, char separator)
{
    std::vector<std::string> cells;
    std::size_t i = 0;
    const std::size_t n = line.size();
    // Each pass reads one cell and steps past its separator. An empty line gives one empty cell
    // and a trailing separator a final empty cell: with ',' the line a,"b,""c""",d gives a, then
    // b,"c", then d, and "a,b," gives a, b and an empty cell.
    while (true) {
        std::string cell;
        std::size_t first = i;
        // Blanks before an opening quote are skipped so that a quote after blanks still opens a
        // quoted cell; a tab counts as a blank only where it is not the separator. For an unquoted
        // cell i is not moved, and its blanks are trimmed later.
        while (first < n && (line[first] == ' ' || (line[first] == '\t' && separator != '\t')))
            ++first;
        if (first < n && line[first] == '"') {
            i = first + 1;
            while (i < n) {
                // Inside quotes the separator is plain text; "" is one quote, and the next lone
                // quote closes the cell. With no closing quote the cell runs to the end of the
                // line.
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
        // Text after a closing quote up to the separator is kept, so "a"b gives ab; for an
        // unquoted cell this loop reads the whole cell. Trim then also removes blanks that were
        // inside the quotes at the cell's edges.
        while (i < n && line[i] != separator)
            cell += line[i++];
        cells.push_back(std::string(Trim(cell)));
        if (i >= n)
            break;
        ++i;
    }
    return cells;
}

// True for an empty vector too, so blank lines and lines of only separators both count as empty.
bool AllEmpty(const std::vector<std::string> &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const std::string &c) { return c.empty(); });
}

// Lower case, without blanks, underscores and hyphens: "Output Case" = "OutputCase".
std::string Normalized(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Case is folded through AsciiLower, but '/' and ':' stay: "Story Max/Avg Drifts" gives
    // "storymax/avgdrifts" and "TABLE:" gives "table:".
    for (const char c : text) {
        if (c == ' ' || c == '_' || c == '-' || c == '\t' || c == '"')
            continue;
        out += AsciiLower(c);
    }
    return out;
}

// A number cell, locale-free: a point is the decimal separator, an exponent may follow
// ("6.3E-05"). Refused with the reason where it is not one finite number.
std::variant<double, std::string> ParseNumber(std::string_view text)
{
    // from_chars takes no leading '+', so one is dropped first; "+-1" keeps its '+' and is
    // refused. The whole text must be consumed, so "1.5m" stops early and falls to the refusals
    // below.
    std::string_view digits = text;
    if (digits.starts_with('+') && !digits.substr(1).starts_with('-'))
        digits.remove_prefix(1);
    double value = 0.0;
    const char *end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // from_chars also reads "inf" and "nan", which therefore arrive as parsed values and are
    // refused as not finite.
    if (stop == end && error == std::errc()) {
        if (!std::isfinite(value))
            return "«" + Quoted(text) + "» عدد متناهی نیست.";
        return value;
    }
    // Out of range with a negative exponent is an underflow, taken as zero: "1E-400" gives 0.0,
    // while "1E400" is refused as too large.
    if (stop == end && error == std::errc::result_out_of_range) {
        const auto exponent = digits.find_first_of("eE");
        if (exponent != std::string_view::npos && digits.substr(exponent + 1).starts_with('-'))
            return 0.0; // below the smallest double
        return "«" + Quoted(text)
            + "» بیش از حد بزرگ است و خوانده نمی‌شود.";
    }
    // Only a text of digits, commas and minus signs, with a comma neither first nor last, gets the
    // refusal about a decimal comma: "0,5" and "-12,75" do, while "0,5m" gets the plain refusal.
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
    // Keys are normalized titles, so case, blanks, hyphens and underscores in a title do not
    // matter. Both the "Max Over Avg" and the "Max/Avg" spellings are listed, and Story
    // Definitions and Story Data both give the heights kind.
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
// a one-cell line is a row cut short, not a title.
std::optional<std::string> TitleOf(const std::vector<std::string> &cells, bool strict)
{
    const auto filled = std::count_if(
        cells.begin(), cells.end(), [](const std::string &c) { return !c.empty(); });
    // The one filled cell must be the first: a line whose single value sits further right is a
    // row, not a title.
    if (filled != 1 || cells.front().empty())
        return std::nullopt;
    std::string_view title = cells.front();
    bool marked = false;
    // The marker is matched on the first six characters, case-folded: "TABLE:  Story Drifts" gives
    // "Story Drifts" with marked set, while a blank before the colon keeps it from matching.
    if (title.size() >= 6 && Normalized(title.substr(0, 6)) == "table:") {
        title.remove_prefix(6);
        marked = true;
    }
    title = Trim(title);
    if (title.size() >= 2 && title.front() == '"' && title.back() == '"')
        title = Trim(title.substr(1, title.size() - 2));
    // Strict mode is for lines inside a table, where a lone cell of unknown text must stay a row;
    // the loose mode at the start of a block takes any lone cell as a title.
    if (strict && !marked && !KindOfTitle(title))
        return std::nullopt;
    return std::string(title);
}

// ---- Columns ----

enum class Field {
    Story,
    Name,
    Case,
    CaseType,
    StepType,
    Direction,
    Drift,
    Item,
    MaxDrift,
    AvgDrift,
    Ratio,
    Maximum,
    Average,
    Mode,
    Period,
    UX,
    UY,
    SumUX,
    SumUY,
    Height,
    Elevation,
    FX,
    FY,
    Location,
    P,
    VX,
    VY,
    // Count is the number of fields and the size of every per-field array; kFieldNames is indexed
    // by Field, so its names must stay in the enum's order.
    Count
};
constexpr std::size_t kFields = static_cast<std::size_t>(Field::Count);

// The columns' headers as the analysis program writes them, for the refusals.
constexpr std::array<std::string_view, kFields> kFieldNames
    = { "Story", "Name", "Output Case", "Case Type", "Step Type", "Direction", "Drift", "Item",
          "Max Drift", "Avg Drift", "Ratio", "Maximum", "Average", "Mode", "Period", "UX", "UY",
          "SumUX", "SumUY", "Height", "Elevation", "FX", "FY", "Location", "P", "VX", "VY" };

// Takes a header already passed through Normalized; "Output Case", "Load Case/Combo" and "Case"
// all give the case field, and an unknown header gives none.
std::optional<Field> FieldOf(const std::string &normalized)
{
    static const std::map<std::string, Field, std::less<>> headers = {
        { "story", Field::Story },
        { "name", Field::Name },
        { "outputcase", Field::Case },
        { "loadcase/combo", Field::Case },
        { "case", Field::Case },
        { "casetype", Field::CaseType },
        { "steptype", Field::StepType },
        { "direction", Field::Direction },
        { "drift", Field::Drift },
        { "item", Field::Item },
        { "maxdrift", Field::MaxDrift },
        { "avgdrift", Field::AvgDrift },
        { "ratio", Field::Ratio },
        { "maximum", Field::Maximum },
        { "average", Field::Average },
        { "mode", Field::Mode },
        { "period", Field::Period },
        { "ux", Field::UX },
        { "uy", Field::UY },
        { "sumux", Field::SumUX },
        { "sumuy", Field::SumUY },
        { "height", Field::Height },
        { "elevation", Field::Elevation },
        { "fx", Field::FX },
        { "fy", Field::FY },
        { "location", Field::Location },
        { "p", Field::P },
        { "vx", Field::VX },
        { "vy", Field::VY },
    };
    const auto found = headers.find(normalized);
    if (found == headers.end())
        return std::nullopt;
    return found->second;
}

struct Header
{
    std::array<std::optional<std::size_t>, kFields> column {}; // the first column of each field
    std::vector<std::string> names; // every header as written
    bool oldCaseForm = false; // "Load Case/Combo": a step written into the case's name
};

// Maps each known header to the first column that has it; a later duplicate is ignored, and
// unknown headers are kept only in names, for refusals.
Header ReadHeader(const std::vector<std::string> &cells)
{
    Header header;
    header.names = cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string normalized = Normalized(cells[i]);
        const auto field = FieldOf(normalized);
        if (!field)
            continue;
        auto &slot = header.column[static_cast<std::size_t>(*field)];
        if (slot)
            continue;
        slot = i;
        // Only the column taken for the case sets the flag, so a "Load Case/Combo" after an
        // "Output Case" does not switch the table to the older form.
        if (*field == Field::Case)
            header.oldCaseForm = normalized == "loadcase/combo";
    }
    return header;
}

// A column a kind of table needs, with its alternative (Story Definitions name their stories in
// Name; Story Data may give elevations instead of heights).
struct Need
{
    Field field;
    std::optional<Field> alternative = std::nullopt;
};

// Each list is the columns a row of that kind reads. Every listed kind has at least two, so the
// division in ChooseKind never divides by zero for these kinds.
std::vector<Need> NeedsOf(TableKind kind)
{
    switch (kind) {
    case TableKind::ModalMass:
        return { { Field::Case }, { Field::Mode }, { Field::Period }, { Field::UX }, { Field::UY },
            { Field::SumUX }, { Field::SumUY } };
    case TableKind::StoryDrifts:
        return { { Field::Story }, { Field::Case }, { Field::Direction }, { Field::Drift } };
    case TableKind::DiaphragmDrifts:
        return { { Field::Story }, { Field::Case }, { Field::Item }, { Field::MaxDrift },
            { Field::AvgDrift } };
    case TableKind::StoryMaxAvgDrifts:
        return { { Field::Story }, { Field::Case }, { Field::Direction }, { Field::MaxDrift },
            { Field::AvgDrift } };
    case TableKind::StoryMaxAvgDisplacements:
        return { { Field::Story }, { Field::Case }, { Field::Direction }, { Field::Maximum },
            { Field::Average } };
    case TableKind::StoryHeights:
        return { { Field::Story, Field::Name }, { Field::Height, Field::Elevation } };
    case TableKind::BaseReactions:
        return { { Field::Case }, { Field::FX }, { Field::FY } };
    case TableKind::StoryForces:
        return { { Field::Story }, { Field::Case }, { Field::Location }, { Field::P },
            { Field::VX }, { Field::VY } };
    }
    return {};
}

bool HasField(const Header &header, Field field)
{
    return header.column[static_cast<std::size_t>(field)].has_value();
}

// A need is met by its field or by its alternative, and an unmet need is reported by its main
// field: a heights header with neither Height nor Elevation lists Height.
std::vector<Field> MissingOf(const Header &header, TableKind kind)
{
    std::vector<Field> missing;
    for (const Need &need : NeedsOf(kind))
        if (!HasField(header, need.field)
            && !(need.alternative && HasField(header, *need.alternative)))
            missing.push_back(need.field);
    return missing;
}

// Refusals name columns as each kind writes them: the modal table calls its case column "Case",
// and Story Definitions names its stories in "Name".
std::string ColumnName(TableKind kind, Field field)
{
    if (field == Field::Case && kind == TableKind::ModalMass)
        return "Case";
    if (field == Field::Story && kind == TableKind::StoryHeights)
        return "Name";
    return std::string(kFieldNames[static_cast<std::size_t>(field)]);
}

struct KindChoice
{
    std::optional<TableKind> kind; // none: not a table the checks use
    std::vector<Field> missing; // the columns it lacks, where it is one
};

// The kind a header makes its table: the kind whose columns are all there (the one with the most
// columns where several are); otherwise the kind the title names, or the kind of which the header
// has at least half the columns and two or more, with the columns it lacks.
KindChoice ChooseKind(const Header &header, std::optional<TableKind> titled)
{
    std::optional<TableKind> full;
    std::size_t fullSize = 0;
    std::optional<TableKind> partial;
    double partialShare = 0.0;
    // Example: a header of Story, Output Case, Direction, Drift, Max Drift and Avg Drift completes
    // both StoryDrifts (4 columns) and StoryMaxAvgDrifts (5), and the one with 5 wins; on equal
    // sizes the strict comparison keeps the kind met first in kAllTableKinds.
    for (const TableKind kind : kAllTableKinds) {
        const std::size_t needs = NeedsOf(kind).size();
        const std::size_t missing = MissingOf(header, kind).size();
        if (missing == 0 && needs > fullSize) {
            full = kind;
            fullSize = needs;
        }
        const std::size_t found = needs - missing;
        const double share = static_cast<double>(found) / static_cast<double>(needs);
        // Example with no title: Story, Output Case and Direction give StoryDrifts 3 of 4 (0.75),
        // beating StoryMaxAvgDrifts at 3 of 5 (0.6), while StoryForces at 2 of 6 is below half;
        // StoryDrifts is chosen with Drift missing, and ReadTablesText then refuses it.
        if (found >= 2 && share >= 0.5 && share > partialShare) {
            partial = kind;
            partialShare = share;
        }
    }
    // A complete kind wins even over the title, so a block titled as one kind but holding another
    // kind's full columns is read as that other kind; the title decides only where no kind is
    // complete, whatever it lacks.
    if (full)
        return { full, {} };
    if (titled)
        return { titled, MissingOf(header, *titled) };
    if (partial)
        return { partial, MissingOf(header, *partial) };
    return {};
}

// ---- Units ----

enum class Dimension { None, Length, Force, Time };

// Decides which columns the units scale: length columns to metres and force columns to
// tonne-force. Drifts given as ratios, ratios, modes and participations get None and stay
// unscaled, and Period only has its unit checked.
Dimension DimensionOf(TableKind kind, Field field)
{
    switch (field) {
    case Field::Height:
    case Field::Elevation:
    case Field::Maximum:
    case Field::Average:
        return Dimension::Length;
    case Field::MaxDrift:
    case Field::AvgDrift: // lengths in the story table, ratios in the diaphragm table
        return kind == TableKind::StoryMaxAvgDrifts ? Dimension::Length : Dimension::None;
    case Field::FX:
    case Field::FY:
    case Field::P:
    case Field::VX:
    case Field::VY:
        return Dimension::Force;
    case Field::Period:
        return Dimension::Time;
    default:
        return Dimension::None;
    }
}

// Only m, cm and mm are known, in any case; any other length unit is refused by ReadUnits.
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

// After Normalized, "KN", "kN" and "kn" are one unit, and "ton" is taken as tonne-force; anything
// else is unknown.
std::optional<ForceUnit> ForceUnitOf(std::string_view text)
{
    const std::string unit = Normalized(text);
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

// ---- Reading one table ----

// A refusal on its way out of the reading functions.
struct Refused
{
    // Thrown from TableReader and the row readers and caught once in ReadTablesText, so the first
    // bad cell anywhere ends the whole read with that single refusal and no tables.
    TableRefusal refusal;
};

// Reads the cells of one block for one kind. It keeps a factor per field that turns numbers into
// metres and tonne-force, and records in units_ which units were used. The constructor applies the
// defaults; ReadUnits, where the block has a units row, replaces them before any row is read.
class TableReader
{
public:
    // `name`: the table's name in refusals (the title given, where it names a table of the kind).
    TableReader(TableKind kind, const Header &header, const Units &defaults, std::string name)
        : kind_(kind)
        , header_(header)
        , defaults_(defaults)
        , name_(std::move(name))
    {
        // Fields with no dimension keep a factor of 1. A length or force column in the header
        // starts at the default unit and is noted, so a block with no units row still reports the
        // units it assumed.
        scale_.fill(1.0);
        for (std::size_t f = 0; f < kFields; ++f) {
            switch (DimensionOf(kind, static_cast<Field>(f))) {
            case Dimension::Length:
                if (header_.column[f]) {
                    scale_[f] = InMetres(defaults.length);
                    Note(units_.length, defaults.length);
                }
                break;
            case Dimension::Force:
                if (header_.column[f]) {
                    scale_[f] = InTonnes(defaults.force);
                    Note(units_.force, defaults.force);
                }
                break;
            default:
                break;
            }
        }
    }

    const TableUnits &UnitsRead() const { return units_; }
    bool Has(Field field) const { return HasField(header_, field); }
    // Only for a field the header has: the optional is dereferenced unchecked.
    std::size_t ColumnOf(Field field) const
    {
        return *header_.column[static_cast<std::size_t>(field)];
    }

    // The key column of a row (its story, or its case where it has no story): empty in a units
    // row, never in a row of data.
    bool IsUnitsRow(const std::vector<std::string> &cells) const
    {
        // The first key field the header has decides, in the order Story, Name, Case. A filled
        // cell makes the row data; where it is blank or beyond the row, the row is still data if
        // any length, force or time column holds a number. Story blank with Height "3.2" is data;
        // Story blank with Height "m" is units. Without any key field there is never a units row.
        for (const Field key : { Field::Story, Field::Name, Field::Case }) {
            const auto column = header_.column[static_cast<std::size_t>(key)];
            if (!column)
                continue;
            if (*column < cells.size() && !cells[*column].empty())
                return false;
            // A row of data that lacks its story still has its numbers.
            for (std::size_t f = 0; f < kFields; ++f) {
                const auto number = header_.column[f];
                if (number && DimensionOf(kind_, static_cast<Field>(f)) != Dimension::None
                    && *number < cells.size()
                    && std::holds_alternative<double>(ParseNumber(cells[*number])))
                    return false;
            }
            return true;
        }
        return false;
    }

    void ReadUnits(const std::vector<std::string> &cells, int line)
    {
        // Starts from empty units, so the defaults noted by the constructor are dropped, and mixed
        // then tells only whether this row names two different lengths or two different forces.
        units_ = {};
        units_.fromUnitsRow = true;
        for (std::size_t f = 0; f < kFields; ++f) {
            const auto column = header_.column[f];
            if (!column)
                continue;
            const std::string text = *column < cells.size() ? cells[*column] : std::string();
            const Dimension dimension = DimensionOf(kind_, static_cast<Field>(f));
            if (dimension == Dimension::None)
                continue;
            // Periods are never scaled: a blank cell, "sec" or "s" passes, and any other unit is
            // refused.
            if (dimension == Dimension::Time) {
                const std::string unit = Normalized(text);
                if (!unit.empty() && unit != "sec" && unit != "s")
                    throw Refused { RefusalAt(line, *column, UnknownUnit(text)) };
                continue;
            }
            if (dimension == Dimension::Length) {
                // A blank unit cell falls back to the default for its dimension: with cm as
                // default a blank Height unit gives a factor of 0.01, and "mm" gives 0.001.
                const auto unit = text.empty() ? defaults_.length : LengthUnitOf(text);
                if (!unit)
                    throw Refused { RefusalAt(line, *column, UnknownUnit(text)) };
                scale_[f] = InMetres(*unit);
                Note(units_.length, *unit);
            } else {
                const auto unit = text.empty() ? defaults_.force : ForceUnitOf(text);
                if (!unit)
                    throw Refused { RefusalAt(line, *column, UnknownUnit(text)) };
                scale_[f] = InTonnes(*unit);
                Note(units_.force, *unit);
            }
        }
    }

    // Empty where the header lacks the field or the row stops before its column, so optional
    // columns such as Case Type and Step Type read as blank rather than being refused.
    std::string Text(const std::vector<std::string> &cells, Field field) const
    {
        const auto column = header_.column[static_cast<std::size_t>(field)];
        return column && *column < cells.size() ? cells[*column] : std::string();
    }

    // The text of a column the kind needs, refused where the row ends before it or it is empty.
    std::string Required(const std::vector<std::string> &cells, Field field, int line) const
    {
        // Precondition: the header has the field, which MissingOf has checked for the kind's
        // needs. A row cut short and an empty cell get different refusals.
        const std::size_t column = *header_.column[static_cast<std::size_t>(field)];
        if (column >= cells.size())
            throw Refused {
                RefusalAt(line, column,
                    "سطر پیش از این ستون تمام شده است (سطر نیمه‌کاره است).")
            };
        if (cells[column].empty())
            throw Refused { RefusalAt(line, column, "خانه این ستون خالی است.") };
        return cells[column];
    }

    // A number in the model's units [m], [tonf].
    double Number(const std::vector<std::string> &cells, Field field, int line) const
    {
        // A blank cell is refused by Required before parsing. The parsed value is then scaled:
        // "250" in a Height column read in cm gives 2.5 m, and "9.80665" in a force column in kN
        // gives 1 tonf.
        const std::string text = Required(cells, field, line);
        const std::size_t column = *header_.column[static_cast<std::size_t>(field)];
        const auto parsed = ParseNumber(text);
        if (const auto *reason = std::get_if<std::string>(&parsed))
            throw Refused { RefusalAt(line, column, *reason) };
        return std::get<double>(parsed) * scale_[static_cast<std::size_t>(field)];
    }

    std::optional<double> OptionalNumber(
        const std::vector<std::string> &cells, Field field, int line) const
    {
        // Absent only where the column is missing or the cell is blank; a filled cell that is not
        // a number is still refused.
        if (!HasField(header_, field) || Text(cells, field).empty())
            return std::nullopt;
        return Number(cells, field, line);
    }

    Direction DirectionOf(const std::vector<std::string> &cells, Field field, int line) const
    {
        // Required has made the text non-empty, so front and back exist. An Item is judged by its
        // last character, "Diaph D1 Y" giving Y; a Direction cell must be the single letter, so
        // "X" and "y" pass and "XY" is refused.
        const std::string text = Required(cells, field, line);
        // A diaphragm's item ends with its direction: "Diaph D1 X".
        const char last = AsciiLower(field == Field::Item ? text.back() : text.front());
        if ((field == Field::Item || text.size() == 1) && (last == 'x' || last == 'y'))
            return last == 'x' ? Direction::X : Direction::Y;
        throw Refused { RefusalAt(line, *header_.column[static_cast<std::size_t>(field)],
            "جهت «" + Quoted(text) + "» باید X یا Y باشد.") };
    }

    // The case and its step. In the older Load Case/Combo form an envelope or spectral case
    // carries its step in its name ("EX Max"); a static case carries none.
    std::pair<std::string, Step> CaseAndStep(const std::vector<std::string> &cells, int line) const
    {
        // A Step Type of Max, Min or Mode, in any case, sets the step, and any other filled value
        // but None gives Other. Only where it is blank, missing or None does the older form's
        // suffix count: "EX Max" gives EX with Max, while "EXMax" and "Max" keep their full names
        // with no step.
        std::string name = Required(cells, Field::Case, line);
        const std::string step = Normalized(Text(cells, Field::StepType));
        if (step == "max")
            return { name, Step::Max };
        if (step == "min")
            return { name, Step::Min };
        if (step == "mode")
            return { name, Step::Mode };
        if (!step.empty() && step != "none")
            return { name, Step::Other };
        if (header_.oldCaseForm && name.size() > 4) {
            const std::string suffix = Normalized(name.substr(name.size() - 4));
            if (name[name.size() - 4] == ' ' && (suffix == "max" || suffix == "min")) {
                const Step parsed = suffix == "max" ? Step::Max : Step::Min;
                name = std::string(Trim(name.substr(0, name.size() - 4)));
                if (!name.empty())
                    return { name, parsed };
            }
        }
        return { name, Step::None };
    }

    // The refusal carries the header as written for that column, or none where the column lies
    // beyond the header, as in a row longer than its header.
    TableRefusal RefusalAt(int line, std::size_t column, std::string reason) const
    {
        const std::string header
            = column < header_.names.size() ? header_.names[column] : std::string();
        return { name_, line, header, std::move(reason) };
    }

private:
    static std::string UnknownUnit(std::string_view text)
    {
        return "واحد «" + Quoted(text)
            + "» شناخته نیست؛ واحدهای طول m، cm و mm و واحدهای نیرو tonf، kgf، kN و N خوانده "
              "می‌شوند.";
    }

    // The first unit seen for a dimension is kept, and a different later one only sets mixed:
    // Height in m and Elevation in cm in one units row keep m and mark the units mixed.
    template <typename Unit> void Note(std::optional<Unit> &held, Unit unit)
    {
        if (held && *held != unit)
            units_.mixed = true;
        if (!held)
            held = unit;
    }

    TableKind kind_;
    // Borrowed: the Header given to the constructor must live as long as the reader.
    const Header &header_;
    Units defaults_;
    std::string name_;
    TableUnits units_;
    // The factor per field, indexed by Field, that Number applies to every value of that column.
    std::array<double, kFields> scale_ {};
};

ModalRow ReadModal(const TableReader &r, const std::vector<std::string> &cells, int line)
{
    // The case is read before anything else, so a row lacking both case and mode is refused at its
    // case.
    ModalRow row { line, r.Required(cells, Field::Case, line), 0, 0, 0, 0, 0, 0 };
    const double mode = r.Number(cells, Field::Mode, line);
    // The mode must be a whole number from 1 to 1e6 before it is narrowed to int: "2" passes,
    // while "2.5", "0" and "-1" are refused.
    if (mode < 1 || mode > 1e6 || mode != std::floor(mode))
        throw Refused { r.RefusalAt(line, r.ColumnOf(Field::Mode),
            "شماره مد «" + Quoted(r.Text(cells, Field::Mode)) + "» باید یک عدد درست مثبت باشد.") };
    row.mode = static_cast<int>(mode);
    row.period = r.Number(cells, Field::Period, line);
    row.ux = r.Number(cells, Field::UX, line);
    row.uy = r.Number(cells, Field::UY, line);
    row.sumUx = r.Number(cells, Field::SumUX, line);
    row.sumUy = r.Number(cells, Field::SumUY, line);
    return row;
}

DriftRow ReadDrift(const TableReader &r, const std::vector<std::string> &cells, int line)
{
    auto [name, step] = r.CaseAndStep(cells, line);
    // Braced initializers run left to right, so after the case the columns are checked in the
    // order story, direction, drift, and the first failing one gives the refusal.
    return { line, r.Required(cells, Field::Story, line), std::move(name),
        r.Text(cells, Field::CaseType), step, r.DirectionOf(cells, Field::Direction, line),
        r.Number(cells, Field::Drift, line) };
}

MaxAvgRow ReadMaxAvg(
    const TableReader &r, TableKind kind, const std::vector<std::string> &cells, int line)
{
    auto [name, step] = r.CaseAndStep(cells, line);
    // Both drift kinds read Max Drift and Avg Drift and the displacement kind Maximum and Average;
    // the diaphragm kind takes its direction from the end of Item.
    const bool drifts = kind != TableKind::StoryMaxAvgDisplacements;
    MaxAvgRow row { line, r.Required(cells, Field::Story, line), std::move(name),
        r.Text(cells, Field::CaseType), step,
        r.DirectionOf(
            cells, kind == TableKind::DiaphragmDrifts ? Field::Item : Field::Direction, line),
        r.Number(cells, drifts ? Field::MaxDrift : Field::Maximum, line),
        r.Number(cells, drifts ? Field::AvgDrift : Field::Average, line), std::nullopt };
    // Ratio stays nullopt where its column is missing or its cell is blank.
    row.ratio = r.OptionalNumber(cells, Field::Ratio, line);
    return row;
}

HeightRow ReadHeight(const TableReader &r, const std::vector<std::string> &cells, int line)
{
    // The story label comes from Story where the header has it, else from Name. Each number is
    // optional, but a row with neither is refused: the Required call below can only throw there,
    // since the cell it names is blank or beyond the row, and its result is discarded.
    HeightRow row { line, r.Required(cells, r.Has(Field::Story) ? Field::Story : Field::Name, line),
        r.OptionalNumber(cells, Field::Height, line),
        r.OptionalNumber(cells, Field::Elevation, line) };
    if (!row.height && !row.elevation)
        r.Required(cells, r.Has(Field::Height) ? Field::Height : Field::Elevation, line);
    return row;
}

BaseReactionRow ReadBaseReaction(
    const TableReader &r, const std::vector<std::string> &cells, int line)
{
    auto [name, step] = r.CaseAndStep(cells, line);
    return { line, std::move(name), r.Text(cells, Field::CaseType), step,
        r.Number(cells, Field::FX, line), r.Number(cells, Field::FY, line) };
}

StoryForceRow ReadStoryForce(const TableReader &r, const std::vector<std::string> &cells, int line)
{
    auto [name, step] = r.CaseAndStep(cells, line);
    // The row's flag is true only for a Location that normalizes to "bottom"; any other value,
    // such as Top, gives false.
    return { line, r.Required(cells, Field::Story, line), std::move(name),
        r.Text(cells, Field::CaseType), step,
        Normalized(r.Required(cells, Field::Location, line)) == "bottom",
        r.Number(cells, Field::P, line), r.Number(cells, Field::VX, line),
        r.Number(cells, Field::VY, line) };
}

// Heights where the table gives only elevations (or a zero height): the difference to the next
// elevation below [m].
void ResolveHeights(std::vector<HeightRow> &rows)
{
    // Works on values already in metres. A row keeps a positive height as given; otherwise it
    // takes its elevation minus the highest elevation below it. With elevations 0, 3.2 and 6.4,
    // the rows at 3.2 and 6.4 get 3.2, and the row at 0 gets 0 where it has no height. lower_bound
    // finds the first equal value, so a repeated elevation never counts as its own level below.
    std::vector<double> elevations;
    for (const HeightRow &row : rows)
        if (row.elevation)
            elevations.push_back(*row.elevation);
    std::sort(elevations.begin(), elevations.end());
    for (HeightRow &row : rows) {
        if ((row.height && *row.height > 0) || !row.elevation)
            continue;
        const auto below = std::lower_bound(elevations.begin(), elevations.end(), *row.elevation);
        if (below != elevations.begin())
            row.height = *row.elevation - *(below - 1);
        else if (!row.height)
            row.height = 0.0; // the lowest level, the base
    }
}

// The first block of a kind is moved in whole, with its title, header line and units. Later blocks
// only add their rows and repeat counts, and where their length or force unit differs from the
// held one, the held units are marked mixed; all values are in metres and tonne-force already.
template <typename Row> void Join(std::optional<Table<Row>> &into, Table<Row> &&table)
{
    if (!into) {
        into = std::move(table);
        return;
    }
    if (into->units != table.units)
        into->units.mixed = into->units.mixed || table.units.length != into->units.length
            || table.units.force != into->units.force;
    into->rows.insert(into->rows.end(), std::make_move_iterator(table.rows.begin()),
        std::make_move_iterator(table.rows.end()));
    into->mergedRepeats += table.mergedRepeats;
}

} // namespace

// The name a kind gets in refusals where the block's title does not name it; the heights kind is
// called Story Definitions even when it was read from Story Data.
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
    return {};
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

// An enum value outside the named cases gives 1.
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
        return 1.0 / 9.80665;
    case ForceUnit::Newton:
        return 0.001 / 9.80665;
    }
    return 1.0;
}

// A kind is held whenever its table optional holds a value, whatever its row count.
bool Has(const TableSet &set, TableKind kind)
{
    return UnitsOf(set, kind).has_value();
}

// Zero for a kind not held; StoryForces leaves the switch and is counted after it.
std::size_t RowCount(const TableSet &set, TableKind kind)
{
    const auto rows
        = [](const auto &table) -> std::size_t { return table ? table->rows.size() : 0; };
    switch (kind) {
    case TableKind::ModalMass:
        return rows(set.modal);
    case TableKind::StoryDrifts:
        return rows(set.storyDrifts);
    case TableKind::DiaphragmDrifts:
        return rows(set.diaphragmDrifts);
    case TableKind::StoryMaxAvgDrifts:
        return rows(set.storyMaxAvgDrifts);
    case TableKind::StoryMaxAvgDisplacements:
        return rows(set.displacements);
    case TableKind::StoryHeights:
        return rows(set.heights);
    case TableKind::BaseReactions:
        return rows(set.baseReactions);
    case TableKind::StoryForces:
        break;
    }
    return rows(set.storyForces);
}

// The table's units, or nullopt where the kind is not held; Has is built on this.
std::optional<TableUnits> UnitsOf(const TableSet &set, TableKind kind)
{
    const auto units = [](const auto &table) -> std::optional<TableUnits> {
        if (!table)
            return std::nullopt;
        return table->units;
    };
    switch (kind) {
    case TableKind::ModalMass:
        return units(set.modal);
    case TableKind::StoryDrifts:
        return units(set.storyDrifts);
    case TableKind::DiaphragmDrifts:
        return units(set.diaphragmDrifts);
    case TableKind::StoryMaxAvgDrifts:
        return units(set.storyMaxAvgDrifts);
    case TableKind::StoryMaxAvgDisplacements:
        return units(set.displacements);
    case TableKind::StoryHeights:
        return units(set.heights);
    case TableKind::BaseReactions:
        return units(set.baseReactions);
    case TableKind::StoryForces:
        return units(set.storyForces);
    }
    return std::nullopt;
}

// Builds a new ReadTables without touching any held set. The first refusal ends the walk and is
// returned alone, dropping every table and note read so far.
ReadOutcome ReadTablesText(std::string_view text, const Units &defaults)
{
    const std::vector<Line> lines = SplitLines(text);
    ReadTables read;
    // The kinds read so far in this text, for the note on a second block of one kind and for the
    // refusal where none was found.
    std::array<bool, kTableKinds> seen {};
    // Exact repeats of a line, per kind of table.
    std::array<std::unordered_set<std::string_view>, kTableKinds> repeats;
    bool anyText = false;
    try {
        std::size_t i = 0;
        while (i < lines.size()) {
            // The first line is split with its own separator, since a title line may have none;
            // the header's separator, found next, is used for every row of the block.
            const char titleSeparator = SeparatorOf(lines[i].text);
            const std::vector<std::string> first = SplitCells(lines[i].text, titleSeparator);
            if (AllEmpty(first)) {
                ++i;
                continue;
            }
            anyText = true;
            // An optional title, then the header.
            std::string title;
            int titleLine = 0;
            // Any lone first cell counts as a title here, known or not; a line of several cells is
            // the header itself, and the block then has no title and titleLine stays 0.
            if (auto given = TitleOf(first, false)) {
                title = std::move(*given);
                titleLine = lines[i].number;
                ++i;
            }
            const std::optional<TableKind> titled = KindOfTitle(title);
            const char separator = i < lines.size() ? SeparatorOf(lines[i].text) : '\t';
            std::vector<std::string> headerCells;
            if (i < lines.size())
                headerCells = SplitCells(lines[i].text, separator);
            // No header follows where the text ends, a blank line comes or the next line is itself
            // a lone cell. A known title then is refused; an unknown one is noted and skipped, and
            // i stays on the following line so that a next title starts the next block.
            if (i >= lines.size() || AllEmpty(headerCells) || TitleOf(headerCells, false)) {
                // A title alone.
                if (titled)
                    throw Refused {
                        { title, titleLine, {},
                            "این جدول سرستون و سطری ندارد؛ جدول را همراه با سرستون‌هایش کپی کنید." }
                    };
                read.notes.push_back({ ReadNoteKind::UnknownTableSkipped, std::nullopt,
                    std::string(Excerpt(title)), titleLine, 0 });
                continue;
            }
            const int headerLine = lines[i].number;
            const Header header = ReadHeader(headerCells);
            const KindChoice choice = ChooseKind(header, titled);
            ++i;
            // The rows run to a blank line, a new title or the end.
            const std::size_t rowsBegin = i;
            // Rows are split with the header's separator. Only a strict title stops them, so a
            // lone cell of unknown text inside a table is kept as a row.
            while (i < lines.size()) {
                const std::vector<std::string> cells = SplitCells(lines[i].text, separator);
                if (AllEmpty(cells) || TitleOf(cells, true))
                    break;
                ++i;
            }
            const std::size_t rowsEnd = i;
            // A block of no known kind is noted by its title, or by its header line where it has
            // none, and its rows are skipped.
            if (!choice.kind) {
                read.notes.push_back({ ReadNoteKind::UnknownTableSkipped, std::nullopt,
                    std::string(Excerpt(title.empty() ? lines[rowsBegin - 1].text : title)),
                    titleLine ? titleLine : headerLine, 0 });
                continue;
            }
            const TableKind kind = *choice.kind;
            // Refusals name the table by the title given where it names this kind ("Story Data").
            const std::string name = titled == kind ? title : std::string(TableName(kind));
            // Every missing column is listed and the refusal points at the first, so one paste
            // names all the columns to add.
            if (!choice.missing.empty()) {
                std::string list;
                for (const Field field : choice.missing)
                    list += (list.empty() ? "" : "، ") + ColumnName(kind, field);
                throw Refused { { name, headerLine, ColumnName(kind, choice.missing.front()),
                    "ستون «" + ColumnName(kind, choice.missing.front())
                        + "» در سرستون‌های این جدول نیست (ستون‌های نبود: "
                        + list + ")." } };
            }

            TableReader reader(kind, header, defaults, name);
            std::size_t row = rowsBegin;
            // Only the first row may be a units row; after it the rows start one line later, and a
            // block whose only row is units is refused as having no rows.
            if (row < rowsEnd) {
                const std::vector<std::string> cells = SplitCells(lines[row].text, separator);
                if (reader.IsUnitsRow(cells)) {
                    reader.ReadUnits(cells, lines[row].number);
                    ++row;
                }
            }
            if (row >= rowsEnd)
                throw Refused { { name, headerLine, {},
                    "این جدول سطری ندارد؛ جدول را همراه با سطرهایش کپی کنید." } };

            const auto slot = static_cast<std::size_t>(kind);
            // Builds one block's table from the remaining rows and joins it into the set's slot
            // for the kind. The units row was taken before this, so it never enters the repeat
            // set; row is shared by reference and ends at rowsEnd.
            auto readRows = [&](auto &table, auto readRow) {
                using T = std::remove_reference_t<decltype(*table)>;
                T part;
                part.title = title;
                part.headerLine = headerLine;
                part.units = reader.UnitsRead();
                for (; row < rowsEnd; ++row) {
                    // insert fails on a line text already seen for this kind; that line is counted
                    // in mergedRepeats and not parsed.
                    if (!repeats[slot].insert(lines[row].text).second) {
                        ++part.mergedRepeats;
                        continue;
                    }
                    const std::vector<std::string> cells = SplitCells(lines[row].text, separator);
                    part.rows.push_back(readRow(cells, lines[row].number));
                }
                Join(table, std::move(part));
            };
            TableSet &set = read.tables;
            switch (kind) {
            case TableKind::ModalMass:
                readRows(set.modal,
                    [&](const auto &cells, int line) { return ReadModal(reader, cells, line); });
                break;
            case TableKind::StoryDrifts:
                readRows(set.storyDrifts,
                    [&](const auto &cells, int line) { return ReadDrift(reader, cells, line); });
                break;
            case TableKind::DiaphragmDrifts:
            case TableKind::StoryMaxAvgDrifts:
            case TableKind::StoryMaxAvgDisplacements: {
                // The three max-over-avg kinds share one row reader and differ only in their slot
                // and in the columns ReadMaxAvg picks by kind.
                auto &table = kind == TableKind::DiaphragmDrifts ? set.diaphragmDrifts
                    : kind == TableKind::StoryMaxAvgDrifts       ? set.storyMaxAvgDrifts
                                                                 : set.displacements;
                readRows(table, [&](const auto &cells, int line) {
                    return ReadMaxAvg(reader, kind, cells, line);
                });
                break;
            }
            case TableKind::StoryHeights:
                readRows(set.heights,
                    [&](const auto &cells, int line) { return ReadHeight(reader, cells, line); });
                break;
            case TableKind::BaseReactions:
                readRows(set.baseReactions, [&](const auto &cells, int line) {
                    return ReadBaseReaction(reader, cells, line);
                });
                break;
            case TableKind::StoryForces:
                readRows(set.storyForces, [&](const auto &cells, int line) {
                    return ReadStoryForce(reader, cells, line);
                });
                break;
            }
            // A second block of a kind in one text has been joined to the first and is noted with
            // its own title and header line.
            if (seen[slot])
                read.notes.push_back({ ReadNoteKind::JoinedSameKind, kind, title, headerLine, 0 });
            seen[slot] = true;
            const TableUnits &units = reader.UnitsRead();
            // The note on default units is given only where a length or force column was read in
            // assumed units, not where the block had its own units row or no such column.
            if (!units.fromUnitsRow && (units.length || units.force))
                read.notes.push_back({ ReadNoteKind::DefaultUnits, kind, title, headerLine, 0 });
        }
    } catch (const Refused &refused) {
        return refused.refusal;
    }
    // anyText is false only for an empty text or one of blank lines; a text of unknown tables
    // alone is refused below, its skip notes dropped with it.
    if (!anyText)
        return TableRefusal {
            {}, 0, {},
            "متنی برای خواندن نیست؛ جدول‌ها را از ETABS کپی کنید و اینجا بچسبانید."
        };
    if (std::none_of(seen.begin(), seen.end(), [](bool s) { return s; }))
        return TableRefusal { {}, 0, {},
            "در این متن هیچ‌یک از جدول‌هایی که کنترل‌ها می‌خوانند پیدا نشد. جدول‌ها با "
            "سرستون‌هایشان شناخته می‌شوند؛ برای نمونه Story Drifts با Story، Output Case، "
            "Direction و Drift." };
    // Heights are resolved once, after all blocks are joined, so elevations from several Story
    // Data blocks combine into one list of levels.
    if (read.tables.heights)
        ResolveHeights(read.tables.heights->rows);
    // These notes come after the per-block notes, one per kind with its total count and the title
    // and header line of its first block.
    const auto merged = [&](TableKind kind, const auto &table) {
        if (table && table->mergedRepeats > 0)
            read.notes.push_back({ ReadNoteKind::RepeatsMerged, kind, table->title,
                table->headerLine, table->mergedRepeats });
    };
    const TableSet &set = read.tables;
    merged(TableKind::ModalMass, set.modal);
    merged(TableKind::StoryDrifts, set.storyDrifts);
    merged(TableKind::DiaphragmDrifts, set.diaphragmDrifts);
    merged(TableKind::StoryMaxAvgDrifts, set.storyMaxAvgDrifts);
    merged(TableKind::StoryMaxAvgDisplacements, set.displacements);
    merged(TableKind::StoryHeights, set.heights);
    merged(TableKind::BaseReactions, set.baseReactions);
    merged(TableKind::StoryForces, set.storyForces);
    return read;
}

// Each kind read replaces the held table of that kind whole, without merging rows; kinds the paste
// lacks keep their held tables. The notes say Added or Replaced, with the new row count.
std::vector<ReadNote> AddTables(TableSet &held, TableSet read)
{
    std::vector<ReadNote> notes;
    const auto add = [&](TableKind kind, auto &into, auto &from) {
        if (!from)
            return;
        notes.push_back({ into ? ReadNoteKind::Replaced : ReadNoteKind::Added, kind, from->title,
            from->headerLine, static_cast<int>(from->rows.size()) });
        into = std::move(from);
    };
    add(TableKind::ModalMass, held.modal, read.modal);
    add(TableKind::StoryDrifts, held.storyDrifts, read.storyDrifts);
    add(TableKind::DiaphragmDrifts, held.diaphragmDrifts, read.diaphragmDrifts);
    add(TableKind::StoryMaxAvgDrifts, held.storyMaxAvgDrifts, read.storyMaxAvgDrifts);
    add(TableKind::StoryMaxAvgDisplacements, held.displacements, read.displacements);
    add(TableKind::StoryHeights, held.heights, read.heights);
    add(TableKind::BaseReactions, held.baseReactions, read.baseReactions);
    add(TableKind::StoryForces, held.storyForces, read.storyForces);
    return notes;
}

std::variant<TableRefusal, std::vector<ReadNote>> PasteTables(
    TableSet &held, std::string_view text, const Units &defaults)
{
    // held is changed only after the whole text has been read without refusal, so a refused paste
    // leaves every held table as it was; the notes give the reading notes first, then one per kind
    // added or replaced.
    ReadOutcome outcome = ReadTablesText(text, defaults);
    if (auto *refusal = std::get_if<TableRefusal>(&outcome))
        return std::move(*refusal);
    ReadTables &read = std::get<ReadTables>(outcome);
    std::vector<ReadNote> notes = std::move(read.notes);
    std::vector<ReadNote> added = AddTables(held, std::move(read.tables));
    notes.insert(notes.end(), added.begin(), added.end());
    return notes;
}

// Any spelling that normalizes to "base", such as "BASE", is the base level and not a story.
bool IsBase(std::string_view story)
{
    return Normalized(story) == "base";
}

std::vector<std::string> StoriesOf(const TableSet &set)
{
    std::vector<std::string> stories;
    // Where heights are held they alone give the order: their rows' order, without Base or
    // repeats, and stories named only in other tables are not added.
    if (set.heights) {
        std::unordered_set<std::string> known;
        for (const HeightRow &row : set.heights->rows)
            if (!IsBase(row.story) && known.insert(row.story).second)
                stories.push_back(row.story);
        return stories;
    }
    // Each table lists its stories top down; a story one table has and another lacks goes in
    // after the story above it in its own table, so that the orders merge.
    const auto merge = [&](const auto &table) {
        if (!table)
            return;
        std::size_t at = 0;
        const std::string *previous = nullptr;
        for (const auto &row : table->rows) {
            // Consecutive rows of one story, as for several cases, are looked up once; Base rows
            // are skipped and leave previous as it was.
            if ((previous && row.story == *previous) || IsBase(row.story))
                continue;
            previous = &row.story;
            const auto found = std::find(stories.begin(), stories.end(), row.story);
            if (found != stories.end()) {
                at = static_cast<std::size_t>(found - stories.begin()) + 1;
                continue;
            }
            stories.insert(stories.begin() + static_cast<std::ptrdiff_t>(at), row.story);
            ++at;
        }
    };
    // The tables merge in this order, so the first one held sets the order that the others fill
    // in.
    merge(set.storyDrifts);
    merge(set.diaphragmDrifts);
    merge(set.storyMaxAvgDrifts);
    merge(set.displacements);
    merge(set.storyForces);
    return stories;
}

} // namespace checks
