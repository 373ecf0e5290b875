// Renders windows offscreen into PNG files: screens OUTDIR [NAME...]
// Each scene builds a window, fills it as a user would and grabs it.
#include <functional>
#include <map>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "app/Form_MAINS.h"
#include "app/Form_PAHNEBANDI.h"
#include "app/Form_Z.h"
#include "app/printing.h"
#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvantahlili.h"
#include "calculators/Form_Tarvanzb.h"
#include "checks/Form_Checks.h"
#include "checks/checks_part.h"
#include "formkit/files.h"
#include "formkit/fonts.h"
#include "formkit/formkit.h"
#include "reports/report_print.h"
#include "sheet/Form_Sheet.h"
#include "stories/Form_EQ.h"
#include "tools/worked_example.h"
#include "towns/town_lookup.h"

namespace {

// Chooses a row by the list's object name, using the window's first child of that name and type.
void Select(QWidget *w, const char *list, int row)
{
    w->findChild<QListWidget *>(QString::fromLatin1(list))->setCurrentRow(row);
}

// setText does not emit editingFinished. Scenes that need the window to take up a typed value emit
// that signal themselves afterwards.
void Type(QWidget *w, const char *box, const char *text)
{
    w->findChild<QLineEdit *>(QString::fromLatin1(box))->setText(QString::fromUtf8(text));
}

// click() emits the button's clicked signal as a mouse click would, so the window's handler runs
// before this returns.
void Press(QWidget *w, const char *button)
{
    w->findChild<QPushButton *>(QString::fromLatin1(button))->click();
}

// Showing the window and processing events first lets layout and painting settle. grab then
// renders the widget, and save picks PNG from the path's extension.
void Save(QWidget *w, const QString &path)
{
    w->show();
    QApplication::processEvents();
    w->grab().save(path);
}

// The analytical calculator's worked example: T = 1 s, W = 1000 t, zone 0, soil II, group 3,
// lateral system row 0, high hazard.
void CalculateAnalyticalExample(QWidget *w)
{
    Type(w, "Text1", "1");
    Type(w, "Text2", "1000");
    for (auto [list, row] : { std::pair { "List2", 0 }, { "List3", 1 }, { "List4", 2 },
             { "List7", 0 }, { "List8", 0 } })
        Select(w, list, row);
    // Pressed last, once every list row is chosen.
    Press(w, "Command1");
}

// The analysis program's tables of the tests' example building, read into the checks window.
void AddExampleTables(checks::Form_Checks *w)
{
    // The source directory macro is joined to the literal at compile time, so the tables are read
    // from the source tree wherever the tool runs.
    const QDir tables(QStringLiteral(ZARIB_SOURCE_DIR "/tests/checks/tables"));
    for (const char *name : { "story_definitions.tsv", "modal.tsv", "story_drifts.tsv",
             "diaphragm_drifts.tsv", "base_reactions.tsv", "story_forces.tsv" })
        w->AddFile(tables.filePath(QString::fromLatin1(name)));
}

// The page as a PDF beside the pictures, NAME.pdf.
void SavePdf(const reports::Page &page, QString path)
{
    // For example, out/report.png becomes out/report.pdf.
    path.replace(QStringLiteral(".png"), QStringLiteral(".pdf"));
    formkit::WriteWholeFile(path, reports::PdfDocument(page));
}

// A report of more than one page as a PDF beside the pictures, NAME.pdf.
void SaveDocumentPdf(const reports::Document &document, QString path)
{
    path.replace(QStringLiteral(".png"), QStringLiteral(".pdf"));
    formkit::WriteWholeFile(path, reports::DocumentPdf(document, QStringLiteral("sheet")));
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen unless told otherwise ("offscreen:configfile=screen.json" sets the screen's size).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QT_QPA_PLATFORM is settled above because Qt reads it here to pick its platform. A value
    // already set, such as one with a configfile for the screen's size, is kept.
    QApplication app(argc, argv);
    formkit::SetUpApplication(app);
    // The first argument is the output folder, "." when none is given. mkpath also creates any
    // missing parent folders.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    // Keyed by the names given on the command line. A std::map keeps the names sorted, so with no
    // names the scenes run in alphabetical order. Each lambda builds its windows on its own stack
    // frame, so they are destroyed before the next scene starts.
    const std::map<QString, std::function<void(const QString &)>> scenes = {
        { "menu",
            [](const QString &path) {
                app::Form_MAINS w;
                Save(&w, path);
            } },
        { "tarvan",
            [](const QString &path) {
                calculators::Form_Tarvan w;
                EnterWorkedExample(&w);
                Save(&w, path);
            } },
        { "tahlili",
            [](const QString &path) {
                calculators::Form_Tarvantahlili w;
                CalculateAnalyticalExample(&w);
                Save(&w, path);
            } },
        { "report",
            [](const QString &path) {
                calculators::Form_Tarvan w;
                EnterWorkedExample(&w);
                // Nothing is shown here. The report is built from the calculator's control texts
                // once the worked example is entered, and only the PDF is written.
                SavePdf(reports::EmpiricalReport(app::ReadControlTexts(&w)), path);
            } },
        { "tahlili-report",
            [](const QString &path) {
                calculators::Form_Tarvantahlili w;
                Select(&w, "List1", 0); // the report prints the infill answer
                Select(&w, "List6", 0); // and the period's system
                CalculateAnalyticalExample(&w);
                SavePdf(reports::AnalyticalReport(app::ReadControlTexts(&w)), path);
            } },
        { "sheet",
            [](const QString &path) {
                sheet::Form_Sheet w;
                CalculateSheetExample(&w);
                // Placed before it is shown, so the picture has the size the program gives the
                // window on a screen.
                formkit::PlaceOnScreen(&w, nullptr); // as the program sizes it on its screen
                w.show();
                QApplication::processEvents();
                // Scrolled to the table of results, as after a calculation.
                auto *body = w.findChild<QScrollArea *>(QStringLiteral("Body"));
                const auto *results = w.findChild<QWidget *>(QStringLiteral("ResultsHeading"));
                // Scrolls until the heading's top sits 8 pixels below the top of the view.
                body->verticalScrollBar()->setValue(results->y() - 8);
                Save(&w, path);
            } },
        { "sheet-whole",
            [](const QString &path) {
                sheet::Form_Sheet w;
                CalculateSheetExample(&w);
                w.show();
                QApplication::processEvents();
                auto *contents = w.findChild<QWidget *>(QStringLiteral("BodyContents"));
                // Resized to its own size hint, the body's contents are grabbed whole instead of
                // only the part the scroll area shows.
                contents->resize(contents->sizeHint());
                contents->grab().save(path);
            } },
        { "sheet-report",
            [](const QString &path) {
                sheet::Form_Sheet w;
                CalculateSheetExample(&w);
                SaveDocumentPdf(*w.Report(), path);
            } },
        { "checks-report",
            [](const QString &path) {
                sheet::Form_Sheet sheet;
                checks::AttachChecks(&sheet);
                CalculateSheetExample(&sheet);
                {
                    // This checks window lives only inside the braces, so it has been destroyed by
                    // the time the sheet's report is read below.
                    checks::Form_Checks w(&sheet);
                    AddExampleTables(&w);
                    Type(&w, "PlanDimensionX", "24");
                    // Commits the X dimension through editingFinished, which the typing above did
                    // not emit.
                    w.findChild<QLineEdit *>(QStringLiteral("PlanDimensionX"))->editingFinished();
                }
                SaveDocumentPdf(*sheet.Report(), path);
            } },
        { "checks",
            [](const QString &path) {
                sheet::Form_Sheet sheet;
                checks::AttachChecks(&sheet);
                CalculateSheetExample(&sheet);
                checks::Form_Checks w(&sheet);
                AddExampleTables(&w);
                Type(&w, "PlanDimensionX", "24");
                Type(&w, "PlanDimensionY", "18");
                // Both boxes are filled, but only PlanDimensionY's editingFinished is emitted.
                w.findChild<QLineEdit *>(QStringLiteral("PlanDimensionY"))->editingFinished();
                formkit::PlaceOnScreen(&w, nullptr);
                w.show();
                QApplication::processEvents();
                auto *body = w.findChild<QScrollArea *>(QStringLiteral("Body"));
                auto *results = w.findChild<QTabWidget *>(QStringLiteral("ChecksResults"));
                results->setCurrentIndex(1); // the drift, story by story
                // Lets the newly chosen tab lay out before its position is read.
                QApplication::processEvents();
                // mapTo gives the tab widget's top in the scroll area's content coordinates, the
                // same ones the vertical scroll bar's value uses. An 8-pixel margin is left above
                // it.
                body->verticalScrollBar()->setValue(
                    results->mapTo(body->widget(), QPoint(0, 0)).y() - 8);
                Save(&w, path);
            } },
        { "checks-stories",
            [](const QString &path) {
                sheet::Form_Sheet sheet;
                checks::AttachChecks(&sheet);
                CalculateSheetExample(&sheet);
                checks::Form_Checks w(&sheet);
                AddExampleTables(&w);
                Type(&w, "PlanDimensionX", "24");
                w.findChild<QLineEdit *>(QStringLiteral("PlanDimensionX"))->editingFinished();
                // StoryPlanDimensions is checked before the window is shown. The view is then
                // scrolled to 120 pixels above StoryPlanDimensionBoxes.
                w.findChild<QCheckBox *>(QStringLiteral("StoryPlanDimensions"))->setChecked(true);
                formkit::PlaceOnScreen(&w, nullptr);
                w.show();
                QApplication::processEvents();
                auto *body = w.findChild<QScrollArea *>(QStringLiteral("Body"));
                auto *boxes = w.findChild<QWidget *>(QStringLiteral("StoryPlanDimensionBoxes"));
                body->verticalScrollBar()->setValue(
                    boxes->mapTo(body->widget(), QPoint(0, 0)).y() - 120);
                Save(&w, path);
            } },
        { "checks-whole",
            [](const QString &path) {
                sheet::Form_Sheet sheet;
                checks::AttachChecks(&sheet);
                CalculateSheetExample(&sheet);
                checks::Form_Checks w(&sheet);
                AddExampleTables(&w);
                w.show();
                QApplication::processEvents();
                auto *contents = w.findChild<QWidget *>(QStringLiteral("BodyContents"));
                contents->resize(contents->sizeHint());
                contents->grab().save(path);
            } },
        { "eq",
            [](const QString &path) {
                stories::Form_EQ w;
                // Pressed with the window's starting values.
                Press(&w, "Command1");
                Save(&w, path);
            } },
        { "chart",
            [](const QString &path) {
                app::form_Z1 w;
                Save(&w, path);
            } },
        { "zoning",
            [](const QString &path) {
                app::Form_PAHNEBANDI w;
                Type(&w, "TownSearch", "تبريز");
                // Selects the first match for the typed town, so the search must return at least
                // one match for front() to be valid.
                w.lookup()->selectTown(w.lookup()->matches().front());
                Save(&w, path);
            } },
        { "towns",
            [](const QString &path) {
                towns::TownLookupDialog w;
                Type(&w, "TownSearch", "محمد آباد");
                // Selects the third match, so the search must return at least three.
                w.lookup()->selectTown(w.lookup()->matches()[2]);
                Save(&w, path);
            } },
        { "zb",
            [](const QString &path) {
                calculators::Form_Tarvanzb w;
                Type(&w, "Text1", "1");
                Select(&w, "List3", 1);
                Press(&w, "Command1");
                w.resize(w.sizeHint()); // the size a 1366 x 768 screen gives it
                Save(&w, path);
            } },
    };
    QStringList names;
    // Names after the output folder choose the scenes; when there are none, every scene runs.
    for (int i = 2; i < argc; ++i)
        names << QString::fromLocal8Bit(argv[i]);
    if (names.isEmpty())
        for (const auto &scene : scenes)
            names << scene.first;
    for (const QString &name : names) {
        const auto scene = scenes.find(name);
        // An unknown name stops the run with status 1. Scenes named before it have already been
        // written.
        if (scene == scenes.end()) {
            qWarning("no scene %s", qPrintable(name));
            return 1;
        }
        // Each scene is given OUTDIR/NAME.png; the PDF scenes turn that into NAME.pdf.
        scene->second(out + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    return 0;
}
