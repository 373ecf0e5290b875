// The table reader: the example tables of each kind as the analysis program writes them, the
// layouts a paste or an export can take, units, the older Load Case/Combo form, repeated and
// accumulated pastes, and the refusals, each naming its table, line, column and reason.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tables/tables.h"
#include "tests/checks/checks_fixtures.h"

using namespace tables;
using checks_test::Fixture;
using checks_test::Read;
using checks_test::Refused;

namespace {

// Standard gravity links the two units: 1 kN is 1/9.80665 tonf, about 0.102. The expectations
// below therefore state in tonnes-force what the tables give in kilonewtons; for example, -4900 kN
// is expected as about -499.66 tonf.
constexpr double kN = 1.0 / 9.80665; // [tonf] per kN

// One example table file and what reading it alone must yield: its kind, its row count, the units
// recorded for it, and a spot check of a few cells.
struct FixtureCase
{
    const char *file;
    TableKind kind;
    std::size_t rows;
    // The units the reader records for the table, or nullopt where none of the table's read
    // columns carries a unit of that sort.
    std::optional<LengthUnit> length;
    std::optional<ForceUnit> force;
    // Looks at chosen rows of the read tables and may dereference the table of this case's kind,
    // whose presence the test asserts first.
    std::function<void(const TableSet &)> spot;
};

const FixtureCase kFixtures[] = {
    { "modal.tsv", TableKind::ModalMass, 12, std::nullopt, std::nullopt,
        [](const TableSet &t) {
            const ModalRow &row = t.modal->rows[3];
            EXPECT_EQ(row.caseName, "Modal");
            EXPECT_EQ(row.mode, 4);
            EXPECT_DOUBLE_EQ(row.period, 0.3561);
            EXPECT_DOUBLE_EQ(row.ux, 0.1287);
            EXPECT_DOUBLE_EQ(t.modal->rows.back().sumUx, 0.8988);
        } },
    { "modal_percent.csv", TableKind::ModalMass, 12, std::nullopt, std::nullopt,
        [](const TableSet &t) {
            // The percent file's mass ratio is kept as written, 70.12, with no division by 100.
            EXPECT_DOUBLE_EQ(t.modal->rows[0].ux, 70.12);
            EXPECT_EQ(t.modal->rows[0].line, 2); // no title, no units row; CR LF line ends
        } },
    // Its units row gives metres only for the locations, which are not read.
    { "story_drifts.tsv", TableKind::StoryDrifts, 30, std::nullopt, std::nullopt,
        [](const TableSet &t) {
            const DriftRow &y = t.storyDrifts->rows[1];
            EXPECT_EQ(y.story, "Story6");
            EXPECT_EQ(y.caseName, "EX");
            EXPECT_EQ(y.direction, Direction::Y);
            EXPECT_DOUBLE_EQ(y.drift, 6.3e-05);
            EXPECT_EQ(y.step, Step::None);
            EXPECT_EQ(y.line, 5);
            EXPECT_EQ(t.storyDrifts->rows[4].step, Step::Max); // SPECX-drift
        } },
    { "diaphragm_drifts.tsv", TableKind::DiaphragmDrifts, 36, std::nullopt, std::nullopt,
        [](const TableSet &t) {
            const MaxAvgRow &row = t.diaphragmDrifts->rows[2]; // EYP, "Diaph D1 Y"
            EXPECT_EQ(row.direction, Direction::Y);
            // Compared exactly, so the ratio must come out as the double of the printed 1.05
            // itself.
            EXPECT_EQ(row.ratio, 1.05);
            EXPECT_DOUBLE_EQ(row.average, 0.001909);
        } },
    { "story_max_avg_drifts.csv", TableKind::StoryMaxAvgDrifts, 12, LengthUnit::Millimetre,
        std::nullopt,
        [](const TableSet &t) {
            const MaxAvgRow &row = t.storyMaxAvgDrifts->rows[0];
            EXPECT_EQ(t.storyMaxAvgDrifts->title, "Story Max Over Avg Drifts");
            // Millimetres become metres on reading: 6.947 mm is expected as 0.006947 m.
            EXPECT_DOUBLE_EQ(row.maximum, 6.947 * 0.001); // [m]
            EXPECT_DOUBLE_EQ(row.average, 6.432 * 0.001);
        } },
    { "displacements.tsv", TableKind::StoryMaxAvgDisplacements, 18, LengthUnit::Metre, std::nullopt,
        [](const TableSet &t) {
            const MaxAvgRow &spectral = t.displacements->rows[2];
            EXPECT_EQ(spectral.caseName, "SPECX");
            EXPECT_EQ(spectral.step, Step::Max);
            // The eccentric static case has no step type and stays Step::None, while the spectral
            // row above carries Max.
            EXPECT_EQ(t.displacements->rows[0].caseName, "EXP");
            EXPECT_EQ(t.displacements->rows[0].step, Step::None);
        } },
    { "story_definitions.tsv", TableKind::StoryHeights, 6, LengthUnit::Metre, std::nullopt,
        [](const TableSet &t) {
            EXPECT_EQ(t.heights->rows[0].story, "Story6");
            // Compared exactly, since metres are read with no conversion.
            EXPECT_EQ(t.heights->rows[0].height, 3.2);
            EXPECT_EQ(t.heights->rows[5].height, 3.5);
        } },
    { "story_data.csv", TableKind::StoryHeights, 7, LengthUnit::Millimetre, std::nullopt,
        [](const TableSet &t) { // heights from the elevations
            // These heights are worked out from elevations given in millimetres, so they are
            // compared within 1e-12 rather than exactly. The seventh row, BASE, is still listed,
            // but StoriesOf counts six stories.
            EXPECT_NEAR(*t.heights->rows[0].height, 3.2, 1e-12);
            EXPECT_NEAR(*t.heights->rows[5].height, 3.5, 1e-12);
            EXPECT_EQ(t.heights->rows[6].story, "BASE");
            EXPECT_EQ(StoriesOf(t).size(), 6u);
        } },
    { "base_reactions.tsv", TableKind::BaseReactions, 16, std::nullopt, ForceUnit::KiloNewton,
        [](const TableSet &t) {
            const BaseReactionRow &ex = t.baseReactions->rows[2];
            EXPECT_EQ(ex.caseName, "EX");
            // -4900 kN becomes about -499.66 tonf; the expectation uses the same kN factor, so
            // only rounding in the reader's own conversion could show up here.
            EXPECT_DOUBLE_EQ(ex.fx, -4900 * kN);
            EXPECT_EQ(t.baseReactions->rows[11].step, Step::Min);
        } },
    { "story_forces.tsv", TableKind::StoryForces, 48, std::nullopt, ForceUnit::TonneForce,
        [](const TableSet &t) {
            const StoryForceRow &top = t.storyForces->rows[0];
            const StoryForceRow &bottom = t.storyForces->rows[4];
            // The top of a story comes first in this fixture, and its bottom is at row 4; P of
            // -950 is already in tonf and passes unchanged.
            EXPECT_FALSE(top.bottom);
            EXPECT_TRUE(bottom.bottom);
            EXPECT_EQ(bottom.caseName, "DEAD");
            EXPECT_DOUBLE_EQ(bottom.p, -950);
        } },
};

// Reads each fixture on its own and checks that it yields exactly one table, of the expected kind,
// with the expected units, row count and spot values.
TEST(TableReader, ReadsEachKindOfTableAsTheAnalysisProgramWritesIt)
{
    for (const FixtureCase &c : kFixtures) {
        SCOPED_TRACE(c.file);
        const ReadTables read = Read(Fixture(c.file));
        // ASSERT ends the whole test, not just this fixture, so the spot callback never
        // dereferences a missing table.
        ASSERT_TRUE(Has(read.tables, c.kind));
        // Every other kind must be absent, so one fixture cannot also be taken for a second table.
        for (const TableKind other : kAllTableKinds)
            EXPECT_EQ(Has(read.tables, other), other == c.kind);
        // The result of UnitsOf is dereferenced on the strength of the assertion above that this
        // kind is present.
        const auto units = *UnitsOf(read.tables, c.kind);
        EXPECT_EQ(units.length, c.length);
        EXPECT_EQ(units.force, c.force);
        std::size_t rows = 0;
        const TableSet &t = read.tables;
        // Only one table is present, so rows ends as that table's size; absent tables leave it
        // untouched at 0.
        const auto count = [&](const auto &table) {
            if (table)
                rows = table->rows.size();
        };
        // The comma operator only runs the three calls in order.
        count(t.modal), count(t.storyDrifts), count(t.diaphragmDrifts);
        count(t.storyMaxAvgDrifts), count(t.displacements), count(t.heights);
        count(t.baseReactions), count(t.storyForces);
        EXPECT_EQ(rows, c.rows);
        c.spot(t);
    }
}

// All eight fixtures joined by newlines into one paste must give every kind at once, and each
// table keeps its own units.
TEST(TableReader, ReadsEveryTableOfOneText)
{
    std::string text;
    for (const char *file : { "modal.tsv", "story_drifts.tsv", "diaphragm_drifts.tsv",
             "story_max_avg_drifts.csv", "displacements.tsv", "story_definitions.tsv",
             "base_reactions.tsv", "story_forces.tsv" })
        text += Fixture(file) + "\n";
    const ReadTables read = Read(text);
    for (const TableKind kind : kAllTableKinds)
        EXPECT_TRUE(Has(read.tables, kind)) << TableName(kind);
    EXPECT_EQ(read.tables.storyForces->rows.size(), 48u);
    // The units row of Base Reactions is in kN, the Story Forces' in tonf.
    EXPECT_EQ(read.tables.baseReactions->units.force, ForceUnit::KiloNewton);
    // Units belong to each table, so the kN of one table does not carry over to the next.
    EXPECT_EQ(read.tables.storyForces->units.force, ForceUnit::TonneForce);
}

// One small Story Drifts table in each layout a paste can take.
struct Layout
{
    const char *name;
    std::string text;
};

// Every text holds the same two drift rows, Story2 EX X 0.0012 and Story1 EX X 6.3e-05. Some texts
// include Case Type and Step Type columns and some leave them out.
const Layout kLayouts[] = {
    { "tabs with a title",
        "TABLE:  Story Drifts\nStory\tOutput Case\tCase Type\tStep Type\tDirection\tDrift\n"
        "Story2\tEX\tLinStatic\t\tX\t0.0012\nStory1\tEX\tLinStatic\t\tX\t6.3E-05\n" },
    { "commas with a quoted title and trailing separators",
        "\"TABLE:  Story Drifts\",,,,,\nStory,Output Case,Case Type,Step Type,Direction,Drift\n"
        "Story2,EX,LinStatic,,X,0.0012\nStory1,EX,LinStatic,,X,6.3E-05\n" },
    { "semicolons with the bare title",
        "Story Drifts\nStory;Output Case;Case Type;Step Type;Direction;Drift\n"
        "Story2;EX;LinStatic;;X;0.0012\nStory1;EX;LinStatic;;X;6.3E-05\n" },
    { "no title",
        "Story\tOutput Case\tDirection\tDrift\nStory2\tEX\tX\t0.0012\n"
        "Story1\tEX\tX\t6.3E-05\n" },
    { "CR LF line ends and a byte order mark",
        "\xEF\xBB\xBFTABLE:  Story Drifts\r\nStory\tOutput Case\tDirection\tDrift\r\n"
        "Story2\tEX\tX\t0.0012\r\nStory1\tEX\tX\t6.3E-05\r\n" },
    { "quoted cells",
        "Story,Output Case,Direction,Drift\n\"Story2\",\"EX\",\"X\",\"0.0012\"\n"
        "\"Story1\",EX,X,6.3E-05\n" },
    { "the headers' other names, another order and extra columns",
        "TABLE:  \"Story Drifts\"\nDrift\tLabel\tDirection\tStepType\tOutputCase\tStory\tX\n"
        "0.0012\t3\tX\t\tEX\tStory2\t1\n6.3E-05\t3\tX\t\tEX\tStory1\t1\n" },
    { "blank lines around it and a Step Type of None",
        "\n\n  \nStory\tOutput Case\tStep Type\tDirection\tDrift\nStory2\tEX\tNone\tX\t0.0012\n"
        "Story1\tEX\tNone\tX\t+6.3e-5\n\n\n" },
};

// In every layout the reader must find the drifts table and give the same values. The exact
// comparisons at the end require each cell, "+6.3e-5" included, to parse to the very double of the
// C++ literal.
TEST(TableReader, ReadsTheSameRowsInEveryLayout)
{
    for (const Layout &layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        const ReadTables read = Read(layout.text);
        ASSERT_TRUE(read.tables.storyDrifts);
        const auto &rows = read.tables.storyDrifts->rows;
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].story, "Story2");
        EXPECT_EQ(rows[0].caseName, "EX");
        EXPECT_EQ(rows[0].step, Step::None);
        EXPECT_EQ(rows[0].direction, Direction::X);
        EXPECT_EQ(rows[0].drift, 0.0012);
        EXPECT_EQ(rows[1].drift, 6.3e-05);
    }
}

