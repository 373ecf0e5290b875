#include <gtest/gtest.h>

#include <QApplication>

#include "formkit/fonts.h"
#include "tests/fixture.h"

int main(int argc, char *argv[])
{
    // Without a screen unless told otherwise. ctest says so; a test started by hand under Wine
    // needs it said here, as Wine hands a Windows program no QT_* variable of the Unix side.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    formkit::SetUpApplication(app);
    testing::InitGoogleTest(&argc, argv);
    // No modal window left open stalls the suite: it is closed, and its test fails.
    const ModalWatchdog watchdog(std::chrono::seconds(10));
    return RUN_ALL_TESTS();
}
