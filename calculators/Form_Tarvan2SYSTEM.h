// The two-system calculator: for a building with one lateral-force-resisting system in its lower
// part and another in its upper part. The engineer opens the period window of each part, notes
// its height, period and Ru, types the six values here, picks zone, soil, importance and hazard
// class, and reads B, C with its minimum, the combined period and K for ETABS. A sketch of the
// building's elevation repeats the two heights and their sum.
#pragma once

#include <array>

#include "calculators/coefficient_window.h"

class QLayout;
class QLineEdit;
class QListWidget;

namespace calculators {

class ElevationSketch;

class Form_Tarvan2SYSTEM : public CoefficientWindow
{
    Q_OBJECT

public:
    explicit Form_Tarvan2SYSTEM(QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();

private:
    void MakeHeading();
    QLayout *MakeInputsAndResults();
    QLayout *MakeSiteLists();

    ElevationSketch *elevation_ = nullptr; // drawn to the parts' heights
    std::array<QLineEdit *, 6> boxes_ {}; // in the order they are read
    QListWidget *list2_ = nullptr;
    QListWidget *list3_ = nullptr;
    QListWidget *list4_ = nullptr;
    QListWidget *list8_ = nullptr;
};

} // namespace calculators
