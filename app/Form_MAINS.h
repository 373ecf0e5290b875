// The main menu: the program starts here and ends when it is closed. One button per calculator
// and one for a short word to the engineers; the buttons are wired by the navigation table.
#pragma once

#include <QWidget>

namespace app {

class Form_MAINS : public QWidget
{
    Q_OBJECT

public:
    explicit Form_MAINS(QWidget *parent = nullptr);
};

} // namespace app
