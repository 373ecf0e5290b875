// The main calculator: from the building's height and weight and the engineer's choices of zone,
// soil, importance, period-formula system, infill, period increase, lateral system and hazard
// class, it shows the empirical period, B, C with its minimum, the base shear and K, worded for
// typing into the analysis program, and the chosen system's Ru, Omega0, Cd and Hmax. Its other
// buttons open the story forces, the zoning map and the note on the period increase, and print.
#pragma once

#include "calculators/coefficient_window.h"

class QLayout;

namespace calculators {

struct EmpiricalInputs;

class Form_Tarvan : public SingleSystemWindow
{
    Q_OBJECT

public:
    explicit Form_Tarvan(QWidget *parent = nullptr);

    void Command1_Click();
    EmpiricalInputs ReadInputs() const;

private:
    QLayout *MakeInputs();
    QLayout *MakeResults();
    void MakeButtons();
};

} // namespace calculators