// Inside quotes a comma is part of the cell, and a doubled quote stands for one quote character.
TEST(TableReader, AQuotedCellKeepsItsSeparatorsAndQuotes)
{
    const ReadTables read = Read("Story,Output Case,Direction,Drift\n"
                                 "\"Roof, west\",\"EX \"\"a\"\"\",X,0.002\n");
    ASSERT_TRUE(read.tables.storyDrifts);
    EXPECT_EQ(read.tables.storyDrifts->rows[0].story, "Roof, west");
    EXPECT_EQ(read.tables.storyDrifts->rows[0].caseName, "EX \"a\"");
}

// In the older form a single Load Case/Combo column holds the case name with an optional trailing
// Max or Min. The reader splits that suffix off as the step, and a name without one, such as EX,
// keeps Step::None. The second line is a units row whose first cell is blank.
TEST(TableReader, TheOlderLoadCaseComboFormCarriesTheStepInTheName)
{
    const ReadTables old = Read("TABLE:  Base Reactions\nLoad Case/Combo\tFX\tFY\n\ttonf\ttonf\n"
                                "EX\t-500\t0\nSPECX Max\t400\t40\nSPECX Min\t-400\t-40\n"
                                "ENV MAX\t1\t1\n");
    ASSERT_TRUE(old.tables.baseReactions);
    const auto &rows = old.tables.baseReactions->rows;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].caseName, "EX");
    EXPECT_EQ(rows[0].step, Step::None);
    EXPECT_EQ(rows[1].caseName, "SPECX");
    EXPECT_EQ(rows[1].step, Step::Max);
    EXPECT_EQ(rows[2].caseName, "SPECX");
    EXPECT_EQ(rows[2].step, Step::Min);
    // ENV MAX shows that the suffix is matched without regard to letter case.
    EXPECT_EQ(rows[3].caseName, "ENV");
    // In the newer form the name is the name.
    const ReadTables newer = Read("Output Case\tStep Type\tFX\tFY\nSPECX Max\tMax\t1\t1\n");
    EXPECT_EQ(newer.tables.baseReactions->rows[0].caseName, "SPECX Max");
}

