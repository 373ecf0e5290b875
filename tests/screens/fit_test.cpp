// Every window, opened through the navigation map as a user opens it, on the screen this test
// runs with (ctest runs it on 1366 x 768 and 1920 x 1080 screens at 100, 125, 150 and 200 %):
// the window lies wholly inside the screen's available area, its calculate and print buttons
// and its status line can be brought into view, and no scrolling part of it scrolls sideways or
// cuts a box, label or button at its edge or shows a text wider than its control, both as the
// window opens and after a calculation with typical inputs; Tab brings every control it reaches
// into view, and an empty status line takes one line.
//
// ZARIB_FIT_PICTURES=folder keeps a picture of every window checked, for a person to look at.
#include "tests/fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <memory>
#include <vector>

#include "app/Form_MAINS.h"
#include "app/navigation.h"
#include "formkit/formkit.h"
#include "towns/town_lookup.h"

namespace {

// Controls that must be in reach wherever a window has them.
const char *const kReachable[] = { "Command1", "Command2", "Command3", "Command4", "Command5",
    "Command7", "Command8", "Status" };

// Lets every layout that a change set going run to its end, as it has when a user looks: a
// scroll area, for one, decides on its bars a round of events after its contents are laid out.
void Settle()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Whether a control's text is wider than the room the control gives it.
bool TextCut(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        // A typed text may run on in its box, as in any box; a result may not.
        if (box->text().isEmpty() || !box->isReadOnly())
            return false;
        // A line edit keeps a frame and a margin of 2 pixels inside it on each side.
        const int frame = box->hasFrame()
            ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box)
            : 0;
        const QMargins margins = box->textMargins();
        const int room = box->width() - 2 * (frame + 2) - margins.left() - margins.right();
        return box->fontMetrics().horizontalAdvance(box->text()) > room;
    }
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
            return false;
        if (label->wordWrap())
            return label->heightForWidth(label->width()) > label->height();
        return label->minimumSizeHint().width() > label->width();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->minimumSizeHint().width() > button->width();
    return false;
}

// True for a control the program made and named, as against the parts of Qt's own widgets.
bool Named(const QWidget *control)
{
    const QString name = control->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget *up = control->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(up) || qobject_cast<const QComboBox *>(up)
            || qobject_cast<const QLineEdit *>(up))
            return false;
    return true;
}

// No scroll area of the window scrolls sideways, and no box, label or button in one reaches
// past its left or right edge; no text of the window is wider than its control.
void CheckNothingCut(QWidget *window, const char *when)
{
    SCOPED_TRACE(when);
    for (const QScrollArea *scroll : window->findChildren<QScrollArea *>()) {
        if (!scroll->isVisibleTo(window) || !scroll->widget())
            continue;
        const QScrollBar *sideways = scroll->horizontalScrollBar();
        EXPECT_EQ(sideways->maximum(), 0)
            << scroll->objectName().toStdString() << " scrolls sideways by " << sideways->maximum()
            << " of " << scroll->widget()->width() << " pixels";
        const QWidget *viewport = scroll->viewport();
        for (const QWidget *control : scroll->widget()->findChildren<QWidget *>()) {
            if (!Named(control) || !control->isVisibleTo(window)
                || !(qobject_cast<const QLabel *>(control)
                    || qobject_cast<const QLineEdit *>(control)
                    || qobject_cast<const QAbstractButton *>(control)))
                continue;
            const int left = control->mapTo(viewport, QPoint(0, 0)).x();
            EXPECT_TRUE(left >= 0 && left + control->width() <= viewport->width())
                << control->objectName().toStdString() << " spans " << left << ".."
                << left + control->width() << " of a scroll area " << viewport->width() << " wide";
        }
    }
    for (const QWidget *control : window->findChildren<QWidget *>())
        if (Named(control) && control->isVisibleTo(window) && TextCut(control))
            ADD_FAILURE() << control->objectName().toStdString() << " is " << control->width()
                          << " pixels wide, too narrow for its text";
}

