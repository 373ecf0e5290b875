// The icon the windows carry is the one drawn in assets/icons, pixel for pixel, in the same two
// sizes as when it was read from the PNG files. After the PNGs change, write the raw pixels anew:
// ZARIB_RECORD_ICON=1 build/test/tests/windows_test --gtest_filter='ProgramIcon.*'
#include "tests/fixture.h"

#include <cstring>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "app/program_icon.h"

TEST(ProgramIcon, IsThePngPixelForPixel)
{
    const int sides[] = { 32, 64 };
    QIcon fromFiles; // as the program read it before: the PNG files
    for (const int side : sides)
        fromFiles.addFile(QStringLiteral(ZARIB_ICONS "/zarib2800-%1.png").arg(side));
    ASSERT_EQ(fromFiles.availableSizes().size(), 2);

    if (qEnvironmentVariableIsSet("ZARIB_RECORD_ICON")) {
        for (const int side : sides) {
            const QImage pixels = fromFiles.pixmap(QSize(side, side))
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            QFile raw(QStringLiteral(ZARIB_ICONS "/zarib2800-%1.rgba").arg(side));
            ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
            for (int y = 0; y < side; ++y)
                raw.write(reinterpret_cast<const char *>(pixels.constScanLine(y)), side * 4);
        }
        GTEST_SKIP() << "icon pixels written; rebuild to carry them";
    }

    const QIcon icon = app::ProgramIcon();
    EXPECT_EQ(icon.availableSizes(), fromFiles.availableSizes());
    for (const int side : sides) {
        SCOPED_TRACE(side);
        // As the windows paint it, and as X is given it for the title bar and the task bar.
        for (const QImage::Format format :
            { QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32 }) {
            const QImage shown = icon.pixmap(QSize(side, side)).toImage().convertToFormat(format);
            const QImage drawn
                = fromFiles.pixmap(QSize(side, side)).toImage().convertToFormat(format);
            ASSERT_EQ(shown.size(), QSize(side, side));
            ASSERT_EQ(drawn.size(), QSize(side, side));
            for (int y = 0; y < side; ++y)
                ASSERT_EQ(std::memcmp(shown.constScanLine(y), drawn.constScanLine(y),
                              static_cast<std::size_t>(side) * 4),
                    0)
                    << "row " << y;
        }
    }
}