// Each force unit is applied to 1000 and -1000 in FX and FY, and each length unit to 2.5. For
// example, 1000 kgf is 1 tonf, 1000 N is 1 kN, and 2.5 cm is 0.025 m. Tonf and KN show that unit
// names match in any letter case.
TEST(TableReader, ConvertsEachColumnFromItsUnitsRow)
{
    struct Case
    {
        const char *unit;
        double tonnes; // of 1000 in the unit
    };
    for (const Case &c : { Case { "tonf", 1000 }, Case { "kgf", 1 }, Case { "kN", 1000 * kN },
             Case { "N", kN }, Case { "Tonf", 1000 }, Case { "KN", 1000 * kN } }) {
        SCOPED_TRACE(c.unit);
        const std::string text = std::string("Output Case\tFX\tFY\n\t") + c.unit + "\t" + c.unit
            + "\nEX\t1000\t-1000\n";
        const ReadTables read = Read(text);
        EXPECT_DOUBLE_EQ(read.tables.baseReactions->rows[0].fx, c.tonnes);
        EXPECT_DOUBLE_EQ(read.tables.baseReactions->rows[0].fy, -c.tonnes);
    }
    for (const auto &[unit, metres] :
        { std::pair { "m", 2.5 }, std::pair { "cm", 0.025 }, std::pair { "mm", 0.0025 } }) {
        SCOPED_TRACE(unit);
        const ReadTables read = Read(std::string("Story\tHeight\n\t") + unit + "\nStory1\t2.5\n");
        EXPECT_DOUBLE_EQ(*read.tables.heights->rows[0].height, metres);
    }
}

