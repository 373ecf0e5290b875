/*
 * Drives the spectrum window Form_Tarvanzb and the three calculator windows through the fixture's
 * Select, Type, Click, Text and Status helpers. The spectrum tests check four things. The table
 * and chart start empty with a notice and are rebuilt on soil, step and class. They don't depend
 * on the typed period. Their rows match what Command1 shows. They are copied and saved exactly as
 * shown. The last test checks that each calculator's CopyValues button is enabled only after a
 * successful calculation and puts the shown C and K on the clipboard.
 */
#include "tests/fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvan2SYSTEM.h"
#include "calculators/Form_Tarvantahlili.h"
#include "calculators/Form_Tarvanzb.h"
#include "formkit/curve_chart.h"
#include "seismic/parse.h"

using calculators::Form_Tarvanzb;

namespace {

// Reads every cell of the column as text, which requires each cell in that column to hold an item.
QStringList Column(const QTableWidget *table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->item(row, column)->text();
    return cells;
}

int RowOf(const QTableWidget *table, const QString &T)
{
    // Index of the row whose period text is exactly T, or -1 when there is none.
    return Column(table, 0).indexOf(T);
}

// The number a result box ends with.
QString ShownNumber(const QWidget *window, const char *box)
{
    // Captures the number after the last "=" at the end of the box, e.g. "1.7" from "N = 1.7".
    // Text3 ends with a unit word after its number, so it is checked with contains instead.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("= *(-?[0-9.]+) *$")).match(Text(window, box));
    // EXPECT rather than ASSERT, because the function returns a value. On no match the captured
    // text is empty and the caller's comparison fails too.
    EXPECT_TRUE(match.hasMatch()) << box << ": " << Text(window, box).toStdString();
    return match.captured(1);
}

} // namespace

TEST(SpectrumWindow, StartsEmptySayingWhyAndFillsWhenASoilIsChosen)
{
    Form_Tarvanzb window;
    auto *table = Find<QTableWidget>(&window, "SpectrumTable");
    auto *chart = Find<formkit::SpectrumChart>(&window, "SpectrumChart");
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(chart->curves().isEmpty());
    EXPECT_FALSE(Status(&window).isEmpty());
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Notice);
    EXPECT_FALSE(Find<QPushButton>(&window, "SpectrumCopy")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(&window, "SpectrumSave")->isEnabled());
    EXPECT_EQ(Find<QComboBox>(&window, "SpectrumClass")->currentIndex(), 0);
    // Index 1 is the 0.05 s step, which gives the 91 rows seen once a soil is chosen.
    EXPECT_EQ(Find<QComboBox>(&window, "SpectrumStep")->currentIndex(), 1); // 0.05 s
    // The typed period of Form_Load is marked.
    EXPECT_EQ(chart->marker(), std::optional<double>(0.1f));

    // Choosing a soil fills 91 rows and three curves, the last labelled B, each with one point per
    // row, and clears the notice.
    Select(&window, "List3", 2);
    EXPECT_EQ(table->rowCount(), 91);
    EXPECT_TRUE(Status(&window).isEmpty());
    EXPECT_TRUE(Find<QPushButton>(&window, "SpectrumSave")->isEnabled());
    ASSERT_EQ(chart->curves().size(), 3);
    for (const formkit::ChartCurve &curve : chart->curves())
        EXPECT_EQ(curve.points.size(), 91) << curve.label.toStdString();
    EXPECT_EQ(chart->curves().back().label, "B");

    // Step and class rebuild table and plot.
    Find<QComboBox>(&window, "SpectrumStep")->setCurrentIndex(0);
    // Index 0 is the 0.01 s step: 451 rows.
    EXPECT_EQ(table->rowCount(), 451);
    EXPECT_EQ(chart->curves().front().points.size(), 451);
    // Column 2 is N. Switching the class to index 1 lowers N at 4 s from 1.7 to 1.4, and N stays
    // 1.4 at 4.5 s.
    EXPECT_EQ(table->item(RowOf(table, "4"), 2)->text(), "1.7");
    Find<QComboBox>(&window, "SpectrumClass")->setCurrentIndex(1);
    EXPECT_EQ(table->item(RowOf(table, "4"), 2)->text(), "1.4");
    EXPECT_EQ(table->item(RowOf(table, "4.5"), 2)->text(), "1.4");

    // A period that is no number marks nothing and leaves the table as it is.
    const QStringList before = Column(table, 3);
    // Column 3 is B. A period that cannot be read removes the marker but leaves B as it was.
    Type(&window, "Text1", "abc");
    EXPECT_EQ(chart->marker(), std::nullopt);
    EXPECT_EQ(Column(table, 3), before);
    Type(&window, "Text1", "2.5");
    // 2.5 is exact as a float, so the marker's double equals 2.5. The start marker above is
    // compared with 0.1f widened to a double.
    EXPECT_EQ(chart->marker(), std::optional<double>(2.5));
}

