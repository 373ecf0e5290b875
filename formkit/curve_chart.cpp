#include "formkit/curve_chart.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace formkit {
namespace {

// Tick positions from min to max; computed by multiplication so that no error accumulates.
QList<double> Ticks(const ChartAxis &axis)
{
    QList<double> ticks;
    if (!(axis.step > 0) || !(axis.max > axis.min))
        return ticks;
    const int count = static_cast<int>(std::floor((axis.max - axis.min) / axis.step + 1e-9));
    for (int i = 0; i <= count; ++i)
        ticks.append(axis.min + i * axis.step);
    return ticks;
}

QString TickText(double value)
{
    // Locale-free, shortest: 0, 0.5, 1, 1.5.
    return QString::number(value, 'g', 6);
}

// Writes `text` so that `anchor` is at the side or centre of its box named by `align`. Persian
// texts are laid out right to left, Latin texts and numbers left to right, whatever the widget's
// direction.
void DrawText(QPainter &p, QPointF anchor, Qt::Alignment align, const QString &text)
{
    const QFontMetricsF metrics(p.font());
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
    if (align & Qt::AlignLeft)
        box.moveLeft(anchor.x());
    else if (align & Qt::AlignRight)
        box.moveRight(anchor.x());
    else
        box.moveLeft(anchor.x() - box.width() / 2);
    if (align & Qt::AlignTop)
        box.moveTop(anchor.y());
    else if (align & Qt::AlignBottom)
        box.moveBottom(anchor.y());
    else
        box.moveTop(anchor.y() - box.height() / 2);
    p.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    p.drawText(box, Qt::AlignCenter, text);
}

// The curve's value at T by linear interpolation between its points.
std::optional<double> ValueAt(const QList<QPointF> &points, double T)
{
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF &a = points[i - 1];
        const QPointF &b = points[i];
        if (a.x() <= T && T <= b.x())
            return b.x() == a.x() ? b.y() : a.y() + (b.y() - a.y()) * (T - a.x()) / (b.x() - a.x());
    }
    return std::nullopt;
}

} // namespace

SpectrumChart::SpectrumChart(QWidget *parent, const QString &name, QSize nominal)
    : QWidget(parent)
    , nominal_(nominal)
{
    setObjectName(name);
    setMinimumSize(nominal / 2);
    setAutoFillBackground(false);
}

void SpectrumChart::setAxes(const ChartAxis &horizontal, const ChartAxis &vertical)
{
    horizontal_ = horizontal;
    vertical_ = vertical;
    update();
}

void SpectrumChart::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

void SpectrumChart::addCurve(ChartCurve curve)
{
    curves_.append(std::move(curve));
    update();
}

void SpectrumChart::clearCurves()
{
    curves_.clear();
    update();
}

void SpectrumChart::setMarker(std::optional<double> T, const QString &label)
{
    marker_ = T;
    markerLabel_ = label;
    update();
}

QList<QPointF> SpectrumChart::Sample(const std::function<double(double)> &f, double from, double to,
    double step, std::initializer_list<double> corners)
{
    QList<double> at;
    const int count = static_cast<int>(std::floor((to - from) / step + 1e-9));
    for (int i = 0; i <= count; ++i)
        at.append(from + i * step);
    if (at.isEmpty() || at.back() < to)
        at.append(to);
    for (double corner : corners)
        if (from <= corner && corner <= to)
            at.append(corner);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    QList<QPointF> points;
    points.reserve(at.size());
    for (double T : at)
        points.append(QPointF(T, f(T)));
    return points;
}

QFont SpectrumChart::ChartFont() const
{
    // The text grows and shrinks with the chart, less than the drawing does.
    const double factor
        = std::min(double(width()) / nominal_.width(), double(height()) / nominal_.height());
    QFont scaled = font();
    scaled.setPointSizeF(font().pointSizeF() * std::clamp(std::sqrt(factor), 0.75, 1.6));
    return scaled;
}

QRectF SpectrumChart::PlotArea() const
{
    // Room for the tick values on the left, the axis title above, and below the plot the tick
    // values, the axis title and the caption line.
    const QFontMetricsF metrics(ChartFont());
    double tickWidth = 0;
    for (double tick : Ticks(vertical_))
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(TickText(tick)));
    const double line = metrics.height();
    const double left = tickWidth + 18;
    const double top = line * 1.8;
    const double right = std::max(24.0, metrics.horizontalAdvance(horizontal_.title) / 2 + 8);
    const double bottom = line * (caption_.isEmpty() ? 2.6 : 4.2);
    return QRectF(
        left, top, std::max(10.0, width() - left - right), std::max(10.0, height() - top - bottom));
}

QPointF SpectrumChart::ToPixel(QPointF point) const
{
    return ToPixel(point, PlotArea());
}

QPointF SpectrumChart::ToPixel(QPointF point, const QRectF &area) const
{
    const double spanT = horizontal_.max - horizontal_.min;
    const double spanV = vertical_.max - vertical_.min;
    return QPointF(area.left() + (point.x() - horizontal_.min) / spanT * area.width(),
        area.bottom() - (point.y() - vertical_.min) / spanV * area.height());
}

void SpectrumChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), Qt::white);
    p.setFont(ChartFont());

    const QRectF area = PlotArea();
    const QColor ink(0x21, 0x21, 0x21);
    const QColor grid(0xd0, 0xd4, 0xd8);

    // Grid and tick values.
    for (double T : Ticks(horizontal_)) {
        const double x = ToPixel(QPointF(T, vertical_.min), area).x();
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        p.setPen(QPen(ink, 1));
        p.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 5));
        DrawText(p, QPointF(x, area.bottom() + 6), Qt::AlignHCenter | Qt::AlignTop, TickText(T));
    }
    for (double v : Ticks(vertical_)) {
        const double y = ToPixel(QPointF(horizontal_.min, v), area).y();
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(QPen(ink, 1));
        p.drawLine(QPointF(area.left() - 5, y), QPointF(area.left(), y));
        DrawText(p, QPointF(area.left() - 7, y), Qt::AlignRight | Qt::AlignVCenter, TickText(v));
    }
    p.setPen(QPen(ink, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);

    // Axis titles: the values' above the vertical axis, the period's under the end of the other.
    QFont bold = ChartFont();
    bold.setBold(true);
    p.setFont(bold);
    DrawText(p, QPointF(area.left(), area.top() - 4), Qt::AlignHCenter | Qt::AlignBottom,
        vertical_.title);
    const double lineHeight = QFontMetricsF(ChartFont()).height();
    DrawText(p, QPointF(area.right(), area.bottom() + 6 + lineHeight),
        Qt::AlignHCenter | Qt::AlignTop, horizontal_.title);

    // The curves, cut to the plot.
    p.save();
    p.setClipRect(area.adjusted(-1, -1, 1, 1));
    for (const ChartCurve &curve : curves_) {
        QPolygonF line;
        line.reserve(curve.points.size());
        for (const QPointF &point : curve.points)
            line.append(ToPixel(point, area));
        p.setPen(QPen(curve.colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(line);
    }
    if (marker_) {
        const double x = ToPixel(QPointF(*marker_, vertical_.min), area).x();
        p.setPen(QPen(ink, 1.2, Qt::DashLine));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    p.restore();
    PaintTags(p, area);
    PaintLegend(p, area);
    p.setPen(ink);
    if (marker_ && !markerLabel_.isEmpty()) {
        // Inside the plot at its top, beside the marker's line (on its left once past the middle,
        // clear of the legend): never over the axis titles.
        const QPointF top = ToPixel(QPointF(*marker_, vertical_.max), area);
        const bool left = top.x() > area.center().x();
        DrawText(p, top + QPointF(left ? -4 : 4, 3),
            (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, markerLabel_);
    }

    // The caption line under everything.
    p.setFont(ChartFont());
    if (!caption_.isEmpty())
        DrawText(
            p, QPointF(width() / 2.0, height() - 6), Qt::AlignHCenter | Qt::AlignBottom, caption_);
}

void SpectrumChart::PaintTags(QPainter &p, const QRectF &area) const
{
    // A small white box edged in the curve's colour, over the curve at its tag's period.
    const QFontMetricsF metrics(p.font());
    for (const ChartCurve &curve : curves_) {
        const std::optional<double> value = ValueAt(curve.points, curve.tagAt);
        if (curve.tag.isEmpty() || !value)
            continue;
        QRectF box(0, 0, metrics.horizontalAdvance(curve.tag) + 8, metrics.height() + 1);
        box.moveCenter(ToPixel(QPointF(curve.tagAt, *value), area));
        p.setPen(QPen(curve.colour, 1.4));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 4, 4);
        p.setPen(curve.colour.darker(120));
        p.setLayoutDirection(Qt::LeftToRight);
        p.drawText(box, Qt::AlignCenter, curve.tag);
    }
}

void SpectrumChart::PaintLegend(QPainter &p, const QRectF &area) const
{
    // Right to left, as the names read: a stroke of the curve's colour, then its name.
    QList<const ChartCurve *> named;
    for (const ChartCurve &curve : curves_)
        if (!curve.label.isEmpty())
            named << &curve;
    if (named.isEmpty())
        return;
    const QFontMetricsF metrics(p.font());
    double nameWidth = 0;
    for (const ChartCurve *curve : named)
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(curve->label));
    const double row = metrics.height() * 1.3;
    const double stroke = metrics.height() * 2;
    const QRectF panel(area.right() - 10 - (nameWidth + stroke + 30), area.top() + 10,
        nameWidth + stroke + 30, row * named.size() + 10);
    p.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 1));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(panel);
    for (qsizetype i = 0; i < named.size(); ++i) {
        const double y = panel.top() + 5 + row * (i + 0.5);
        const double strokeRight = panel.right() - 10;
        p.setPen(QPen(named[i]->colour, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(strokeRight - stroke, y), QPointF(strokeRight, y));
        p.setPen(named[i]->colour.darker(115));
        DrawText(p, QPointF(strokeRight - stroke - 8, y), Qt::AlignRight | Qt::AlignVCenter,
            named[i]->label);
    }
}

} // namespace formkit
