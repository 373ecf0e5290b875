// A short word to the engineers who use the program: what it computes, by which code, that the
// engineer checks the results, and the credits of the bundled font.
#pragma once

#include <QDialog>

namespace app {

class Form_Message : public QDialog
{
    Q_OBJECT

public:
    explicit Form_Message(QWidget *parent = nullptr);
};

} // namespace app
