// The building sheet's window as a user drives it: filled alike, it shows the numbers of the
// calculator windows; a refused box is named, marked and focused and nothing else changes; the
// copy button puts the exact lines on the clipboard; a project saved reopens to the same sheet
// and a foreign, damaged or newer file changes nothing; closing with unsaved changes asks; the
// printed report holds every formula and number of the screen in reading order, inside the page.
#include "tests/fixture.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/navigation.h"
#include "app/printing.h"
#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvantahlili.h"
#include "formkit/print_flow.h"
#include "reports/report_print.h"
#include "sheet/Form_Sheet.h"
#include "sheet/sheet_report.h"
#include "tests/pdf_words.h"
#include "towns/town_lookup.h"

using sheet::DesignPeriodCase;
using sheet::Form_Sheet;

namespace {

// One building as the user enters it, in each window's own boxes and lists.
struct Building
{
    const char *height;
    const char *weight;
    int infill;
    int zone;
    int soil;
    int importance;
    int increase;
    int hazardClass;
    int periodSystem;
    int lateralSystem;
    const char *analyticalX; // "" for none
};

void Enter(Form_Sheet &sheet, const Building &b)
{
    Type(&sheet, "Text1", b.height);
    Type(&sheet, "Text2", b.weight);
    Type(&sheet, "Text3", b.analyticalX);
    Type(&sheet, "Text4", "");
    for (const auto &[list, row] : { std::pair { "List1", b.infill }, { "List2", b.zone },
             { "List3", b.soil }, { "List4", b.importance }, { "List7", b.increase },
             { "List8", b.hazardClass }, { "List5X", b.periodSystem }, { "List5Y", b.periodSystem },
             { "List6X", b.lateralSystem }, { "List6Y", b.lateralSystem } })
        Select(&sheet, list, row);
}

void Enter(calculators::Form_Tarvan &empirical, const Building &b, int increase)
{
    Type(&empirical, "Text1", b.height);
    Type(&empirical, "Text2", b.weight);
    for (const auto &[list, row] : { std::pair { "List1", b.infill }, { "List2", b.zone },
             { "List3", b.soil }, { "List4", b.importance }, { "List5", b.periodSystem },
             { "List6", b.lateralSystem }, { "List7", increase }, { "List8", b.hazardClass } })
        Select(&empirical, list, row);
}

void Enter(calculators::Form_Tarvantahlili &analytical, const Building &b)
{
    Type(&analytical, "Text1", b.analyticalX);
    Type(&analytical, "Text2", b.weight);
    for (const auto &[list, row] : { std::pair { "List1", b.infill }, { "List2", b.zone },
             { "List3", b.soil }, { "List4", b.importance }, { "List6", b.periodSystem },
             { "List7", b.lateralSystem }, { "List8", b.hazardClass } })
        Select(&analytical, list, row);
}

// The number in a calculator window's box: the word after its last "=", or the whole label.
QString NumberIn(const QString &text)
{
    const qsizetype equals = text.lastIndexOf(QLatin1Char('='));
    return equals < 0 ? text : text.mid(equals + 1).trimmed().section(QLatin1Char(' '), 0, 0);
}

QString Shown(const QWidget *window, const char *direction, const char *key)
{
    return Text(window, (std::string(direction) + "(" + key + ")").c_str());
}

// Everything the sheet shows or holds: texts, the rows chosen in every list, the title.
QStringList State(const Form_Sheet &sheet)
{
    QStringList state = AllTexts(&sheet);
    for (const QListWidget *list : sheet.findChildren<QListWidget *>()) {
        const auto row = formkit::SelectedIndex(list);
        state << list->objectName() + QLatin1Char('=') + (row ? QString::number(*row) : "-");
    }
    state << sheet.windowTitle() << sheet.projectPath();
    return state;
}

// What the user entered: the typed boxes and the row chosen in every list.
using SheetInputsShown = QStringList;
SheetInputsShown InputsShown(const Form_Sheet &sheet)
{
    QStringList shown;
    for (const QLineEdit *box : sheet.findChildren<QLineEdit *>())
        shown << box->objectName() + QLatin1Char('=') + box->text();
    for (const QListWidget *list : sheet.findChildren<QListWidget *>()) {
        const auto row = formkit::SelectedIndex(list);
        shown << list->objectName() + QLatin1Char('=') + (row ? QString::number(*row) : "-");
    }
    return shown;
}

// Presses the town button and, in the lookup, types `typed` and presses Enter.
void ChooseTown(Form_Sheet &sheet, const char *typed)
{
    QTimer::singleShot(0, [typed] {
        auto *dialog = qobject_cast<towns::TownLookupDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->lookup()->searchBox()->setText(QString::fromUtf8(typed));
        QTest::keyClick(dialog->lookup()->searchBox(), Qt::Key_Return);
    });
    Click(&sheet, "FindTown");
}

const Building kWorkedExample { "20", "1000", 1, 1, 1, 2, 0, 0, 0, 19, "" };

} // namespace

