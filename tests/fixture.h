// Finds the controls of a window by the names the program gives them, and drives them.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// True when this Windows program runs under Wine, whose ntdll tells itself by an export of its own.
inline bool RunningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}
#else
inline bool RunningUnderWine()
{
    return false;
}
#endif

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