TEST(TableReader, TakesTheCallersUnitsWhereThereIsNoUnitsRow)
{
    const std::string text = "Story\tOutput Case\tLocation\tP\tVX\tVY\nStory1\tEX\tBottom\t0\t"
                             "9.80665\t0\n";
    const ReadTables tonnes = Read(text);
    EXPECT_DOUBLE_EQ(tonnes.tables.storyForces->rows[0].vx, 9.80665);
    // fromUnitsRow tells the caller that the units were assumed rather than read.
    EXPECT_FALSE(tonnes.tables.storyForces->units.fromUnitsRow);
    EXPECT_EQ(tonnes.notes,
        (std::vector<ReadNote> {
            { ReadNoteKind::DefaultUnits, TableKind::StoryForces, "", 1, 0 } }));
    const ReadTables kilonewtons = Read(text, { LengthUnit::Millimetre, ForceUnit::KiloNewton });
    EXPECT_DOUBLE_EQ(kilonewtons.tables.storyForces->rows[0].vx, 1.0);
    EXPECT_EQ(kilonewtons.tables.storyForces->units.force, ForceUnit::KiloNewton);
}

// Each column converts by its own unit: P in tonf stays -100, while VX, 98.0665 kN, becomes 10
// tonf. Because no single force unit describes the table, it is flagged as mixed.
TEST(TableReader, MarksATableWhoseColumnsAreInDifferentUnits)
{
    const ReadTables read = Read("Story\tOutput Case\tLocation\tP\tVX\tVY\n"
                                 "\t\t\ttonf\tkN\tkN\nStory1\tEX\tBottom\t-100\t98.0665\t0\n");
    const StoryForceRow &row = read.tables.storyForces->rows[0];
    EXPECT_DOUBLE_EQ(row.p, -100);
    EXPECT_DOUBLE_EQ(row.vx, 10);
    EXPECT_TRUE(read.tables.storyForces->units.mixed);
}