TEST(SheetWindow, ShowsTheNumbersOfTheCalculatorWindows)
{
    struct Case
    {
        const char *name;
        Building building;
        DesignPeriodCase designX;
    };
    const Case cases[] = {
        { "worked example, no T(Etabs), the increase chosen",
            { "20", "1000", 1, 1, 1, 2, 1, 0, 0, 19, "" }, DesignPeriodCase::AsChosen },
        { "T(Etabs) between T and 1.25T, soil III, moderate hazard",
            { "20", "800", 1, 2, 2, 3, 0, 1, 0, 16, "0.85" }, DesignPeriodCase::Analytical },
        { "T(Etabs) above 1.25T, dual system, Persian digits",
            { "۳۰", "2500", 0, 0, 4, 0, 0, 0, 4, 22, "۱٫۵" }, DesignPeriodCase::Increased },
        { "T(Etabs) below T, soil I", { "40", "3000", 1, 3, 0, 1, 1, 1, 1, 15, "0.5" },
            DesignPeriodCase::Empirical },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Building &b = c.building;
        Form_Sheet sheet;
        Enter(sheet, b);
        Click(&sheet, "Command1");
        ASSERT_EQ(sheet.messageKind(), formkit::MessageKind::Notice)
            << Status(&sheet).toStdString();
        ASSERT_TRUE(Status(&sheet).startsWith(U("برگه حساب شد"))) << Status(&sheet).toStdString();
        calculators::Form_Tarvan plain;
        calculators::Form_Tarvan increased;
        calculators::Form_Tarvantahlili analytical;
        Enter(plain, b, 0);
        Enter(increased, b, 1);
        Enter(analytical, b);
        for (QWidget *window : std::initializer_list<QWidget *> { &plain, &increased, &analytical })
            Click(window, "Command1");

        for (const char *direction : { "X", "Y" }) {
            SCOPED_TRACE(direction);
            const bool given = direction == std::string("X") && *b.analyticalX;
            EXPECT_EQ(Shown(&sheet, direction, "T"), NumberIn(Text(&plain, "Text3")));
            EXPECT_EQ(Shown(&sheet, direction, "T125"), NumberIn(Text(&increased, "Text3")));
            for (const auto &[key, label] : { std::pair { "Ru", "Label1(19)" },
                     { "Omega0", "Label1(22)" }, { "Cd", "Label1(21)" }, { "Hmax", "Label1(20)" } })
                EXPECT_EQ(Shown(&sheet, direction, key), Text(&plain, label)) << key;

            const DesignPeriodCase designCase = given ? c.designX : DesignPeriodCase::AsChosen;
            const QWidget *design = designCase == DesignPeriodCase::Analytical ? &analytical
                : designCase == DesignPeriodCase::Increased
                    || (designCase == DesignPeriodCase::AsChosen && b.increase == 1)
                ? static_cast<QWidget *>(&increased)
                : &plain;
            const bool fromAnalytical = design == &analytical;
            for (const auto &[key, empiricalBox, analyticalBox] :
                { std::tuple { "Tdesign", "Text3", "Text3" }, { "B", "Text6", "Text6" },
                    { "C", "Text8", "Text8" }, { "Cmin", "Text7", "Text10" },
                    { "V", "Text4", "Text4" }, { "K", "Text5", "Text5" } })
                EXPECT_EQ(Shown(&sheet, direction, key),
                    NumberIn(Text(design, fromAnalytical ? analyticalBox : empiricalBox)))
                    << key;
            for (const auto &[key, box] :
                { std::pair { "Tetabs", "Text3" }, { "driftB", "Text6" }, { "driftC", "Text8" },
                    { "driftCmin", "Text10" }, { "driftV", "Text4" }, { "driftK", "Text5" } })
                EXPECT_EQ(Shown(&sheet, direction, key),
                    given ? NumberIn(Text(&analytical, box)) : U("—"))
                    << key;
        }
    }
}

