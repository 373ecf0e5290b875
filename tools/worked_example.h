// The empirical calculator's worked example, entered as a user would, for the tools that show or
// walk through the program: H = 20 m, W = 1000 t, zone 1, soil II, group 3, steel moment frame,
// no infill, no increase, system row 19, high hazard; then calculated.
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
