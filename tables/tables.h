// The analysis program's tables, as ETABS copies or exports them, read from text into typed rows.
//
// One text may hold several tables. Each is an optional title line ("TABLE:  Story Drifts", quoted
// or not, or the bare title), a header row, an optional units row and its rows; a blank line or a
// new title ends it. Cells are separated by tabs, commas or semicolons (found per table from its
// header), may be quoted as spreadsheets quote them, and lines end in LF or CR LF. A table is known
// by its columns, found by name whatever their order and whatever the title says; the columns the
// checks do not use are passed over.
//
// Every number is kept as a double in metres and tonnes-force, converted from the units row (m,
// cm, mm; tonf, kgf, kN, N) or, where there is none, from the caller's default units. The reader
// is locale-free (std::from_chars).
//
// A text that cannot be read whole is refused, and nothing of it is taken: the refusal names the
// table, the line of the text (1-based, counted from the first line of the pasted text), the
// column and the reason. Rules for repeated data:
//   - an exact repeat of a line within one kind of table (a row pasted twice) is merged into one
//     and the merge is counted;
//   - two tables of one kind in the same text are joined into one (a table copied in parts);
//   - a later text with a table of a kind already held replaces it whole (AddTables says so).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tables {

enum class TableKind {
    ModalMass, // Modal Participating Mass Ratios
    StoryDrifts, // Story Drifts: the largest drift ratio of each story
    DiaphragmDrifts, // Diaphragm Max Over Avg Drifts: maximum and average drift ratios
    StoryMaxAvgDrifts, // Story Max Over Avg Drifts: maximum and average drifts as lengths [m]
    StoryMaxAvgDisplacements, // Story Max Over Avg Displacements [m]
    StoryHeights, // Story Definitions or the older Story Data
    BaseReactions,
    StoryForces,
};
inline constexpr int kTableKinds = 8;
inline constexpr std::array<TableKind, kTableKinds> kAllTableKinds
    = { TableKind::ModalMass, TableKind::StoryDrifts, TableKind::DiaphragmDrifts,
          TableKind::StoryMaxAvgDrifts, TableKind::StoryMaxAvgDisplacements,
          TableKind::StoryHeights, TableKind::BaseReactions, TableKind::StoryForces };

// The table's name as the analysis program titles it ("Story Drifts").
std::string_view TableName(TableKind kind);

enum class LengthUnit { Metre, Centimetre, Millimetre };
enum class ForceUnit { TonneForce, KilogramForce, KiloNewton, Newton };

// As the units row writes them: "m", "cm", "mm"; "tonf", "kgf", "kN", "N".
std::string_view UnitName(LengthUnit unit);
std::string_view UnitName(ForceUnit unit);
// [m] per unit and [tonf] per unit (1 tonf = 9.80665 kN, 1 kgf = 0.001 tonf).
double InMetres(LengthUnit unit);
double InTonnes(ForceUnit unit);

struct Units
{
    LengthUnit length = LengthUnit::Metre;
    ForceUnit force = ForceUnit::TonneForce;

    friend bool operator==(const Units &, const Units &) = default;
};

// The units a table was read in, for its columns of each kind (none where it has no such column).
struct TableUnits
{
    std::optional<LengthUnit> length;
    std::optional<ForceUnit> force;
    bool fromUnitsRow = false; // false: the caller's default units were taken
    bool mixed
        = false; // two columns of one kind (P and VX, say) in different units, each converted

    friend bool operator==(const TableUnits &, const TableUnits &) = default;
};

enum class Direction { X, Y };
inline constexpr std::array<Direction, 2> kDirections = { Direction::X, Direction::Y };
inline constexpr std::string_view DirectionName(Direction d)
{
    return d == Direction::X ? "X" : "Y";
}
inline constexpr std::size_t Index(Direction d)
{
    return d == Direction::X ? 0 : 1;
}

// The step of a row. Static cases and linear combinations have none (an empty Step Type, or
// "None"); envelopes and spectral cases write Max and Min rows; modal cases write Mode. Any other
// step (the numbered steps of a multi-step case) is Other.
enum class Step { None, Max, Min, Mode, Other };

// Every row remembers its line in the text it was read from, so that a result can be traced back.
struct ModalRow
{
    int line;
    std::string caseName;
    int mode;
    double period; // [s]
    double ux, uy, sumUx, sumUy; // as written: fractions or percentages
};

struct DriftRow // Story Drifts
{
    int line;
    std::string story, caseName, caseType;
    Step step;
    Direction direction;
    double drift; // the story's largest drift ratio Δ/h
};

// Diaphragm Max Over Avg Drifts, Story Max Over Avg Drifts and Story Max Over Avg Displacements.
struct MaxAvgRow
{
    int line;
    std::string story, caseName, caseType;
    Step step;
    Direction direction; // the Direction column, or the last letter of the diaphragm's Item
    double maximum, average; // ratios Δ/h for diaphragm drifts, lengths [m] for the others
    std::optional<double> ratio; // the table's Ratio, where it has one
};