// Tab from the window's first control round the whole chain and back: wherever the focus lands
// in a scrolling body, the wrap from the last button to the first box included, the control is
// in view, so that nothing is typed into a box the user cannot see.
void CheckTabBringsFocusIntoView(QWidget *window)
{
    const auto *body = window->findChild<QScrollArea *>(QStringLiteral("Body"));
    if (!body)
        return;
    int stops = 0;
    for (const QWidget *control : window->findChildren<QWidget *>())
        if (control->isVisibleTo(window) && (control->focusPolicy() & Qt::TabFocus))
            ++stops;
    QWidget *first = window->nextInFocusChain();
    first->setFocus(Qt::TabFocusReason);
    for (int step = 0; step <= stops + 1; ++step) {
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            break;
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        if (!focused || !body->widget()->isAncestorOf(focused))
            continue;
        const QWidget *viewport = body->viewport();
        const QRect at(focused->mapTo(viewport, QPoint(0, 0)), focused->size());
        const bool whole = at.top() >= 0 && at.bottom() < viewport->height();
        const bool fillsIt = at.height() > viewport->height() && viewport->rect().intersects(at);
        EXPECT_TRUE(whole || fillsIt)
            << focused->objectName().toStdString() << " took the focus at " << at.top() << ".."
            << at.bottom() << ", out of a view " << viewport->height() << " high";
    }
}

// The status line keeps one line's room while it says nothing.
void CheckStatusLine(QWidget *window)
{
    const auto *status = window->findChild<QLabel *>(QStringLiteral("Status"));
    if (!status || !status->text().isEmpty())
        return;
    EXPECT_LT(status->height(), 2 * status->fontMetrics().lineSpacing())
        << "an empty status line " << status->height() << " pixels high";
}

// A typical calculation in each window that has one, as a user enters it.
struct Example
{
    const char *window;
    std::vector<std::pair<const char *, const char *>> typed;
    std::vector<std::pair<const char *, int>> chosen;
};
const Example kExamples[] = {
    { "Form_Tarvan", { { "Text1", "20" }, { "Text2", "1000" } },
        { { "List1", 1 }, { "List2", 1 }, { "List3", 1 }, { "List4", 2 }, { "List5", 0 },
            { "List6", 22 }, { "List7", 0 }, { "List8", 0 } } },
    { "Form_Tarvantahlili", { { "Text1", "0.85" }, { "Text2", "1000" } },
        { { "List1", 1 }, { "List2", 0 }, { "List3", 1 }, { "List4", 2 }, { "List6", 0 },
            { "List7", 22 }, { "List8", 0 } } },
    { "Form_Tarvan2SYSTEM",
        { { "Text1", "0.9" }, { "Text2", "24" }, { "Text13", "7.5" }, { "Text14", "0.6" },
            { "Text15", "12" }, { "Text16", "5" } },
        { { "List2", 0 }, { "List3", 1 }, { "List4", 2 }, { "List8", 0 } } },
    { "Form_TarvanH1", { { "Text1", "36" }, { "Text2", "24" } },
        { { "List5", 0 }, { "List6", 22 }, { "List7", 0 }, { "List1", 1 } } },
    { "Form_TarvanH2", { { "Text1", "36" }, { "Text2", "12" } },
        { { "List5", 3 }, { "List6", 14 }, { "List7", 1 }, { "List1", 0 } } },
    { "Form_Tarvanzb", { { "Text1", "1.25" } }, { { "List3", 1 } } },
    { "Form_EQ", {}, {} },
    { "Form_Sheet", { { "Text1", "20" }, { "Text2", "1000" }, { "Text3", "0.85" } },
        { { "List1", 1 }, { "List2", 1 }, { "List3", 1 }, { "List4", 2 }, { "List7", 0 },
            { "List8", 0 }, { "List5X", 0 }, { "List6X", 22 }, { "List5Y", 3 },
            { "List6Y", 14 } } },
};

void Calculate(QWidget *window, const Example &example)
{
    for (const auto &[box, text] : example.typed)
        if (auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(box)))
            edit->setText(QString::fromUtf8(text));
    for (const auto &[list, row] : example.chosen)
        if (auto *choices = window->findChild<QListWidget *>(QString::fromLatin1(list)))
            choices->setCurrentRow(row);
    if (auto *button = window->findChild<QPushButton *>(QStringLiteral("Command1")))
        button->click();
    Settle();
}

void KeepPicture(QWidget *window, const char *when)
{
    const QString folder = qEnvironmentVariable("ZARIB_FIT_PICTURES");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(folder + QLatin1Char('/') + qEnvironmentVariable("ZARIB_FIT_SCREEN")
        + QLatin1Char('-') + window->objectName() + QLatin1Char('-') + QLatin1String(when)
        + QStringLiteral(".png"));
}

