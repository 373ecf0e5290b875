// The main calculator: from the building's height and weight and the engineer's choices of zone,
// soil, importance, period-formula system, infill, period increase, lateral system and hazard
// class, it shows the empirical period, B, C with its minimum, the base shear and K, worded for
// typing into the analysis program, and the chosen system's Ru, Omega0, Cd and Hmax. Its other
// buttons open the story forces, the zoning map and the note on the period increase, and print.
#pragma once

#include "formkit/formkit.h"

class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace calculators {

class CopyValuesButton;

struct EmpiricalInputs;

class Form_Tarvan : public formkit::FormWindow
{
    Q_OBJECT

public:
    explicit Form_Tarvan(QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();
    EmpiricalInputs ReadInputs() const;

private:
    QLayout *MakeInputs();
    QLayout *MakeResults();
    void MakeButtons();

    CopyValuesButton *copyValues_ = nullptr; // follows each calculation
    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    QListWidget *lists_[9] = {}; // List1 .. List8 at their numbers
};

} // namespace calculators