// A refused box is named, marked and focused, the inputs stay as typed, and the table keeps no
// number of the earlier calculation beside the message: it is emptied, to be calculated again
// once the box is mended.
TEST(SheetWindow, ARefusedBoxIsNamedMarkedAndFocusedAndTheTableEmptied)
{
    struct Bad
    {
        const char *name;
        const char *box;
        const char *typed;
        std::string_view caption;
        const char *said; // besides the caption
    };
    const Bad cases[] = {
        { "height left empty", "Text1", "  ", sheet::kSheetHeightCaption, "خالي" },
        { "weight with a decimal comma", "Text2", "1,5", sheet::kSheetWeightCaption, "نقطه اعشار" },
        { "weight with a thousands separator", "Text2", "1,250", sheet::kSheetWeightCaption,
            "بدون جداکننده هزارگان بنويسيد (مانند 1250)" },
        { "weight negative", "Text2", "-1250", sheet::kSheetWeightCaption, "بیشتر از صفر" },
        { "weight zero", "Text2", "0", sheet::kSheetWeightCaption, "بیشتر از صفر" },
        { "height zero", "Text1", "۰", sheet::kSheetHeightCaption, "بیشتر از صفر" },
        { "X period with its unit", "Text3", "0.9s", sheet::kSheetPeriodCaptions[0], "عدد نيست" },
        { "Y period negative", "Text4", "-۰٫۵", sheet::kSheetPeriodCaptions[1], "بیشتر از صفر" },
    };
    for (const Bad &bad : cases) {
        SCOPED_TRACE(bad.name);
        Form_Sheet sheet;
        sheet.show();
        Enter(sheet, kWorkedExample);
        Type(&sheet, "Text4", "1");
        Click(&sheet, "Command1");
        ASSERT_TRUE(Find<QPushButton>(&sheet, "CopyLoadPatterns")->isEnabled());
        Type(&sheet, bad.box, bad.typed);
        const SheetInputsShown typed = InputsShown(sheet);
        Click(&sheet, "Command1");
        EXPECT_EQ(InputsShown(sheet), typed);
        for (const sheet::QuantityInfo &info : sheet::kQuantities)
            for (const char *direction : { "X", "Y" })
                EXPECT_EQ(Shown(&sheet, direction, info.key), U("—")) << direction << info.key;
        for (const char *note : { "X(Case)", "X(Checks)", "Y(Case)", "Y(Checks)" })
            EXPECT_TRUE(Text(&sheet, note).trimmed().isEmpty()) << note;
        EXPECT_EQ(sheet.messageKind(), formkit::MessageKind::Error);
        EXPECT_TRUE(Status(&sheet).contains(formkit::Qs(bad.caption)))
            << Status(&sheet).toStdString();
        EXPECT_TRUE(Status(&sheet).contains(U(bad.said))) << Status(&sheet).toStdString();
        auto *box = Find<QLineEdit>(&sheet, bad.box);
        EXPECT_TRUE(box->property("refused").toBool());
        EXPECT_EQ(sheet.focusWidget(), box);
        EXPECT_FALSE(Find<QPushButton>(&sheet, "CopyLoadPatterns")->isEnabled());
        EXPECT_FALSE(sheet.Report()) << "nothing to print";
    }
}

TEST(SheetWindow, CopiesTheLoadPatternsAsShown)
{
    Form_Sheet sheet;
    Enter(sheet, kWorkedExample);
    Type(&sheet, "Text4", "1");
    Click(&sheet, "Command1");
    // The report's cover prints the fields as typed, and an edit of them needs no new calculation.
    Type(&sheet, "CoverProject", "برج سهند");
    const auto report = sheet.Report();
    ASSERT_TRUE(report && report->cover);
    EXPECT_EQ(report->cover->project, "برج سهند");
    QGuiApplication::clipboard()->clear();
    Click(&sheet, "CopyLoadPatterns");
    const QString expected = QStringLiteral("EX\t%1\t%2\nEY\t%3\t%4\nEY-drift\t%5\t%6")
                                 .arg(Shown(&sheet, "X", "C"), Shown(&sheet, "X", "K"),
                                     Shown(&sheet, "Y", "C"), Shown(&sheet, "Y", "K"),
                                     Shown(&sheet, "Y", "driftC"), Shown(&sheet, "Y", "driftK"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_TRUE(expected.startsWith(QStringLiteral("EX\t0.1042\t1.128\n")));
    EXPECT_EQ(sheet.messageKind(), formkit::MessageKind::Notice);
}

// Once an input changes, the table answers the old inputs: nothing is copied or printed from it
// until the sheet is calculated again; an edit undone makes it answer again.
TEST(SheetWindow, AnEditAfterCalculatingHoldsBackCopyAndPrint)
{
    std::vector<reports::Document> printed;
    formkit::SetDocumentSinkForTesting(
        [&printed](const reports::Document &report) { printed.push_back(report); });
    Form_Sheet sheet;
    app::WireNavigation(&sheet);
    Enter(sheet, kWorkedExample);
    Type(&sheet, "Text3", "0.85");
    Click(&sheet, "Command1");
    const auto copy = Find<QPushButton>(&sheet, "CopyLoadPatterns");
    ASSERT_TRUE(copy->isEnabled());

    for (const auto &edit : std::vector<std::function<void()>> {
             [&sheet] { Type(&sheet, "Text1", "45"); },
             [&sheet] { Type(&sheet, "Text3", ""); },
             [&sheet] { Select(&sheet, "List6Y", 3); },
         }) {
        edit();
        EXPECT_FALSE(copy->isEnabled());
        EXPECT_EQ(sheet.messageKind(), formkit::MessageKind::Notice);
        Click(&sheet, "Command3");
        EXPECT_TRUE(printed.empty());
        EXPECT_EQ(sheet.messageKind(), formkit::MessageKind::Error);
        Enter(sheet, kWorkedExample); // back to the inputs of the table
        Type(&sheet, "Text3", "0.85");
        EXPECT_TRUE(copy->isEnabled());
        EXPECT_TRUE(Status(&sheet).startsWith(U("برگه حساب شد"))) << Status(&sheet).toStdString();
    }
    Type(&sheet, "Text1", "45");
    Click(&sheet, "Command1");
    EXPECT_TRUE(copy->isEnabled());
    Click(&sheet, "Command3");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(reports::DocumentText(printed.front()).find("H = 45 m"), std::string::npos);
    formkit::SetDocumentSinkForTesting({});
}

TEST(SheetWindow, ASavedProjectReopensToTheSameSheet)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tower.z2800"));
    Form_Sheet sheet;
    Enter(sheet, { "۲۴٫۵", " 1250 ", 0, 0, 4, 1, 1, 0, 0, 18, "1.0312" });
    Select(&sheet, "List5Y", 3);
    Select(&sheet, "List6Y", 29);
    Find<QListWidget>(&sheet, "List1")->clearSelection();
    ChooseTown(sheet, "تبریز");
    ASSERT_TRUE(sheet.town().has_value());
    Click(&sheet, "Command1");
    // The cover's fields are the project's too.
    Type(&sheet, "CoverProject", "برج سهند");
    Type(&sheet, "CoverLicence", "1-23-456");
    EXPECT_EQ(sheet.Project().cover.licence, "1-23-456");
    EXPECT_TRUE(sheet.hasUnsavedChanges());
    ASSERT_TRUE(sheet.SaveProject(path));
    EXPECT_FALSE(sheet.hasUnsavedChanges());
    EXPECT_TRUE(sheet.windowTitle().contains(QStringLiteral("tower.z2800")));

    Form_Sheet reopened;
    ASSERT_TRUE(reopened.OpenProject(path)) << Status(&reopened).toStdString();
    EXPECT_TRUE(reopened.Project() == sheet.Project());
    EXPECT_EQ(State(reopened), State(sheet));
    EXPECT_EQ(Text(&reopened, "CoverProject"), U("برج سهند"));
    EXPECT_FALSE(reopened.hasUnsavedChanges());
    EXPECT_EQ(Text(&reopened, "SheetTown"), Text(&sheet, "SheetTown"));
    EXPECT_NE(Shown(&reopened, "X", "driftC"), U("—")) << "calculated on opening";
}

// What a box holds is what the file holds, and what the box holds again when it is opened: an
// invisible U+FEFF at the start of a text as well, which UTF-8 decoding would take for a byte
// order mark and drop.
TEST(SheetWindow, AwkwardTextsReopenExactlyAsTyped)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("awkward.z2800"));
    Form_Sheet sheet;
    Enter(sheet, kWorkedExample);
    Find<QLineEdit>(&sheet, "Text1")->setText(QChar(0xFEFF) + QStringLiteral("20"));
    Find<QLineEdit>(&sheet, "Text4")->setText(QChar(0) + QStringLiteral("\t") + U("🙂"));
    ASSERT_TRUE(sheet.SaveProject(path));
    Form_Sheet reopened;
    ASSERT_TRUE(reopened.OpenProject(path)) << Status(&reopened).toStdString();
    for (const char *box : { "Text1", "Text2", "Text3", "Text4" })
        EXPECT_EQ(Text(&reopened, box), Text(&sheet, box)) << box;
    EXPECT_TRUE(reopened.Project() == sheet.Project());
}

