// A seeded random walk through every window of the program: hostile and ordinary texts typed into
// every box, list rows picked and cleared, every button pressed, thousands of times per window.
// Whatever happens, no control may show a value that is not a finite number, and a refused press
// leaves every result as it was. Printing goes to PDF files in a temporary folder, the sheet's
// report as well. The town lookup is worked wherever it is, in the zoning window and in the
// dialog the calculators open: town names and pieces of them typed, provinces picked, rows
// clicked and double-clicked, keys pressed; its table always lists the towns it found, the
// chosen town is the selected row, and a town chosen in the dialog sets its calculator's zone.
#include "tests/fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <vector>

#include "app/Form_MAINS.h"
#include "app/navigation.h"
#include "formkit/files.h"
#include "formkit/formkit.h"
#include "formkit/print_flow.h"
#include "reports/report_print.h"
#include "towns/town_lookup.h"
#include "towns/towns.h"

namespace {

constexpr int kEventsPerWindow = 2500;
constexpr std::uint32_t kSeed = 2800;
constexpr int kPdfsPerWindow = 2; // later pages are checked, not painted
constexpr int kModalPresses = 4; // presses of a button that opens a modal window
constexpr int kLookupDialogs = 10; // town lookup dialogs worked through, per window
constexpr int kLookupEvents = 25; // events in each

// The windows of the program by name, each with the way the program makes it.
struct WindowMaker
{
    QString name;
    std::function<std::unique_ptr<QWidget>()> make;
};

std::vector<WindowMaker> EveryWindow()
{
    std::vector<WindowMaker> windows;
    windows.push_back({ QStringLiteral("Form_MAINS"),
        [] { return std::unique_ptr<QWidget>(std::make_unique<app::Form_MAINS>()); } });
    for (const app::NavigationRule &rule : app::NavigationMap()) {
        const std::unique_ptr<QWidget> probe(rule.open(nullptr));
        const QString name = probe->objectName();
        if (std::any_of(windows.begin(), windows.end(),
                [&name](const WindowMaker &known) { return known.name == name; }))
            continue;
        const app::WindowFactory factory = rule.open;
        windows.push_back({ name, [factory] {
                               std::unique_ptr<QWidget> window(factory(nullptr));
                               app::WireNavigation(window.get());
                               return window;
                           } });
    }
    return windows;
}

// "nan", "-inf", "Infinity" as words; "Information" or "financial" are not numbers.
bool ShowsNonFinite(const QString &text)
{
    static const QRegularExpression word(
        QStringLiteral("(?<![A-Za-z])(nan|inf|infinity)(?![A-Za-z])"),
        QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// Types the text key by key, the way a user does; characters without a key of their own on a
// Latin keyboard (Persian digits) arrive as key events that carry their text.
void TypeKeys(QWidget *box, const QString &text)
{
    for (const char32_t code : text.toUcs4()) {
        if (code >= 0x20 && code < 0x7F) {
            QTest::keyClick(box, static_cast<char>(code));
            continue;
        }
        const QString character = QString::fromUcs4(&code, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

// A result whose text repeats what the user typed, character for character: the upper part's
// height. It may say "nan" if the user wrote that.
struct Echo
{
    const char *window;
    const char *label;
    const char *box;
    const char *prefix;
    const char *suffix;
};
constexpr Echo kEchoes[] = { { "Form_TarvanH2", "Label1(2)", "Text2", "H2=", " m" } };

class Walk
{
public:
    Walk(QWidget *window, std::uint32_t seed, const QString &pdfFolder)
        : window_(window)
        , form_(dynamic_cast<formkit::FormWindow *>(window))
        , random_(seed)
        , seed_(seed)
        , pdfFolder_(pdfFolder)
    {
        const QString name = window->objectName();
        std::set<QString> special;
        for (const app::NavigationRule &rule : app::NavigationMap())
            if (name == QLatin1String(rule.opener)) {
                navigation_.push_back(Find<QPushButton>(window, rule.button));
                special.insert(QLatin1String(rule.button));
            }
        for (const app::ActionRule &rule : app::ActionMap())
            if (name == QLatin1String(rule.window)) {
                printing_.push_back(Find<QPushButton>(window, rule.button));
                special.insert(QLatin1String(rule.button));
            }
        // The building sheet prints its report itself.
        if (name == QLatin1String("Form_Sheet")) {
            printing_.push_back(Find<QPushButton>(window, "Command3"));
            special.insert(QStringLiteral("Command3"));
        }
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (!special.count(button->objectName()))
                others_.push_back(button);
        for (QLineEdit *box : window->findChildren<QLineEdit *>())
            if (!box->isReadOnly())
                inputs_.push_back(box);
        lists_ = window->findChildren<QListWidget *>();
        combos_ = window->findChildren<QComboBox *>();
        tables_ = window->findChildren<QTableWidget *>();
        lookups_ = window->findChildren<towns::TownLookup *>();
        for (const Echo &echo : kEchoes)
            if (name == QLatin1String(echo.window))
                echo_ = &echo;
        ownWindow_ = name == QLatin1String("Form_Sheet");
        // The sheet prints only once every list is answered: it starts from a building whose
        // lists are, as an engineer's would be, and the walk spoils it from there.
        if (ownWindow_) {
            for (QListWidget *list : lists_)
                list->setCurrentRow(0);
            for (const auto &[box, text] : { std::pair { "Text1", "20" }, { "Text2", "1000" } })
                window->findChild<QLineEdit *>(QLatin1String(box))->setText(QLatin1String(text));
        }
    }

    // Runs the walk until the first failed check, which is reported.
    void Run(int events)
    {
        formkit::SetReportSinkForTesting([this](const reports::Page &page) { Printed(page); });
        formkit::SetDocumentSinkForTesting(
            [this](const reports::Document &document) { PrintedDocument(document); });
        for (int event = 0; event < events && !failed_; ++event) {
            Step();
            if (!window_->isVisible())
                window_->show(); // a close button was pressed
            CheckNoNonFinite();
            for (const towns::TownLookup *lookup : lookups_)
                CheckLookup(lookup, window_);
            if (event % 16 == 0)
                QCoreApplication::processEvents(); // layouts and paints with whatever is shown
        }
        formkit::SetReportSinkForTesting({});
        formkit::SetDocumentSinkForTesting({});
    }

    int presses() const { return presses_; }
    int refusals() const { return refusals_; }
    int written() const { return written_; } // presses that wrote the results
    bool hasInputs() const { return !inputs_.empty(); }
    int pages() const { return pages_; }
    int reportPages() const { return reportPages_; }
    int lookupDialogs() const { return lookupDialogs_; }
    int townsChosen() const { return townsChosen_; }

private:
    int Uniform(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    void Note(const QString &event)
    {
        recent_.push_back(event);
        if (recent_.size() > 12)
            recent_.pop_front();
    }

    void Fail(const QString &what)
    {
        failed_ = true;
        QStringList context(recent_.begin(), recent_.end());
        ADD_FAILURE() << window_->objectName().toStdString() << " (seed " << seed_
                      << "): " << what.toStdString() << "\nlast events:\n  "
                      << context.join(QStringLiteral("\n  ")).toStdString();
    }

    QString OrdinaryNumber()
    {
        const int value = Uniform(100000);
        switch (Uniform(4)) {
        case 0:
            return QString::number(value % 60);
        case 1:
            return QString::number(value / 100.0, 'f', Uniform(4));
        case 2:
            return QString::number(value / 100000.0, 'g', 1 + Uniform(6));
        default:
            return QString::number(1 + value % 2000);
        }
    }

    QString HostileText()
    {
        static const char *const kTexts[] = { "", " ", "   ", "\t", "nan", "NaN", "-nan", "inf",
            "-inf", "Infinity", "1e39", "-1e39", "3.4028235e38", "1e-39", "1e-46", "-0", "-0.0",
            "0", "0.0", "00000", ".", "-", "+", "e", "1e", "0x1A", "1,5", "1 000", "99999999999",
            "-99999999999", "1e38", "abc", "H", "۱۲٫۵", "۰", "-۳", "٠٫٢", "۱۰۰۰", "١e٢", "--1",
            "+-1", "١٢٣", "Ｘ", "🙂", "0.000001", "1e-7" };
        const int count = static_cast<int>(std::size(kTexts));
        const int pick = Uniform(count + 3);
        if (pick == count)
            return QString(4000, QLatin1Char('9')); // very long
        if (pick == count + 1)
            return QString(3000, QLatin1Char('x')) + QStringLiteral("۱");
        if (pick == count + 2) { // any number of any size
            const double magnitude = std::pow(10.0, Uniform(9000) / 100.0 - 45.0);
            return QString::number(Uniform(2) ? -magnitude : magnitude, 'g', 1 + Uniform(17));
        }
        return QString::fromUtf8(kTexts[pick]);
    }

    QString TextToType() { return Uniform(10) < 7 ? OrdinaryNumber() : HostileText(); }

    // What a user looking for a town types: its name, the start of it, the name with Arabic
    // letters, a piece of it with blanks around.
    QString TownText()
    {
        const std::span<const towns::Town> towns = towns::Towns();
        QString name = formkit::Qs(
            towns[static_cast<std::size_t>(Uniform(static_cast<int>(towns.size())))].name);
        switch (Uniform(4)) {
        case 0:
            return name;
        case 1:
            return name.left(1 + Uniform(static_cast<int>(name.size())));
        case 2:
            return name.replace(QChar(0x06CC), QChar(0x064A)).replace(QChar(0x06A9), QChar(0x0643));
        default:
            return QStringLiteral("  ") + name.mid(Uniform(static_cast<int>(name.size())))
                + QLatin1Char(' ');
        }
    }

    QString TextFor(const QLineEdit *box)
    {
        if (box->objectName() == QLatin1String("TownSearch") && Uniform(3) != 0)
            return TownText();
        return TextToType();
    }

    void Step()
    {
        const int kind = Uniform(100);
        if (kind < 45 && !inputs_.empty())
            TypeOne();
        else if (kind < 65 && lists_.size() + combos_.size() + tables_.size() > 0)
            PickOne();
        else if (kind < 67 && !inputs_.empty())
            FillAll();
        else if (kind < 75 && !lookups_.isEmpty())
            KeyOne(lookups_[Uniform(static_cast<int>(lookups_.size()))]);
        else
            PressOne();
    }

    void TypeOne()
    {
        QLineEdit *box
            = inputs_[static_cast<std::size_t>(Uniform(static_cast<int>(inputs_.size())))];
        const QString text = TextFor(box);
        Note(QStringLiteral("type \"%1\" into %2").arg(text.left(40), box->objectName()));
        if (text.size() <= 12 && Uniform(4) == 0) {
            box->clear();
            TypeKeys(box, text);
        } else {
            box->setText(text);
        }
    }

    // A user filling in the whole form: every box an ordinary number, so that presses succeed.
    void FillAll()
    {
        Note(QStringLiteral("fill every box with a number"));
        for (QLineEdit *box : inputs_)
            box->setText(OrdinaryNumber());
    }

    void PickOne()
    {
        const int pick = Uniform(static_cast<int>(lists_.size() + combos_.size() + tables_.size()));
        if (pick >= lists_.size() + combos_.size())
            return PickRow(tables_[pick - lists_.size() - combos_.size()]);
        if (pick >= lists_.size())
            return PickEntry(combos_[pick - lists_.size()]);
        QListWidget *list = lists_[pick];
        if (Uniform(5) == 0) {
            Note(QStringLiteral("clear the selection of %1").arg(list->objectName()));
            list->clearSelection();
            return;
        }
        const int row = Uniform(list->count());
        Note(QStringLiteral("pick row %1 of %2").arg(row).arg(list->objectName()));
        if (Uniform(3) == 0) { // with the mouse, on the row's place in the list
            list->scrollToItem(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                list->visualItemRect(list->item(row)).center());
        } else {
            list->setCurrentRow(row);
        }
    }

    void PickEntry(QComboBox *combo)
    {
        const int index = Uniform(combo->count());
        Note(QStringLiteral("pick entry %1 of %2").arg(index).arg(combo->objectName()));
        combo->setCurrentIndex(index);
    }

    // A row of a table clicked or double-clicked with the mouse, or the selection cleared.
    void PickRow(QTableWidget *table)
    {
        if (table->rowCount() == 0 || Uniform(6) == 0) {
            Note(QStringLiteral("clear the selection of %1").arg(table->objectName()));
            table->clearSelection();
            return;
        }
        const int row = Uniform(table->rowCount());
        QTableWidgetItem *cell = table->item(row, Uniform(table->columnCount()));
        if (!cell)
            return Fail(
                QStringLiteral("row %1 of %2 has an empty cell").arg(row).arg(table->objectName()));
        table->scrollToItem(cell);
        const QPoint at = table->visualItemRect(cell).center();
        if (Uniform(4) == 0) {
            Note(QStringLiteral("double-click row %1 of %2").arg(row).arg(table->objectName()));
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        } else {
            Note(QStringLiteral("click row %1 of %2").arg(row).arg(table->objectName()));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        }
    }

    // A key pressed in the town lookup's search box, table or province list.
    void KeyOne(towns::TownLookup *lookup)
    {
        static constexpr Qt::Key kKeys[] = { Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown,
            Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End, Qt::Key_Return, Qt::Key_Enter,
            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab, Qt::Key_Escape };
        const Qt::Key key = kKeys[Uniform(static_cast<int>(std::size(kKeys)))];
        QWidget *targets[] = { lookup->searchBox(), lookup->table(), lookup->provinceList() };
        QWidget *target = targets[Uniform(3)];
        // The province list takes the keys that move through it; the others would go on to the
        // window's buttons, which the walk presses in its own way.
        const bool moves = key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown
            || key == Qt::Key_PageUp || key == Qt::Key_Home || key == Qt::Key_End;
        if (target == lookup->provinceList() && !moves)
            target = lookup->searchBox();
        Note(
            QStringLiteral("key %1 in %2").arg(QKeySequence(key).toString(), target->objectName()));
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, key);
    }

    // A town lookup dialog, opened by a press: worked through with a few events, then a town
    // chosen, or cancelled.
    void WorkLookupDialog(towns::TownLookupDialog *dialog)
    {
        ++lookupDialogs_;
        QObject::connect(dialog, &QDialog::accepted, dialog,
            [this, dialog] { lookupChosen_ = dialog->chosenTown(); });
        towns::TownLookup *lookup = dialog->lookup();
        for (int event = 0; event < kLookupEvents && dialog->isVisible() && !failed_; ++event) {
            switch (Uniform(4)) {
            case 0: {
                const QString text = TextFor(lookup->searchBox());
                Note(QStringLiteral("type \"%1\" into the lookup").arg(text.left(40)));
                lookup->searchBox()->setText(text);
                break;
            }
            case 1:
                PickEntry(lookup->provinceList());
                break;
            case 2:
                PickRow(lookup->table());
                break;
            default:
                KeyOne(lookup);
                break;
            }
            if (dialog->isVisible())
                CheckLookup(lookup, dialog);
        }
        if (dialog->isVisible()) {
            switch (Uniform(3)) {
            case 0:
                Note(QStringLiteral("press TownOk"));
                Find<QPushButton>(dialog, "TownOk")->click(); // nothing while no town is selected
                break;
            case 1:
                Note(QStringLiteral("Enter in the lookup"));
                QTest::keyClick(lookup->searchBox(), Qt::Key_Return);
                break;
            default:
                Note(QStringLiteral("press TownCancel"));
                Find<QPushButton>(dialog, "TownCancel")->click();
                break;
            }
        }
        if (dialog->isVisible())
            dialog->reject();
        if (dialog->result() == QDialog::Accepted && !lookupChosen_)
            Fail(QStringLiteral("the lookup was accepted without a town"));
    }

    // A town lookup shows the towns it found, in its table, and the town of the selected row
    // as the chosen one; the zoning window marks that town's zone in its legend.
    void CheckLookup(const towns::TownLookup *lookup, const QWidget *owner)
    {
        const std::vector<towns::Town> &matches = lookup->matches();
        const QTableWidget *table = lookup->table();
        if (table->rowCount() != static_cast<int>(matches.size()))
            return Fail(QStringLiteral("the town table has %1 rows for %2 towns found")
                            .arg(table->rowCount())
                            .arg(matches.size()));
        const QString province = lookup->provinceList()->currentData().toString();
        for (const int row : { 0, table->rowCount() - 1 }) {
            if (row < 0 || row >= table->rowCount())
                continue; // no town found
            const towns::Town &town = matches[static_cast<std::size_t>(row)];
            const QTableWidgetItem *name = table->item(row, 0);
            const QTableWidgetItem *itsProvince = table->item(row, 1);
            if (!name || !itsProvince || name->text() != formkit::Qs(town.name)
                || itsProvince->text() != formkit::Qs(town.province))
                return Fail(
                    QStringLiteral("row %1 of the town table is not the town found").arg(row));
            if (!province.isEmpty() && formkit::Qs(town.province) != province)
                return Fail(QStringLiteral("a town of another province than the one chosen"));
        }
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        const std::optional<towns::Town> current = lookup->currentTown();
        if (current.has_value() == selected.isEmpty()
            || (current && matches[static_cast<std::size_t>(selected.front().row())] != *current))
            return Fail(QStringLiteral("the chosen town is not the selected row"));
        const auto *chosen = lookup->findChild<QLabel *>(QStringLiteral("TownChosen"));
        if (!chosen || chosen->text() != (current ? towns::DescribeTown(*current) : QString()))
            return Fail(QStringLiteral("TownChosen does not describe the selected town"));
        for (int zone = 0; zone < 4; ++zone) {
            const auto *entry = owner->findChild<QFrame *>(QStringLiteral("Legend(%1)").arg(zone));
            if (entry
                && entry->property("marked").toBool() != (current && current->zoneIndex() == zone))
                return Fail(QStringLiteral("the legend marks another zone than the chosen town's"));
        }
    }

    void PressOne()
    {
        // Whatever modal window a press opens (another window, a file dialog, a question) is
        // closed as soon as its event loop runs, so that the walk goes on. Such a button is
        // pressed a few times only: the windows it opens have walks of their own.
        QPushButton *pressed = nullptr;
        QTimer closer;
        closer.setInterval(0);
        bool inLookup = false;
        QObject::connect(&closer, &QTimer::timeout, [this, &pressed, &inLookup] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == window_ || inLookup)
                return;
            ++modalOpens_[pressed];
            if (auto *lookup = qobject_cast<towns::TownLookupDialog *>(modal)) {
                inLookup = true;
                WorkLookupDialog(lookup);
                inLookup = false;
                return;
            }
            modal->close();
        });
        closer.start();
        auto press = [this, &pressed](QPushButton *button) {
            pressed = button;
            if (Uniform(4) == 0)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                button->click();
        };

        const int pick = Uniform(100);
        if (pick < 2 && !navigation_.empty()) {
            QPushButton *button = navigation_[static_cast<std::size_t>(
                Uniform(static_cast<int>(navigation_.size())))];
            if (modalOpens_[button] >= kModalPresses)
                return;
            Note(QStringLiteral("press %1 (opens a window)").arg(button->objectName()));
            press(button);
            return;
        }
        if (pick < 12 && !printing_.empty()) {
            QPushButton *button
                = printing_[static_cast<std::size_t>(Uniform(static_cast<int>(printing_.size())))];
            // As often as not, a user calculates just before printing: a report that must
            // answer the boxes as they are (the sheet's) is then printed, not refused.
            auto *calculate = window_->findChild<QPushButton *>(QStringLiteral("Command1"));
            if (calculate && Uniform(2) == 0) {
                Note(QStringLiteral("press Command1"));
                calculate->click();
            }
            Note(QStringLiteral("press %1 (prints)").arg(button->objectName()));
            const QStringList before = Results();
            press(button);
            if (Results() != before)
                Fail(QStringLiteral("printing changed the window"));
            return;
        }
        if (others_.empty())
            return;
        QPushButton *button
            = others_[static_cast<std::size_t>(Uniform(static_cast<int>(others_.size())))];
        const bool findsTown = button->objectName() == QLatin1String("FindTown");
        if (modalOpens_[button] >= (findsTown ? kLookupDialogs : kModalPresses))
            return;
        Note(QStringLiteral("press %1").arg(button->objectName()));
        const QStringList before = Results();
        const QString status = form_ ? form_->statusLine()->text() : QString();
        if (form_)
            form_->ClearMessage(); // so that a refusal of this press can be told
        const QString typed = echo_ ? Find<QLineEdit>(window_, echo_->box)->text() : QString();
        lookupChosen_.reset();
        press(button);
        ++presses_;
        if (findsTown && lookupChosen_)
            TownChosen(*lookupChosen_);
        if (form_ && !CheckPress(before, status, button->objectName() == QLatin1String("Command1")))
            echoed_ = typed; // the results were written
    }

    // A town chosen in the lookup dialog sets the window's zone list and is named.
    void TownChosen(const towns::Town &town)
    {
        ++townsChosen_;
        const auto *zone = window_->findChild<QListWidget *>(QStringLiteral("List2"));
        if (zone && formkit::SelectedIndex(zone) != town.zoneIndex())
            Fail(QStringLiteral("the zone list does not follow the town chosen"));
        if (form_ && !form_->statusLine()->text().contains(formkit::Qs(town.name)))
            Fail(QStringLiteral("the status line does not name the town chosen"));
    }

    // After a press: either the results were written and nothing is marked, or the status line
    // says why the press was refused, at most the one box at fault is marked and has the focus,
    // and no result changed (in the specified windows) or, where the calculate button of the
    // program's own window (the building sheet) was refused, no result stays at all: no number
    // of earlier inputs stands beside a refusal. True when the press was refused or calculated
    // nothing.
    bool CheckPress(const QStringList &before, const QString &statusBefore, bool calculates)
    {
        QLabel *status = form_->statusLine();
        QList<QLineEdit *> marked;
        for (QLineEdit *box : window_->findChildren<QLineEdit *>())
            if (box->property("refused").toBool())
                marked << box;
        if (status->text().isEmpty() && !marked.isEmpty()) {
            // A button that neither calculates nor refuses (copying values) leaves the mark of
            // an earlier refusal, and its message.
            status->setText(statusBefore);
            if (const QStringList after = Results(); after != before) {
                QString changed;
                for (qsizetype i = 0; i < after.size() && changed.isEmpty(); ++i)
                    if (i >= before.size() || after[i] != before[i])
                        changed = after[i].left(80);
                Fail(
                    QStringLiteral("a press that calculated nothing changed a result: ") + changed);
            }
            return true;
        }
        const bool notice = form_->messageKind() == formkit::MessageKind::Notice;
        if (status->text().isEmpty() || notice) {
            if (!marked.isEmpty())
                Fail(QStringLiteral("a box stays marked after a press that was not refused: ")
                    + marked.front()->objectName());
            ++written_;
            return false;
        }
        ++refusals_;
        if (ownWindow_ && calculates) {
            if (const QString stays = ResultLeftStanding(); !stays.isEmpty())
                Fail(QStringLiteral("a refused press left a result standing: ") + stays + " "
                    + status->text());
        } else if (Results() != before) {
            Fail(QStringLiteral("a refused press changed a result: ") + status->text());
        }
        if (marked.size() > 1)
            Fail(QStringLiteral("more than one box marked"));
        if (marked.size() == 1 && window_->focusWidget() != marked.front())
            Fail(QStringLiteral("the refused box does not have the focus: ")
                + marked.front()->objectName());
        return true;
    }

    // In the building sheet, a result cell of the table ("X(C)") or sentence ("Y(Checks)") that
    // holds anything but "—" or a blank: its name and text; nothing when none does.
    QString ResultLeftStanding() const
    {
        static const QRegularExpression cell(QStringLiteral("^[XY]\\(.*\\)$"));
        for (const QLabel *label : window_->findChildren<QLabel *>()) {
            const QString text = label->text().trimmed();
            if (cell.match(label->objectName()).hasMatch() && !text.isEmpty()
                && text != QString::fromUtf8("—"))
                return label->objectName() + QLatin1Char('=') + text;
        }
        return {};
    }

    // What the window shows that the user did not type: read-only boxes and labels.
    QStringList Results() const
    {
        QStringList texts;
        for (const QLineEdit *box : window_->findChildren<QLineEdit *>())
            if (box->isReadOnly())
                texts << box->objectName() + QLatin1Char('=') + box->text();
        // The status line is no result, nor the sheet's line of the chosen town, which the town's
        // own buttons change.
        for (const QLabel *label : window_->findChildren<QLabel *>())
            if (label->objectName() != QLatin1String("Status")
                && label->objectName() != QLatin1String("SheetTown"))
                texts << label->objectName() + QLatin1Char('=') + label->text();
        return texts;
    }

    void CheckNoNonFinite()
    {
        for (const QLineEdit *box : window_->findChildren<QLineEdit *>())
            if (box->isReadOnly() && ShowsNonFinite(box->text()))
                return Fail(box->objectName() + QStringLiteral(" shows ") + box->text().left(80));
        for (const QLabel *label : window_->findChildren<QLabel *>()) {
            if (!ShowsNonFinite(label->text()))
                continue;
            if (echo_ && label->objectName() == QLatin1String(echo_->label)
                && label->text()
                    == QLatin1String(echo_->prefix) + echoed_ + QLatin1String(echo_->suffix))
                continue; // the user's own text, repeated
            return Fail(label->objectName() + QStringLiteral(" shows ") + label->text().left(80));
        }
    }

    // The sheet's report: checked as text, the first few painted into PDF files.
    void PrintedDocument(const reports::Document &document)
    {
        ++reportPages_;
        QString text = QString::fromStdString(reports::DocumentText(document));
        if (text.trimmed().isEmpty())
            return Fail(QStringLiteral("an empty report"));
        for (const QLineEdit *box : inputs_)
            if (ShowsNonFinite(box->text()))
                text.remove(box->text());
        if (ShowsNonFinite(text))
            return Fail(QStringLiteral("the report shows ") + text.left(200));
        if (reportPages_ > kPdfsPerWindow)
            return;
        const QString path = QStringLiteral("%1/%2-report-%3.pdf")
                                 .arg(pdfFolder_, window_->objectName())
                                 .arg(reportPages_);
        const QByteArray pdf = reports::DocumentPdf(document, window_->objectName());
        if (!pdf.startsWith("%PDF") || !formkit::WriteWholeFile(path, pdf).written)
            Fail(QStringLiteral("no PDF written at ") + path);
    }

    // The print buttons' pages: the first few painted into PDF files, every one checked.
    void Printed(const reports::Page &page)
    {
        ++pages_;
        if (page.empty())
            return Fail(QStringLiteral("an empty report page"));
        QStringList typed; // a line may repeat a typed text as it stands
        for (const QLineEdit *box : inputs_)
            if (ShowsNonFinite(box->text()))
                typed << box->text();
        for (const reports::PageLine &line : page) {
            QString text = QString::fromStdString(line.text());
            for (const QString &own : typed)
                text.remove(own);
            if (ShowsNonFinite(text))
                return Fail(QStringLiteral("the report shows ") + text.left(80));
        }
        if (pages_ > kPdfsPerWindow)
            return;
        const QString path
            = QStringLiteral("%1/%2-%3.pdf").arg(pdfFolder_, window_->objectName()).arg(pages_);
        if (!formkit::WriteWholeFile(path, reports::PdfDocument(page)).written
            || QFileInfo(path).size() == 0)
            Fail(QStringLiteral("no PDF written at ") + path);
    }

    QWidget *window_;
    formkit::FormWindow *form_;
    std::mt19937 random_;
    std::uint32_t seed_;
    QString pdfFolder_;
    std::vector<QLineEdit *> inputs_;
    QList<QListWidget *> lists_;
    QList<QComboBox *> combos_;
    QList<QTableWidget *> tables_;
    QList<towns::TownLookup *> lookups_;
    std::vector<QPushButton *> navigation_;
    std::vector<QPushButton *> printing_;
    std::vector<QPushButton *> others_;
    std::map<QPushButton *, int> modalOpens_;
    const Echo *echo_ = nullptr;
    bool ownWindow_ = false; // the building sheet: a refusal empties its table
    QString echoed_; // the echoed box's text at the last press that wrote the results
    std::deque<QString> recent_;
    bool failed_ = false;
    int presses_ = 0;
    int refusals_ = 0;
    int written_ = 0;
    int pages_ = 0;
    int reportPages_ = 0;
    int lookupDialogs_ = 0;
    int townsChosen_ = 0;
    std::optional<towns::Town> lookupChosen_; // in the lookup dialog of the last press
};

} // namespace

TEST(RandomWalk, EveryWindowSurvivesHostileInput)
{
    QTemporaryDir pdfs;
    ASSERT_TRUE(pdfs.isValid());
    const std::vector<WindowMaker> windows = EveryWindow();
    EXPECT_GE(windows.size(), 13u); // the menu and every window the map opens
    std::uint32_t seed = kSeed;
    int pages = 0;
    int reportPages = 0;
    int lookupDialogs = 0;
    int townsChosen = 0;
    for (const WindowMaker &maker : windows) {
        SCOPED_TRACE(maker.name.toStdString());
        std::unique_ptr<QWidget> window = maker.make();
        window->show();
        QElapsedTimer clock;
        clock.start();
        Walk walk(window.get(), seed++, pdfs.path());
        walk.Run(kEventsPerWindow);
        pages += walk.pages();
        reportPages += walk.reportPages();
        lookupDialogs += walk.lookupDialogs();
        townsChosen += walk.townsChosen();
        std::printf("%-20s %d events: %d presses, %d refused, %d calculated, %d pages, %d "
                    "reports, %d lookups (%d towns chosen), %lld ms\n",
            qPrintable(maker.name), kEventsPerWindow, walk.presses(), walk.refusals(),
            walk.written(), walk.pages(), walk.reportPages(), walk.lookupDialogs(),
            walk.townsChosen(), static_cast<long long>(clock.elapsed()));
        // A calculator whose presses were all refused, or never, has not been walked through.
        if (walk.hasInputs() && walk.presses() > 50) {
            EXPECT_GT(walk.refusals(), 0) << "no press was refused";
            EXPECT_GT(walk.written(), 0) << "no press calculated";
        }
    }
    EXPECT_GT(pages, 0) << "nothing was printed";
    EXPECT_GT(reportPages, 0) << "the sheet's report was never printed";
    EXPECT_GT(lookupDialogs, 0) << "no town lookup dialog was worked through";
    EXPECT_GT(townsChosen, 0) << "no town was chosen in a lookup dialog";
}
