/*
 * Builds the standard rows of a form window from the formkit makers. Each function makes its
 * controls under `parent`, appends one layout or widget to `layout`, and returns what it made.
 * Rows therefore appear in the order the window calls these functions. AddButtonRow measures its
 * buttons against the screen to choose how many go in each grid row. AddLabelledList sizes its
 * list from the width of its entries.
 */
#include "formkit/form_rows.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "formkit/colours.h"
#include "formkit/formkit.h"
#include "version.h"

namespace formkit {

QLabel *AddHeader(
    QBoxLayout *layout, QWidget *parent, const char *titleName, std::string_view title)
{
    QLabel *heading = MakeLabel(parent, QString::fromLatin1(titleName), title);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(ColourStyle(kHeadingColour));
    // The credit line has the program credit at the leading edge, a stretch, then the dedication
    // at the trailing edge.
    auto *credits = new QHBoxLayout;
    QLabel *program = MakeLabel(parent, QStringLiteral("Credit1"));
    program->setText(Qs(ZARIB_CREDIT));
    QLabel *dedication = MakeLabel(parent, QStringLiteral("Credit2"),
        "تقديم به مهندسين سازه اي که ايمني ساختمان ها را مي سازند");
    for (QLabel *label : { program, dedication })
        label->setStyleSheet(ColourStyle(kCreditColour));
    credits->addWidget(program);
    credits->addStretch();
    credits->addWidget(dedication);
    layout->addWidget(heading);
    layout->addLayout(credits);
    return heading;
}

std::vector<ResultRow> AddResultBoxes(QBoxLayout *layout, QWidget *parent,
    std::initializer_list<std::initializer_list<const char *>> rows)
{
    std::vector<ResultRow> made;
    for (const auto &row : rows) {
        // Each inner list gets its own row layout, so an empty inner list still adds an empty row.
        ResultRow line { new QHBoxLayout, {} };
        for (const char *name : row) {
            line.boxes.push_back(MakeResultBox(parent, QString::fromLatin1(name)));
            // Stretch factor 1 splits any spare width equally among the boxes of a row.
            line.layout->addWidget(line.boxes.back(), 1);
        }
        layout->addLayout(line.layout);
        made.push_back(std::move(line));
    }
    return made;
}

std::vector<QPushButton *> AddButtonRow(
    QBoxLayout *layout, QWidget *parent, std::span<const ButtonSpec> buttons)
{
    std::vector<QPushButton *> made;
    for (const ButtonSpec &wanted : buttons) {
        QPushButton *button
            = MakeButton(parent, QString::fromLatin1(wanted.name), wanted.caption, wanted.tooltip);
        button->setMinimumHeight(32);
        made.push_back(button);
    }
    // As many buttons to a row as the screen's width takes: on a small or scaled screen the row
    // wraps instead of widening the window past the screen.
    const QScreen *screen = parent->screen();
    // The room is the screen's available width less 120 pixels, or 1200 pixels when the parent has
    // no screen.
    const int room = screen ? screen->availableGeometry().width() - 120 : 1200;
    const int spacing = parent->style()->layoutSpacing(
        QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    // The search starts with every button in one row and drops one column at a time while the grid
    // is too wide. A single column is kept even if it is still too wide, and with no buttons the
    // loops below never divide by zero. Example: seven buttons 150 pixels wide, spacing 6 and room
    // 800 give widths 1092, then 936, then 780, so the grid has 5 columns in rows of 5 and 2.
    int columns = static_cast<int>(made.size());
    // The width of the grid with `perRow` buttons to a row: its columns line up, each as wide as
    // its widest button.
    const auto widest = [&made, spacing](int perRow) {
        int width = 0;
        for (int column = 0; column < perRow; ++column) {
            int widestHere = 0;
            // Column `column` holds buttons column, column+perRow, and so on, matching the
            // placement below. Spacing is counted after every column, the last one included.
            for (std::size_t i = static_cast<std::size_t>(column); i < made.size();
                 i += static_cast<std::size_t>(perRow))
                widestHere = std::max(widestHere, made[i]->sizeHint().width());
            width += widestHere + spacing;
        }
        return width;
    };
    while (columns > 1 && widest(columns) > room)
        --columns;
    auto *grid = new QGridLayout;
    for (std::size_t i = 0; i < made.size(); ++i)
        grid->addWidget(made[i], static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    layout->addLayout(grid);
    return made;
}

InputRow AddInputRow(QBoxLayout *layout, QWidget *parent, const char *labelName,
    std::string_view caption, const char *boxName)
{
    auto *row = new QHBoxLayout;
    QLabel *label = MakeLabel(parent, QString::fromLatin1(labelName), caption);
    row->addWidget(label, 1);
    QLineEdit *box = MakeTextBox(parent, QString::fromLatin1(boxName));
    // The box lays out left to right so that numbers read left to right in a right-to-left window.
    // The 140-pixel cap leaves the rest of the row to the caption.
    box->setLayoutDirection(Qt::LeftToRight);
    box->setMaximumWidth(140);
    row->addWidget(box);
    layout->addLayout(row);
    return { label, box };
}

LabelledList AddLabelledList(QBoxLayout *layout, QWidget *parent, const char *labelName,
    std::string_view prompt, const char *listName, std::span<const std::string_view> entries,
    int rows)
{
    QLabel *label = MakeLabel(parent, QString::fromLatin1(labelName), prompt);
    QListWidget *list = MakeList(parent, QString::fromLatin1(listName), entries);
    // Wide enough for the entries, short of the very long system names which scroll instead.
    const int wanted = list->sizeHintForColumn(0) + 2 * list->frameWidth() + 8;
    constexpr int kWidest = 420;
    list->setMinimumWidth(std::min(wanted, kWidest));
    FitRows(list, rows, wanted > kWidest);
    layout->addWidget(label);
    layout->addWidget(list);
    return { label, list };
}

} // namespace formkit
