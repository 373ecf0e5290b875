// Finds the controls of a window by the names the program gives them, and drives them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>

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

// Closes a modal window that has stood open for longer than `limit`, and fails the running test
// with its name. A test that answers a modal window from a timer would otherwise wait for ever
// when the answer never came (the timer ran before the window was up, or the answer did not close
// it). gui_main.cpp keeps one over every GUI test.
class ModalWatchdog : public QObject
{
public:
    explicit ModalWatchdog(std::chrono::milliseconds limit)
        : limit_(limit)
    {
        timer_.setInterval(std::max(limit / 10, std::chrono::milliseconds(10)));
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
        timer_.start();
    }

protected:
    // A window hidden and shown again is a new wait: its time starts again when next seen.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == watched_ && event->type() == QEvent::Hide)
            Watch(nullptr);
        return false;
    }

private:
    void Watch(QWidget *modal)
    {
        if (watched_)
            watched_->removeEventFilter(this);
        watched_ = modal;
        if (modal)
            modal->installEventFilter(this);
        since_.start();
    }

    void Look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != watched_) {
            Watch(modal);
            return;
        }
        if (!modal || since_.elapsed() < limit_.count())
            return;
        ADD_FAILURE() << "the modal window " << modal->objectName().toStdString() << " ("
                      << modal->metaObject()->className() << ") was still open after "
                      << limit_.count() << " ms; closed it";
        Watch(nullptr);
        const QPointer<QWidget> closing(modal);
        // Hiding a dialog ends its event loop, whatever the platform does with the window.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        if (closing && closing->isVisible())
            closing->hide();
    }

    std::chrono::milliseconds limit_;
    QTimer timer_;
    QPointer<QWidget> watched_;
    QElapsedTimer since_;
};
