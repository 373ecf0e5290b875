// The analytical-period calculator: the same coefficients as the main calculator, computed from
// the fundamental period the engineer read from the analysis program instead of the empirical
// one. It shows beside them the note on when they also serve the design of the elements.
#pragma once

#include "formkit/formkit.h"

class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace calculators {

class CopyValuesButton;

struct AnalyticalInputs;

class Form_Tarvantahlili : public formkit::FormWindow
{
    Q_OBJECT

public:
    explicit Form_Tarvantahlili(QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();
    AnalyticalInputs ReadInputs() const;

private:
    QLayout *MakeInputs();
    QLayout *MakeResults();
    void MakeButtons();

    CopyValuesButton *copyValues_ = nullptr; // follows each calculation
    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    QListWidget *lists_[9] = {}; // List1 .. List8 at their numbers (no List5)
};

} // namespace calculators
