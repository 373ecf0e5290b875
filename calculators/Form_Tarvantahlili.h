// The analytical-period calculator: the same coefficients as the main calculator, computed from
// the fundamental period the engineer read from the analysis program instead of the empirical
// one. It shows beside them the note on when they also serve the design of the elements.
#pragma once

#include "calculators/coefficient_window.h"

class QLayout;

namespace calculators {

struct AnalyticalInputs;

class Form_Tarvantahlili : public SingleSystemWindow
{
    Q_OBJECT

public:
    explicit Form_Tarvantahlili(QWidget *parent = nullptr);

    void Command1_Click();
    AnalyticalInputs ReadInputs() const;

private:
    QLayout *MakeInputs();
    QLayout *MakeResults();
    void MakeButtons();
};

} // namespace calculators
