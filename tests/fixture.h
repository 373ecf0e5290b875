// Finds the controls of a window by the names the program gives them, and drives them.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

template <typename Control> Control *Find(const QWidget *window, const char *name)
{
    auto *control = window->findChild<Control *>(QString::fromLatin1(name));
    if (!control)
        ADD_FAILURE() << window->objectName().toStdString() << " has no control " << name;
    return control;
}

inline QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// What the status line at the foot of a window says.
inline QString Status(const QWidget *window)
{
    const auto *status = window->findChild<QLabel *>(QStringLiteral("Status"));
    if (!status)
        ADD_FAILURE() << window->objectName().toStdString() << " has no status line";
    return status ? status->text() : QString();
}

inline QString Text(const QWidget *window, const char *name)
{
    if (auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(name)))
        return box->text();
    if (auto *label = window->findChild<QLabel *>(QString::fromLatin1(name)))
        return label->text();
    ADD_FAILURE() << "no text control " << name;
    return {};
}

inline void Type(const QWidget *window, const char *name, const char *utf8)
{
    if (auto *box = Find<QLineEdit>(window, name))
        box->setText(QString::fromUtf8(utf8));
}

inline void Select(const QWidget *window, const char *name, int row)
{
    if (auto *list = Find<QListWidget>(window, name))
        list->setCurrentRow(row);
}

inline void Click(const QWidget *window, const char *name)
{
    if (auto *button = Find<QPushButton>(window, name))
        QTest::mouseClick(button, Qt::LeftButton);
}

// The empirical calculator's worked example: H = 20 m, W = 1000 t, zone 1, soil II, group 3,
// steel moment frame, no infill, no increase, system row 19, high hazard; calculated.
inline void EnterWorkedExample(const QWidget *window)
{
    Type(window, "Text1", "20");
    Type(window, "Text2", "1000");
    for (auto [list, row] : { std::pair { "List1", 1 }, { "List2", 1 }, { "List3", 1 },
             { "List4", 2 }, { "List5", 0 }, { "List6", 19 }, { "List7", 0 }, { "List8", 0 } })
        Select(window, list, row);
    Click(window, "Command1");
}

// Every text of the window's boxes and labels, to show that a refusal changed nothing.
inline QStringList AllTexts(const QWidget *window)
{
    QStringList texts;
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        texts << box->objectName() + QLatin1Char('=') + box->text();
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->objectName() != QLatin1String("Status"))
            texts << label->objectName() + QLatin1Char('=') + label->text();
    return texts;
}