TEST(SpectrumWindow, AnUnreadablePeriodChangesOnlyTheMessageAndTheMarkedBox)
{
    // The spectrum does not depend on the typed period: a refused period leaves table, curves
    // and results as they were.
    Form_Tarvanzb window;
    // Soil 1 plus Command1 with the default period of 0.1 fills both the table and the results
    // before the snapshots.
    Select(&window, "List3", 1);
    Click(&window, "Command1");
    auto *table = Find<QTableWidget>(&window, "SpectrumTable");
    auto *chart = Find<formkit::SpectrumChart>(&window, "SpectrumChart");
    ASSERT_EQ(table->rowCount(), 91);
    const QStringList before = Column(table, 3);
    const QStringList results = AllTexts(&window);
    // An empty period is refused with an Error, yet the table, curves and Save button stay as they
    // were.
    Type(&window, "Text1", "");
    Click(&window, "Command1");
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Error);
    EXPECT_EQ(Column(table, 3), before);
    EXPECT_EQ(chart->curves().size(), 3);
    EXPECT_TRUE(Find<QPushButton>(&window, "SpectrumSave")->isEnabled());
    QStringList after = AllTexts(&window);
    // Putting "0.1" back after "Text1=" restores the earlier list only if nothing but the period
    // box changed.
    after.replaceInStrings(QStringLiteral("Text1="), QStringLiteral("Text1=0.1"));
    EXPECT_EQ(after, results);

    // The table is rebuilt for the new soil even while the period is refused.
    Select(&window, "List3", 2); // the table follows the soil while the period is refused
    EXPECT_NE(Column(table, 3), before);
    Type(&window, "Text1", "1");
    Click(&window, "Command1");
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::None);
    EXPECT_TRUE(Text(&window, "Text3").contains(QStringLiteral("T = 1 ")));
}

TEST(SpectrumWindow, RowsAreWhatTheCalculateButtonShowsForTheirPeriods)
{
    Form_Tarvanzb window;
    auto *table = Find<QTableWidget>(&window, "SpectrumTable");
    struct Soil
    {
        int index;
        const char *T0;
        const char *Ts;
    };
    // Each period listed here is a multiple of 0.05 s, so it has a row in the default table.
    for (const Soil soil : { Soil { 0, "0.1", "0.4" }, Soil { 3, "0.15", "1" } }) {
        Select(&window, "List3", soil.index);
        for (const char *T : { "0", soil.T0, soil.Ts, "4", "4.5" }) {
            SCOPED_TRACE(std::to_string(soil.index) + " T " + T);
            Type(&window, "Text1", T);
            Click(&window, "Command1");
            const int row = RowOf(table, QString::fromLatin1(T));
            ASSERT_GE(row, 0);
            // Columns 1, 2 and 3 hold B1, N and B, and must equal the numbers that Text2, Text4
            // and Text6 end with.
            EXPECT_EQ(ShownNumber(&window, "Text2"), table->item(row, 1)->text());
            EXPECT_EQ(ShownNumber(&window, "Text4"), table->item(row, 2)->text());
            EXPECT_EQ(ShownNumber(&window, "Text6"), table->item(row, 3)->text());
            EXPECT_TRUE(Text(&window, "Text3")
                            .contains(QStringLiteral("T = ") + table->item(row, 0)->text()
                                + QLatin1Char(' ')));
        }
    }
}

TEST(SpectrumWindow, CopiesAndSavesTheShownTAndB)
{
    Form_Tarvanzb window;
    Select(&window, "List3", 1);
    Find<QComboBox>(&window, "SpectrumStep")->setCurrentIndex(0);
    auto *table = Find<QTableWidget>(&window, "SpectrumTable");
    // Columns 0 and 3, T and B, taken at the 0.01 s step.
    const QStringList T = Column(table, 0), B = Column(table, 3);
    ASSERT_EQ(T.size(), 451);

    Click(&window, "SpectrumCopy");
    // A text that ends in '\n' splits into an empty last element, which takeLast removes and
    // checks.
    QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.takeLast(), QString()); // every line ends
    ASSERT_EQ(lines.size(), 451);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], T[i] + QLatin1Char('\t') + B[i]);

    // Saved over an older, longer file: replaced whole, nothing left beside it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("spectrum.txt"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // An older, longer file: a save that only overwrote its start would leave the tail, and
        // the line count below would fail.
        old.write(QByteArray(20000, 'x'));
    }
    ASSERT_TRUE(window.SaveSpectrum(path));
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Notice);
    EXPECT_TRUE(Status(&window).contains(QDir::toNativeSeparators(path)));
    // Only spectrum.txt remains, so no temporary or extra file is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "spectrum.txt" });
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly | QIODevice::Text));
    // Text mode turns CRLF into '\n'. 451 terminated lines then split into 452 parts, the last one
    // empty.
    const QList<QByteArray> rows = saved.readAll().split('\n');
    ASSERT_EQ(rows.size(), 452);
    EXPECT_TRUE(rows.back().isEmpty());
    for (int i = 0; i < 451; ++i) {
        const QList<QByteArray> pair = rows[i].split(' ');
        ASSERT_EQ(pair.size(), 2) << rows[i].toStdString();
        for (int j = 0; j < 2; ++j) {
            const auto value = seismic::ParseSingle(pair[j].toStdString());
            ASSERT_TRUE(std::holds_alternative<float>(value)) << rows[i].toStdString();
            // Each saved number must read back as the shown one and must also match its text
            // exactly.
            EXPECT_EQ(std::get<float>(value),
                std::get<float>(seismic::ParseSingle((j == 0 ? T : B)[i].toStdString())));
            EXPECT_EQ(QString::fromLatin1(pair[j]), (j == 0 ? T : B)[i]);
        }
    }
}