TEST(TableReader, MergesAnExactRepeatOfALineAndJoinsTwoTablesOfOneKind)
{
    const std::string table = "Story\tOutput Case\tDirection\tDrift\n"
                              "Story2\tEX\tX\t0.002\nStory1\tEX\tX\t0.001\nStory1\tEX\tX\t0.001\n";
    const ReadTables read = Read(table
        + "\nStory\tOutput Case\tDirection\tDrift\n"
          "Story2\tEY\tY\t0.003\nStory2\tEX\tX\t0.002\n");
    ASSERT_TRUE(read.tables.storyDrifts);
    EXPECT_EQ(read.tables.storyDrifts->rows.size(), 3u); // two repeats merged
    EXPECT_EQ(read.tables.storyDrifts->mergedRepeats, 2);
    EXPECT_EQ(read.notes,
        (std::vector<ReadNote> { { ReadNoteKind::JoinedSameKind, TableKind::StoryDrifts, "", 6, 0 },
            { ReadNoteKind::RepeatsMerged, TableKind::StoryDrifts, "", 1, 2 } }));
}

// A titled table of a kind no check uses is skipped, with a note giving its title and line, and
// the table after it is still read.
TEST(TableReader, SkipsATableTheChecksDoNotUseAndSaysSo)
{
    const ReadTables read = Read("TABLE:  Joint Displacements\nStory\tLabel\tUX\tUY\n"
                                 "Story1\t3\t0.01\t0.02\n\n"
                                 "Story\tHeight\nStory1\t3\n");
    EXPECT_TRUE(read.tables.heights);
    ASSERT_FALSE(read.notes.empty());
    EXPECT_EQ(read.notes[0].kind, ReadNoteKind::UnknownTableSkipped);
    EXPECT_EQ(read.notes[0].title, "Joint Displacements");
    EXPECT_EQ(read.notes[0].line, 1);
}