TEST(SheetWindow, ForeignDamagedAndNewerFilesChangeNothing)
{
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("good.z2800"));
    Form_Sheet saved;
    Enter(saved, kWorkedExample);
    ASSERT_TRUE(saved.SaveProject(good));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray document = file.readAll();
    QJsonObject newer = QJsonDocument::fromJson(document).object();
    newer.insert(QStringLiteral("version"), sheet::kSheetProjectVersion + 1);
    QJsonObject outOfRange = QJsonDocument::fromJson(document).object();
    outOfRange.insert(QStringLiteral("soil"), 9);

    const std::pair<const char *, QByteArray> files[] = {
        { "a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) },
        { "cut off", document.left(document.size() / 2) },
        { "a soil that is not in the list", QJsonDocument(outOfRange).toJson() },
        { "from a later version", QJsonDocument(newer).toJson() },
        { "half of a UTF-16 pair",
            QByteArray(document).replace("\"height\": \"", "\"height\": \"\\ud800") },
    };
    Form_Sheet sheet;
    Enter(sheet, { "33", "4200", 0, 2, 3, 1, 1, 1, 1, 16, "0.9" });
    Click(&sheet, "Command1");
    const QStringList before = State(sheet);
    for (const auto &[name, bytes] : files) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".z2800"));
        QFile bad(path);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(bytes);
        bad.close();
        EXPECT_FALSE(sheet.OpenProject(path));
        EXPECT_EQ(State(sheet), before);
        EXPECT_EQ(sheet.messageKind(), formkit::MessageKind::Error);
        EXPECT_TRUE(Status(&sheet).contains(QString::fromLatin1(name)));
    }
    EXPECT_FALSE(sheet.OpenProject(folder.filePath(QStringLiteral("missing.z2800"))));
    EXPECT_EQ(State(sheet), before);
    EXPECT_TRUE(sheet.hasUnsavedChanges());
}

