// Rows a window is built of: its title with the credit lines, a row of buttons, a typed box
// beside its caption, a list under its prompt, rows of result boxes. Each hands back what it made,
// so that a window keeps its controls without looking them up by name.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace formkit {

// The window's title line and, under it, the program's credit and dedication lines; returns the
// title.
QLabel *AddHeader(
    QBoxLayout *layout, QWidget *parent, const char *titleName, std::string_view title);

// Read-only result boxes, one row of the layout per inner list (the first box of a row stands
// on the right).
struct ResultRow
{
    QHBoxLayout *layout;
    std::vector<QLineEdit *> boxes; // in the order they were named
};
std::vector<ResultRow> AddResultBoxes(QBoxLayout *layout, QWidget *parent,
    std::initializer_list<std::initializer_list<const char *>> rows);

struct ButtonSpec
{
    const char *name;
    std::string_view caption;
    std::string_view tooltip;
};
// A row of buttons, wrapped into as many rows as the screen's width needs; every button, in the
// order of `buttons`.
std::vector<QPushButton *> AddButtonRow(
    QBoxLayout *layout, QWidget *parent, std::span<const ButtonSpec> buttons);

// A typed box beside its caption, added to `layout`; numbers read left to right.
struct InputRow
{
    QLabel *label;
    QLineEdit *box;
};
InputRow AddInputRow(QBoxLayout *layout, QWidget *parent, const char *labelName,
    std::string_view caption, const char *boxName);

// A list under its prompt, tall enough to show `rows` entries, added to `layout`.
struct LabelledList
{
    QLabel *label;
    QListWidget *list;
};
LabelledList AddLabelledList(QBoxLayout *layout, QWidget *parent, const char *labelName,
    std::string_view prompt, const char *listName, std::span<const std::string_view> entries,
    int rows);

} // namespace formkit
