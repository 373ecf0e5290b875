// Pieces shared by the two single-system calculator windows: the box of the lateral system's
// factors with their symbol pictures, and the sketch of the building between roof and base level.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include <QPushButton>
#include <QWidget>

#include "calculators/copy_values.h"
#include "seismic/towns.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;

namespace formkit {
class FormWindow;
}

namespace calculators {

// The window's title line and, under it, the program's credit and dedication lines.
void AddHeader(QBoxLayout *layout, QWidget *parent, const char *titleName, std::string_view title);

// Read-only result boxes, one row of the layout per inner list (the first box of a row stands
// on the right).
void AddResultBoxes(QBoxLayout *layout, QWidget *parent,
    std::initializer_list<std::initializer_list<const char *>> rows);

struct ButtonSpec
{
    const char *name;
    std::string_view caption;
    std::string_view tooltip;
};
// A row of buttons; returns the first.
QPushButton *AddButtonRow(QBoxLayout *layout, QWidget *parent, std::span<const ButtonSpec> buttons);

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

// The copy button at the end of the row of `results` that holds the K box, Text5, where the
// numbers of the texts stand.
CopyValuesButton *AddCopyValuesButton(formkit::FormWindow *window, QBoxLayout *results);

// The small "find by town" button of a window's zone list: it opens the town lookup; choosing a
// town selects its zone in `zone` and the hazard class the zone implies in `hazardClass` (very
// high and high: entry 0, moderate and low: entry 1), and the status line says which town set
// them. Nothing is calculated: the user may still change both lists and presses calculate.
// `chosen`, when given, hears of the town after the lists are set.
using TownChosen = std::function<void(const seismic::Town &)>;
QPushButton *MakeTownButton(formkit::FormWindow *window, QListWidget *zone,
    QListWidget *hazardClass, TownChosen chosen = {});
// The town button placed in `column` right under the zone list.
void AddTownButton(formkit::FormWindow *window, QBoxLayout *column, QListWidget *zone,
    QListWidget *hazardClass, TownChosen chosen = {});

// A list under its prompt label, tall enough to show `rows` entries, added to `layout`.
QListWidget *AddLabelledList(QBoxLayout *layout, QWidget *parent, const char *labelName,
    std::string_view prompt, const char *listName, std::span<const std::string_view> entries,
    int rows);

// A typed box beside its label, added to `layout`; numbers read left to right.
QLineEdit *AddInputRow(QBoxLayout *layout, QWidget *parent, const char *labelName,
    std::string_view caption, const char *boxName);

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