TEST(SpectrumWindow, RefusesToSaveNothingOrWhereNoFileCanBe)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Form_Tarvanzb window;
    const QString empty = folder.filePath(QStringLiteral("empty.txt"));
    // With no soil chosen there is no table, so nothing is written and the message is an Error.
    EXPECT_FALSE(window.SaveSpectrum(empty)); // no soil chosen: no table
    EXPECT_FALSE(QFile::exists(empty));
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Error);

    Select(&window, "List3", 0);
    // A path in a folder that does not exist, and the folder itself, cannot take a file. Both are
    // refused, and no file appears in the folder.
    for (const QString &path :
        { folder.filePath(QStringLiteral("missing/spectrum.txt")), folder.path() }) {
        EXPECT_FALSE(window.SaveSpectrum(path)) << path.toStdString();
        EXPECT_EQ(window.messageKind(), formkit::MessageKind::Error);
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // Taking the soil away again empties the table and says why.
    Find<QListWidget>(&window, "List3")->clearSelection();
    // Clearing the soil empties the table, shows a Notice again and disables copying.
    EXPECT_EQ(Find<QTableWidget>(&window, "SpectrumTable")->rowCount(), 0);
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Notice);
    EXPECT_FALSE(Find<QPushButton>(&window, "SpectrumCopy")->isEnabled());
}

TEST(CopyValues, PutsTheShownCAndKOnTheClipboardAfterASuccessfulCalculation)
{
    struct Case
    {
        // A factory for the window, the list rows to select before calculating, and a box where
        // "abc" makes the calculation refuse.
        std::function<std::unique_ptr<QWidget>()> open;
        std::vector<std::pair<const char *, int>> lists;
        const char *badBox;
    };
    const Case cases[] = {
        { [] { return std::make_unique<calculators::Form_Tarvan>(); },
            { { "List1", 1 }, { "List2", 1 }, { "List3", 1 }, { "List4", 2 }, { "List5", 0 },
                { "List6", 19 }, { "List7", 0 }, { "List8", 0 } },
            "Text1" },
        { [] { return std::make_unique<calculators::Form_Tarvantahlili>(); },
            { { "List2", 0 }, { "List3", 3 }, { "List4", 0 }, { "List7", 4 }, { "List8", 1 } },
            "Text2" },
        { [] { return std::make_unique<calculators::Form_Tarvan2SYSTEM>(); },
            { { "List2", 0 }, { "List3", 1 }, { "List4", 1 }, { "List8", 0 } }, "Text13" },
    };
    for (const Case &c : cases) {
        const std::unique_ptr<QWidget> window = c.open();
        SCOPED_TRACE(window->objectName().toStdString());
        auto *copy = Find<QPushButton>(window.get(), "CopyValues");
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->isEnabled());
        EXPECT_FALSE(copy->toolTip().isEmpty());
        // Laid out in the row of the K box.
        window->show();
        const QWidget *kBox = Find<QLineEdit>(window.get(), "Text5");
        // Shown so that layout has run. The button's vertical center must lie within half the K
        // box's height of the box's own center, i.e. on the same row.
        EXPECT_NEAR(copy->mapTo(window.get(), copy->rect().center()).y(),
            kBox->mapTo(window.get(), kBox->rect().center()).y(), kBox->height() / 2);

        for (const auto &[list, row] : c.lists)
            Select(window.get(), list, row);
        Click(window.get(), "Command1");
        ASSERT_TRUE(copy->isEnabled());
        // Cleared first, so text left on the clipboard by an earlier case cannot pass the check.
        QGuiApplication::clipboard()->clear();
        Click(window.get(), "CopyValues");
        const QString C = ShownNumber(window.get(), "Text8");
        const QString K = ShownNumber(window.get(), "Text5");
        EXPECT_FALSE(C.isEmpty() || K.isEmpty());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), C + QLatin1Char('\t') + K);
        // The status message mentions the copied C.
        EXPECT_TRUE(Status(window.get()).contains(C));

        // A refused calculation leaves the old numbers on show but nothing to copy.
        Type(window.get(), c.badBox, "abc");
        Click(window.get(), "Command1");
        EXPECT_FALSE(copy->isEnabled());
        // Typing a readable value and calculating again re-enables copying.
        Type(window.get(), c.badBox, "1");
        Click(window.get(), "Command1");
        EXPECT_TRUE(copy->isEnabled());
    }
}
