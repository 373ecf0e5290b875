// Pieces shared by the coefficient calculator windows: the button that copies C and K, the box
// of the lateral system's factors with their symbol pictures, and the sketch of the building
// between roof and base level.
#pragma once

#include <optional>

#include <QPushButton>
#include <QWidget>

#include "calculators/copy_values.h"

class QBoxLayout;
class QLabel;

namespace formkit {
class FormWindow;
}

namespace calculators {

// The "copy values" button of the coefficient calculators: enabled while the window's boxes show
// a calculation's C and K, it puts them on the clipboard and says so in the window's status line.
class CopyValuesButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CopyValuesButton(formkit::FormWindow *window);
    // Follows each calculation: after a refusal the boxes still show older values, so nothing
    // is offered for copying then.
    void Follow(std::optional<ShownCoefficients> shown);

private:
    void Copy();

    formkit::FormWindow *window_;
    std::optional<ShownCoefficients> shown_;
};

// The copy button at the end of `row`: the row of result boxes that holds the K box, Text5,
// where the numbers of the texts stand.
CopyValuesButton *AddCopyValuesButton(formkit::FormWindow *window, QBoxLayout *row);

// The chosen system's name in `nameLabel`, then four rows: caption Label1(14..17), symbol
// picture, value Label1(19), (22), (21), (20). Captions and values hold a single blank until the
// first calculation.
QWidget *MakeSystemBox(QWidget *parent, const QString &nameLabel);

// A building drawn with lines: "تراز بام" (Label1(4)) at the roof, "تراز پايه" (Label1(3)) at the
// base, and `middle` (a box or nothing) half way up.
class BuildingSketch : public QWidget
{
    Q_OBJECT

public:
    BuildingSketch(QWidget *parent, QWidget *middle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *roof_ = nullptr;
    QLabel *base_ = nullptr;
};

} // namespace calculators
