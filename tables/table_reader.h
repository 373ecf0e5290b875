// One table of the pasted text: the fields its header's columns give, the kind of table they
// make, its units row and its rows read into the typed rows of tables/tables.h. The reader of the
// whole text (tables/tables.cpp) finds where each table begins and ends and calls these. Not part
// of the checks' interface.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/tables.h"

namespace tables {

// ---- Columns ----

// What a column holds, as far as the checks read it.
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
    Count
};
inline constexpr std::size_t kFields = static_cast<std::size_t>(Field::Count);

// The header row of a table.
struct Header
{
    std::array<std::optional<std::size_t>, kFields> column {}; // the first column of each field
    std::vector<std::string> names; // every header as written
    bool oldCaseForm = false; // "Load Case/Combo": a step written into the case's name
};

Header ReadHeader(const std::vector<std::string> &cells);

// A field's header as the analysis program writes it in a table of that kind (the modal table's
// Case is Output Case in the others), for the refusals.
std::string ColumnName(TableKind kind, Field field);

struct KindChoice
{
    std::optional<TableKind> kind; // none: not a table the checks use
    std::vector<Field> missing; // the columns it lacks, where it is one
};

// The kind a header makes its table: the kind whose columns are all there (the one with the most
// columns where several are); otherwise the kind the title names, or the kind of which the header
// has at least half the columns and two or more, with the columns it lacks.
KindChoice ChooseKind(const Header &header, std::optional<TableKind> titled);

// ---- Reading one table ----

// A refusal on its way out of the reading functions.
struct Refused
{
    TableRefusal refusal;
};

// Reads the units row and the cells of one table, lengths converted to [m] and forces to [tonf];
// throws Refused at the first cell it cannot read.
class TableReader
{
public:
    // `name`: the table's name in refusals (the title given, where it names a table of the kind).
    TableReader(TableKind kind, const Header &header, const Units &defaults, std::string name);

    const TableUnits &UnitsRead() const { return units_; }
    bool Has(Field field) const;
    std::size_t ColumnOf(Field field) const
    {
        return *header_.column[static_cast<std::size_t>(field)];
    }

    // The key column of a row (its story, or its case where it has no story): empty in a units
    // row, never in a row of data.
    bool IsUnitsRow(const std::vector<std::string> &cells) const;
    void ReadUnits(const std::vector<std::string> &cells, int line);

    std::string Text(const std::vector<std::string> &cells, Field field) const;
    // The text of a column the kind needs, refused where the row ends before it or it is empty.
    std::string Required(const std::vector<std::string> &cells, Field field, int line) const;
    // A number in the model's units [m], [tonf].
    double Number(const std::vector<std::string> &cells, Field field, int line) const;
    std::optional<double> OptionalNumber(
        const std::vector<std::string> &cells, Field field, int line) const;
    Direction DirectionOf(const std::vector<std::string> &cells, Field field, int line) const;
    // The case and its step. In the older Load Case/Combo form an envelope or spectral case
    // carries its step in its name ("EX Max"); a static case carries none.
    std::pair<std::string, Step> CaseAndStep(const std::vector<std::string> &cells, int line) const;

    TableRefusal RefusalAt(int line, std::size_t column, std::string reason) const;

private:
    static std::string UnknownUnit(std::string_view text);
    template <typename Unit> void Note(std::optional<Unit> &held, Unit unit);

    TableKind kind_;
    const Header &header_;
    Units defaults_;
    std::string name_;
    TableUnits units_;
    std::array<double, kFields> scale_ {};
};

// The rows of each kind of table.
ModalRow ReadModal(const TableReader &r, const std::vector<std::string> &cells, int line);
DriftRow ReadDrift(const TableReader &r, const std::vector<std::string> &cells, int line);
MaxAvgRow ReadMaxAvg(
    const TableReader &r, TableKind kind, const std::vector<std::string> &cells, int line);
HeightRow ReadHeight(const TableReader &r, const std::vector<std::string> &cells, int line);
BaseReactionRow ReadBaseReaction(
    const TableReader &r, const std::vector<std::string> &cells, int line);
StoryForceRow ReadStoryForce(const TableReader &r, const std::vector<std::string> &cells, int line);

// Heights where the table gives only elevations (or a zero height): the difference to the next
// elevation below [m].
void ResolveHeights(std::vector<HeightRow> &rows);

} // namespace tables