// PasteTables adds to a held set. Each pasted table replaces only the held table of its own kind,
// and a text with any refused table leaves the whole set as it was.
TEST(TablePastes, ALaterPasteReplacesTheTableOfItsKindAndARefusedOneChangesNothing)
{
    TableSet held;
    const auto first = PasteTables(held, Fixture("story_drifts.tsv") + "\n" + Fixture("modal.tsv"));
    ASSERT_TRUE(std::holds_alternative<std::vector<ReadNote>>(first));
    // Each added table is noted with its title, a line and its row count, 12 and 30 here; the
    // modal note comes first even though its table comes later in the text.
    EXPECT_EQ(std::get<std::vector<ReadNote>>(first),
        (std::vector<ReadNote> { { ReadNoteKind::Added, TableKind::ModalMass,
                                     "Modal Participating Mass Ratios", 36, 12 },
            { ReadNoteKind::Added, TableKind::StoryDrifts, "Story Drifts", 2, 30 } }));

    const auto second
        = PasteTables(held, "Story\tOutput Case\tDirection\tDrift\nS1\tEX\tX\t0.001\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ReadNote>>(second));
    const auto &notes = std::get<std::vector<ReadNote>>(second);
    // An untitled table gives an empty title in its note; it replaced the 30 held drift rows with
    // its single row.
    EXPECT_EQ(
        notes.back(), (ReadNote { ReadNoteKind::Replaced, TableKind::StoryDrifts, "", 1, 1 }));
    EXPECT_EQ(held.storyDrifts->rows.size(), 1u);
    EXPECT_EQ(held.modal->rows.size(), 12u); // the modal table was not pasted again

    // A good table beside a bad one: the whole text is refused and nothing held changes.
    const auto refused = PasteTables(held,
        Fixture("base_reactions.tsv") + "\nStory\tOutput Case\tDirection\tDrift\nS1\tEY\tY\tabc\n");
    // Refusing the bad drifts table also discards the valid Base Reactions table before it, so
    // baseReactions stays empty and the drifts from the second paste remain.
    ASSERT_TRUE(std::holds_alternative<TableRefusal>(refused));
    EXPECT_FALSE(held.baseReactions);
    EXPECT_EQ(held.storyDrifts->rows.size(), 1u);
    EXPECT_EQ(held.storyDrifts->rows[0].story, "S1");
}

// One text the reader must refuse, together with the refusal expected for it.
struct RefusalCase
{
    const char *name;
    std::string text;
    TableRefusal expected; // the reason: a part of it that must be there
};

const std::string kDriftsHeader = "TABLE:  Story Drifts\nStory\tOutput Case\tDirection\tDrift\n";

// The line is where the fault lies: the data row for a bad cell, the units row for an unknown
// unit, the header line for a missing column or a table without rows (2 after a title, 1 without),
// and 0 with no table name when nothing was recognised. An untitled table is named by the kind its
// columns match, e.g. Story Definitions, but a given title such as Story Data is used as is.
const RefusalCase kRefusals[] = {
    { "a column missing",
        "TABLE:  Story Drifts\nStory\tOutput Case\tDirection\tLabel\nS1\tEX\tX\t1\n",
        { "Story Drifts", 2, "Drift", "«Drift»" } },
    { "a column missing, the table known by its other columns",
        "Story\tOutput Case\tLocation\tP\tVX\nS1\tEX\tBottom\t1\t1\n",
        { "Story Forces", 1, "VY", "«VY»" } },
    { "text in a number cell", kDriftsHeader + "S2\tEX\tX\t0.001\nS1\tEX\tX\tabc\n",
        { "Story Drifts", 4, "Drift", "«abc» عدد نیست" } },
    { "a first row without its story", "Output Case\tFX\tFY\n\t-500\t0\n",
        { "Base Reactions", 2, "Output Case", "خالی" } },
    { "an empty number cell", kDriftsHeader + "S1\tEX\tX\t\n",
        { "Story Drifts", 3, "Drift", "خالی" } },
    { "a row cut short", kDriftsHeader + "S2\tEX\tX\t0.001\nS1\tEX\n",
        { "Story Drifts", 4, "Direction", "نیمه‌کاره" } },
    { "a decimal comma", kDriftsHeader + "S1\tEX\tX\t0,0012\n",
        { "Story Drifts", 3, "Drift", "نقطه" } },
    { "nan", kDriftsHeader + "S1\tEX\tX\tnan\n", { "Story Drifts", 3, "Drift", "متناهی" } },
    { "infinity", kDriftsHeader + "S1\tEX\tX\t-inf\n", { "Story Drifts", 3, "Drift", "متناهی" } },
    { "a number beyond a double", kDriftsHeader + "S1\tEX\tX\t1e400\n",
        { "Story Drifts", 3, "Drift", "بزرگ" } },
    { "a direction neither X nor Y", kDriftsHeader + "S1\tEX\tZ\t0.001\n",
        { "Story Drifts", 3, "Direction", "«Z»" } },
    { "a mode that is not a whole number",
        "Case\tMode\tPeriod\tUX\tUY\tSumUX\tSumUY\nModal\t1.5\t1\t0.5\t0.1\t0.5\t0.1\n",
        { "Modal Participating Mass Ratios", 2, "Mode", "«1.5»" } },
    { "an unknown unit", "TABLE:  Base Reactions\nOutput Case\tFX\tFY\n\tkip\tkip\nEX\t1\t1\n",
        { "Base Reactions", 3, "FX", "«kip»" } },
    { "an unknown unit of length", "Story\tHeight\n\tft\nStory1\t10\n",
        { "Story Definitions", 2, "Height", "«ft»" } },
    { "the title given names the table", "TABLE:  Story Data\nStory\tHeight\n\tft\nStory1\t10\n",
        { "Story Data", 3, "Height", "«ft»" } },
    { "a title alone", "TABLE:  Story Drifts\n", { "Story Drifts", 1, "", "سرستون" } },
    { "a header without rows", kDriftsHeader + "\n", { "Story Drifts", 2, "", "سطری ندارد" } },
    { "a header and a units row without rows", "Output Case\tFX\tFY\n\tkN\tkN\n",
        { "Base Reactions", 1, "", "سطری ندارد" } },
    { "empty", "", { "", 0, "", "متنی برای خواندن نیست" } },
    { "blanks only", " \r\n\t\n ", { "", 0, "", "متنی برای خواندن نیست" } },
    { "garbage", "hello world\nfoo, bar; baz\n\x01\x02\xff\xfe",
        { "", 0, "", "هیچ‌یک از جدول‌هایی" } },
};

// Table, line and column must match exactly, while the reason only needs to contain the expected
// fragment; the full reason is printed on failure.
TEST(TableReader, RefusesNamingTableLineColumnAndReason)
{
    for (const RefusalCase &c : kRefusals) {
        SCOPED_TRACE(c.name);
        const TableRefusal refusal = Refused(c.text);
        EXPECT_EQ(refusal.table, c.expected.table);
        EXPECT_EQ(refusal.line, c.expected.line);
        EXPECT_EQ(refusal.column, c.expected.column);
        EXPECT_NE(refusal.reason.find(c.expected.reason), std::string::npos) << refusal.reason;
    }
}

// Underflow is not refused: 1e-400, below the smallest double, reads as 0, whereas 1e400 is
// refused among the cases above.
TEST(TableReader, ReadsANumberTooSmallForADoubleAsZero)
{
    const ReadTables read = Read(kDriftsHeader + "S1\tEX\tX\t1e-400\n");
    EXPECT_EQ(read.tables.storyDrifts->rows[0].drift, 0.0);
}

// About ten megabytes of drift rows must all be read.
TEST(TableReader, ReadsATenMegabytePaste)
{
    std::string text = kDriftsHeader;
    const std::string row = "Story123\tEX-drift-long-name\tX\t0.00123456789\n";
    int rows = 0;
    while (text.size() < 10'000'000) {
        // The S and counter prefix makes every story name, and so every line, distinct. No row is
        // merged as a repeat, so the count must equal rows.
        text += "S" + std::to_string(rows++) + row;
    }
    const ReadTables read = Read(text);
    ASSERT_TRUE(read.tables.storyDrifts);
    EXPECT_EQ(read.tables.storyDrifts->rows.size(), static_cast<std::size_t>(rows));
    // And the same size of one line with nothing in it to read.
    EXPECT_EQ(Refused(std::string(10'000'000, 'x')).table, "");
}

} // namespace
