// The small "find by town" button under a window's zone list. It opens the town lookup; choosing
// a town selects its zone in the zone list and the hazard class the zone belongs to in the
// hazard-class list, and the window's status line says which town set them. Nothing is
// calculated: the user may still change both lists, and presses calculate.
#pragma once

#include <functional>

#include "towns/towns.h"

class QBoxLayout;
class QListWidget;
class QPushButton;

namespace formkit {
class FormWindow;
}

namespace towns {

// Hears of the chosen town after the lists are set.
using TownChosen = std::function<void(const Town &)>;

QPushButton *MakeTownButton(formkit::FormWindow *window, QListWidget *zone,
    QListWidget *hazardClass, TownChosen chosen = {});
// The town button placed in `column` right under the zone list; returns it.
QPushButton *AddTownButton(formkit::FormWindow *window, QBoxLayout *column, QListWidget *zone,
    QListWidget *hazardClass, TownChosen chosen = {});

} // namespace towns
