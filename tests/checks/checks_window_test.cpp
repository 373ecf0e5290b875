// The checks window as an engineer drives it from the building sheet: tables pasted or opened
// (text and workbook), a paste that cannot be read refused with table, line and column named and
// nothing held lost, a role changed and the checks following it, a typed box refused and no result
// of earlier inputs left beside it, the periods put into the sheet, and the whole kept in the
// project file and read back; a damaged checks part refuses the whole file.
#include "tests/fixture.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtGui/private/qzipwriter_p.h>

#include "checks/Form_Checks.h"
#include "checks/checks_part.h"
#include "reports/document.h"
#include "sheet/Form_Sheet.h"

namespace {

using checks::Form_Checks;
using sheet::Form_Sheet;

QString Table(const char *name)
{
    QFile file(QStringLiteral(ZARIB_CHECKS_TABLES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The worked example's building, steel moment frames (Cd 4 in both directions), calculated.
void Calculate(Form_Sheet &sheet)
{
    Type(&sheet, "Text1", "20");
    Type(&sheet, "Text2", "1000");
    for (const auto &[list, row] :
        { std::pair { "List1", 1 }, { "List2", 1 }, { "List3", 1 }, { "List4", 2 }, { "List7", 0 },
            { "List8", 0 }, { "List5X", 0 }, { "List5Y", 0 }, { "List6X", 19 }, { "List6Y", 19 } })
        Select(&sheet, list, row);
    Click(&sheet, "Command1");
}

int Rows(const QWidget *window, const char *table)
{
    const auto *t = Find<QTableWidget>(window, table);
    return t ? t->rowCount() : -1;
}

// The cells of a results table's rows, " | " between them.
QStringList Cells(const QWidget *window, const char *table)
{
    QStringList rows;
    const auto *t = Find<QTableWidget>(window, table);
    for (int row = 0; t && row < t->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < t->columnCount(); ++column)
            cells << (t->item(row, column) ? t->item(row, column)->text() : QString());
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

struct Checked
{
    Form_Sheet sheet;
    checks::ChecksPart *part = checks::AttachChecks(&sheet);
    Checked() { Calculate(sheet); }
};

TEST(ChecksWindow, PastedTablesGiveEveryCheckAndAPasteThatCannotBeReadLosesNothing)
{
    Checked c;
    Form_Checks window(&c.sheet);
    for (const char *name : { "story_definitions.tsv", "modal.tsv", "story_drifts.tsv",
             "diaphragm_drifts.tsv", "base_reactions.tsv", "story_forces.tsv" }) {
        QGuiApplication::clipboard()->setText(Table(name));
        Click(&window, "PasteTables");
        ASSERT_NE(window.messageKind(), formkit::MessageKind::Error)
            << name << ": " << Status(&window).toStdString();
    }
    EXPECT_EQ(Rows(&window, "ChecksTables"), 6);
    EXPECT_GT(Rows(&window, "ChecksCases"), 5);
    for (const char *table :
        { "PeriodsTable", "DriftTable", "TorsionTable", "ScalingTable", "StabilityTable" })
        EXPECT_GT(Rows(&window, table), 0) << table;
    // The drift check takes Cd of the sheet's systems: Δm/h = 4 Δeu/h in a row of EX-drift.
    EXPECT_TRUE(
        Cells(&window, "DriftTable").join(QLatin1Char('\n')).contains(QStringLiteral("EX-drift")));
    EXPECT_TRUE(Text(&window, "DriftText").contains(U("3-5")));
    const QStringList before = Cells(&window, "DriftTable");

    // Text in a number cell: refused with its table, line and column; nothing held changes.
    QString bad = Table("story_drifts.tsv");
    bad.replace(QStringLiteral("0.00312"), QStringLiteral("0.0o312"));
    QGuiApplication::clipboard()->setText(bad);
    Click(&window, "PasteTables");
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Error);
    EXPECT_TRUE(Status(&window).contains(QStringLiteral("Story Drifts")))
        << Status(&window).toStdString();
    EXPECT_TRUE(Status(&window).contains(QStringLiteral("Drift")));
    EXPECT_EQ(Cells(&window, "DriftTable"), before);
    EXPECT_EQ(Rows(&window, "ChecksTables"), 6);

    // Garbage, and an empty clipboard: said, nothing lost.
    for (const char *text : { "garbage\x01\x02 not a table", "   " }) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        Click(&window, "PasteTables");
        EXPECT_EQ(window.messageKind(), formkit::MessageKind::Error) << text;
        EXPECT_EQ(Cells(&window, "DriftTable"), before);
    }
}

TEST(ChecksWindow, ARoleChangedIsFollowedAndATypedBoxRefusedLeavesNoResult)
{
    Checked c;
    Form_Checks window(&c.sheet);
    ASSERT_TRUE(window.AddText(Table("story_drifts.tsv").toStdString(), ""));
    ASSERT_TRUE(window.AddText(Table("diaphragm_drifts.tsv").toStdString(), ""));
    const int driftRows = Rows(&window, "DriftTable");
    ASSERT_GT(driftRows, 0);

    // EX-drift made "ignored" in the table of cases: its rows leave the drift check.
    auto *cases = Find<QTableWidget>(&window, "ChecksCases");
    const auto found = cases->findItems(QStringLiteral("EX-drift"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTableWidgetItem *role = cases->item(found.front()->row(), 3);
    cases->editItem(role);
    auto *editor = cases->findChild<QComboBox *>(QStringLiteral("RoleEditor"));
    ASSERT_NE(editor, nullptr);
    editor->setCurrentIndex(static_cast<int>(checks::CaseRole::Ignored));
    emit editor->activated(editor->currentIndex());
    QApplication::processEvents(); // the table of cases is rebuilt from the event loop
    EXPECT_LT(Rows(&window, "DriftTable"), driftRows);
    EXPECT_FALSE(Cells(&window, "DriftTable")
                     .join(QLatin1Char('\n'))
                     .contains(QStringLiteral("| EX-drift |")));
    EXPECT_EQ(c.part->state().roles.at("EX-drift"), checks::CaseRole::Ignored);
    EXPECT_TRUE(c.sheet.hasUnsavedChanges());

    // L typed as text: the box is named and marked, and no result of before stays on screen.
    Type(&window, "PlanDimensionX", "24 m");
    Find<QLineEdit>(&window, "PlanDimensionX")->editingFinished();
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Error);
    EXPECT_TRUE(Status(&window).contains(U("بعد پلان")));
    for (const char *table : { "PeriodsTable", "DriftTable", "TorsionTable" })
        EXPECT_EQ(Rows(&window, table), 0) << table;
    Type(&window, "PlanDimensionX", "24");
    Find<QLineEdit>(&window, "PlanDimensionX")->editingFinished();
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::None) << Status(&window).toStdString();
    EXPECT_GT(Rows(&window, "TorsionTable"), 0);

    // A story's own L: its boxes show with the tick; text is refused naming the box; a length is
    // used for that story alone; untick, and the stories' lengths are dropped.
    auto *perStory = Find<QCheckBox>(&window, "StoryPlanDimensions");
    ASSERT_NE(perStory, nullptr);
    perStory->setChecked(true);
    auto *own = Find<QLineEdit>(&window, "PlanDimension(Story6,X)");
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isVisibleTo(&window));
    Type(&window, "PlanDimension(Story6,X)", "abc");
    own->editingFinished();
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Error);
    EXPECT_EQ(Rows(&window, "TorsionTable"), 0);
    EXPECT_EQ(own->text(), QStringLiteral("abc")) << "what was typed stays";
    Type(&window, "PlanDimension(Story6,X)", "30");
    own->editingFinished();
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::None) << Status(&window).toStdString();
    const auto lengths = [&window](const char *story) {
        QStringList found;
        for (QString row : Cells(&window, "TorsionTable"))
            if (row.remove(QChar(0x2066)).remove(QChar(0x2069)).startsWith(QLatin1String(story))
                && row.contains(QLatin1String(" | X | ")))
                found << row.section(QStringLiteral(" | "), -2, -2);
        found.removeDuplicates();
        return found;
    };
    EXPECT_EQ(lengths("Story6"), QStringList { QStringLiteral("30") });
    EXPECT_EQ(lengths("Story5"), QStringList { QStringLiteral("24") });
    perStory->setChecked(false);
    EXPECT_TRUE(c.part->state().typed.storyPlanDimension.empty());
    EXPECT_EQ(lengths("Story6"), QStringList { QStringLiteral("24") });
}