struct HeightRow
{
    int line;
    std::string story;
    std::optional<double> height; // [m]: the Height column, or the difference of elevations
    std::optional<double> elevation; // [m]
};

struct BaseReactionRow
{
    int line;
    std::string caseName, caseType;
    Step step;
    double fx, fy; // [tonf]
};

struct StoryForceRow
{
    int line;
    std::string story, caseName, caseType;
    Step step;
    bool bottom; // Location Bottom; the checks use these rows only
    double p, vx, vy; // [tonf]
};

template <typename Row> struct Table
{
    std::string title; // as the title line gave it; empty without one
    int headerLine = 0; // the line of its header in the text it was read from
    TableUnits units;
    std::vector<Row> rows; // in the table's order
    int mergedRepeats = 0; // exact repeats of a line, merged into one row
};

// What the checks have been given: at most one table of each kind.
struct TableSet
{
    std::optional<Table<ModalRow>> modal;
    std::optional<Table<DriftRow>> storyDrifts;
    std::optional<Table<MaxAvgRow>> diaphragmDrifts;
    std::optional<Table<MaxAvgRow>> storyMaxAvgDrifts;
    std::optional<Table<MaxAvgRow>> displacements;
    std::optional<Table<HeightRow>> heights;
    std::optional<Table<BaseReactionRow>> baseReactions;
    std::optional<Table<StoryForceRow>> storyForces;
};

// Calls f(kind, member) for each kind of table, in the order of TableKind, with the TableSet
// member that holds it.
template <typename F> void ForEachTableKind(F &&f)
{
    f(TableKind::ModalMass, &TableSet::modal);
    f(TableKind::StoryDrifts, &TableSet::storyDrifts);
    f(TableKind::DiaphragmDrifts, &TableSet::diaphragmDrifts);
    f(TableKind::StoryMaxAvgDrifts, &TableSet::storyMaxAvgDrifts);
    f(TableKind::StoryMaxAvgDisplacements, &TableSet::displacements);
    f(TableKind::StoryHeights, &TableSet::heights);
    f(TableKind::BaseReactions, &TableSet::baseReactions);
    f(TableKind::StoryForces, &TableSet::storyForces);
}

bool Has(const TableSet &set, TableKind kind);
// The rows of the set's table of that kind (0 where it has none).
std::size_t RowCount(const TableSet &set, TableKind kind);
// The units a table of the set was read in (none where the set has no such table).
std::optional<TableUnits> UnitsOf(const TableSet &set, TableKind kind);

// Why a text was refused. `table` is the table's name as the analysis program titles it (or the
// title given, for a table not known), empty where no table is at fault; `line` is the 1-based
// line of the text (0 where no line is at fault); `column` is the column's header as the table
// has it, or as it should be where it is missing. `reason` is Persian.
struct TableRefusal
{
    std::string table;
    int line = 0;
    std::string column;
    std::string reason;

    friend bool operator==(const TableRefusal &, const TableRefusal &) = default;
};

// What reading a text, or adding it to the tables held, did beside the tables it gave.
enum class ReadNoteKind {
    UnknownTableSkipped, // a table the checks do not use; `title` and `line` say which
    JoinedSameKind, // a second table of `table`'s kind in the same text, joined to the first
    RepeatsMerged, // `count` exact repeats of a line merged
    DefaultUnits, // no units row: the caller's default units were taken
    Added, // a table of a kind not held before
    Replaced, // a table that replaced the one of its kind held before
};

struct ReadNote
{
    ReadNoteKind kind;
    std::optional<TableKind> table;
    std::string title;
    int line = 0;
    int count = 0;

    friend bool operator==(const ReadNote &, const ReadNote &) = default;
};

struct ReadTables
{
    TableSet tables;
    std::vector<ReadNote> notes;
};

using ReadOutcome = std::variant<TableRefusal, ReadTables>;

// Reads every table of `text` (UTF-8). Numbers in a table without a units row are taken in
// `defaults`.
ReadOutcome ReadTablesText(std::string_view text, const Units &defaults = {});

// Adds the tables just read to those held: a table of a kind already held replaces it. Returns
// one Added or Replaced note for each table of `read`.
std::vector<ReadNote> AddTables(TableSet &held, TableSet read);

// Reads `text` and adds its tables to `held`. On a refusal `held` is left as it was: nothing read
// before is lost, and nothing of the refused text is taken.
std::variant<TableRefusal, std::vector<ReadNote>> PasteTables(
    TableSet &held, std::string_view text, const Units &defaults = {});

// True for the story the analysis program names the base (BASE, in any case).
bool IsBase(std::string_view story);

// The stories above the base, from the story heights where given (in their order), otherwise from
// every table that names stories, their orders merged (top down, as the analysis program lists
// them).
std::vector<std::string> StoriesOf(const TableSet &set);

} // namespace tables
