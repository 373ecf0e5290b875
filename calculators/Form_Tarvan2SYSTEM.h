// The two-system calculator: for a building with one lateral-force-resisting system in its lower
// part and another in its upper part. The engineer opens the period window of each part, notes
// its height, period and Ru, types the six values here, picks zone, soil, importance and hazard
// class, and reads B, C with its minimum, the combined period and K for ETABS. A sketch of the
// building's elevation repeats the two heights and their sum.
#pragma once

#include <array>

#include <optional>

#include "copy_values.h"
#include "formkit.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace calculators {

class Form_Tarvan2SYSTEM : public formkit::FormWindow
{
public:
    explicit Form_Tarvan2SYSTEM(QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();
    // Puts the C and K of the last calculation on the clipboard, as the boxes show them.
    void CopyValues_Click();

private:
    QPushButton *copyValues_ = nullptr; // enabled while the boxes show a calculation's C and K
    std::optional<ShownCoefficients> shown_;
    std::array<QLineEdit *, 6> boxes_ {}; // in the order they are read
    QListWidget *list2_ = nullptr;
    QListWidget *list3_ = nullptr;
    QListWidget *list4_ = nullptr;
    QListWidget *list8_ = nullptr;
};

} // namespace calculators