TEST(SheetWindow, ClosingWithUnsavedChangesAsks)
{
    struct Answer
    {
        const char *name;
        const char *button; // nullptr: no question is expected
        bool change;
        bool closes;
    };
    const Answer answers[] = {
        { "nothing changed: no question", nullptr, false, true },
        { "cancel keeps the sheet open", "CancelClosing", true, false },
        { "discard closes without writing", "DiscardChanges", true, true },
        { "save writes the file and closes", "SaveChanges", true, true },
    };
    QTemporaryDir folder;
    for (const Answer &answer : answers) {
        SCOPED_TRACE(answer.name);
        const QString path = folder.filePath(QStringLiteral("sheet.z2800"));
        Form_Sheet sheet;
        Enter(sheet, kWorkedExample);
        ASSERT_TRUE(sheet.SaveProject(path));
        sheet.show();
        if (answer.change)
            Type(&sheet, "Text1", "33");
        QString asked;
        QTimer::singleShot(0, [&asked, &answer] {
            auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!question)
                return;
            asked = question->objectName();
            if (auto *button = question->findChild<QPushButton *>(QLatin1String(answer.button)))
                button->click();
        });
        sheet.close();
        QApplication::processEvents();
        EXPECT_EQ(asked, answer.button ? QStringLiteral("UnsavedChanges") : QString());
        EXPECT_EQ(sheet.isVisible(), !answer.closes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString height = QJsonDocument::fromJson(file.readAll())
                                   .object()
                                   .value(QStringLiteral("height"))
                                   .toString();
        EXPECT_EQ(height,
            answer.button && std::string_view(answer.button) == "SaveChanges" ? "33" : "20");
    }
}

// The print button, wired by the navigation table, hands over the report of the sheet as last
// calculated, and nothing before a calculation.
TEST(SheetWindow, PrintsTheSheetAsCalculated)
{
    std::vector<reports::Document> printed;
    formkit::SetDocumentSinkForTesting(
        [&printed](const reports::Document &report) { printed.push_back(report); });
    Form_Sheet sheet;
    app::WireNavigation(&sheet);
    Click(&sheet, "Command3");
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(sheet.messageKind(), formkit::MessageKind::Error);
    Enter(sheet, kWorkedExample);
    Click(&sheet, "Command1");
    const QStringList shown = AllTexts(&sheet);
    Click(&sheet, "Command3");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed.front() == *sheet.Report());
    EXPECT_EQ(AllTexts(&sheet), shown);
    formkit::SetDocumentSinkForTesting({});
}

// Without a printer the window offers to save a PDF file instead and says what it would save:
// the calculators' report of one page is "this page", the sheet's of several "this report".
TEST(SheetWindow, WithoutAPrinterOffersToSaveTheReportAsAPdf)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer: the report would be printed, not offered";
    const auto asked = [](const std::function<void()> &print) {
        QString text;
        QTimer::singleShot(0, [&text] {
            if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                text = question->text();
                question->reject();
            }
        });
        print();
        return text;
    };
    calculators::Form_Tarvan empirical;
    Enter(empirical, kWorkedExample, 0);
    Click(&empirical, "Command1");
    const QString page = asked([&empirical] { app::PrintEmpiricalReport(&empirical); });
    EXPECT_TRUE(page.contains(U("همين صفحه را در يک فايل PDF"))) << page.toStdString();

    Form_Sheet sheet;
    Enter(sheet, kWorkedExample);
    Click(&sheet, "Command1");
    const QString report = asked([&sheet] { sheet.Command3_Click(); });
    EXPECT_TRUE(report.contains(U("همين گزارش را در يک فايل PDF"))) << report.toStdString();
    EXPECT_FALSE(report.contains(U("صفحه"))) << report.toStdString();
    EXPECT_EQ(sheet.messageKind(), formkit::MessageKind::Error) << "not printed, and said so";
}

// With only H and W the sheet shows nothing the user did not choose: every quantity that needs
// an unanswered list is "—" (no period of 0.7 s, no first zone, no Omega0, Cd or Hmax of 0), the
// status line names each list, and nothing is copied or printed until every list is answered.
TEST(SheetWindow, UnansweredListsAreNamedAndHoldBackCopyAndPrint)
{
    std::vector<reports::Document> printed;
    formkit::SetDocumentSinkForTesting(
        [&printed](const reports::Document &document) { printed.push_back(document); });
    Form_Sheet sheet;
    app::WireNavigation(&sheet);
    Type(&sheet, "Text1", "20");
    Type(&sheet, "Text2", "1000");
    Click(&sheet, "Command1");
    for (const sheet::QuantityInfo &info : sheet::kQuantities)
        for (const char *direction : { "X", "Y" })
            EXPECT_EQ(Shown(&sheet, direction, info.key), U("—")) << direction << info.key;
    for (const char *list : { "میانقاب", "پهنه", "تیپ زمین", "ضریب اهمیت", "نوع پهنه",
             "افزایش 25 درصد زمان تناوب تجربی", "سیستم ساختمان جهت X",
             "سیستم مقاوم در برابر نیروهای جانبی جهت X", "سیستم ساختمان جهت Y",
             "سیستم مقاوم در برابر نیروهای جانبی جهت Y" })
        EXPECT_TRUE(Status(&sheet).contains(U(list))) << list;
    EXPECT_TRUE(Text(&sheet, "X(Checks)").contains(U("پاسخ داده نشده‌اند")));
    const auto copy = Find<QPushButton>(&sheet, "CopyLoadPatterns");
    EXPECT_FALSE(copy->isEnabled());
    Click(&sheet, "Command3");
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(sheet.messageKind(), formkit::MessageKind::Error);
    EXPECT_TRUE(Status(&sheet).contains(U("پاسخ دهید"))) << Status(&sheet).toStdString();

    // One list short: the numbers that do not need it stand, copy and print still wait.
    Enter(sheet, kWorkedExample);
    Find<QListWidget>(&sheet, "List6Y")->clearSelection();
    Click(&sheet, "Command1");
    EXPECT_EQ(Shown(&sheet, "Y", "T"), Shown(&sheet, "X", "T"));
    for (const char *key : { "C", "V", "Ru", "Omega0", "Cd", "Hmax" })
        EXPECT_EQ(Shown(&sheet, "Y", key), U("—")) << key;
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(Status(&sheet).contains(U("جهت X")));

    Select(&sheet, "List6Y", 19);
    Click(&sheet, "Command1");
    EXPECT_TRUE(copy->isEnabled());
    Click(&sheet, "Command3");
    EXPECT_EQ(printed.size(), 1u);
    formkit::SetDocumentSinkForTesting({});
}

