// One table's columns and cells. The columns are found by their headers in whatever order the
// copy puts them, and each number is scaled by the unit of its own column to [m] or [tonf], so
// that a table whose columns were written in different units still reads whole.
#include "tables/table_reader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "tables/strings.h"
#include "tables/table_text.h"

namespace tables {
namespace {

// ---- Columns ----

// The columns' headers as the analysis program writes them, for the refusals.
constexpr std::array<std::string_view, kFields> kFieldNames
    = { "Story", "Name", "Output Case", "Case Type", "Step Type", "Direction", "Drift", "Item",
          "Max Drift", "Avg Drift", "Ratio", "Maximum", "Average", "Mode", "Period", "UX", "UY",
          "SumUX", "SumUY", "Height", "Elevation", "FX", "FY", "Location", "P", "VX", "VY" };

// Maps a header, as Normalized gives it, to its field, or nothing when the header is unknown.
// Three headers ("outputcase", "loadcase/combo" and "case") all map to Case.
std::optional<Field> FieldOf(const std::string &normalized)
{
    // Built once, on the first call. The transparent std::less<> comparator lets find take any
    // string-like key.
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
    // Only an exact match counts, so a header with extra words is not recognised and its column is
    // skipped.
    const auto found = headers.find(normalized);
    if (found == headers.end())
        return std::nullopt;
    return found->second;
}

// A column a kind of table needs, with its alternative (Story Definitions name their stories in
// Name; Story Data may give elevations instead of heights).
struct Need
{
    // The column that is named in a refusal when neither it nor its alternative is present.
    Field field;
    std::optional<Field> alternative = std::nullopt;
};

// The needed columns of each kind of table. Their count matters beyond presence: ChooseKind
// prefers the fully matched kind with the most needs, and measures partial matches as a share of
// this list.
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
        // Story Heights is met by Story or Name, together with Height or Elevation. Two needs,
        // each with a fallback.
        return { { Field::Story, Field::Name }, { Field::Height, Field::Elevation } };
    case TableKind::BaseReactions:
        return { { Field::Case }, { Field::FX }, { Field::FY } };
    case TableKind::StoryForces:
        return { { Field::Story }, { Field::Case }, { Field::Location }, { Field::P },
            { Field::VX }, { Field::VY } };
    }
    return {};
}

// header.column is indexed by the field's numeric value and holds the column position of that
// header, if any.
bool HasField(const Header &header, Field field)
{
    return header.column[static_cast<std::size_t>(field)].has_value();
}

// A need is met by its field or by its alternative. Only the primary field is listed as missing,
// so a refusal names Story rather than Name.
std::vector<Field> MissingOf(const Header &header, TableKind kind)
{
    std::vector<Field> missing;
    for (const Need &need : NeedsOf(kind))
        if (!HasField(header, need.field)
            && !(need.alternative && HasField(header, *need.alternative)))
            missing.push_back(need.field);
    return missing;
}

// ---- Units ----

enum class Dimension { None, Length, Force, Time };

// Decides which columns a unit scales. Fields not listed here, such as Drift, Ratio, UX and Mode,
// have no dimension and are read exactly as typed.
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

} // namespace

// The first column with a given header wins; a later duplicate is skipped before oldCaseForm is
// looked at. oldCaseForm therefore reflects only the column actually used for Case.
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
        if (*field == Field::Case)
            header.oldCaseForm = normalized == "loadcase/combo";
    }
    return header;
}

// The header text quoted in messages. Modal tables write "Case" rather than "Output Case", and
// story heights name their stories in "Name".
std::string ColumnName(TableKind kind, Field field)
{
    if (field == Field::Case && kind == TableKind::ModalMass)
        return "Case";
    if (field == Field::Story && kind == TableKind::StoryHeights)
        return "Name";
    return std::string(kFieldNames[static_cast<std::size_t>(field)]);
}

