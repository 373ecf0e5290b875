// What the checks keep and read beside the pasted text: an .xlsx workbook as the analysis program
// exports it, read into the text the table reader takes; the checks' part of the project file,
// written and read back exactly, and refused whole when it is not exactly ours; the typed inputs.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QtGui/private/qzipwriter_p.h>

#include "checks/checks_project.h"
#include "tables/workbook.h"
#include "tests/checks/checks_fixtures.h"

namespace {

using namespace checks;

// A workbook of the given sheets' XML, with the parts a spreadsheet program writes around them.
QByteArray Workbook(
    const std::vector<std::pair<QString, QByteArray>> &sheets, const QByteArray &sharedStrings = {})
{
    // The zip is built in memory; buffer.data() is read only after zip.close() has written the
    // central directory, so the bytes returned are a complete archive.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QZipWriter zip(&buffer);
    // Every part is deflated, so the reader has to unpack each part rather than take stored bytes
    // as they are.
    zip.setCompressionPolicy(QZipWriter::AlwaysCompress);
    QByteArray book = "<?xml version=\"1.0\"?><workbook "
                      "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                      "relationships\"><sheets>";
    QByteArray rels = "<?xml version=\"1.0\"?><Relationships "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // Sheet i is named and numbered i+1 and tied through relationship rIdN to
    // worksheets/sheetN.xml; for example the second sheet gets sheetId 2, rId2 and
    // xl/worksheets/sheet2.xml.
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(static_cast<int>(i) + 1);
        book += "<sheet name=\"" + sheets[i].first.toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId"
            + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"worksheet\" Target=\"worksheets/sheet" + n
            + ".xml\"/>";
        zip.addFile(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), sheets[i].second);
    }
    zip.addFile(QStringLiteral("xl/workbook.xml"), book + "</sheets></workbook>");
    zip.addFile(QStringLiteral("xl/_rels/workbook.xml.rels"), rels + "</Relationships>");
    // The shared-strings part is written only when strings are given, so a workbook of inline
    // strings has no such part at all.
    if (!sharedStrings.isEmpty())
        zip.addFile(QStringLiteral("xl/sharedStrings.xml"), sharedStrings);
    zip.close();
    return buffer.data();
}

QByteArray Sheet(const QByteArray &rows)
{
    return "<?xml version=\"1.0\"?><worksheet "
           "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        + rows + "</sheetData></worksheet>";
}

// Reads a workbook that is expected to be good: a refusal becomes a test failure carrying its
// reason and returns an empty string, so the comparison that follows fails too instead of the test
// stopping.
std::string Text(const QByteArray &workbook)
{
    auto read = WorkbookText(workbook);
    if (const auto *refusal = std::get_if<WorkbookRefusal>(&read)) {
        ADD_FAILURE() << refusal->reason.toStdString();
        return {};
    }
    return std::get<std::string>(read);
}

TEST(Workbook, SheetsReadAsTheTextTheReaderTakes)
{
    // Shared strings (one of rich text with a phonetic run), inline strings, numbers as stored,
    // a cell left out in a row, an error cell, a second sheet after an empty row.
    const QByteArray shared = "<sst><si><t>TABLE:  Story Drifts</t></si><si><t>Story</t></si>"
                              "<si><r><t>Output</t></r><r><t xml:space=\"preserve\"> Case</t></r>"
                              "<rPh><t>x</t></rPh></si><si><t>Drift</t></si><si><t>EX</t></si>"
                              "<si><t>Story6</t></si><si><t>Direction</t></si><si><t>X</t></si>"
                              "<si><t>Case Type</t></si><si><t>LinStatic</t></si></sst>";
    // Row 2 joins shared string 2's two rich runs into Output Case, dropping the phonetic run, and
    // mixes in an inline cell; row 3 leaves out D3, giving an empty field between LinStatic and X,
    // and the error cell G3 adds nothing.
    const QByteArray drifts = Sheet(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\" t=\"s\"><v>2</v></c>"
        "<c r=\"C2\" t=\"s\"><v>8</v></c><c r=\"D2\" t=\"inlineStr\"><is><t>Step Type</t></is></c>"
        "<c r=\"E2\" t=\"s\"><v>6</v></c><c r=\"F2\" t=\"s\"><v>3</v></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>5</v></c><c r=\"B3\" t=\"s\"><v>4</v></c>"
        "<c r=\"C3\" t=\"s\"><v>9</v></c><c r=\"E3\" t=\"s\"><v>7</v></c><c r=\"F3\"><v>6.3E-05</v>"
        "</c><c r=\"G3\" t=\"e\"><v>#DIV/0!</v></c></row>");
    // The second sheet starts at B1, so its row begins with an empty field; the tab inside that
    // cell comes out as a space so it cannot split the field, and the missing row 2 gives an empty
    // line before row 3.
    const QByteArray second = Sheet("<row r=\"1\"><c r=\"B1\" t=\"inlineStr\"><is><t>a\tb</t></is>"
                                    "</c></row><row r=\"3\"><c r=\"A3\"><v>1</v></c></row>");
    const std::string text = Text(Workbook(
        { { QStringLiteral("Story Drifts"), drifts }, { QStringLiteral("Other"), second } },
        shared));
    // Sheets are separated by one empty line, every row including the last ends with a line break,
    // and numbers keep their stored spelling, 6.3E-05 and not a reformatted value.
    EXPECT_EQ(text,
        "TABLE:  Story Drifts\n"
        "Story\tOutput Case\tCase Type\tStep Type\tDirection\tDrift\n"
        "Story6\tEX\tLinStatic\t\tX\t6.3E-05\n"
        "\n"
        "\ta b\n"
        "\n"
        "1\n");
    // The joined text then goes through the same table reader that pasted text takes, and the
    // stored number reads back as 6.3e-05.
    const ReadTables tables = checks_test::Read(text);
    ASSERT_TRUE(tables.tables.storyDrifts);
    EXPECT_EQ(tables.tables.storyDrifts->rows.front().drift, 6.3e-05);
}

