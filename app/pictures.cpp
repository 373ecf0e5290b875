/*
 * Draws vector pictures into a widget at paint time. Picture stores a painting function and a
 * preferred size; on each paint it fits a rectangle with that size's proportions into the widget,
 * centres it and hands it to the function. PaintCover and PaintLogo are such functions; each draws
 * on its own fixed canvas scaled to the rectangle and restores the painter's state before
 * returning.
 */
#include "app/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace app {

Picture::Picture(QWidget *parent, const QString &name, Painter paint, QSize size)
    : QWidget(parent)
    , paint_(paint)
{
    setObjectName(name);
    // Its size where there is room; on a small or scaled screen it gives way, down to a third.
    size_ = size;
    // QSize divided by 3 rounds each side, e.g. 400 x 240 gives a minimum of 133 x 80.
    setMinimumSize(size / 3);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize Picture::sizeHint() const
{
    return size_;
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture keeps its proportions, centred in whatever room the layout gives it.
    const QSizeF fitted = QSizeF(size_).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    QRectF area(QPointF(0, 0), fitted);
    area.moveCenter(QRectF(rect()).center());
    paint_(painter, area);
}

void PaintCover(QPainter &p, const QRectF &area)
{
    // Drawn on a 400 x 240 canvas scaled to the widget.
    p.save();
    // The scale is even only when the area has the canvas's 5:3 proportions.
    p.translate(area.topLeft());
    p.scale(area.width() / 400.0, area.height() / 240.0);

    QLinearGradient sky(0, 0, 0, 240);
    sky.setColorAt(0, QColor(0x8d, 0x6e, 0x63));
    sky.setColorAt(0.6, QColor(0xd7, 0xb8, 0x99));
    sky.setColorAt(1, QColor(0xa1, 0x88, 0x7f));
    p.fillRect(QRectF(0, 0, 400, 240), sky);

    // Broken buildings: some stand, some lean, one has lost its upper floors.
    struct Block
    {
        double x, w, h, lean;
    };
    const Block blocks[]
        = { { 10, 46, 120, 0 }, { 60, 38, 80, -8 }, { 102, 54, 150, 0 }, { 160, 40, 70, 10 },
              { 205, 60, 110, 0 }, { 270, 36, 90, -12 }, { 310, 50, 135, 0 }, { 364, 30, 60, 6 } };
    for (const Block &b : blocks) {
        p.save();
        // Moves the origin to the block's base centre on the ground line y = 200, so the lean
        // pivots at the foot and the body rises into negative y.
        p.translate(b.x + b.w / 2, 200);
        p.rotate(b.lean);
        const QRectF body(-b.w / 2, -b.h, b.w, b.h);
        p.setPen(QPen(QColor(0x3e, 0x27, 0x23), 1.2));
        p.setBrush(QColor(0x6d, 0x4c, 0x41));
        QPainterPath outline;
        outline.moveTo(body.bottomLeft());
        outline.lineTo(body.left(), body.top() + 12);
        outline.lineTo(body.left() + b.w * 0.3, body.top());
        outline.lineTo(body.left() + b.w * 0.55, body.top() + 18); // torn roof line
        outline.lineTo(body.right(), body.top() + 6);
        outline.lineTo(body.bottomRight());
        outline.closeSubpath();
        p.drawPath(outline);
        p.setBrush(QColor(0x26, 0x1a, 0x17));
        p.setPen(Qt::NoPen);
        // A grid of windows in rows 18 apart and columns 12 apart, inset from the walls; the first
        // block, 46 wide and 120 high, gets three columns at x = -17, -5 and 7, and five rows.
        for (double y = body.top() + 24; y < body.bottom() - 12; y += 18)
            for (double x = body.left() + 6; x < body.right() - 8; x += 12)
                p.drawRect(QRectF(x, y, 6, 9));
        p.setPen(QPen(QColor(0x1b, 0x10, 0x0e), 1.5)); // a crack down the wall
        p.drawPolyline(QPolygonF({ QPointF(0, body.top() + 20), QPointF(-5, body.top() + 45),
            QPointF(3, body.top() + 70), QPointF(-2, body.top() + 95) }));
        p.restore();
    }
    // Rubble and ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4e, 0x34, 0x2e));
    p.drawRect(QRectF(0, 200, 400, 40));
    p.setBrush(QColor(0x79, 0x55, 0x48));
    for (int i = 0; i < 24; ++i)
        p.drawEllipse(QPointF(8 + i * 16.5, 202 + (i % 3) * 2), 7 + i % 4, 4);

    // The booklet of the code.
    p.save();
    p.translate(250, 150);
    p.rotate(-8);
    p.setPen(QPen(QColor(0x0d, 0x47, 0xa1), 1.5));
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.drawRect(QRectF(0, 0, 90, 64));
    p.setPen(QColor(0x0d, 0x47, 0xa1));
    QFont font = p.font();
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 6, 90, 30), Qt::AlignCenter, QStringLiteral("2800"));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(14, 42 + i * 7), QPointF(76, 42 + i * 7));
    p.restore();

    // The magnifying glass held over it.
    p.setPen(QPen(QColor(0x21, 0x21, 0x21), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(330, 150), QPointF(372, 196));
    p.setPen(QPen(QColor(0x42, 0x42, 0x42), 5));
    // White at alpha 70 of 255, so the scene shows through the lens.
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(305, 122), 34, 34);
    p.restore();
}

void PaintLogo(QPainter &p, const QRectF &area)
{
    const double side = std::min(area.width(), area.height());
    p.save();
    p.translate(area.center());
    // Scales a 100-unit square centred on the origin to the shorter side, so the ring, radius 44
    // plus half its 5-unit pen, stays within ±50 for any area.
    p.scale(side / 100.0, side / 100.0);
    p.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 5));
    p.setBrush(QColor(0xe8, 0xf5, 0xe9));
    p.drawEllipse(QPointF(0, 0), 44, 44);
    p.setPen(QPen(QColor(0xb7, 0x1c, 0x1c), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double trace[] = { 0, 1, -3, 5, -12, 20, -28, 24, -14, 8, -4, 2, -1, 0, 0 };
    QPolygonF wave;
    // Fifteen samples 5 units apart run x from -35 to 35, inside the ring; the largest swing, 28,
    // stays below its radius.
    for (int i = 0; i < 15; ++i)
        wave << QPointF(-35 + i * 5.0, trace[i]);
    p.drawPolyline(wave);
    p.restore();
}

} // namespace app
