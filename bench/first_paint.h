// Prints the CLOCK_MONOTONIC time [ns] at which a window is first painted, then ends the event
// loop: the start-up driver compares it with the moment it started the process.
#pragma once

#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "bench/monotonic.h"

// Watches every paint in the program: a window whose contents cover it wholly (a scroll area with
// no margin) is never sent a paint event of its own, only its children are.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window)
        : QObject(window)
        , window_(window)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() && window_
            && static_cast<QWidget *>(watched)->window() == window_) {
            seen_ = true;
            // After the paint itself has been handled and flushed.
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", NowNs());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> window_;
    bool seen_ = false;
};

inline void ReportFirstPaint(QWidget &window)
{
    QCoreApplication::instance()->installEventFilter(new FirstPaint(&window));
}