TEST(Workbook, WhatIsNoWorkbookIsRefusedInPersian)
{
    QBuffer empty;
    empty.open(QIODevice::WriteOnly);
    QZipWriter bare(&empty);
    bare.addFile(QStringLiteral("readme.txt"), "not a workbook");
    bare.close();
    // Each case must be refused with a reason that mentions xlsx; the cut-off case keeps only the
    // first 60 bytes of a real workbook, and the shared-string case asks for index 7 of a table
    // that has one entry.
    const std::pair<const char *, QByteArray> cases[] = {
        { "a text file", "Story\tDrift\n" },
        { "a zip without a workbook", empty.data() },
        { "a cut-off workbook", Workbook({ { QStringLiteral("S"), Sheet("") } }).left(60) },
        { "a shared string that is not there",
            Workbook({ { QStringLiteral("S"), Sheet("<row><c t=\"s\"><v>7</v></c></row>") } },
                "<sst><si><t>a</t></si></sst>") },
        { "broken XML", Workbook({ { QStringLiteral("S"), "<worksheet><sheetData><row>" } }) },
    };
    for (const auto &[name, bytes] : cases) {
        const auto read = WorkbookText(bytes);
        ASSERT_TRUE(std::holds_alternative<WorkbookRefusal>(read)) << name;
        EXPECT_TRUE(std::get<WorkbookRefusal>(read).reason.contains(QStringLiteral("xlsx")))
            << name;
    }
}

TEST(Workbook, AStringSpelledOutBeyondAnyBuildingIsRefusedUnjoined)
{
    // A few hundred kilobytes that name one 64 K string in 300 cells: 19 million characters of
    // text. A bigger such workbook would fill the memory before the table reader saw the text.
    const QByteArray shared = "<sst><si><t>" + QByteArray(64 * 1024, 'x') + "</t></si></sst>";
    // Each of the 300 cells refers to shared string 0, the 65536-character one, so the joined text
    // would be 300 × 65536 = 19,660,800 characters, though the compressed file stays small.
    QByteArray row = "<row r=\"1\">";
    for (int i = 0; i < 300; ++i)
        row += "<c t=\"s\"><v>0</v></c>";
    const auto read
        = WorkbookText(Workbook({ { QStringLiteral("S"), Sheet(row + "</row>") } }, shared));
    // The refusal comes before any text is joined, and its reason must contain the word for
    // larger.
    ASSERT_TRUE(std::holds_alternative<WorkbookRefusal>(read));
    EXPECT_TRUE(
        std::get<WorkbookRefusal>(read).reason.contains(QString::fromUtf8("بزرگ‌تر")));

    // The same string in a few cells reads whole.
    const std::string text = Text(
        Workbook({ { QStringLiteral("S"),
                     Sheet("<row r=\"1\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>0</v></c></row>") } },
            shared));
    // Two cells of 65536 characters, a tab between them and a line break after: 2 × 65536 + 2 =
    // 131074.
    EXPECT_EQ(text.size(), 2 * 64 * 1024 + 2);
}

