// The period window of one part of a two-system building, opened from the two-system calculator:
// the engineer types the total height and the part's height, picks the part's period-formula
// system, the infill and 25 percent answers and its lateral-force-resisting system, and reads
// the part's empirical period, Ru, Cd and maximum height, to note them down for the calculator.
// One class serves the lower part (Form_TarvanH1) and the upper part (Form_TarvanH2).
#pragma once

#include "calculators/system_period.h"
#include "formkit/formkit.h"

class QLayout;
class QLineEdit;
class QListWidget;

namespace calculators {

class Form_TarvanH : public formkit::FormWindow
{
    Q_OBJECT

public:
    Form_TarvanH(const SystemPart &part, QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();

private:
    void MakeHeading();
    QLayout *MakeInputs();
    QLayout *MakeResults();

    const SystemPart &part_;
    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    QListWidget *list1_ = nullptr;
    QListWidget *list5_ = nullptr;
    QListWidget *list6_ = nullptr;
    QListWidget *list7_ = nullptr;
};

// The two windows, as the navigation table makes them.
QDialog *MakeForm_TarvanH1(QWidget *parent);
QDialog *MakeForm_TarvanH2(QWidget *parent);

} // namespace calculators