void CheckFits(QWidget *window)
{
    SCOPED_TRACE(window->objectName().toStdString());
    CheckNothingCut(window, "as opened");
    CheckStatusLine(window);
    KeepPicture(window, "opened");
    CheckTabBringsFocusIntoView(window);
    for (const Example &example : kExamples) {
        if (window->objectName() != QLatin1String(example.window))
            continue;
        Calculate(window, example);
        CheckNothingCut(window, "after a calculation");
        KeepPicture(window, "calculated");
    }
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << "window " << frame.width() << "x" << frame.height() << "+" << frame.x() << "+"
        << frame.y() << " on a screen of " << area.width() << "x" << area.height();
    for (const char *name : kReachable) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(name));
        if (!control || !control->isVisibleTo(window))
            continue;
        formkit::Reveal(control);
        const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
        EXPECT_FALSE(control->visibleRegion().isEmpty()) << name << " cannot be brought into view";
        EXPECT_TRUE(window->rect().intersects(at)) << name << " lies outside the window";
    }
}

// Presses the path's buttons from `step` on, each in the window the one before opened, checks
// the last window, and closes them all again, one level per modal event loop.
void Follow(QWidget *window, const std::vector<const app::NavigationRule *> &path, std::size_t step,
    QStringList &checked)
{
    if (step == path.size()) {
        Settle();
        CheckFits(window);
        checked << window->objectName();
        return;
    }
    QTimer::singleShot(0, [&path, step, &checked] {
        QWidget *opened = QApplication::activeModalWidget();
        if (!opened)
            return;
        Follow(opened, path, step + 1, checked);
        // Closed without the question about unsaved changes that a calculated sheet asks.
        if (auto *dialog = qobject_cast<QDialog *>(opened))
            dialog->done(QDialog::Rejected);
        else
            opened->close();
    });
    auto *button = window->findChild<QPushButton *>(QString::fromLatin1(path[step]->button));
    ASSERT_NE(button, nullptr) << path[step]->button;
    formkit::Reveal(button);
    button->click();
}

} // namespace

TEST(Fit, EveryWindowFitsTheScreenAndKeepsItsButtonsInReach)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    std::printf("screen %dx%d at scale %s\n", screen->availableGeometry().width(),
        screen->availableGeometry().height(), qgetenv("QT_SCALE_FACTOR").constData());
    // ctest names the screen it sets up ("1366x768@1.25"); a run that did not get it would check
    // every window on some other screen.
    if (const QString asked = qEnvironmentVariable("ZARIB_FIT_SCREEN"); !asked.isEmpty()) {
        static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)@([0-9.]+)$"));
        const QRegularExpressionMatch parts = form.match(asked);
        ASSERT_TRUE(parts.hasMatch()) << asked.toStdString();
        const double scale = parts.captured(3).toDouble();
        ASSERT_GT(scale, 0.0);
        EXPECT_NEAR(screen->availableGeometry().width(), parts.captured(1).toDouble() / scale, 1.0)
            << "not the screen asked for: " << asked.toStdString();
        ASSERT_NEAR(screen->availableGeometry().height(), parts.captured(2).toDouble() / scale, 1.0)
            << "not the screen asked for: " << asked.toStdString();
    }
    app::Form_MAINS menu;
    formkit::PlaceOnScreen(&menu, nullptr);
    menu.show();
    QApplication::processEvents();
    CheckFits(&menu);
    for (const app::NavigationRule &rule : app::NavigationMap()) {
        SCOPED_TRACE(std::string(rule.opener) + " " + rule.button);
        QStringList checked;
        Follow(&menu, app::RouteTo(rule), 0, checked);
        EXPECT_EQ(checked, QStringList { app::OpenedName(rule) });
    }
}

// The town lookup, which a window's town button opens over it, with a long list of towns found.
TEST(Fit, TheTownLookupFitsTheScreen)
{
    towns::TownLookupDialog lookup;
    formkit::PlaceOnScreen(&lookup, nullptr);
    lookup.show();
    lookup.lookup()->searchBox()->setText(U("آباد"));
    ASSERT_GT(lookup.lookup()->matches().size(), 20u);
    lookup.lookup()->selectTown(lookup.lookup()->matches()[3]);
    Settle();
    const QRect area = lookup.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(lookup.frameGeometry()));
    for (const char *name : { "TownOk", "TownCancel" }) {
        auto *button = Find<QPushButton>(&lookup, name);
        EXPECT_TRUE(
            lookup.rect().contains(QRect(button->mapTo(&lookup, QPoint(0, 0)), button->size())))
            << name;
    }
    CheckNothingCut(&lookup, "with a town chosen");
    KeepPicture(&lookup, "chosen");
}
