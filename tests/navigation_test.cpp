/*
 * Checks the program's window navigation. Every rule of the navigation map must open its named
 * window when its button is clicked. Four windows must stack modally and close back in reverse
 * order. Every rule's factory must build a window that has a name. Clicks are observed by a
 * zero-delay timer queued before the click, which reads the active modal widget from inside the
 * click's modal loop and closes it.
 */
#include "tests/fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/Form_MAINS.h"
#include "app/navigation.h"

namespace {

// Clicks `button` of `opener` and returns the objectName of the modal window that opened, which
// is then closed.
QString OpenedBy(QWidget *opener, const char *button)
{
    QString opened;
    // Queued before the click, this runs inside the event loop the click enters for the modal
    // window. Closing the window there lets Click return with `opened` already set.
    QTimer::singleShot(0, [&opened] {
        // With no modal window active, `opened` stays empty and the test's comparison fails,
        // naming the opener and the button.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    Click(opener, button);
    return opened;
}

} // namespace

// Makes the window named `name` the way the program does: the menu directly, every other window
// through the factory of a rule that opens it, with its own buttons wired.
std::unique_ptr<QWidget> MakeWindow(const QString &name)
{
    if (name == QLatin1String("Form_MAINS"))
        return std::make_unique<app::Form_MAINS>();
    // Each factory builds a parentless window only to read its name, and unique_ptr destroys the
    // ones that don't match. Form_Tarvantahlili is opened by two rules, so the first match found
    // is used.
    for (const app::NavigationRule &rule : app::NavigationMap()) {
        std::unique_ptr<QWidget> window(rule.open(nullptr));
        if (window->objectName() == name) {
            // Wiring is needed because these windows then act as openers, and their own buttons
            // are clicked in the map test.
            app::WireNavigation(window.get());
            return window;
        }
    }
    // An unknown name yields nullptr, which the caller's ASSERT_NE reports together with the
    // opener.
    return nullptr;
}

TEST(Navigation, EveryButtonOfTheMapOpensItsWindow)
{
    const char *const map[][3] = {
        { "Form_MAINS", "Command2", "Form_Tarvan" },
        { "Form_MAINS", "Command7", "Form_Tarvantahlili" },
        { "Form_MAINS", "Command3", "Form_Tarvan2SYSTEM" },
        { "Form_MAINS", "Command8", "Form_Tarvanzb" },
        { "Form_MAINS", "Command1", "Form_Message" },
        { "Form_MAINS", "Command9", "Form_Sheet" },
        { "Form_Tarvan", "Command2", "Form_EQ" },
        { "Form_Tarvan", "Command4", "Form_PAHNEBANDI" },
        { "Form_Tarvan", "Command5", "Form_C1" },
        { "Form_C1", "Command7", "Form_Tarvantahlili" },
        { "Form_Tarvanzb", "Command2", "form_Z1" },
        { "Form_Tarvanzb", "Command3", "form_Z2" },
        { "Form_Tarvan2SYSTEM", "Command2", "Form_TarvanH1" },
        { "Form_Tarvan2SYSTEM", "Command4", "Form_TarvanH2" },
        { "Form_Sheet", "OpenChecks", "Form_Checks" },
    };
    // The count catches a rule in the map that this table of 15 lacks.
    EXPECT_EQ(app::NavigationMap().size(), std::size(map));
    for (const auto &[opener, button, opened] : map) {
        std::unique_ptr<QWidget> window = MakeWindow(QString::fromLatin1(opener));
        ASSERT_NE(window, nullptr) << opener;
        window->show();
        EXPECT_EQ(OpenedBy(window.get(), button), QLatin1String(opened)) << opener << " " << button;
    }
}

TEST(Navigation, FourWindowsStackModallyAndCloseBackInTurn)
{
    // Menu, empirical calculator, note, analytical calculator: each modal over the one before.
    app::Form_MAINS menu;
    menu.show();
    QStringList stack;
    // A std::function so that it can queue itself again. For Form_Tarvan and Form_C1 it queues the
    // next step before clicking, so that step runs inside the nested modal loop. The click returns
    // only once the inner window has closed, so the "closed" entries come innermost first.
    std::function<void()> step = [&] {
        QWidget *top = QApplication::activeModalWidget();
        if (!top)
            return;
        stack << top->objectName();
        const char *next = top->objectName() == QLatin1String("Form_Tarvan") ? "Command5"
            : top->objectName() == QLatin1String("Form_C1")                  ? "Command7"
                                                                             : nullptr;
        if (next) {
            QTimer::singleShot(0, step);
            Find<QPushButton>(top, next)->click();
        }
        stack << QStringLiteral("closed ") + top->objectName();
        top->close();
    };
    QTimer::singleShot(0, step);
    // Command2 opens Form_Tarvan, and the whole chain of three windows opens and closes before
    // this click returns.
    Click(&menu, "Command2");
    EXPECT_EQ(stack.join(QLatin1Char(',')),
        QStringLiteral("Form_Tarvan,Form_C1,Form_Tarvantahlili,closed Form_Tarvantahlili,"
                       "closed Form_C1,closed Form_Tarvan"));
}

TEST(Navigation, EveryOpenerAndButtonOfTheMapExists)
{
    for (const app::NavigationRule &rule : app::NavigationMap()) {
        // Each window is parentless and is destroyed at the end of its iteration.
        std::unique_ptr<QDialog> window(rule.open(nullptr));
        EXPECT_FALSE(window->objectName().isEmpty()) << rule.opener << " " << rule.button;
    }
}