// The fully matched kind with the most needs wins. For example, a header with Story, Case,
// Direction, Drift, MaxDrift and AvgDrift fully meets Story Drifts (4 needs) and Story Max/Avg
// Drifts (5 needs), and the 5 wins. A titled kind outranks a partial match but not a full one.
KindChoice ChooseKind(const Header &header, std::optional<TableKind> titled)
{
    std::optional<TableKind> full;
    std::size_t fullSize = 0;
    std::optional<TableKind> partial;
    double partialShare = 0.0;
    for (const TableKind kind : kAllTableKinds) {
        const std::size_t needs = NeedsOf(kind).size();
        const std::size_t missing = MissingOf(header, kind).size();
        // The comparison is strictly greater, so on a tie the kind met earlier in kAllTableKinds
        // keeps its place.
        if (missing == 0 && needs > fullSize) {
            full = kind;
            fullSize = needs;
        }
        const std::size_t found = needs - missing;
        const double share = static_cast<double>(found) / static_cast<double>(needs);
        // A partial match needs at least two columns found and at least half of its needs. For
        // example, a header of Case and FX meets Base Reactions at 2 of 3 (0.67), and FY is then
        // reported as missing.
        if (found >= 2 && share >= 0.5 && share > partialShare) {
            partial = kind;
            partialShare = share;
        }
    }
    if (full)
        return { full, {} };
    if (titled)
        return { titled, MissingOf(header, *titled) };
    if (partial)
        return { partial, MissingOf(header, *partial) };
    // Nothing recognisable: no kind, and no missing list.
    return {};
}

// ---- Reading one table ----

template <typename Unit> void TableReader::Note(std::optional<Unit> &held, Unit unit)
{
    // The first unit noted for a dimension is kept. Any later, different unit only marks the table
    // as mixed.
    if (held && *held != unit)
        units_.mixed = true;
    if (!held)
        held = unit;
}

