// The watchdog that keeps a GUI test from waiting for ever on a modal window nobody answers.
#include "tests/fixture.h"

#include <gtest/gtest-spi.h>

#include <memory>

TEST(ModalWatchdog, ClosesAModalWindowLeftOpenAndFailsTheTest)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_NONFATAL_FAILURE(
        {
            const ModalWatchdog watchdog(std::chrono::milliseconds(300));
            QDialog forgotten;
            forgotten.setObjectName(QStringLiteral("Forgotten"));
            EXPECT_EQ(forgotten.exec(), QDialog::Rejected);
            EXPECT_FALSE(forgotten.isVisible());
        },
        "the modal window Forgotten (QDialog) was still open after 300 ms");
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Each time a modal window is up counts on its own: two waits, each shorter than the limit, are
// left alone though together they are longer, whether they are two windows or one window opened
// twice.
TEST(ModalWatchdog, LeavesModalWindowsThatAreAnsweredInTime)
{
    struct Case
    {
        const char *name;
        bool sameWindow;
    };
    for (const Case c : { Case { "two windows", false }, Case { "one window twice", true } }) {
        SCOPED_TRACE(c.name);
        const ModalWatchdog watchdog(std::chrono::milliseconds(1000));
        auto first = std::make_unique<QDialog>();
        QDialog *second = first.get();
        std::unique_ptr<QDialog> other;
        if (!c.sameWindow) {
            other = std::make_unique<QDialog>();
            second = other.get();
        }
        for (QDialog *dialog : { first.get(), second }) {
            QTimer::singleShot(700, dialog, &QDialog::accept);
            EXPECT_EQ(dialog->exec(), QDialog::Accepted);
        }
    }
}