// The checks say what the table alone would not: a zone chosen in the list that is not the
// chosen town's, and the drift set's C raised to its minimum, which goes to the clipboard as the
// EX-drift load pattern.
TEST(SheetWindow, TheChecksSayTheTownsOtherZoneAndTheDriftSetsMinimum)
{
    Form_Sheet sheet;
    const Building low { "20", "1000", 1, 3, 0, 3, 0, 1, 0, 18, "3.2" };
    Enter(sheet, low);
    ChooseTown(sheet, "تبریز"); // of very high hazard: selects zone 0
    ASSERT_TRUE(sheet.town());
    EXPECT_EQ(formkit::SelectedIndex(Find<QListWidget>(&sheet, "List2")), 0);
    Enter(sheet, low); // the low zone chosen again by hand
    EXPECT_TRUE(Text(&sheet, "SheetTown").contains(U("یکی نیست")));
    Click(&sheet, "Command1");
    for (const char *checks : { "X(Checks)", "Y(Checks)" }) {
        EXPECT_TRUE(Text(&sheet, checks).contains(U("یکی نیست"))) << checks;
        EXPECT_TRUE(Text(&sheet, checks).contains(U("تبریز"))) << checks;
    }
    EXPECT_TRUE(Text(&sheet, "X(Checks)").contains(U("کنترل تغییر مکان")))
        << Text(&sheet, "X(Checks)").toStdString();
    EXPECT_EQ(Shown(&sheet, "X", "driftC"), Shown(&sheet, "X", "driftCmin"));
    EXPECT_FALSE(Text(&sheet, "Y(Checks)").contains(U("کنترل تغییر مکان")));

    // The zone of the town chosen again: nothing to say.
    Select(&sheet, "List2", 0);
    Click(&sheet, "Command1");
    EXPECT_FALSE(Text(&sheet, "X(Checks)").contains(U("یکی نیست")));

    // A project of the same town with the low zone, opened in a sheet that has the town's own
    // zone: the town's line says the zones differ.
    Enter(sheet, low);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("low.z2800"));
    ASSERT_TRUE(sheet.SaveProject(path));
    Form_Sheet other;
    ChooseTown(other, "تبریز");
    ASSERT_FALSE(Text(&other, "SheetTown").contains(U("یکی نیست")));
    ASSERT_TRUE(other.OpenProject(path)) << Status(&other).toStdString();
    EXPECT_TRUE(Text(&other, "SheetTown").contains(U("یکی نیست")));
}

// After a press on a screen too short for the whole sheet, the table of results is in view and
// the status line says where it is.
TEST(SheetWindow, ACalculationBringsTheResultsIntoView)
{
    Form_Sheet sheet;
    sheet.resize(900, 450);
    sheet.show();
    QApplication::processEvents();
    Enter(sheet, kWorkedExample);
    Click(&sheet, "Command1");
    QApplication::processEvents();
    const auto *body = Find<QScrollArea>(&sheet, "Body");
    const auto *heading = Find<QWidget>(&sheet, "ResultsHeading");
    ASSERT_TRUE(body && heading);
    ASSERT_GT(body->verticalScrollBar()->maximum(), 0) << "the sheet does not scroll at this size";
    const int top = heading->mapTo(body->viewport(), QPoint(0, 0)).y();
    EXPECT_GE(top, 0);
    EXPECT_LT(top, body->viewport()->height() / 4);
    EXPECT_TRUE(Status(&sheet).contains(U("«نتایج»"))) << Status(&sheet).toStdString();
}

// A project whose town is no longer in the program's list opens without the town, calculated,
// and the status line names the town; it is not a damaged file.
TEST(SheetWindow, AProjectWhoseTownIsNoLongerListedOpensWithoutIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.z2800"));
    {
        Form_Sheet saved;
        Enter(saved, kWorkedExample);
        ChooseTown(saved, "تبریز");
        ASSERT_TRUE(saved.SaveProject(path));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject town = root.value(QStringLiteral("town")).toObject();
    town.insert(QStringLiteral("name"), U("شهر تازه"));
    root.insert(QStringLiteral("town"), town);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(root).toJson());
    file.close();

    Form_Sheet sheet;
    ASSERT_TRUE(sheet.OpenProject(path)) << Status(&sheet).toStdString();
    EXPECT_FALSE(sheet.town());
    EXPECT_EQ(Text(&sheet, "SheetTown"), U("شهری برگزیده نشده است."));
    EXPECT_TRUE(Status(&sheet).contains(U("شهر تازه"))) << Status(&sheet).toStdString();
    EXPECT_TRUE(Status(&sheet).contains(U("نیست"))) << Status(&sheet).toStdString();
    EXPECT_NE(Shown(&sheet, "X", "C"), U("—")) << "calculated on opening";
    EXPECT_FALSE(sheet.hasUnsavedChanges());
}