// Until a units row is read, every length or force column present is scaled from the default
// units, and each default is noted once per such column.
TableReader::TableReader(
    TableKind kind, const Header &header, const Units &defaults, std::string name)
    : kind_(kind)
    , header_(header)
    , defaults_(defaults)
    , name_(std::move(name))
{
    // Columns with no dimension or a time dimension keep the factor 1.0, so Number returns them
    // unscaled.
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

bool TableReader::Has(Field field) const
{
    return HasField(header_, field);
}

// A units row has an empty cell in the first key column the header has (Story, then Name, then
// Case), and no dimensioned column that parses as a number. Only that first key column is
// examined. With no key column at all, no row is a units row.
bool TableReader::IsUnitsRow(const std::vector<std::string> &cells) const
{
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

void TableReader::ReadUnits(const std::vector<std::string> &cells, int line)
{
    // The reset drops the defaults noted by the constructor, so units_ describes this row alone.
    // Columns this row does not scale keep their factors from the constructor.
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
        // Time columns accept only an empty cell, "sec" or "s", and stay unscaled. Any other text
        // is refused.
        if (dimension == Dimension::Time) {
            const std::string unit = Normalized(text);
            if (!unit.empty() && unit != "sec" && unit != "s")
                throw Refused { RefusalAt(line, *column, UnknownUnit(text)) };
            continue;
        }
        if (dimension == Dimension::Length) {
            // An empty unit cell falls back to the default unit rather than being refused.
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

// Gives an empty text for a column the header lacks or a row too short to reach it, and never
// refuses.
std::string TableReader::Text(const std::vector<std::string> &cells, Field field) const
{
    const auto column = header_.column[static_cast<std::size_t>(field)];
    return column && *column < cells.size() ? cells[*column] : std::string();
}

// The caller must make sure the header has this field, since the column is dereferenced without a
// check. A row cut short and an empty cell are refused with different messages.
std::string TableReader::Required(
    const std::vector<std::string> &cells, Field field, int line) const
{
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

double TableReader::Number(const std::vector<std::string> &cells, Field field, int line) const
{
    const std::string text = Required(cells, field, line);
    const std::size_t column = *header_.column[static_cast<std::size_t>(field)];
    const auto parsed = ParseNumber(text);
    if (const auto *reason = std::get_if<std::string>(&parsed))
        throw Refused { RefusalAt(line, column, *reason) };
    // The parsed value times the column's factor. For example, 250 under a cm column reads as 2.5
    // m.
    return std::get<double>(parsed) * scale_[static_cast<std::size_t>(field)];
}

std::optional<double> TableReader::OptionalNumber(
    const std::vector<std::string> &cells, Field field, int line) const
{
    // A missing column or an empty cell gives nothing. Text that is present but not a number is
    // still refused by Number.
    if (!HasField(header_, field) || Text(cells, field).empty())
        return std::nullopt;
    return Number(cells, field, line);
}

// Required guarantees a non-empty text, so front() and back() are valid here. "X" gives X and
// "Diaph D1 Y" gives Y, but "XX" is refused because a Direction cell must be a single character.
Direction TableReader::DirectionOf(
    const std::vector<std::string> &cells, Field field, int line) const
{
    const std::string text = Required(cells, field, line);
    // A diaphragm's item ends with its direction: "Diaph D1 X".
    const char last = AsciiLower(field == Field::Item ? text.back() : text.front());
    if ((field == Field::Item || text.size() == 1) && (last == 'x' || last == 'y'))
        return last == 'x' ? Direction::X : Direction::Y;
    throw Refused { RefusalAt(line, *header_.column[static_cast<std::size_t>(field)],
        "جهت «" + Quoted(text) + "» باید X یا Y باشد.") };
}

std::pair<std::string, Step> TableReader::CaseAndStep(
    const std::vector<std::string> &cells, int line) const
{
    std::string name = Required(cells, Field::Case, line);
    // An explicit Step Type column decides the step. Any value other than max, min, mode, empty or
    // "none" becomes Other.
    const std::string step = Normalized(Text(cells, Field::StepType));
    if (step == "max")
        return { name, Step::Max };
    if (step == "min")
        return { name, Step::Min };
    if (step == "mode")
        return { name, Step::Mode };
    if (!step.empty() && step != "none")
        return { name, Step::Other };
    // Only in the old Load Case/Combo form is the step read off the name's tail. For example, "EQX
    // Max" becomes the case "EQX" with Max when its last four characters normalise to "max" and
    // begin with a space. If stripping the tail would leave no name, the whole name is kept with
    // None.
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

// The header text is empty when the column lies beyond the header row.
TableRefusal TableReader::RefusalAt(int line, std::size_t column, std::string reason) const
{
    const std::string header
        = column < header_.names.size() ? header_.names[column] : std::string();
    return { name_, line, header, std::move(reason) };
}

std::string TableReader::UnknownUnit(std::string_view text)
{
    return "واحد «" + Quoted(text)
        + "» شناخته نیست؛ واحدهای طول m، cm و mm و واحدهای نیرو tonf، kgf، kN و N خوانده "
          "می‌شوند.";
}

// The mode must be a whole number from 1 to 1e6 before it is cast to int. A mode of 0, 2.5 or 1e7
// is refused.
ModalRow ReadModal(const TableReader &r, const std::vector<std::string> &cells, int line)
{
    ModalRow row { line, r.Required(cells, Field::Case, line), 0, 0, 0, 0, 0, 0 };
    const double mode = r.Number(cells, Field::Mode, line);
    if (mode < 1 || mode > 1e6 || mode != std::floor(mode))
        throw Refused { r.RefusalAt(line, r.ColumnOf(Field::Mode),
            "شماره مد «" + Quoted(r.Text(cells, Field::Mode)) + "» باید یک عدد درست مثبت باشد.") };
    row.mode = static_cast<int>(mode);
    // The period is a time, so it keeps the factor 1.0, and so do UX, UY and the sums.
    row.period = r.Number(cells, Field::Period, line);
    row.ux = r.Number(cells, Field::UX, line);
    row.uy = r.Number(cells, Field::UY, line);
    row.sumUx = r.Number(cells, Field::SumUX, line);
    row.sumUy = r.Number(cells, Field::SumUY, line);
    return row;
}

// The members of a braced list are evaluated left to right, so the first bad cell in this order is
// the one refused.
DriftRow ReadDrift(const TableReader &r, const std::vector<std::string> &cells, int line)
{
    auto [name, step] = r.CaseAndStep(cells, line);
    return { line, r.Required(cells, Field::Story, line), std::move(name),
        r.Text(cells, Field::CaseType), step, r.DirectionOf(cells, Field::Direction, line),
        r.Number(cells, Field::Drift, line) };
}

MaxAvgRow ReadMaxAvg(
    const TableReader &r, TableKind kind, const std::vector<std::string> &cells, int line)
{
    auto [name, step] = r.CaseAndStep(cells, line);
    // Drift tables read MaxDrift and AvgDrift, and the displacement table reads Maximum and
    // Average. The diaphragm table takes its direction from Item.
    const bool drifts = kind != TableKind::StoryMaxAvgDisplacements;
    MaxAvgRow row { line, r.Required(cells, Field::Story, line), std::move(name),
        r.Text(cells, Field::CaseType), step,
        r.DirectionOf(
            cells, kind == TableKind::DiaphragmDrifts ? Field::Item : Field::Direction, line),
        r.Number(cells, drifts ? Field::MaxDrift : Field::Maximum, line),
        r.Number(cells, drifts ? Field::AvgDrift : Field::Average, line), std::nullopt };
    row.ratio = r.OptionalNumber(cells, Field::Ratio, line);
    return row;
}

HeightRow ReadHeight(const TableReader &r, const std::vector<std::string> &cells, int line)
{
    // Story is preferred over Name when both columns exist.
    HeightRow row { line, r.Required(cells, r.Has(Field::Story) ? Field::Story : Field::Name, line),
        r.OptionalNumber(cells, Field::Height, line),
        r.OptionalNumber(cells, Field::Elevation, line) };
    // With neither number given, Required is called only for its refusal: it names Height if that
    // column exists, otherwise Elevation. Its return value is not used.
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

// Bottom is true only for a location that normalises to "bottom". Every other location reads as
// false.
StoryForceRow ReadStoryForce(const TableReader &r, const std::vector<std::string> &cells, int line)
{
    auto [name, step] = r.CaseAndStep(cells, line);
    return { line, r.Required(cells, Field::Story, line), std::move(name),
        r.Text(cells, Field::CaseType), step,
        Normalized(r.Required(cells, Field::Location, line)) == "bottom",
        r.Number(cells, Field::P, line), r.Number(cells, Field::VX, line),
        r.Number(cells, Field::VY, line) };
}

void ResolveHeights(std::vector<HeightRow> &rows)
{
    std::vector<double> elevations;
    for (const HeightRow &row : rows)
        if (row.elevation)
            elevations.push_back(*row.elevation);
    std::sort(elevations.begin(), elevations.end());
    for (HeightRow &row : rows) {
        if ((row.height && *row.height > 0) || !row.elevation)
            continue;
        // lower_bound finds the first equal elevation, so the one before it is strictly lower and
        // duplicate levels never give a zero gap to each other.
        const auto below = std::lower_bound(elevations.begin(), elevations.end(), *row.elevation);
        // At the lowest elevation an existing zero or negative height is kept. Only an absent
        // height becomes 0.
        if (below != elevations.begin())
            row.height = *row.elevation - *(below - 1);
        else if (!row.height)
            row.height = 0.0; // the lowest level, the base
    }
}

} // namespace tables
