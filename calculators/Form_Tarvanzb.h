// The reflection-factor window: the engineer doing a spectral analysis types one period, picks
// the soil type and reads B1, N and B, period after period, to write down the design spectrum.
// Two buttons open the B1 charts of the two hazard classes.
#pragma once

#include "formkit.h"

class QLineEdit;
class QListWidget;

namespace calculators {

class Form_Tarvanzb : public formkit::FormWindow
{
public:
    explicit Form_Tarvanzb(QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();

private:
    QLineEdit *text1_ = nullptr;
    QListWidget *list3_ = nullptr;
};

} // namespace calculators
