#include "app/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace app {

// The pixels are carried as they stand in the pixmap (premultiplied RGBA, 8 bits a channel),
// written from assets/icons/zarib2800-N.png by tests/icon_test.cpp: the icon is set before the
// menu shows, and a PNG read there would load Qt's image plugins and the PNG decoder for two
// small pictures.
QIcon ProgramIcon()
{
    QIcon icon;
    for (const int side : { 32, 64 }) {
        const QResource pixels(QStringLiteral(":/icons/zarib2800-%1.rgba").arg(side));
        if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression
            || pixels.size() != qint64(side) * side * 4)
            continue;
        const QImage image(
            pixels.data(), side, side, side * 4, QImage::Format_RGBA8888_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace app
