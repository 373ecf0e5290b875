// The small "find by town" button under a window's zone list. It opens the town lookup; choosing
// a town selects its zone in the zone list and the hazard class the zone belongs to in the
// hazard-class list, and the window's status line says which town set them. Nothing is
// calculated: the user may still change both lists, and presses calculate.
//
// A town chosen in another window opened from this one (the zoning guide) reaches the window
// the same way, through its TownReceiver.
#pragma once

#include <functional>

#include <QObject>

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

// What a window with a town button does with a town: selects its zone and hazard class, tells
// whoever listens (TownChosen) and says so in the window's status line. Made with the button, a
// child of the window.
class TownReceiver : public QObject
{
    Q_OBJECT

public:
    TownReceiver(formkit::FormWindow *window, QListWidget *zone, QListWidget *hazardClass,
        TownChosen chosen);

    void Receive(const Town &town);

private:
    formkit::FormWindow *window_;
    QListWidget *zone_;
    QListWidget *hazardClass_;
    TownChosen chosen_;
};

// The receiver of a window that has a town button; nothing for any other window.
TownReceiver *TownReceiverOf(QObject *window);

QPushButton *MakeTownButton(formkit::FormWindow *window, QListWidget *zone,
    QListWidget *hazardClass, TownChosen chosen = {});
// The town button placed in `column` right under the zone list; returns it.
QPushButton *AddTownButton(formkit::FormWindow *window, QBoxLayout *column, QListWidget *zone,
    QListWidget *hazardClass, TownChosen chosen = {});

} // namespace towns
