// The sheet's project file: what is written reads back the same, and whatever is not exactly one
// of our documents is refused as a whole, telling a foreign file from a damaged or a newer one;
// a town since taken out of the list is not damage.
#include <gtest/gtest.h>

#include <functional>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "sheet/sheet_project.h"

using namespace calculators;
using namespace sheet;

namespace {

// Tower sets the height with Persian digits and decimal separator and the weight with spaces
// around it. It also leaves the increase unchosen and gives X a four-decimal T(Etabs) and Y a
// period that is not a number. A round trip must therefore keep each text as typed, not as a
// parsed value.
SheetProject Tower()
{
    SheetProject project;
    project.inputs = { .height = "۲۴٫۵",
        .weight = " 1250 ",
        .infill = 0,
        .site = { .zone = 0, .soil = 4, .importance = 1, .hazardClass = 0 },
        .increase = std::nullopt,
        .directions = { { { 0, 18, "1.0312" }, { std::nullopt, 29, "abc" } } } };
    // The town is taken from the program's own list, so a reader that looks it up again finds it.
    // front() relies on the search returning at least one match.
    project.town = towns::SearchTowns("تبریز").front();
    // The cover mixes empty and filled fields, so empty texts must also come back unchanged.
    project.cover = { "برج سهند", "تبریز، خیابان امام", "", "م. رضایی", "1-23-456", "" };
    return project;
}

// fromJson yields a null document on bad input, and its object() is then empty. A lookup on it
// gives undefined values rather than failing.
QJsonObject Parsed(const QByteArray &document)
{
    return QJsonDocument::fromJson(document).object();
}

// toJson writes the indented layout, with one space after each colon. The Edited cases below
// search for exactly that text, such as "\"height\": \"".
QByteArray Written(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

// The document with one piece of its text replaced, as a hand that edits the file would.
std::function<QByteArray()> Edited(const QByteArray &document, const char *from, const char *to)
{
    // Captured values are const in the lambda and replace works in place, so the document is
    // copied first. Each call then starts from the same unedited bytes. The two pointers are
    // string literals, so they outlive the case table.
    return [document, from, to] { return QByteArray(document).replace(from, to); };
}

// QJsonArray::at gives an undefined value past the end, so a missing direction reads here as an
// empty object.
QJsonObject Direction(const QJsonObject &root, int index)
{
    return root.value(QStringLiteral("directions")).toArray().at(index).toObject();
}

// Qt's JSON containers are values, not references: the array and the object are taken out, changed
// and written back in that order. Changing only the copy would leave root as it was.
void SetDirection(QJsonObject &root, int index, const char *key, const QJsonValue &value)
{
    QJsonArray directions = root.value(QStringLiteral("directions")).toArray();
    QJsonObject direction = directions.at(index).toObject();
    direction.insert(QLatin1String(key), value);
    directions.replace(index, direction);
    root.insert(QStringLiteral("directions"), directions);
}

} // namespace

TEST(SheetProject, WhatIsWrittenReadsBackTheSame)
{
    SheetProject longest;
    // The height is exactly kSheetProjectMaxText characters and must read back. The "height longer
    // than its box holds" case below is one character longer and is refused.
    longest.inputs.height = std::string(static_cast<std::size_t>(kSheetProjectMaxText), '9');
    // Texts a conversion could change: a leading U+FEFF (which UTF-8 decoding takes for a byte
    // order mark and drops), a NUL, control characters, a character beyond the 16-bit range.
    SheetProject awkward;
    awkward.inputs.height = "\xEF\xBB\xBF"
                            "12";
    // The length 5 is given because the literal holds a NUL, at which a plain char pointer would
    // stop. The bytes are '1', NUL, '2', tab, newline.
    awkward.inputs.weight = std::string("1\0"
                                        "2\t\n",
        5);
    awkward.inputs.directions[0].analyticalPeriod = "\xF0\x9F\x99\x82 \xEF\xBF\xBF";
    // Y's period is the mark alone, so a text that a careless decoder would empty entirely must
    // still come back whole.
    awkward.inputs.directions[1].analyticalPeriod = "\xEF\xBB\xBF";
    // Each project goes through the same checks: written, read back equal, read back equal again
    // behind a byte order mark, and tagged with the format name and version 2.
    for (const SheetProject &project : { Tower(), SheetProject {}, longest, awkward }) {
        const QByteArray document = SheetProjectDocument(project);
        const auto read = ReadSheetProject(document);
        // The refusal's message is streamed only when the assertion fails, so std::get on the
        // refusal runs only when the read did return one.
        ASSERT_TRUE(std::holds_alternative<SheetProject>(read))
            << std::get<ProjectRefusal>(read).message.toStdString();
        EXPECT_TRUE(std::get<SheetProject>(read) == project);
        // As saved by an editor that puts a byte order mark before the text.
        const auto marked = ReadSheetProject("\xEF\xBB\xBF" + document);
        ASSERT_TRUE(std::holds_alternative<SheetProject>(marked));
        EXPECT_TRUE(std::get<SheetProject>(marked) == project);
        const QJsonObject root = Parsed(document);
        // The format name and the version are what the refusal test changes: a different name is
        // NotOurs, and version 3 is Newer.
        EXPECT_EQ(root.value(QStringLiteral("format")).toString(),
            QLatin1String("zarib2800-building-sheet"));
        EXPECT_EQ(root.value(QStringLiteral("version")).toInt(), 2);
    }
    const QJsonObject root = Parsed(SheetProjectDocument(Tower()));
    // The height is stored as the typed text, Persian digits included, not as a number. A number
    // in its place is refused as damage below.
    EXPECT_EQ(root.value(QStringLiteral("height")).toString(), QString::fromUtf8("۲۴٫۵"));
    // An unchosen increase is written as an explicit null. "increase missing" is refused, so a
    // null and an absent key are told apart.
    EXPECT_TRUE(root.value(QStringLiteral("increase")).isNull());
    EXPECT_EQ(Direction(root, 1).value(QStringLiteral("analyticalPeriod")).toString(),
        QStringLiteral("abc"));
    // The town is written by name and province, not by a place in the list. That is what lets the
    // last test read a town the list no longer has.
    const towns::Town town = *Tower().town;
    const QJsonObject written = root.value(QStringLiteral("town")).toObject();
    EXPECT_EQ(written.value(QStringLiteral("name")).toString().toStdString(), town.name);
    EXPECT_EQ(written.value(QStringLiteral("province")).toString().toStdString(), town.province);
}

// The parts built on the sheet are kept under their keys; a file of version 1, written before
// there were parts, opens as a sheet without them.
TEST(SheetProject, KeepsThePartsAndOpensTheFirstVersion)
{
    SheetProject project = Tower();
    QJsonObject part;
    // A part is arbitrary JSON kept under its own top-level key. The tab in its text must pass
    // through unchanged.
    part.insert(QStringLiteral("tables"), QJsonArray { QStringLiteral("Story\tDrift") });
    project.parts[QStringLiteral("checks")] = part;
    const auto read = ReadSheetProject(SheetProjectDocument(project));
    ASSERT_TRUE(std::holds_alternative<SheetProject>(read));
    EXPECT_TRUE(std::get<SheetProject>(read) == project);

    QJsonObject first = Parsed(SheetProjectDocument(Tower()));
    first.insert(QStringLiteral("version"), 1);
    // Tower() sets no parts, so the comparison below also shows that the "checks" key of a version
    // 1 file yields no part.
    first.insert(QStringLiteral("checks"), part); // not a key of the first version: ignored
    // Version 1 had no cover, so a file without one reads with an empty cover instead of being
    // refused.
    first.remove(QStringLiteral("cover"));
    const auto old = ReadSheetProject(Written(first));
    ASSERT_TRUE(std::holds_alternative<SheetProject>(old));
    SheetProject withoutCover = Tower();
    withoutCover.cover = {};
    EXPECT_TRUE(std::get<SheetProject>(old) == withoutCover);
}

TEST(SheetProject, RefusesWhatIsNotOneOfOurDocuments)
{
    const QJsonObject good = Parsed(SheetProjectDocument(Tower()));
    // Each case holds a function, not bytes, so the document is built inside the loop under that
    // case's trace name.
    struct Bad
    {
        const char *name;
        std::function<QByteArray()> document;
        ProjectProblem problem;
    };
    // Every edited case starts from its own copy of the good object, so no edit carries into a
    // later case.
    const auto changed = [good](std::function<void(QJsonObject &)> change) {
        return [good, change] {
            QJsonObject root = good;
            change(root);
            return Written(root);
        };
    };
    // The expected problems fall three ways. NotOurs is for bytes that are not a JSON object with
    // our format name, or that exceed kSheetProjectMaxBytes. Newer is for a version above 2.
    // Damaged is for any other fault in a document that names our format.
    const Bad cases[] = {
        { "an empty file", [] { return QByteArray(); }, ProjectProblem::NotOurs },
        { "a PDF file", [] { return QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj"); },
            ProjectProblem::NotOurs },
        { "a JSON list", [] { return QByteArray("[1, 2, 3]"); }, ProjectProblem::NotOurs },
        { "another program's JSON", [] { return QByteArray(R"({"name": "tower", "floors": 8})"); },
            ProjectProblem::NotOurs },
        { "another format name", changed([](QJsonObject &r) {
             r.insert(QStringLiteral("format"), QStringLiteral("x"));
         }),
            ProjectProblem::NotOurs },
        { "far too large", [] { return QByteArray(kSheetProjectMaxBytes + 1, ' '); },
            ProjectProblem::NotOurs },
        { "cut off half way",
            [good] {
                // Half a good document no longer parses as JSON, yet it is expected as damaged,
                // not as foreign like the empty file or the PDF.
                const QByteArray whole = Written(good);
                return whole.left(whole.size() / 2);
            },
            ProjectProblem::Damaged },
        { "a later version", changed([](QJsonObject &r) {
             // The height is removed as well, yet the expected problem is Newer, so the version
             // decides before any field is checked.
             r.insert(QStringLiteral("version"), 3);
             r.remove(QStringLiteral("height"));
         }),
            ProjectProblem::Newer },
        { "version as text", changed([](QJsonObject &r) {
             // A version must be a whole JSON number of 1 or 2. The text "1", 0 and 1.5 are all
             // damage, not a newer or foreign file.
             r.insert(QStringLiteral("version"), QStringLiteral("1"));
         }),
            ProjectProblem::Damaged },
        { "version 0", changed([](QJsonObject &r) { r.insert(QStringLiteral("version"), 0); }),
            ProjectProblem::Damaged },
        { "version 1.5", changed([](QJsonObject &r) { r.insert(QStringLiteral("version"), 1.5); }),
            ProjectProblem::Damaged },
        { "height as a number",
            changed([](QJsonObject &r) { r.insert(QStringLiteral("height"), 20); }),
            ProjectProblem::Damaged },
        { "height longer than its box holds", changed([](QJsonObject &r) {
             // kSheetProjectMaxText - 1 spaces plus "20" is one character past the limit. Leading
             // spaces count toward the length; they are not trimmed away first.
             r.insert(QStringLiteral("height"),
                 QString(kSheetProjectMaxText - 1, QLatin1Char(' ')) + QStringLiteral("20"));
         }),
            ProjectProblem::Damaged },
        { "weight missing", changed([](QJsonObject &r) { r.remove(QStringLiteral("weight")); }),
            ProjectProblem::Damaged },
        { "zone out of range", changed([](QJsonObject &r) { r.insert(QStringLiteral("zone"), 4); }),
            ProjectProblem::Damaged },
        { "soil negative", changed([](QJsonObject &r) { r.insert(QStringLiteral("soil"), -1); }),
            ProjectProblem::Damaged },
        { "importance a fraction",
            changed([](QJsonObject &r) { r.insert(QStringLiteral("importance"), 1.5); }),
            ProjectProblem::Damaged },
        { "hazard class as text", changed([](QJsonObject &r) {
             r.insert(QStringLiteral("hazardClass"), QStringLiteral("0"));
         }),
            ProjectProblem::Damaged },
        { "increase missing", changed([](QJsonObject &r) { r.remove(QStringLiteral("increase")); }),
            ProjectProblem::Damaged },
        { "a town as text", changed([](QJsonObject &r) {
             // The town must be an object. Plain text there is damage, while a well-formed town
             // missing from the list is not (see the last test).
             r.insert(QStringLiteral("town"), QStringLiteral("Tabriz"));
         }),
            ProjectProblem::Damaged },
        { "town missing", changed([](QJsonObject &r) { r.remove(QStringLiteral("town")); }),
            ProjectProblem::Damaged },
        { "one direction only", changed([](QJsonObject &r) {
             // Exactly two directions are required; dropping the last leaves one, which is
             // refused.
             QJsonArray directions = r.value(QStringLiteral("directions")).toArray();
             directions.removeLast();
             r.insert(QStringLiteral("directions"), directions);
         }),
            ProjectProblem::Damaged },
        { "directions swapped", changed([](QJsonObject &r) {
             QJsonArray directions = r.value(QStringLiteral("directions")).toArray();
             // The swapped pair is expected to be refused, so the reader checks the order of the
             // directions, not only their count.
             r.insert(QStringLiteral("directions"), QJsonArray { directions[1], directions[0] });
         }),
            ProjectProblem::Damaged },
        { "lateral system out of range",
            changed([](QJsonObject &r) { SetDirection(r, 1, "lateralSystem", 30); }),
            ProjectProblem::Damaged },
        { "period system missing", changed([](QJsonObject &r) {
             // The key is removed rather than set to null. Y already holds a null period system
             // and reads back, so here too absence and null differ.
             QJsonArray directions = r.value(QStringLiteral("directions")).toArray();
             QJsonObject x = directions.at(0).toObject();
             x.remove(QStringLiteral("periodSystem"));
             directions.replace(0, x);
             r.insert(QStringLiteral("directions"), directions);
         }),
            ProjectProblem::Damaged },
        { "analytical period as a number",
            changed([](QJsonObject &r) { SetDirection(r, 0, "analyticalPeriod", 0.9); }),
            ProjectProblem::Damaged },
        // Half of a UTF-16 pair has no character of its own: it would be read as "?".
        { "a lone high surrogate in the height",
            Edited(Written(good), "\"height\": \"", "\"height\": \"\\ud800"),
            ProjectProblem::Damaged },
        { "a lone low surrogate in a period", Edited(Written(good), "\"abc\"", "\"a\\udc00bc\""),
            ProjectProblem::Damaged },
        { "a pair in the wrong order", Edited(Written(good), "\"abc\"", "\"\\ude00\\ud83d\""),
            ProjectProblem::Damaged },
    };
    // Every case must be refused with its expected problem and a message that is not empty.
    for (const Bad &bad : cases) {
        SCOPED_TRACE(bad.name);
        const auto read = ReadSheetProject(bad.document());
        // get_if gives null when the read produced a project. The assertion then ends that case
        // before the refusal is dereferenced.
        const auto *refusal = std::get_if<ProjectRefusal>(&read);
        ASSERT_NE(refusal, nullptr) << "read as a project";
        EXPECT_EQ(refusal->problem, bad.problem);
        EXPECT_FALSE(refusal->message.isEmpty());
    }
}

// A town the program's list no longer has is no damage: the project reads without it and keeps
// the name and province the file gives, for the sheet to say so; everything else reads as
// written.
TEST(SheetProject, ATownNoLongerListedReadsAsNoTownAndIsNamed)
{
    QJsonObject root = Parsed(SheetProjectDocument(Tower()));
    // The replacement keeps the town object well formed with both keys, so only the lookup in the
    // list fails.
    root.insert(QStringLiteral("town"),
        QJsonObject { { QStringLiteral("province"), QString::fromUtf8("آذربایجان شرقی") },
            { QStringLiteral("name"), QString::fromUtf8("شهر تازه") } });
    const auto read = ReadSheetProject(Written(root));
    ASSERT_TRUE(std::holds_alternative<SheetProject>(read))
        << std::get<ProjectRefusal>(read).message.toStdString();
    const SheetProject &project = std::get<SheetProject>(read);
    EXPECT_FALSE(project.town);
    // The missing town is named as one text: the name, a Persian comma, the word for province,
    // then the province.
    EXPECT_EQ(project.missingTown, "شهر تازه، استان آذربایجان شرقی");
    // Only the inputs are compared, since town and missingTown differ from Tower() by design.
    EXPECT_TRUE(project.inputs == Tower().inputs);
}
