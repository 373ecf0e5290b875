// The worked examples, entered as a user would, for the tools that show or walk through the
// program. The empirical calculator's: H = 20 m, W = 1000 t, zone 1, soil II, group 3, steel
// moment frame, no infill, no increase, system row 19, high hazard; then calculated.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

inline void EnterWorkedExample(QWidget *window)
{
    window->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("20"));
    window->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("1000"));
    for (auto [list, row] : { std::pair { "List1", 1 }, { "List2", 1 }, { "List3", 1 },
             { "List4", 2 }, { "List5", 0 }, { "List6", 19 }, { "List7", 0 }, { "List8", 0 } })
        window->findChild<QListWidget *>(QString::fromLatin1(list))->setCurrentRow(row);
    window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
}

// The same building on the building sheet, its X direction with the analytical period of the
// analysis (0.85 s), its Y direction braced and not yet analysed; then calculated.
inline void CalculateSheetExample(QWidget *sheet)
{
    for (auto [box, text] :
        { std::pair { "Text1", "20" }, { "Text2", "1000" }, { "Text3", "0.85" } })
        sheet->findChild<QLineEdit *>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
    for (auto [list, row] :
        { std::pair { "List1", 1 }, { "List2", 1 }, { "List3", 1 }, { "List4", 2 }, { "List7", 0 },
            { "List8", 0 }, { "List5X", 0 }, { "List6X", 19 }, { "List5Y", 3 }, { "List6Y", 14 } })
        sheet->findChild<QListWidget *>(QString::fromLatin1(list))->setCurrentRow(row);
    sheet->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
}
