// The reader of a whole pasted text: where each table begins and ends, which tables are joined,
// replaced or passed over and what is noted of it; and what the checks ask of the tables held.
// The text's lines and cells are read in tables/table_text.cpp, one table's columns and rows in
// tables/table_reader.cpp.
#include "tables/tables.h"

#include <algorithm>
#include <unordered_set>

#include "tables/strings.h"
#include "tables/table_reader.h"
#include "tables/table_text.h"

namespace tables {
namespace {

// A second table of a kind in the same text is the same table copied in parts: its rows go after
// the first's.
template <typename Row> void Join(std::optional<Table<Row>> &into, Table<Row> &&table)
{
    // The first part of a kind is taken whole, with its title, header line and units; later parts
    // add only their rows, their repeat count and whether their units differ.
    if (!into) {
        into = std::move(table);
        return;
    }
    // Once set, mixed stays set; it is also raised where a later part's length or force unit
    // differs from the first's, and the held units stay those of the first part.
    if (into->units != table.units)
        into->units.mixed = into->units.mixed || table.units.length != into->units.length
            || table.units.force != into->units.force;
    into->rows.insert(into->rows.end(), std::make_move_iterator(table.rows.begin()),
        std::make_move_iterator(table.rows.end()));
    into->mergedRepeats += table.mergedRepeats;
}

} // namespace

bool Has(const TableSet &set, TableKind kind)
{
    // UnitsOf gives units exactly where the kind's table is held, so this asks whether it is held.
    return UnitsOf(set, kind).has_value();
}

std::size_t RowCount(const TableSet &set, TableKind kind)
{
    std::size_t rows = 0;
    // ForEachTableKind pairs each kind with its member of TableSet; a kind whose table is not held
    // gives zero.
    ForEachTableKind([&](TableKind each, auto member) {
        if (each == kind && set.*member)
            rows = (set.*member)->rows.size();
    });
    return rows;
}

std::optional<TableUnits> UnitsOf(const TableSet &set, TableKind kind)
{
    std::optional<TableUnits> units;
    ForEachTableKind([&](TableKind each, auto member) {
        if (each == kind && set.*member)
            units = (set.*member)->units;
    });
    return units;
}

ReadOutcome ReadTablesText(std::string_view text, const Units &defaults)
{
    const std::vector<Line> lines = SplitLines(text);
    ReadTables read;
    std::array<bool, kTableKinds> seen {};
    // Exact repeats of a line, per kind of table.
    std::array<std::unordered_set<std::string_view>, kTableKinds> repeats;
    bool anyText = false;
    try {
        std::size_t i = 0;
        while (i < lines.size()) {
            // The first line is split by its own separator only to see whether it is blank or a
            // title; the header's separator then serves for every row of the table.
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
            // Any one-cell line here is taken as a title, known or not; it is passed, and the next
            // line is the header.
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
            // A title followed by the end, a blank line or another one-cell line has no table: a
            // title the checks know is refused, and any other is noted and passed over. The next
            // line is read afresh, so a second title there starts the next table.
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
            // Strict here: a one-cell line inside a table is a short row unless it is marked
            // "TABLE:" or names a known table.
            while (i < lines.size()) {
                const std::vector<std::string> cells = SplitCells(lines[i].text, separator);
                if (AllEmpty(cells) || TitleOf(cells, true))
                    break;
                ++i;
            }
            const std::size_t rowsEnd = i;
            // A table of no kind the checks use is noted by its title, or by its header line where
            // it has none, and its rows are passed over.
            if (!choice.kind) {
                read.notes.push_back({ ReadNoteKind::UnknownTableSkipped, std::nullopt,
                    std::string(Excerpt(title.empty() ? lines[rowsBegin - 1].text : title)),
                    titleLine ? titleLine : headerLine, 0 });
                continue;
            }
            const TableKind kind = *choice.kind;
            // Refusals name the table by the title given where it names this kind ("Story Data").
            const std::string name = titled == kind ? title : std::string(TableName(kind));
            // A header that falls short of its kind's columns refuses the whole text, naming the
            // first missing column and listing them all.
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
            // Only the first row may be a units row; a units row with no data row after it leaves
            // the table empty, and the table is refused.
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
            // Builds one part from the rows after the units row and joins it to the kind's table.
            // A row that throws Refused leaves through the catch below, and nothing is added to
            // the held tables, since only PasteTables adds them.
            auto readRows = [&](auto &table, auto readRow) {
                using T = std::remove_reference_t<decltype(*table)>;
                T part;
                part.title = title;
                part.headerLine = headerLine;
                part.units = reader.UnitsRead();
                for (; row < rowsEnd; ++row) {
                    // The keys are views into the pasted text, so they stay valid for the whole
                    // read. A line already met in any part of this kind is counted, not read
                    // again; the match is on the raw line, so a change in spacing makes it a new
                    // row.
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
                // The three max-over-average kinds share one row reader and differ only in the
                // member they fill and the kind passed on.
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
            // A later part of a kind already read is noted as joined; the note carries this part's
            // title and header line.
            if (seen[slot])
                read.notes.push_back({ ReadNoteKind::JoinedSameKind, kind, title, headerLine, 0 });
            seen[slot] = true;
            const TableUnits &units = reader.UnitsRead();
            // A unit held though none came from a units row is noted as default units.
            if (!units.fromUnitsRow && (units.length || units.force))
                read.notes.push_back({ ReadNoteKind::DefaultUnits, kind, title, headerLine, 0 });
        }
    } catch (const Refused &refused) {
        // The first refusal ends the read, and the tables and notes gathered so far are dropped.
        return refused.refusal;
    }
    // Checked after the loop: a text of blank lines only is refused, and a text with no table the
    // checks use gets a refusal of its own.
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
    // Heights are resolved only after every part is joined, so the rows of all parts are resolved
    // together.
    if (read.tables.heights)
        ResolveHeights(read.tables.heights->rows);
    // One repeats note is made per kind, with the count summed over its parts and the first part's
    // title and header line.
    const auto merged = [&](TableKind kind, const auto &table) {
        if (table && table->mergedRepeats > 0)
            read.notes.push_back({ ReadNoteKind::RepeatsMerged, kind, table->title,
                table->headerLine, table->mergedRepeats });
    };
    ForEachTableKind([&](TableKind kind, auto member) { merged(kind, read.tables.*member); });
    return read;
}

std::vector<ReadNote> AddTables(TableSet &held, TableSet read)
{
    std::vector<ReadNote> notes;
    // Each kind read replaces the held table as a whole rather than joining it, and a kind absent
    // from this text leaves the held table as it is; the note counts the new table's rows.
    const auto add = [&](TableKind kind, auto &into, auto &from) {
        if (!from)
            return;
        notes.push_back({ into ? ReadNoteKind::Replaced : ReadNoteKind::Added, kind, from->title,
            from->headerLine, static_cast<int>(from->rows.size()) });
        into = std::move(from);
    };
    ForEachTableKind([&](TableKind kind, auto member) { add(kind, held.*member, read.*member); });
    return notes;
}

std::variant<TableRefusal, std::vector<ReadNote>> PasteTables(
    TableSet &held, std::string_view text, const Units &defaults)
{
    // The held tables change only where the whole text reads; on a refusal they are left
    // untouched.
    ReadOutcome outcome = ReadTablesText(text, defaults);
    if (auto *refusal = std::get_if<TableRefusal>(&outcome))
        return std::move(*refusal);
    ReadTables &read = std::get<ReadTables>(outcome);
    std::vector<ReadNote> notes = std::move(read.notes);
    std::vector<ReadNote> added = AddTables(held, std::move(read.tables));
    // The reading notes come first, then one added or replaced note for each kind taken.
    notes.insert(notes.end(), added.begin(), added.end());
    return notes;
}

bool IsBase(std::string_view story)
{
    // The story name is normalized, so "Base", "BASE" and "base" all match.
    return Normalized(story) == "base";
}

std::vector<std::string> StoriesOf(const TableSet &set)
{
    std::vector<std::string> stories;
    // Where a heights table is held, its order alone counts: first appearance first, without Base
    // or repeats.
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
            // Rows repeated for each case of one story are passed over by comparing with the
            // previous story, and Base is never listed.
            if ((previous && row.story == *previous) || IsBase(row.story))
                continue;
            previous = &row.story;
            const auto found = std::find(stories.begin(), stories.end(), row.story);
            // A story already listed moves the insertion point to just after it, so the stories
            // new to this table go below the last known story above them.
            if (found != stories.end()) {
                at = static_cast<std::size_t>(found - stories.begin()) + 1;
                continue;
            }
            // With Story3, Story2, Story1 listed from the drifts and Story3, Mezz, Story2 in the
            // forces, Story3 sets the point to 1, Mezz goes in there, and the list reads Story3,
            // Mezz, Story2, Story1.
            stories.insert(stories.begin() + static_cast<std::ptrdiff_t>(at), row.story);
            ++at;
        }
    };
    // Earlier tables' order stands where tables disagree, so the drifts come first; the modal and
    // base-reaction tables add no stories.
    merge(set.storyDrifts);
    merge(set.diaphragmDrifts);
    merge(set.storyMaxAvgDrifts);
    merge(set.displacements);
    merge(set.storyForces);
    return stories;
}

} // namespace tables
