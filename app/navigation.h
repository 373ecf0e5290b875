// The program's map: which button of which window opens which window. Windows do not know each
// other; every window is opened the same way, modally, with its own buttons wired from this one
// table, and is destroyed when it closes.
#pragma once

#include <span>
#include <vector>

#include <QString>

class QDialog;
class QWidget;

namespace app {

using WindowFactory = QDialog *(*)(QWidget *parent);

struct NavigationRule
{
    const char *opener; // objectName of the window
    const char *button; // objectName of its button
    WindowFactory open; // makes the window that the button opens
};

std::span<const NavigationRule> NavigationMap();

// A button that acts on its own window without opening another (printing).
struct ActionRule
{
    const char *window;
    const char *button;
    void (*act)(QWidget *window);
};

std::span<const ActionRule> ActionMap();

// The objectName of the window a rule opens.
QString OpenedName(const NavigationRule &rule);

// The rules whose buttons a user presses, from the main menu on, to reach the window of `rule`
// (`rule` last).
std::vector<const NavigationRule *> RouteTo(const NavigationRule &rule);

// Connects every button of `window` that the two maps name.
void WireNavigation(QWidget *window);

// Creates the window, wires its buttons, shows it modally over `opener` and destroys it on close.
void OpenWindow(QWidget *opener, WindowFactory factory);

} // namespace app