// A part whose container states a size smaller than it unpacks to is refused: Qt's reader would
// enlarge its buffer until the whole part fit, however far that is.
TEST(Workbook, APartLargerThanItsStatedSizeIsRefusedUnread)
{
    QByteArray rows;
    for (int i = 0; i < 20000; ++i)
        rows += "<row><c t=\"inlineStr\"><is><t>Story1</t></is></c></row>";
    const QByteArray honest = Workbook({ { QStringLiteral("S"), Sheet(rows) } });
    // 20000 rows of one inline cell each, six characters of Story1 and a line break: 140000 bytes
    // in all.
    EXPECT_EQ(Text(honest).size(), 20000u * 7); // "Story1" and a line break, each row

    // The stated size of the sheet's part set to 100 bytes, in its local header and in the
    // central directory, as a hostile file would.
    QByteArray lying = honest;
    // The part's name follows its local header, 30 bytes after that header's signature, and its
    // central-directory entry, 46 bytes after that entry's signature; every occurrence found is
    // checked for which of the two it is.
    const QByteArray name = "xl/worksheets/sheet1.xml";
    int patched = 0;
    for (qsizetype at = lying.indexOf(name); at >= 0; at = lying.indexOf(name, at + 1)) {
        qsizetype size = -1;
        // Offset 22 from a local header's signature and offset 24 from a central-directory entry's
        // signature are the ZIP format's uncompressed-size fields.
        if (at >= 30 && lying.mid(at - 30, 4) == QByteArray("PK\x03\x04", 4))
            size = at - 30 + 22;
        else if (at >= 46 && lying.mid(at - 46, 4) == QByteArray("PK\x01\x02", 4))
            size = at - 46 + 24;
        // An occurrence of the name that does not sit right after either kind of header is left
        // alone.
        if (size < 0)
            continue;
        // Writes 100 little-endian over the uncompressed size; the compressed size and CRC are
        // untouched, so only the stated size lies.
        lying.replace(size, 4, QByteArray("\x64\x00\x00\x00", 4));
        ++patched;
    }
    // Both places a reader may take the size from must have been patched, so the file lies
    // consistently.
    ASSERT_EQ(patched, 2);
    EXPECT_TRUE(std::holds_alternative<WorkbookRefusal>(WorkbookText(lying)));
}

// A state with every field set away from its default: two tables, one named and with other units,
// roles including a non-Latin case name, an empty box kept as empty text, and a story's own length
// given for Y only.
ChecksState Full()
{
    ChecksState state;
    state.texts.push_back({ "", {}, checks_test::Fixture("story_drifts.tsv") });
    state.texts.push_back(
        { "Base Reactions.xlsx", { LengthUnit::Millimetre, ForceUnit::KiloNewton },
            checks_test::Fixture("base_reactions.tsv") });
    state.roles = { { "EX", CaseRole::DesignX }, { "DEAD", CaseRole::Gravity },
        { "طبقه", CaseRole::Ignored } };
    state.typed.storyCount = "6";
    state.typed.planDimension = { "24.5", "" };
    state.typed.storyPlanDimension["Story3"] = { "", "18" };
    state.typed.scalingFactor = ScalingFactor::Irregular;
    state.typed.scaleFactors["SPECX"] = "1.2";
    state.typed.torsionSource = TorsionSource::PreferDisplacements;
    return state;
}

TEST(ChecksProject, WhatIsWrittenReadsBackTheSameAndTheTablesAgain)
{
    // Both a full state and a default one must read back equal to what was written, so empty lists
    // and maps survive the round trip as well as filled ones.
    for (const ChecksState &state : { Full(), ChecksState {} }) {
        const auto read = ReadChecksState(ChecksStateJson(state));
        ASSERT_TRUE(read);
        EXPECT_TRUE(*read == state);
    }
    // TablesOf reads the kept texts again through the table reader, and each of Full's two texts
    // must give its table.
    const auto tables = TablesOf(Full());
    ASSERT_TRUE(std::holds_alternative<TableSet>(tables));
    EXPECT_TRUE(Has(std::get<TableSet>(tables), TableKind::StoryDrifts));
    EXPECT_TRUE(Has(std::get<TableSet>(tables), TableKind::BaseReactions));
}

