// The note on the 25 percent increase of the empirical period: when the increased period may be
// kept after the analysis, and the way to the calculator that starts from the analytical period.
#pragma once

#include <QDialog>

namespace app {

class Form_C1 : public QDialog
{
    Q_OBJECT

public:
    explicit Form_C1(QWidget *parent = nullptr);
};

} // namespace app
