/*
 * Keeps one table of which button on which window opens which window, and a second of buttons that
 * run an action on their own window. OpenWindow builds a window from a factory, connects its
 * buttons by matching its objectName to the tables, links a zoning guide to its opener's town
 * receiver and runs it modally. A button pressed there calls OpenWindow again, so nested windows
 * run inside their openers' exec loops. RouteTo reads the first table backwards.
 */
#include "app/navigation.h"

#include <memory>

#include <QDialog>
#include <QPushButton>

#include "app/Form_C1.h"
#include "app/Form_Message.h"
#include "app/Form_PAHNEBANDI.h"
#include "app/Form_Z.h"
#include "app/printing.h"
#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvan2SYSTEM.h"
#include "calculators/Form_TarvanH.h"
#include "calculators/Form_Tarvantahlili.h"
#include "calculators/Form_Tarvanzb.h"
#include "checks/Form_Checks.h"
#include "formkit/desktop.h"
#include "formkit/formkit.h"
#include "sheet/Form_Sheet.h"
#include "stories/Form_EQ.h"
#include "towns/town_button.h"

namespace app {
namespace {

// The factory for most table entries; the parent is the window whose button was pressed.
template <typename Window> QDialog *Make(QWidget *parent)
{
    return new Window(parent);
}

// The building sheet with the parts built on it: the checks after the analysis.
QDialog *MakeSheet(QWidget *parent)
{
    auto *sheet = new sheet::Form_Sheet(parent);
    checks::AttachChecks(sheet);
    return sheet;
}

// The program's whole map: opener, button, the window it opens.
const NavigationRule kNavigation[] = {
    { "Form_MAINS", "Command2", &Make<calculators::Form_Tarvan> },
    { "Form_MAINS", "Command7", &Make<calculators::Form_Tarvantahlili> },
    { "Form_MAINS", "Command3", &Make<calculators::Form_Tarvan2SYSTEM> },
    { "Form_MAINS", "Command8", &Make<calculators::Form_Tarvanzb> },
    { "Form_MAINS", "Command1", &Make<Form_Message> },
    { "Form_MAINS", "Command9", &MakeSheet },
    { "Form_Tarvan", "Command2", &Make<stories::Form_EQ> },
    { "Form_Tarvan", "Command4", &Make<Form_PAHNEBANDI> },
    { "Form_Tarvan", "Command5", &Make<Form_C1> },
    { "Form_C1", "Command7", &Make<calculators::Form_Tarvantahlili> },
    { "Form_Tarvan2SYSTEM", "Command2", &calculators::MakeForm_TarvanH1 },
    { "Form_Tarvan2SYSTEM", "Command4", &calculators::MakeForm_TarvanH2 },
    { "Form_Tarvanzb", "Command2", &Make<form_Z1> },
    { "Form_Tarvanzb", "Command3", &Make<form_Z2> },
    { "Form_Sheet", "OpenChecks", &Make<checks::Form_Checks> },
};

const ActionRule kActions[] = {
    { "Form_Tarvan", "Command3", &PrintEmpiricalReport },
    { "Form_Tarvantahlili", "Command3", &PrintAnalyticalReport },
};

// A town chosen in the zoning guide reaches the calculator that opened it, as one chosen with the
// calculator's own town button does.
void HandTownsOver(QDialog *opened, QWidget *opener)
{
    // qobject_cast yields null for any window other than the zoning guide, and the receiver may be
    // null for an opener without one; either way nothing is connected.
    auto *zoning = qobject_cast<Form_PAHNEBANDI *>(opened);
    towns::TownReceiver *receiver = towns::TownReceiverOf(opener);
    if (zoning && receiver)
        QObject::connect(
            zoning, &Form_PAHNEBANDI::townMarked, receiver, &towns::TownReceiver::Receive);
}

QPushButton *ButtonOf(QWidget *window, const char *name)
{
    auto *button = window->findChild<QPushButton *>(QLatin1String(name));
    // A table entry naming a button the window lacks stops the program with qFatal as soon as the
    // window is wired, rather than leaving the press unconnected.
    if (!button)
        qFatal("%s has no button %s", qPrintable(window->objectName()), name);
    return button;
}

} // namespace

std::span<const NavigationRule> NavigationMap()
{
    return kNavigation;
}

std::span<const ActionRule> ActionMap()
{
    return kActions;
}

QString OpenedName(const NavigationRule &rule)
{
    // Constructs a parentless window only to read its name; unique_ptr deletes it on return, so
    // each call costs one window construction.
    const std::unique_ptr<QDialog> probe(rule.open(nullptr));
    return probe->objectName();
}

std::vector<const NavigationRule *> RouteTo(const NavigationRule &rule)
{
    std::vector<const NavigationRule *> route { &rule };
    // Walks backwards: each pass finds a rule whose opened window bears the front rule's opener
    // name and puts it in front, until the front rule starts at the main menu. When several rules
    // open that window, the last in the table wins; when none does, the route stops short of the
    // main menu.
    while (QLatin1String(route.front()->opener) != QLatin1String("Form_MAINS")) {
        const NavigationRule *before = nullptr;
        for (const NavigationRule &other : kNavigation)
            if (OpenedName(other) == QLatin1String(route.front()->opener))
                before = &other;
        if (!before)
            break;
        route.insert(route.begin(), before);
    }
    return route;
}

void WireNavigation(QWidget *window)
{
    const QString opener = window->objectName();
    for (const NavigationRule &rule : kNavigation) {
        if (opener != QLatin1String(rule.opener))
            continue;
        // The window is the connection's context, so the connection ends when the window is
        // destroyed.
        const WindowFactory factory = rule.open;
        QObject::connect(ButtonOf(window, rule.button), &QPushButton::clicked, window,
            [window, factory] { OpenWindow(window, factory); });
    }
    for (const ActionRule &rule : kActions) {
        if (opener != QLatin1String(rule.window))
            continue;
        const auto act = rule.act;
        QObject::connect(ButtonOf(window, rule.button), &QPushButton::clicked, window,
            [window, act] { act(window); });
    }
}

void OpenWindow(QWidget *opener, WindowFactory factory)
{
    formkit::InstallQtTranslation(); // the windows' boxes have Qt's context menus
    // The window is deleted when exec returns, which is after every window opened from it has
    // closed.
    std::unique_ptr<QDialog> window(factory(opener));
    WireNavigation(window.get());
    HandTownsOver(window.get(), opener);
    window->setModal(true);
    formkit::PlaceOnScreen(window.get(), opener);
    window->exec();
}

} // namespace app