TEST(ChecksProject, APartThatIsNotExactlyOursIsDamaged)
{
    // Each case spoils one thing in a copy of a good part, and ReadChecksState must give no state
    // for every one rather than keep what it could read.
    const QJsonObject good = ChecksStateJson(Full()).toObject();
    const auto changed = [&good](const std::function<void(QJsonObject &)> &change) {
        QJsonObject part = good;
        change(part);
        return QJsonValue(part);
    };
    const std::pair<const char *, QJsonValue> cases[] = {
        { "not an object", QJsonValue(QStringLiteral("checks")) },
        { "a key more", changed([](QJsonObject &p) { p.insert(QStringLiteral("x"), 1); }) },
        { "a key less", changed([](QJsonObject &p) { p.remove(QStringLiteral("roles")); }) },
        { "a role of no name", changed([](QJsonObject &p) {
             // design-z names no role, so a roles map holding it is refused.
             p.insert(QStringLiteral("roles"), QJsonObject { { "EX", "design-z" } });
         }) },
        { "an unknown unit", changed([](QJsonObject &p) {
             // Only the first table's length unit is replaced, by one that is not known.
             QJsonArray tables = p.value(QStringLiteral("tables")).toArray();
             QJsonObject first = tables.at(0).toObject();
             first.insert(QStringLiteral("length"), QStringLiteral("ft"));
             tables.replace(0, first);
             p.insert(QStringLiteral("tables"), tables);
         }) },
        { "a lone surrogate in a text", changed([](QJsonObject &p) {
             // U+D800 alone is not valid UTF-16, so it cannot stand as the text of a typed box.
             p.insert(QStringLiteral("storyCount"), QString(QChar(0xD800)));
         }) },
        { "L as a number", changed([](QJsonObject &p) {
             // The length kept as a JSON number instead of the text that was typed is refused,
             // because the part keeps boxes as text.
             p.insert(QStringLiteral("planDimension"), QJsonArray { 24, QString() });
         }) },
        { "an unknown factor", changed([](QJsonObject &p) {
             // The scaling factor is kept as a named choice, so a number in its place is refused.
             p.insert(QStringLiteral("scalingFactor"), QStringLiteral("0.85"));
         }) },
    };
    for (const auto &[name, value] : cases)
        EXPECT_FALSE(ReadChecksState(value)) << name;
}

TEST(ChecksProject, TypedInputsAreReadOrTheirBoxIsNamed)
{
    // Cd of the two directions as the sheet gives them, Y having none; ReadInputs must pass the
    // pair through unchanged.
    const std::array<std::optional<double>, 2> cd = { 5.5, std::nullopt };
    TypedInputs typed;
    // Spaces around the text and a Persian digit are accepted; this reads as 6.
    typed.storyCount = " ۶ ";
    typed.planDimension = { "24.5", "" };
    typed.storyPlanDimension["Story3"] = { "", "18" };
    typed.scaleFactors["SPECX"] = "9.81";
    // An empty scale factor is left out of the result rather than read as a number.
    typed.scaleFactors["SPECY"] = "";
    const auto read = ReadInputs(typed, cd);
    ASSERT_TRUE(std::holds_alternative<ChecksInputs>(read));
    const ChecksInputs &inputs = std::get<ChecksInputs>(read);
    EXPECT_EQ(inputs.cd, cd);
    EXPECT_EQ(inputs.storyCount, 6);
    EXPECT_EQ(inputs.planDimension[0], 24.5);
    EXPECT_FALSE(inputs.planDimension[1]);
    EXPECT_EQ(inputs.storyPlanDimension.at("Story3")[1], 18.0);
    EXPECT_EQ(inputs.scaleFactors.at("SPECX"), 9.81);
    EXPECT_EQ(inputs.scaleFactors.count("SPECY"), 0u);

    // Each spoilt copy must be refused naming its box by the object name the window's boxes carry:
    // a fractional or zero story count, a negative length, a length with a unit, text in a story's
    // own length, a zero scale factor.
    const std::pair<std::function<void(TypedInputs &)>, const char *> bad[] = {
        { [](TypedInputs &t) { t.storyCount = "2.5"; }, "StoryCount" },
        { [](TypedInputs &t) { t.storyCount = "0"; }, "StoryCount" },
        { [](TypedInputs &t) { t.planDimension[1] = "-3"; }, "PlanDimensionY" },
        { [](TypedInputs &t) { t.planDimension[0] = "24 m"; }, "PlanDimensionX" },
        { [](TypedInputs &t) { t.storyPlanDimension["Story3"][0] = "abc"; },
            "PlanDimension(Story3,X)" },
        { [](TypedInputs &t) { t.scaleFactors["SPECX"] = "0"; }, "ScaleFactor(SPECX)" },
    };
    for (const auto &[spoil, box] : bad) {
        TypedInputs spoilt = typed;
        spoil(spoilt);
        const auto refused = ReadInputs(spoilt, cd);
        ASSERT_TRUE(std::holds_alternative<InputRefusal>(refused)) << box;
        EXPECT_EQ(std::get<InputRefusal>(refused).box, box);
        EXPECT_FALSE(std::get<InputRefusal>(refused).reason.empty());
    }
}

} // namespace