// What the status line said was done (saved) stops being said at the next edit.
TEST(SheetWindow, AnEditReplacesTheSavedNotice)
{
    QTemporaryDir folder;
    Form_Sheet sheet;
    Enter(sheet, kWorkedExample);
    ASSERT_TRUE(sheet.SaveProject(folder.filePath(QStringLiteral("a.z2800"))));
    EXPECT_TRUE(Status(&sheet).contains(U("ذخیره شد")));
    Type(&sheet, "Text1", "33");
    EXPECT_FALSE(Status(&sheet).contains(U("ذخیره شد")));
    EXPECT_EQ(sheet.messageKind(), formkit::MessageKind::None);

    // Calculated and saved, an edit says that the table no longer answers the boxes.
    Click(&sheet, "Command1");
    ASSERT_TRUE(sheet.SaveProject(folder.filePath(QStringLiteral("b.z2800"))));
    Type(&sheet, "Text1", "34");
    EXPECT_FALSE(Status(&sheet).contains(U("ذخیره شد")));
    EXPECT_TRUE(Status(&sheet).contains(
        U("ورودی‌ها پس از محاسبه تغییر کرده‌اند")));
}

// The save and open dialogs list the files by name alone: no columns of size, type and date,
// which Qt's own dialog writes in English and a scaled screen cuts.
TEST(SheetWindow, TheSaveAndOpenDialogsListTheFilesByName)
{
    for (const char *button : { "SaveProjectAs", "OpenProject" }) {
        SCOPED_TRACE(button);
        // Qt's dialog starts as it was last left, in its detailed view here.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
            .setValue(QStringLiteral("FileDialog/viewMode"), QStringLiteral("Detail"));
        Form_Sheet sheet;
        sheet.show();
        int columns = -1;
        bool shown = false;
        QTimer::singleShot(0, [&columns, &shown] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            columns = 0;
            for (const QHeaderView *header : dialog->findChildren<QHeaderView *>())
                if (header->isVisibleTo(dialog))
                    columns += header->count() - header->hiddenSectionCount();
            dialog->reject();
        });
        Click(&sheet, button);
        EXPECT_TRUE(shown);
        EXPECT_EQ(columns, 0) << "the dialog shows columns beside the names";
    }
}