TEST(ChecksWindow, APeriodsButtonFillsTheSheetAndAWorkbookOpensAsItsText)
{
    Checked c;
    Form_Checks window(&c.sheet);
    // The modal table as an exported workbook: one sheet of inline strings and numbers.
    QByteArray rows;
    int r = 0;
    for (const QString &line : Table("modal.tsv").split(QLatin1Char('\n'))) {
        ++r;
        if (line.isEmpty())
            continue;
        rows += "<row r=\"" + QByteArray::number(r) + "\">";
        for (const QString &cell : line.split(QLatin1Char('\t')))
            rows += "<c t=\"inlineStr\"><is><t>" + cell.toHtmlEscaped().toUtf8() + "</t></is></c>";
        rows += "</row>";
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Modal.xlsx"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QZipWriter zip(&file);
        zip.addFile(QStringLiteral("xl/workbook.xml"),
            "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Modal\" r:id=\"rId1\"/></sheets>"
            "</workbook>");
        zip.addFile(QStringLiteral("xl/_rels/workbook.xml.rels"),
            "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
            "</Relationships>");
        zip.addFile(QStringLiteral("xl/worksheets/sheet1.xml"),
            "<worksheet><sheetData>" + rows + "</sheetData></worksheet>");
        zip.close();
    }
    ASSERT_TRUE(window.AddFile(path)) << Status(&window).toStdString();
    EXPECT_TRUE(Cells(&window, "ChecksTables")
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Modal.xlsx")));
    ASSERT_EQ(Rows(&window, "PeriodsTable"), 2);

    Click(&window, "UsePeriods");
    EXPECT_EQ(Text(&c.sheet, "Text3"), QStringLiteral("1.1234"));
    EXPECT_EQ(Text(&c.sheet, "Text4"), QStringLiteral("1.0456"));
    EXPECT_EQ(Text(&c.sheet, "X(Tetabs)"), QStringLiteral("1.1234")); // the sheet calculated

    // A folder, and a file that is no workbook though named one, are refused at once.
    EXPECT_FALSE(window.AddFile(folder.path()));
    const QString fake = folder.filePath(QStringLiteral("fake.xlsx"));
    QFile written(fake);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("PK\x03\x04 not really a zip");
    written.close();
    EXPECT_FALSE(window.AddFile(fake));
    EXPECT_TRUE(Status(&window).contains(QStringLiteral("xlsx")));
    EXPECT_EQ(Rows(&window, "PeriodsTable"), 2);
}

TEST(ChecksWindow, TheChecksAreKeptInTheProjectAndADamagedPartRefusesTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("building.z2800"));
    QStringList shown;
    {
        Checked c;
        Form_Checks window(&c.sheet);
        ASSERT_TRUE(window.AddText(Table("story_drifts.tsv").toStdString(), ""));
        ASSERT_TRUE(window.AddText(Table("diaphragm_drifts.tsv").toStdString(), "D.csv"));
        Type(&window, "PlanDimensionY", "18");
        Find<QLineEdit>(&window, "PlanDimensionY")->editingFinished();
        shown = Cells(&window, "TorsionTable");
        ASSERT_FALSE(shown.isEmpty());
        ASSERT_TRUE(c.sheet.SaveProject(path));
    }
    {
        Checked c;
        ASSERT_TRUE(c.sheet.OpenProject(path)) << Status(&c.sheet).toStdString();
        EXPECT_FALSE(c.sheet.hasUnsavedChanges());
        Form_Checks window(&c.sheet);
        EXPECT_EQ(Text(&window, "PlanDimensionY"), QStringLiteral("18"));
        EXPECT_EQ(Cells(&window, "TorsionTable"), shown);
        // The report carries the checks' chapters after the sheet's.
        const auto report = c.sheet.Report();
        ASSERT_TRUE(report);
        EXPECT_NE(reports::DocumentText(*report).find("Diaphragm Max Over Avg Drifts"),
            std::string::npos);
    }
    // A checks part whose kept table no longer reads: the whole file is refused, nothing changes.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject part = root.value(QStringLiteral("checks")).toObject();
    part.insert(QStringLiteral("storyCount"), 6);
    root.insert(QStringLiteral("checks"), part);
    const QString damaged = folder.filePath(QStringLiteral("damaged.z2800"));
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(root).toJson());
    out.close();
    Checked c;
    EXPECT_FALSE(c.sheet.OpenProject(damaged));
    EXPECT_EQ(Text(&c.sheet, "Text2"), QStringLiteral("1000"));
    EXPECT_TRUE(Status(&c.sheet).contains(U("آسیب")));
    EXPECT_TRUE(c.part->state().empty());
}

} // namespace
