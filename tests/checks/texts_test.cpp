// The checks' Persian texts as the engineer reads them (verdicts, formulas with their numbers,
// the lines to copy, a refusal) and their JSON, read back with Qt's JSON parser.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "checks/checks_json.h"
#include "checks/checks_report.h"
#include "checks/checks_texts.h"
#include "seismic/json.h"
#include "tests/checks/checks_fixtures.h"

using namespace checks;
using checks_test::Building;

namespace {

// Short alias for the direction used in the builder calls below.
constexpr auto X = Direction::X;

// Roles given directly rather than guessed from names; SPECX2 gives direction X a second spectral
// case.
const CaseRoles kRoles = {
    { "EX", CaseRole::DesignX },
    { "EXP", CaseRole::DesignXEccentric },
    { "EX-drift", CaseRole::DriftX },
    { "SPECX", CaseRole::SpectralX },
    { "SPECX2", CaseRole::SpectralX },
    { "DEAD", CaseRole::Gravity },
    { "LIVE", CaseRole::Gravity },
};

// True when any text contains part, so a sentence can be checked by a fragment instead of its full
// wording.
bool Contains(const std::vector<std::string> &texts, std::string_view part)
{
    return std::any_of(texts.begin(), texts.end(),
        [&](const std::string &text) { return text.find(part) != std::string::npos; });
}

// Each verdict has a Persian text for the engineer and a fixed ASCII key for JSON, and both are
// pinned here.
TEST(ChecksTexts, VerdictsInWordsAndAsKeys)
{
    struct Case
    {
        std::string_view text, key, expectedText, expectedKey;
    };
    const Case cases[] = {
        { VerdictText(DriftVerdict::Ok), VerdictKey(DriftVerdict::Ok), "قابل قبول", "ok" },
        { VerdictText(DriftVerdict::Exceeds), VerdictKey(DriftVerdict::Exceeds), "بیش از حد مجاز",
            "exceeds" },
        { VerdictText(TorsionClass::Regular), VerdictKey(TorsionClass::Regular), "منظم",
            "regular" },
        { VerdictText(TorsionClass::Irregular), VerdictKey(TorsionClass::Irregular), "نامنظم پیچشی",
            "irregular" },
        { VerdictText(TorsionClass::Extreme), VerdictKey(TorsionClass::Extreme),
            "نامنظم پیچشی شدید", "extreme" },
        { VerdictText(StabilityVerdict::NotNeeded), VerdictKey(StabilityVerdict::NotNeeded),
            "اثر P-Δ لازم نیست", "pdelta-not-needed" },
        { VerdictText(StabilityVerdict::Required), VerdictKey(StabilityVerdict::Required),
            "اثر P-Δ باید در تحلیل منظور شود", "pdelta-required" },
        { VerdictText(StabilityVerdict::Unstable), VerdictKey(StabilityVerdict::Unstable),
            "ناپایدار؛ سازه باید دوباره طراحی شود", "unstable" },
        { VerdictText(ScalingVerdict::ScaleUp), VerdictKey(ScalingVerdict::ScaleUp),
            "ضریب مقیاس باید افزایش یابد", "scale-up" },
        { VerdictText(ScalingVerdict::NotNeeded), VerdictKey(ScalingVerdict::NotNeeded),
            "افزایش لازم نیست", "no-scaling-needed" },
        { VerdictText(StabilityVerdict::NoValue), VerdictKey(StabilityVerdict::NoValue),
            "بدون مقدار", "no-value" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.text, c.expectedText);
        EXPECT_EQ(c.key, c.expectedKey);
    }
}

TEST(ChecksTexts, EachRowsFormulaWithItsNumbers)
{
    Building b;
    b.Diaphragm("S3", "EXP", X, 0.0013, 0.001, 1.3)
        .Diaphragm("S2", "EXP", X, 0.0011, 0.001, 1.1)
        .Diaphragm("S1", "EXP", X, 0.0021, 0.001, 2.1)
        .Diaphragm("S2", "EX-drift", X, 0.0024, 0.002, 1.2)
        .Reaction("EX", 500, 0)
        .Reaction("SPECX", 400, 0)
        .Force("S2", "DEAD", -1000, 0, 0)
        .Force("S2", "LIVE", -250, 0, 0)
        .Force("S2", "EX", 0, 25, 0)
        .Drift("S2", "EX", X, 0.003);
    ChecksInputs inputs;
    inputs.cd = { 5.5, std::nullopt };
    inputs.planDimension = { 30.0, std::nullopt };
    inputs.scalingFactor = ScalingFactor::Regular;
    inputs.scaleFactors = { { "SPECX", 9.81 } };
    // RunChecks computes the results, and WriteChecks turns them into the texts compared below.
    const ChecksTexts t = WriteChecks(RunChecks(b.tables, kRoles, inputs));

    EXPECT_EQ(t.torsion.formulas,
        (std::vector<std::string> {
            "نسبت = 1.3 (ستون Ratio) > 1.2: نامنظم پیچشی؛ Aj = (1.3 / 1.2)² = 1.174؛ e/L = 0.05 × "
            "1.174 = 0.0587؛ e = 0.0587 × 30 = 1.76 m",
            "نسبت = 1.1 (ستون Ratio) ≤ 1.2: منظم؛ Aj = (1.1 / 1.2)² = 0.84 < 1 → Aj = 1؛ e/L = "
            "0.05 × 1 = 0.05؛ e = 0.05 × 30 = 1.5 m",
            "نسبت = 2.1 (ستون Ratio) > 1.4: نامنظم پیچشی شدید؛ Aj = (2.1 / 1.2)² = 3.063 > 3 → "
            "Aj = 3؛ e/L = 0.05 × 3 = 0.15؛ e = 0.15 × 30 = 4.5 m" }));
    // Cd 5.5 × 0.002 gives 0.011, and 0.011 against the allowed 0.025 is 0.44, within 1.
    EXPECT_EQ(t.drift.formulas,
        (std::vector<std::string> { "Δm/h = Cd × Δeu/h = 5.5 × 0.002 = 0.011؛ 0.011 / 0.025 = "
                                    "0.44 ≤ 1: قابل قبول" }));
    EXPECT_EQ(t.scaling.formulas,
        (std::vector<std::string> { "ضریب لازم = f × V_static / V_RS = 0.85 × 500 / 400 = 1.0625 > "
                                    "1؛ ضریب مقیاس جدید = 9.81 × 1.0625 = 10.4232" }));
    EXPECT_EQ(t.stability.formulas,
        (std::vector<std::string> { "θ = P × (Δeu/h) / V = 1250 × 0.003 / 25 = 0.15 > 0.1: اثر "
                                    "P-Δ باید در تحلیل منظور شود" }));
    ASSERT_EQ(t.torsion.table.rows.size(), 3u);
    EXPECT_EQ(t.torsion.table.rows[0],
        (std::vector<std::string> { "S3", "EXP", "X", "Diaphragm Max Over Avg Drifts", "0.0013",
            "0.001", "1.3", "ستون Ratio", "نامنظم پیچشی", "1.174", "0.0587", "30", "1.76" }));
    // Every table row of every check must have exactly one cell per column.
    for (const CheckTexts *check : { &t.drift, &t.torsion, &t.scaling, &t.stability })
        for (const auto &row : check->table.rows)
            EXPECT_EQ(row.size(), check->table.columns.size()) << check->title;
}

// With only one drift row and no inputs, the drift check names its clause and its reminders, and
// says per direction what is missing: Cd for X, and any drift-control case for Y.
TEST(ChecksTexts, NamesTheClauseAsReadAndRemindsWhatTheCheckLeavesOut)
{
    Building b;
    b.Drift("S1", "EX-drift", X, 0.003);
    const ChecksTexts t = WriteChecks(RunChecks(b.tables, kRoles, {}));
    EXPECT_EQ(t.drift.clause,
        "استاندارد 2800، ویرایش چهارم، بند 3-5 (در طبقات نامنظم پیچشی بند 3-5-4)، چنان‌که در این "
        "برنامه خوانده شده است؛ این بند، رابطه‌ها و عددهای آن را با متن استاندارد بسنجید.");
    // The other checks' clause texts come from ClauseText with their clause numbers.
    for (const auto &[clause, text] : { std::pair { "3-3-7-3", &t.torsion.clause },
             std::pair { "3-4-1-4", &t.scaling.clause }, std::pair { "3-6", &t.stability.clause } })
        EXPECT_EQ(*text, ClauseText(clause));
    EXPECT_TRUE(Contains(t.drift.sentences, "یادآوری: Δm باید اثر P-Δ را در بر داشته باشد."));
    EXPECT_TRUE(Contains(t.drift.sentences,
        "تنها بیشینه تغییرمکان نسبی طبقه را می‌دهد"));
    EXPECT_TRUE(Contains(t.drift.sentences, "جهت X: ضریب Cd داده نشده است"));
    EXPECT_TRUE(Contains(t.drift.sentences, "جهت Y: هیچ حالت بار کنترل تغییرمکان نسبی"));
    EXPECT_EQ(t.drift.formulas,
        (std::vector<std::string> { "Δm/h: بدون مقدار؛ ضریب Cd این جهت داده نشده است" }));
}

// A Story Max Over Avg Drifts row has lengths, not a drift ratio, so without a story height no
// Δm/h can be formed. The cells that depend on it show dashes, while the given Cd 5.5 and the
// allowed 0.025 still show.
TEST(ChecksTexts, ARowWithoutAValueShowsDashesAndSaysWhy)
{
    Building b;
    b.StoryDrift("S1", "EX-drift", X, 0.0096, 0.0064); // lengths, and no story height
    ChecksInputs inputs;
    inputs.cd = { 5.5, 5.5 };
    const CheckTexts t = WriteDrift(CheckDrift(b.tables, kRoles, inputs, {}));
    EXPECT_EQ(t.table.rows.at(0),
        (std::vector<std::string> { "S1", "EX-drift", "X", "Story Max Over Avg Drifts", "—", "—",
            "—", "—", "—", "5.5", "—", "0.025", "—", "بدون مقدار" }));
    EXPECT_EQ(t.formulas.at(0),
        "Δm/h: بدون مقدار؛ ارتفاع این طبقه داده نشده است (جدول Story Definitions یا Story Data "
        "را بچسبانید)");
    // No row took a drift from the Story Drifts table, so nothing is said of that table.
    EXPECT_FALSE(Contains(t.sentences, "جدول Story Drifts تنها بیشینه"));
}

// 1.20004 must not be shown as 1.2, which would look like the limit while its verdict is
// irregular; 1.2 itself is shown as 1.2.
TEST(ChecksTexts, AValueBesideItsLimitIsNotShownAsTheLimit)
{
    Building b;
    b.Diaphragm("S1", "EXP", X, 1, 1, 1.20004).Diaphragm("S2", "EXP", X, 1, 1, 1.2);
    const CheckTexts t = WriteTorsion(CheckTorsion(b.tables, kRoles, {}));
    EXPECT_EQ(t.table.rows.at(0).at(6), "1.20004");
    EXPECT_EQ(t.table.rows.at(0).at(8), "نامنظم پیچشی");
    EXPECT_EQ(t.table.rows.at(1).at(6), "1.2");
}

// The eccentricity lines give story, case and e/L separated by tabs: 0.0587 for ratio 1.3, and
// 0.05 for ratio 1.0, where Aj is raised to 1.
TEST(ChecksTexts, TheLinesToCopy)
{
    Building b;
    b.Diaphragm("Story2", "EXP", X, 0.0013, 0.001, 1.3)
        .Diaphragm("Story1", "EXP", X, 0.0010, 0.001, 1.0)
        .Reaction("EX", 500, 0)
        .Reaction("SPECX", 400, 0);
    ChecksInputs inputs;
    inputs.scalingFactor = ScalingFactor::Regular;
    inputs.scaleFactors = { { "SPECX", 9.81 } };
    const ChecksResult r = RunChecks(b.tables, kRoles, inputs);
    EXPECT_EQ(EccentricityOverrideLines(r.torsion), "Story2\tEXP\t0.0587\nStory1\tEXP\t0.05\n");
    // 9.81 × 1.0625 = 10.423125, shown rounded up as 10.4232.
    EXPECT_EQ(ScaleFactorLines(r.scaling), "SPECX\t10.4232\n");
    // Up at the fourth decimal, except a factor that has only four.
    EXPECT_EQ(ScaleFactorShown(1.23451), "1.2346");
    EXPECT_EQ(ScaleFactorShown(1.2345), "1.2345");
    EXPECT_EQ(ScaleFactorShown(9.80665), "9.8067");
}

// Each check's verdict column, not its last, is what the window brings forward and the report
// prints in bold and shades; a direction's summary names its spectral case most in need of
// scaling; a factor that needs no change is copied as typed.
TEST(ChecksTexts, VerdictsAreFoundInTheirOwnColumnAndTheWorstSpectralCaseIsSummed)
{
    // SPECX2's 600 is already above 0.85 × 500 = 425, so it needs no scaling; SPECX's 400 does.
    // That makes SPECX the case most in need of scaling in direction X.
    Building b;
    b.Diaphragm("Story2", "EXP", X, 0.0013, 0.001, 1.3)
        .Diaphragm("Story1", "EXP", X, 0.0010, 0.001, 1.0)
        .Reaction("EX", 500, 0)
        .Reaction("SPECX2", 600, 0)
        .Reaction("SPECX", 400, 0);
    ChecksInputs inputs;
    inputs.scalingFactor = ScalingFactor::Regular;
    inputs.scaleFactors = { { "SPECX", 9.81 }, { "SPECX2", 1.40142857 } };
    const ChecksResult r = RunChecks(b.tables, kRoles, inputs);

    const ChecksTexts texts = WriteChecks(r);
    ASSERT_TRUE(texts.torsion.table.verdict.has_value());
    // The torsion table's verdict column is found by its index, not by being last. The periods
    // table has none, and the other three checks have it last.
    EXPECT_EQ(texts.torsion.table.columns.at(*texts.torsion.table.verdict), "رده");
    EXPECT_FALSE(texts.periods.table.verdict.has_value());
    for (const CheckTexts *t : { &texts.drift, &texts.scaling, &texts.stability })
        EXPECT_EQ(t->table.verdict, t->table.columns.size() - 1) << t->title;

    // The report's torsion table is found by its section heading, the torsion title in the
    // report's form; the last table in that section is kept.
    const std::vector<reports::Section> sections = ChecksReportSections(r, {});
    const reports::Table *torsion = nullptr;
    for (const reports::Section &section : sections)
        if (section.heading == reports::Persian(texts.torsion.title))
            for (const reports::Block &block : section.blocks)
                if (const auto *table = std::get_if<reports::Table>(&block.content))
                    torsion = table;
    ASSERT_NE(torsion, nullptr);
    // Column 8 holds the torsion class. Only the irregular Story2 row, ratio 1.3, is emphasised,
    // and Story1 at 1.0 is not.
    EXPECT_EQ(torsion->verdictColumn, std::optional<std::size_t>(8));
    ASSERT_EQ(torsion->rows.size(), 2u);
    EXPECT_TRUE(torsion->rows[0].emphasised) << "Story2 is torsionally irregular";
    EXPECT_FALSE(torsion->rows[1].emphasised);

    // Direction X of the scaling summary must read scale-up and count as not met, because SPECX
    // needs scaling even though SPECX2 does not.
    const std::vector<sheet::SummaryCheck> summary = ChecksSummary(r);
    const auto scaling = std::find_if(summary.begin(), summary.end(),
        [](const sheet::SummaryCheck &c) { return c.name == "مقیاس برش پایه طیفی"; });
    ASSERT_NE(scaling, summary.end());
    ASSERT_TRUE(scaling->directions[0].has_value());
    EXPECT_EQ(scaling->directions[0]->verdict, VerdictText(ScalingVerdict::ScaleUp));
    EXPECT_FALSE(scaling->directions[0]->met);

    // SPECX2's factor is copied exactly as typed, 1.40142857, without rounding, and SPECX's is
    // 10.4232 as before.
    EXPECT_EQ(ScaleFactorLines(r.scaling), "SPECX2\t1.40142857\nSPECX\t10.4232\n");
}

TEST(ChecksTexts, ARefusalSaysWhereAndWhyAndThatNothingHeldIsLost)
{
    // The reason is quoted as given, between the place (table, line of the pasted text, column)
    // and a fixed closing sentence.
    EXPECT_EQ(RefusalText({ "Story Drifts", 12, "Drift", "«abc» عدد نیست." }),
        "جدول «Story Drifts»، سطر 12 متن چسبانده‌شده، ستون «Drift»: «abc» عدد نیست. از این متن "
        "هیچ جدولی گرفته نشد؛ جدول‌هایی که پیش‌تر خوانده شده بودند به جای خود هستند.");
}

TEST(ChecksTexts, ListsRowsSetAsideCasesWithoutARoleAndTheUnits)
{
    const ReadTables read = checks_test::Read(
        "Story\tOutput Case\tDirection\tDrift\nS1\tEX-drift\tY\t0.001\nS1\tWINDX\tX\t0.001\n\n"
        "Output Case\tFX\tFY\n\tkN\tkN\nEX\t1\t1\n");
    const ChecksTexts t = WriteChecks(RunChecks(read.tables, kRoles, {}));
    EXPECT_EQ(t.general,
        (std::vector<std::string> { "واحدهای جدول‌ها: Base Reactions: kN.",
            "1 سطر کنار گذاشته شد، چون جهت آن با جهت حالت بارش یکی نیست:",
            "Story Drifts، سطر 2: طبقه S1، حالت بار EX-drift (جهت X)، سطر جهت Y",
            "حالت‌های بار بی‌نقش، که در هیچ کنترلی به کار نرفتند: WINDX." }));
}

// ---- JSON ----

QJsonDocument Parsed(const std::string &json)
{
    // A parse error fails the test and prints the offset and the first 2000 characters of the
    // JSON; the document is returned either way.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " at " << error.offset << "\n"
        << json.substr(0, 2000);
    return document;
}

// Six fixtures read together with Cd for both directions and no plan dimension or scale factors,
// checked field by field against the held results.
TEST(ChecksJson, EveryNumberReadsBackAsTheDoubleHeldAndAMissingValueIsNull)
{
    std::string text;
    for (const char *file : { "modal.tsv", "story_drifts.tsv", "diaphragm_drifts.tsv",
             "story_definitions.tsv", "base_reactions.tsv", "story_forces.tsv" })
        text += checks_test::Fixture(file) + "\n";
    const ReadTables read = checks_test::Read(text);
    ChecksInputs inputs;
    inputs.cd = { 5.5, 5.0 };
    // Here roles come from RolesFor, guessed from the names in the tables, not from kRoles.
    const ChecksResult r = RunChecks(read.tables, RolesFor(read.tables), inputs);
    const QJsonObject json = Parsed(ChecksJson(r)).object();

    EXPECT_EQ(json["storyCount"].toInt(), 6);
    EXPECT_EQ(json["driftAllowed"].toDouble(), 0.02);
    const QJsonArray periods = json["periods"].toArray();
    ASSERT_EQ(periods.size(), 2);
    EXPECT_TRUE(periods[0].toObject()["story"].isNull());
    EXPECT_EQ(periods[1].toObject()["period"].toDouble(), 1.0456);

    const QJsonArray drift = json["drift"].toArray();
    ASSERT_EQ(static_cast<std::size_t>(drift.size()), r.drift.rows.size());
    for (qsizetype i = 0; i < drift.size(); ++i) {
        const QJsonObject row = drift[i].toObject();
        const DriftCheckRow &held = r.drift.rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(row["story"].toString().toStdString(), held.story);
        EXPECT_EQ(row["elastic"].toDouble(), *held.elastic); // the same double, not a rounding
        EXPECT_EQ(row["demand"].toDouble(), *held.demand);
        EXPECT_EQ(row["verdict"].toString().toStdString(), VerdictKey(held.verdict));
    }
    const QJsonArray torsion = json["torsion"].toArray();
    ASSERT_FALSE(torsion.isEmpty());
    EXPECT_TRUE(torsion[0].toObject()["eccentricity"].isNull()); // no L given
    EXPECT_EQ(torsion[0].toObject()["missing"].toArray()[0].toString(), "plan-dimension");
    EXPECT_EQ(json["scaling"].toObject()["factor"].toString(), "extreme");
    EXPECT_EQ(json["scaling"].toObject()["rows"].toArray()[0].toObject()["newFactor"],
        QJsonValue(QJsonValue::Null));
    EXPECT_EQ(json["stability"].toArray().size(), 12);
    EXPECT_EQ(json["setAside"].toArray().size(), 6);
    EXPECT_EQ(json["setAside"].toArray()[0].toObject()["row"].toInt(), 21);
}

// An empty table name and column and a line of 0 are written as JSON null rather than as "" and 0.
TEST(ChecksJson, ARefusal)
{
    const QJsonObject refused
        = Parsed(RefusalJson({ "Story Drifts", 12, "Drift", "«abc» عدد نیست." }))
              .object()["refused"]
              .toObject();
    EXPECT_EQ(refused["table"].toString(), "Story Drifts");
    EXPECT_EQ(refused["row"].toInt(), 12);
    EXPECT_EQ(refused["column"].toString(), "Drift");
    EXPECT_EQ(refused["reason"].toString(), QString::fromUtf8("«abc» عدد نیست."));
    const QJsonObject nowhere
        = Parsed(RefusalJson({ "", 0, "", "x" })).object()["refused"].toObject();
    EXPECT_TRUE(nowhere["table"].isNull());
    EXPECT_TRUE(nowhere["row"].isNull());
    EXPECT_TRUE(nowhere["column"].isNull());
}

// JsonString output must read back in Qt as the same text. Quotes, backslashes, control characters
// and an embedded NUL must come through intact, and UTF-8 Persian and Greek letters pass through
// as they are.
TEST(ChecksJson, StringsAreEscapedAndUtf8PassesThrough)
{
    struct Case
    {
        std::string text;
        QString expected;
    };
    const Case cases[] = {
        { "a\"b\\c/", QStringLiteral("a\"b\\c/") },
        { std::string("\n\r\t\b\f\x01\x1f", 7), QString::fromUtf8("\n\r\t\b\f\x01\x1f") },
        { "طبقه ۳ Δ θ", QString::fromUtf8("طبقه ۳ Δ θ") },
        { "\xff\xc3(\xed\xa0\x80",
            QString::fromUtf8("\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD") },
        { std::string("a\0b", 3), QString::fromUtf8("a\0b", 3) },
    };
    for (const Case &c : cases) {
        // Wrapped in an array because QJsonDocument takes only an object or an array as a
        // document.
        const std::string json = "[" + seismic::JsonString(c.text) + "]";
        EXPECT_EQ(Parsed(json).array()[0].toString(), c.expected) << json;
    }
    // JsonNumber writes a text that reads back as the same double: 0.1, 6.3e-05, and 1/3 with
    // sixteen threes.
    EXPECT_EQ(seismic::JsonNumber(0.1), "0.1");
    EXPECT_EQ(seismic::JsonNumber(6.3e-05), "6.3e-05");
    EXPECT_EQ(seismic::JsonNumber(1.0 / 3.0), "0.3333333333333333");
}

} // namespace
