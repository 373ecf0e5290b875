#include <gtest/gtest.h>

#include <QApplication>

#include "formkit/fonts.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    formkit::SetUpApplication(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
