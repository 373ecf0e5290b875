// The command line as a script runs it: the sheet and every check of a project and its table
// files as one JSON object with the model's numbers; a table that cannot be read as the refusal
// object with exit status 2; a wrong command line with status 64.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// What one run of the command line leaves: its exit status, its standard output parsed as a JSON
// object, and the raw bytes kept so a failing assertion can print what the program actually wrote.
struct CliRun
{
    int status;
    QJsonObject json;
    QByteArray out;
};

CliRun Cli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ZARIB_CLI), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    // A run that does not end within the 60 seconds waited fails the test here, but the test still
    // goes on to read whatever status and output the process has.
    CliRun run { process.exitCode(), {}, process.readAllStandardOutput() };
    // Output that is not a JSON object gives an empty object, so later lookups of keys fail as
    // expectations instead of crashing, and the raw bytes stay in out for the message.
    run.json = QJsonDocument::fromJson(run.out).object();
    return run;
}

// Only builds the path to a shared table fixture; unlike the window test's helper, it neither
// opens nor reads the file, because the program is the one that opens it.
QString Tables(const char *name)
{
    return QStringLiteral(ZARIB_CHECKS_TABLES "/") + QString::fromLatin1(name);
}

// The worked example's building, steel moment frames in both directions.
QString Project(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("building.z2800"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // A building sheet written directly in the project format's JSON: both directions take period
    // system 0 and lateral system 19, the same indices the window test selects in its lists, and
    // the analytical periods are left empty.
    file.write(R"({ "format": "zarib2800-building-sheet", "version": 2, "height": "20",
        "weight": "1000", "infill": 1, "zone": 1, "soil": 1, "importance": 2, "increase": 0,
        "hazardClass": 0, "town": null, "directions": [
        { "name": "X", "periodSystem": 0, "lateralSystem": 19, "analyticalPeriod": "" },
        { "name": "Y", "periodSystem": 0, "lateralSystem": 19, "analyticalPeriod": "" } ] })");
    return path;
}

TEST(Cli, PrintsTheSheetAndEveryCheckAsJson)
{
    QTemporaryDir folder;
    // The project comes first, then any number of table files, then --json; all five tables are
    // given so that every check has its input.
    const CliRun run = Cli({ QStringLiteral("check"), Project(folder), Tables("story_drifts.tsv"),
        Tables("diaphragm_drifts.tsv"), Tables("base_reactions.tsv"), Tables("story_forces.tsv"),
        Tables("modal.tsv"), QStringLiteral("--json") });
    ASSERT_EQ(run.status, 0) << run.out.toStdString();
    const QJsonObject x
        = run.json.value(QStringLiteral("sheet")).toObject().value(QStringLiteral("X")).toObject();
    // The worked example's C and K at the model's precision: single precision, as held.
    const QJsonObject design = x.value(QStringLiteral("design")).toObject();
    // The values are cast to float before comparing, so the test asks for exactly the
    // single-precision number the model holds and not a double that could differ in its last
    // digits.
    EXPECT_EQ(static_cast<float>(design.value(QStringLiteral("C")).toDouble()), 0.104215704f);
    EXPECT_EQ(static_cast<float>(design.value(QStringLiteral("K")).toDouble()), 1.1282966f);
    EXPECT_EQ(x.value(QStringLiteral("Cd")).toDouble(), 4.0);
    // Each of these four checks must give at least one row, and every row must name its load case
    // and direction; scaling is left out because it is an object that keeps its rows under a key.
    for (const char *check : { "periods", "drift", "torsion", "stability" }) {
        const QJsonArray rows = run.json.value(QLatin1String(check)).toArray();
        ASSERT_FALSE(rows.isEmpty()) << check;
        for (const QJsonValue row : rows)
            for (const char *key : { "case", "direction" })
                EXPECT_TRUE(row.toObject().contains(QLatin1String(key))) << check << " " << key;
    }
    EXPECT_TRUE(
        run.json.value(QStringLiteral("scaling")).toObject().contains(QStringLiteral("rows")));
    // The first row of the drift check must also name its story and give its verdict as a string.
    const QJsonObject first = run.json.value(QStringLiteral("drift")).toArray().first().toObject();
    EXPECT_TRUE(first.contains(QStringLiteral("story")));
    EXPECT_TRUE(first.value(QStringLiteral("verdict")).isString());
}

TEST(Cli, RefusalsAndAWrongCommandLine)
{
    QTemporaryDir folder;
    const QString project = Project(folder);
    QFile good(Tables("story_drifts.tsv"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QByteArray table = good.readAll();
    table.replace("0.00312", "0.0o312");
    const QString bad = folder.filePath(QStringLiteral("bad.txt"));
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(table);
    out.close();

    // A letter in a number cell: status 2 and a refusal object naming the table, the column and a
    // row, the row only required to be past 3.
    const CliRun refused = Cli({ QStringLiteral("check"), project, bad, QStringLiteral("--json") });
    EXPECT_EQ(refused.status, 2);
    const QJsonObject why = refused.json.value(QStringLiteral("refused")).toObject();
    EXPECT_EQ(why.value(QStringLiteral("table")).toString(), QStringLiteral("Story Drifts"));
    EXPECT_EQ(why.value(QStringLiteral("column")).toString(), QStringLiteral("Drift"));
    EXPECT_GT(why.value(QStringLiteral("row")).toInt(), 3);
    EXPECT_FALSE(why.value(QStringLiteral("reason")).toString().isEmpty());

    // A project file that does not exist is also status 2, its refusal naming the file rather than
    // a table.
    const CliRun missing = Cli({ QStringLiteral("check"),
        folder.filePath(QStringLiteral("none.z2800")), QStringLiteral("--json") });
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(
        missing.json.value(QStringLiteral("refused")).toObject().contains(QStringLiteral("file")));

    // Without --json, or with a command other than check, the command line is wrong and the status
    // is 64.
    EXPECT_EQ(Cli({ QStringLiteral("check"), project }).status, 64);
    EXPECT_EQ(Cli({ QStringLiteral("sheet"), project, QStringLiteral("--json") }).status, 64);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
