// The analytical-period calculator: the same coefficients as the main calculator, computed from
// the fundamental period the engineer read from the analysis program instead of the empirical
// one. It shows beside them the note on when they also serve the design of the elements.
#pragma once

#include <optional>

#include "copy_values.h"
#include "formkit.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace calculators {

struct AnalyticalInputs;

class Form_Tarvantahlili : public formkit::FormWindow
{
public:
    explicit Form_Tarvantahlili(QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();
    // Puts the C and K of the last calculation on the clipboard, as the boxes show them.
    void CopyValues_Click();
    AnalyticalInputs ReadInputs() const;

private:
    QPushButton *copyValues_ = nullptr; // enabled while the boxes show a calculation's C and K
    std::optional<ShownCoefficients> shown_;
    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    QListWidget *lists_[9] = {}; // List1 .. List8 at their numbers (no List5)
};

} // namespace calculators