namespace {

// The words of the printed lines, each line's words from left to right. A line's Latin words,
// smaller and in another face than its Persian ones, have boxes of their own height: a word is
// on the line its middle lies in.
std::vector<std::vector<pdf::Word>> Lines(std::vector<pdf::Word> words)
{
    std::sort(words.begin(), words.end(), [](const pdf::Word &a, const pdf::Word &b) {
        return a.page != b.page ? a.page < b.page : a.top < b.top;
    });
    std::vector<std::vector<pdf::Word>> lines;
    double bottom = 0; // of the line's words
    for (const pdf::Word &word : words) {
        const double middle = (word.top + word.bottom) / 2;
        if (lines.empty() || lines.back().front().page != word.page || middle > bottom) {
            lines.emplace_back();
            bottom = word.bottom;
        }
        lines.back().push_back(word);
        bottom = std::max(bottom, word.bottom);
    }
    for (auto &line : lines)
        std::sort(line.begin(), line.end(),
            [](const pdf::Word &a, const pdf::Word &b) { return a.left < b.left; });
    return lines;
}

QString Joined(const std::vector<pdf::Word> &line)
{
    QStringList texts;
    for (const pdf::Word &word : line)
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}

// True when the line holds `persian` from right to left and then, left of them, `latin` from left
// to right, word after word: a Persian sentence with a formula inside it.
bool ReadsInOrder(const std::vector<pdf::Word> &line, const std::vector<const char *> &persian,
    const std::vector<const char *> &latin)
{
    double leftOf = 1e9; // the left edge of the Persian word found last
    for (const char *wanted : persian) {
        const QString text = pdf::Folded(QString::fromUtf8(wanted));
        const pdf::Word *next = nullptr; // the nearest one further left
        for (const pdf::Word &word : line)
            if (word.text == text && word.right < leftOf + 0.5
                && (!next || word.right > next->right))
                next = &word;
        if (!next)
            return false;
        leftOf = next->left;
    }
    if (latin.empty())
        return true;
    // The formula's words side by side in the line's order from the left.
    for (std::size_t start = 0; start + latin.size() <= line.size(); ++start) {
        bool all = true;
        for (std::size_t k = 0; k < latin.size() && all; ++k)
            all = line[start + k].text == QString::fromUtf8(latin[k]);
        if (all && line[start + latin.size() - 1].right < leftOf + 0.5)
            return true;
    }
    return false;
}

void ExpectSentence(const std::vector<std::vector<pdf::Word>> &lines,
    const std::vector<const char *> &persian, const std::vector<const char *> &latin)
{
    QStringList candidates;
    for (const auto &line : lines) {
        if (ReadsInOrder(line, persian, latin))
            return;
        if (ReadsInOrder(line, { persian.front() }, {}))
            candidates << Joined(line);
    }
    ADD_FAILURE() << "no printed line reads " << persian.front() << " ... in order; lines with "
                  << "its first word:\n  " << candidates.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace

TEST(SheetReportPdf, HoldsEveryFormulaAndNumberInReadingOrderInsideThePage)
{
    const QString pdftotext = pdf::Reader();
    if (pdftotext.isEmpty())
        GTEST_SKIP() << pdf::NoReader();
    Form_Sheet sheet;
    Enter(sheet, kWorkedExample);
    Type(&sheet, "Text3", "0.85");
    Select(&sheet, "List5Y", 3);
    Select(&sheet, "List6Y", 13);
    Click(&sheet, "Command1");
    const auto document
        = pdf::Read(pdftotext, reports::DocumentPdf(*sheet.Report(), QStringLiteral("sheet")));
    ASSERT_TRUE(document.has_value()) << "pdftotext could not read the report";
    EXPECT_GE(document->pages.size(), 2u);

    // Every word inside the margins of 2 cm at the sides, and a centimetre or more from the top
    // and the foot of its page.
    const double cm = pdf::kPointsPerCm;
    for (const pdf::Word &word : document->words) {
        const pdf::Page &page = document->pages.at(static_cast<std::size_t>(word.page));
        if (word.left < 2 * cm - 1 || word.right > page.width - 2 * cm + 1 || word.top < cm
            || word.bottom > page.height - cm)
            ADD_FAILURE() << word.text.toStdString() << " reaches the edge of page "
                          << word.page + 1 << " at " << word.left << "," << word.top;
    }
    pdf::ExpectNothingOverlaps(document->words);

    // Each page numbered at its foot, "صفحه n از N" from the right.
    const int pages = static_cast<int>(document->pages.size());
    for (int page = 0; page < pages; ++page) {
        std::vector<pdf::Word> foot;
        for (const pdf::Word &word : document->words)
            if (word.page == page && word.top > 27.7 * cm)
                foot.push_back(word);
        std::sort(foot.begin(), foot.end(),
            [](const pdf::Word &a, const pdf::Word &b) { return a.right > b.right; });
        QStringList read;
        for (const pdf::Word &word : foot)
            read << word.text;
        EXPECT_EQ(read,
            QStringList({ pdf::Folded(U("صفحه")), QString::number(page + 1), pdf::Folded(U("از")),
                QString::number(pages) }))
            << "page " << page + 1;
    }

    // The summary at the start: the base shear's caption at the right, then X's V, then Y's.
    std::optional<std::vector<pdf::Word>> shear;
    for (const auto &line : Lines(document->words))
        if (line.front().page == 0 && ReadsInOrder(line, { "برش", "پایه" }, {}))
            shear = line;
    ASSERT_TRUE(shear.has_value()) << "no summary row of V on the first page";
    const auto at = [&shear](const QString &text) {
        for (const pdf::Word &word : *shear)
            if (word.text == text)
                return word.left;
        ADD_FAILURE() << text.toStdString() << " is not in the summary's row of V";
        return 0.0;
    };
    EXPECT_GT(at(pdf::Folded(U("برش"))), at(Shown(&sheet, "X", "V")));
    EXPECT_GT(at(Shown(&sheet, "X", "V")), at(Shown(&sheet, "Y", "V")));

    // Every formula a line of its own, its words left to right.
    const auto lines = Lines(document->words);
    QStringList printed;
    for (const auto &line : lines)
        printed << Joined(line);
    const auto outcome = sheet::CalculateSheet(sheet.ReadInputs());
    const auto &result = std::get<sheet::SheetResult>(outcome);
    const sheet::SheetTexts texts = sheet::WriteSheet(result);
    for (int direction = 0; direction < sheet::kSheetDirections; ++direction)
        for (const std::string &formula : sheet::SheetFormulas(result, texts, direction)) {
            const QString words = QString::fromStdString(formula).simplified();
            EXPECT_TRUE(printed.contains(words)) << formula;
        }
    EXPECT_TRUE(
        printed.contains(QStringLiteral("T = 0.08 × H^0.75 × f = 0.08 × 20^0.75 × 1 = 0.757")));

    // Every number the window shows, printed.
    QSet<QString> words;
    for (const pdf::Word &word : document->words)
        words.insert(word.text);
    for (const sheet::QuantityInfo &info : sheet::kQuantities)
        for (const char *direction : { "X", "Y" }) {
            const QString value = Shown(&sheet, direction, info.key);
            if (value != U("—")) {
                EXPECT_TRUE(words.contains(value))
                    << direction << "(" << info.key << ") " << value.toStdString();
            }
        }

    // Persian lines from the right, the formula inside them from the left.
    ExpectSentence(lines, { "ارتفاع", "ساختمان", "از", "تراز" }, { "H", "=", "20", "m" });
    ExpectSentence(lines, { "چون" },
        { "T", "=", "0.757", "≤", "T(Etabs)", "=", "0.85", "<", "1.25T", "=", "0.946" });
    ExpectSentence(lines, { "ضرایب", "طرح", "در", "زمان", "تناوب" }, { "T", "=", "0.473" });
}
