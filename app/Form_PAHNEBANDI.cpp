#include "Form_PAHNEBANDI.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "formkit.h"
#include "seismic.h"
#include "version.h"
#include "zoning_map_data.h"

namespace app {
namespace {

// Lambert conformal conic on a sphere with standard parallels 27.5 and 37.5 deg N: from 25 to
// 40 deg N the scale stays within 0.5 percent of true, so one scale bar serves the whole map and
// the country keeps its familiar shape. Coordinates in km, x east, y north.
class Lambert
{
public:
    Lambert()
    {
        const double phi1 = Radians(27.5);
        const double phi2 = Radians(37.5);
        n_ = std::log(std::cos(phi1) / std::cos(phi2))
            / std::log(std::tan(kQuarter + phi2 / 2) / std::tan(kQuarter + phi1 / 2));
        f_ = std::cos(phi1) * std::pow(std::tan(kQuarter + phi1 / 2), n_) / n_;
        rho0_ = Rho(kOriginLat);
    }

    QPointF operator()(double lon, double lat) const
    {
        const double rho = Rho(lat);
        const double theta = n_ * Radians(lon - kOriginLon);
        return QPointF(rho * std::sin(theta), rho0_ - rho * std::cos(theta));
    }

    // Meridians are straight lines through this point, the cone's apex.
    QPointF Apex() const { return QPointF(0, rho0_); }

private:
    static constexpr double kEarthRadius = 6371.0; // [km]
    static constexpr double kOriginLat = 32.5; // [deg]
    static constexpr double kOriginLon = 53.5; // [deg]
    static constexpr double kQuarter = std::numbers::pi / 4;

    static double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
    double Rho(double lat) const
    {
        return kEarthRadius * f_ / std::pow(std::tan(kQuarter + Radians(lat) / 2), n_);
    }

    double n_ = 0;
    double f_ = 0;
    double rho0_ = 0;
};

struct PlaceName
{
    double lon, lat; // [deg]
    std::string_view persian;
    const char *english;
    enum Kind { Country, Sea, Home } kind;
};

const PlaceName kPlaceNames[] = {
    { 54.6, 32.9, "ايران", "IRAN", PlaceName::Home },
    { 44.2, 32.6, "عراق", "IRAQ", PlaceName::Country },
    { 43.4, 38.9, "ترکيه", "TURKEY", PlaceName::Country },
    { 45.0, 40.25, "ارمنستان", "ARMENIA", PlaceName::Country },
    { 48.3, 40.55, "آذربايجان", "AZERBAIJAN", PlaceName::Country },
    { 58.6, 39.2, "ترکمنستان", "TURKMENISTAN", PlaceName::Country },
    { 63.9, 33.6, "افغانستان", "AFGHANISTAN", PlaceName::Country },
    { 63.4, 25.9, "پاکستان", "PAKISTAN", PlaceName::Country },
    { 47.45, 29.35, "کويت", "KUWAIT", PlaceName::Country },
    { 46.2, 27.6, "عربستان سعودي", "SAUDI ARABIA", PlaceName::Country },
    { 51.45, 25.2, "قطر", "QATAR", PlaceName::Country },
    { 54.0, 23.85, "امارات متحده عربي", "U.A.E.", PlaceName::Country },
    { 57.4, 23.1, "عمان", "OMAN", PlaceName::Country },
    { 51.0, 39.0, "درياي خزر", "Caspian Sea", PlaceName::Sea },
    { 52.4, 26.35, "خليج فارس", "Persian Gulf", PlaceName::Sea },
    { 58.6, 24.8, "درياي عمان", "Gulf of Oman", PlaceName::Sea },
};

constexpr int kIran = 364; // ISO 3166-1 numeric

const QColor kSea(0xd4, 0xe8, 0xf4);
const QColor kNeighbour(0xec, 0xe8, 0xdf);
const QColor kHome(0xff, 0xff, 0xff);
const QColor kInk(0x26, 0x32, 0x38);
const QColor kSeaInk(0x1f, 0x5f, 0x8b);

// Writes a text centred on `at`; Persian right to left, Latin left to right.
void DrawCentred(QPainter &p, QPointF at, const QString &text)
{
    const QFontMetricsF metrics(p.font());
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
    box.moveCenter(at);
    p.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    p.drawText(box, Qt::AlignCenter, text);
}

QFont Scaled(const QFont &base, double factor, bool bold = false)
{
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

// The map: sea, the countries, the graticule with its values on the frame, the names, a north
// arrow, a scale bar and the legend. Drawn at paint time, in proportion to the widget.
class ZoningMap : public QWidget
{
public:
    explicit ZoningMap(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("Image1"));
        setMinimumSize(380, 350);
        // The frame: Iran's outline with a margin, in projected km.
        QRectF iran;
        for (const zoningmap::Country &country : zoningmap::Countries())
            if (country.isoNumeric == kIran)
                for (int r = country.firstRing; r < country.firstRing + country.ringCount; ++r) {
                    const zoningmap::Ring ring = zoningmap::Rings()[r];
                    for (int i = ring.first; i < ring.first + ring.count; ++i) {
                        const zoningmap::GeoPoint g = zoningmap::Points()[i];
                        const QPointF at = projection_(g.lon, g.lat);
                        iran = iran.isNull() ? QRectF(at, QSizeF(0.001, 0.001))
                                             : iran.united(QRectF(at, QSizeF(0.001, 0.001)));
                    }
                }
        frame_ = iran.adjusted(-130, -330, 130, 110); // [km]: room for the legend in the south
    }

    QSize sizeHint() const override { return QSize(700, 650); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPointF ToPixel(double lon, double lat) const { return ToPixel(projection_(lon, lat)); }
    QPointF ToPixel(QPointF km) const
    {
        return QPointF(origin_.x() + (km.x() - frame_.left()) * scale_,
            origin_.y() + (frame_.bottom() - km.y()) * scale_);
    }
    void PaintGraticule(QPainter &p, const QRectF &box);
    void PaintNorthArrow(QPainter &p, const QRectF &box);
    void PaintScaleBar(QPainter &p, const QRectF &box);
    void PaintLegend(QPainter &p, const QRectF &box);

    Lambert projection_;
    QRectF frame_; // [km], y north (bottom() is the northern edge)
    QPointF origin_; // pixel of the frame's north-west corner
    double scale_ = 1; // [px/km]
    double textScale_ = 1;
};

void ZoningMap::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);

    // Fit the frame into the widget, leaving room for the graticule values around it.
    const QFontMetricsF metrics(font());
    const double marginX = metrics.horizontalAdvance(QStringLiteral("40°N")) + 10;
    const double marginY = metrics.height() + 6;
    scale_ = std::min(
        (width() - 2 * marginX) / frame_.width(), (height() - 2 * marginY) / frame_.height());
    const QSizeF size(frame_.width() * scale_, frame_.height() * scale_);
    origin_ = QPointF((width() - size.width()) / 2, (height() - size.height()) / 2);
    const QRectF box(origin_, size);
    textScale_ = std::clamp(size.width() / 700.0, 0.8, 2.5);

    p.fillRect(box, kSea);
    p.save();
    p.setClipRect(box);
    // Neighbours first, Iran over them with a firmer border.
    for (bool home : { false, true })
        for (const zoningmap::Country &country : zoningmap::Countries()) {
            if ((country.isoNumeric == kIran) != home)
                continue;
            QPainterPath outline;
            for (int r = country.firstRing; r < country.firstRing + country.ringCount; ++r) {
                const zoningmap::Ring ring = zoningmap::Rings()[r];
                for (int i = ring.first; i < ring.first + ring.count; ++i) {
                    const zoningmap::GeoPoint g = zoningmap::Points()[i];
                    const QPointF at = ToPixel(g.lon, g.lat);
                    if (i == ring.first)
                        outline.moveTo(at);
                    else
                        outline.lineTo(at);
                }
                outline.closeSubpath();
            }
            p.setBrush(home ? kHome : kNeighbour);
            p.setPen(home ? QPen(kInk, 1.6 * textScale_) : QPen(QColor(0x8a, 0x8a, 0x8a), 0.8));
            p.drawPath(outline);
        }
    PaintGraticule(p, box);

    for (const PlaceName &place : kPlaceNames) {
        const QPointF at = ToPixel(place.lon, place.lat);
        const double size = place.kind == PlaceName::Home ? 1.6 : 1.0;
        const QFont persian = Scaled(font(), size * textScale_, place.kind == PlaceName::Home);
        QFont english = Scaled(font(), size * 0.85 * textScale_);
        english.setItalic(place.kind == PlaceName::Sea);
        p.setPen(place.kind == PlaceName::Sea ? kSeaInk : kInk);
        const double half = QFontMetricsF(persian).height() / 2;
        p.setFont(persian);
        DrawCentred(p, at - QPointF(0, half * 0.85), formkit::Qs(place.persian));
        p.setFont(english);
        DrawCentred(p, at + QPointF(0, half * 0.95), QString::fromLatin1(place.english));
    }
    PaintNorthArrow(p, box);
    PaintScaleBar(p, box);
    PaintLegend(p, box);

    p.restore();

    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

void ZoningMap::PaintGraticule(QPainter &p, const QRectF &box)
{
    // Meridians and parallels every 2 degrees; their values where they leave the frame.
    p.setPen(QPen(QColor(0x60, 0x7d, 0x8b, 110), 0.7));
    p.setBrush(Qt::NoBrush);
    for (int lon = 36; lon <= 72; lon += 2) {
        QPainterPath line;
        line.moveTo(ToPixel(lon, 16));
        line.lineTo(ToPixel(lon, 48));
        p.drawPath(line);
    }
    for (int lat = 18; lat <= 46; lat += 2) {
        QPainterPath line;
        line.moveTo(ToPixel(34, lat));
        for (double lon = 34.5; lon <= 74; lon += 0.5)
            line.lineTo(ToPixel(lon, lat));
        p.drawPath(line);
    }

    p.save();
    p.setClipping(false);
    p.setPen(kInk);
    p.setFont(font());
    p.setLayoutDirection(Qt::LeftToRight);
    const QFontMetricsF metrics(font());
    // A meridian is a straight line: where it crosses the lower and the upper edge.
    for (int lon = 36; lon <= 72; lon += 2) {
        const QPointF south = ToPixel(lon, 16);
        const QPointF north = ToPixel(lon, 48);
        for (const double y : { box.bottom(), box.top() }) {
            const double x
                = south.x() + (north.x() - south.x()) * (y - south.y()) / (north.y() - south.y());
            if (x < box.left() + 8 || x > box.right() - 8)
                continue;
            const QString text = QString::number(lon) + QStringLiteral("°E");
            QRectF label(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
            label.moveCenter(QPointF(
                x, y == box.bottom() ? y + 3 + label.height() / 2 : y - 3 - label.height() / 2));
            p.drawLine(QPointF(x, y - 4), QPointF(x, y + 4));
            p.drawText(label, Qt::AlignCenter, text);
        }
    }
    // A parallel is an arc: where it crosses the side edges, found by halving a span of
    // longitude that brackets the edge.
    for (int lat = 18; lat <= 46; lat += 2) {
        for (const double x : { box.left(), box.right() }) {
            // The western edge lies west of the middle meridian, the eastern edge east of it.
            double from = x == box.left() ? 30 : 76;
            double to = 54;
            const auto side = [&](double lon) { return ToPixel(lon, lat).x() - x; };
            if (side(from) * side(to) > 0)
                continue;
            for (int i = 0; i < 40; ++i) {
                const double mid = (from + to) / 2;
                (side(mid) * side(from) > 0 ? from : to) = mid;
            }
            const double y = ToPixel(from, lat).y();
            if (y < box.top() + 8 || y > box.bottom() - 8)
                continue;
            const QString text = QString::number(lat) + QStringLiteral("°N");
            QRectF label(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
            label.moveCenter(QPointF(
                x == box.left() ? x - 5 - label.width() / 2 : x + 5 + label.width() / 2, y));
            p.drawLine(QPointF(x - 4, y), QPointF(x + 4, y));
            p.drawText(label, Qt::AlignCenter, text);
        }
    }
    p.restore();
}

void ZoningMap::PaintNorthArrow(QPainter &p, const QRectF &box)
{
    // Along the local meridian, which leans towards the cone's apex away from the middle.
    const double size = 34 * textScale_;
    const QPointF base(box.right() - 2.2 * size, box.top() + 2.6 * size);
    const QPointF apex = ToPixel(projection_.Apex());
    QPointF up = apex - base;
    up /= std::hypot(up.x(), up.y());
    const QPointF across(-up.y(), up.x());
    const QPointF tip = base + up * size;
    const QPointF tail = base - up * size * 0.2;
    p.setPen(QPen(kInk, 1));
    QPainterPath left;
    left.moveTo(tip);
    left.lineTo(tail + across * size * 0.32);
    left.lineTo(base);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(tip);
    right.lineTo(tail - across * size * 0.32);
    right.lineTo(base);
    right.closeSubpath();
    p.setBrush(kInk);
    p.drawPath(left);
    p.setBrush(Qt::white);
    p.drawPath(right);
    p.setFont(Scaled(font(), 1.1 * textScale_, true));
    p.setPen(kInk);
    const double line = QFontMetricsF(p.font()).height();
    DrawCentred(p, tip + up * line * 0.7, QStringLiteral("N"));
    p.setFont(Scaled(font(), 0.9 * textScale_));
    DrawCentred(p, tail - up * line * 0.8, formkit::Qs("شمال"));
}

void ZoningMap::PaintScaleBar(QPainter &p, const QRectF &box)
{
    // In the south-east corner, over the Arabian Sea: 0 to 300 km in blocks of 100 km, black
    // and white by turns, and under it where the outline comes from.
    constexpr int kBlocks = 3;
    constexpr double kBlock = 100; // [km]
    const double block = kBlock * scale_;
    const double bar = 6 * textScale_;
    const QFont text = Scaled(font(), 0.85 * textScale_);
    const QFont small = Scaled(font(), 0.72 * textScale_);
    const double line = QFontMetricsF(text).height();
    const QString source = QStringLiteral("Boundaries: Natural Earth (public domain)");
    const double width
        = std::max(kBlocks * block + 2.5 * line, QFontMetricsF(small).horizontalAdvance(source))
        + 16;
    const double height = 3 * line + QFontMetricsF(small).height() + bar + 6;
    const QRectF panel(box.right() - 8 - width, box.bottom() - 8 - height, width, height);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRect(panel);

    const QPointF start(panel.left() + 10, panel.top() + 4 + line * 1.1);
    p.setPen(QPen(kInk, 0.8));
    for (int i = 0; i < kBlocks; ++i) {
        p.setBrush(i % 2 == 0 ? kInk : Qt::white);
        p.drawRect(QRectF(start.x() + i * block, start.y(), block, bar));
    }
    p.setFont(text);
    for (int i = 0; i <= kBlocks; ++i)
        DrawCentred(p, QPointF(start.x() + i * block, start.y() - line / 2 - 1),
            QString::number(i * kBlock));
    DrawCentred(p, QPointF(start.x() + kBlocks * block + line * 1.1, start.y() + bar / 2),
        QStringLiteral("km"));
    DrawCentred(p, QPointF(start.x() + kBlocks * block / 2, start.y() + bar + line * 0.65),
        formkit::Qs("مقياس به کيلومتر"));
    p.setFont(small);
    DrawCentred(p,
        QPointF(panel.center().x(), panel.bottom() - QFontMetricsF(small).height() / 2 - 2),
        source);
}

void ZoningMap::PaintLegend(QPainter &p, const QRectF &box)
{
    // In the south-west corner, over Arabia, right to left: swatch, zone, acceleration.
    const QFont title = Scaled(font(), 0.95 * textScale_, true);
    const QFont body = Scaled(font(), 0.9 * textScale_);
    const QFont remark = Scaled(font(), 0.8 * textScale_);
    const QFontMetricsF bodyMetrics(body);
    const QList<ZoneLegendEntry> zones = ZoneLegend();
    double nameWidth = 0;
    for (const ZoneLegendEntry &zone : zones)
        nameWidth = std::max(nameWidth, bodyMetrics.horizontalAdvance(zone.name));
    const QString heading = formkit::Qs("پهنه هاي خطر نسبي زلزله");
    const QString absent = formkit::Qs("مرز پهنه ها روي اين نقشه رسم نشده است");
    const double row = bodyMetrics.height() * 1.25;
    const double swatch = bodyMetrics.height() * 1.4;
    const double valueWidth = bodyMetrics.horizontalAdvance(QStringLiteral("0.35 g")) + 12;
    const double width = std::max({ swatch + nameWidth + valueWidth + 30,
        QFontMetricsF(title).horizontalAdvance(heading) + 24,
        QFontMetricsF(remark).horizontalAdvance(absent) + 24 });
    const double height = row * (zones.size() + 2.4) + 10;
    const QRectF panel(box.left() + 10, box.bottom() - height - 10, width, height);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(panel);

    p.setFont(title);
    DrawCentred(p, QPointF(panel.center().x(), panel.top() + row * 0.7), heading);
    p.setFont(body);
    for (qsizetype i = 0; i < zones.size(); ++i) {
        const double y = panel.top() + row * (i + 1.7);
        const QRectF sample(panel.right() - 12 - swatch, y - row * 0.38, swatch, row * 0.76);
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(zones[i].colour);
        p.drawRect(sample);
        p.setPen(kInk);
        p.setLayoutDirection(Qt::RightToLeft);
        p.drawText(QRectF(sample.left() - 8 - nameWidth, y - row / 2, nameWidth, row),
            Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute, zones[i].name);
        p.setLayoutDirection(Qt::LeftToRight);
        p.drawText(QRectF(panel.left() + 8, y - row / 2, valueWidth, row),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute, zones[i].acceleration);
    }
    p.setFont(remark);
    p.setPen(QColor(0xb7, 0x1c, 0x1c));
    DrawCentred(p, QPointF(panel.center().x(), panel.bottom() - row * 0.6), absent);
}

} // namespace

QList<ZoneLegendEntry> ZoneLegend()
{
    const QColor colours[seismic::kHazardZoneCount] = {
        QColor(0xd3, 0x2f, 0x2f), // red: very high
        QColor(0xf5, 0x7c, 0x00), // orange: high
        QColor(0xfd, 0xd8, 0x35), // yellow: moderate
        QColor(0xff, 0xf5, 0xb8), // pale yellow: low
    };
    QList<ZoneLegendEntry> legend;
    for (int i = 0; i < seismic::kHazardZoneCount; ++i) {
        // The list entry without its leading "A=0.35".
        const QString entry = formkit::Qs(seismic::kHazardZoneTexts[i]);
        const QString name = entry.mid(entry.indexOf(QChar(0x067e))).trimmed(); // from "پ"
        const float a = seismic::DesignBaseAcceleration(static_cast<seismic::HazardZone>(i));
        legend.append({ name, colours[i], QString::number(a, 'f', 2) + QStringLiteral(" g") });
    }
    return legend;
}

Form_PAHNEBANDI::Form_PAHNEBANDI(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_PAHNEBANDI"));
    setWindowTitle(formkit::Qs("راهنماي پهنه بندي خطر نسبي زلزله"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *map = new ZoningMap(this);
    auto *note = formkit::MakeLabel(this, QStringLiteral("Label1"),
        "اين برنامه مرز پهنه هاي خطر نسبي زلزله را همراه ندارد و اين نقشه آنها را نشان نمي دهد. "
        "پهنه محل ساختمان را از نقشه پهنه بندي خطر نسبي زلزله و فهرست شهرهاي آيين نامه 2800 "
        "بخوانيد و همان پهنه را در فهرست پهنه ها انتخاب کنيد. مرز کشورها از Natural Earth "
        "(مالکيت عمومي) گرفته شده است.");
    note->setWordWrap(true);
    formkit::InReadingOrder(note);
    note->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    auto *maker = formkit::MakeLabel(this, QStringLiteral("Label5(0)"));
    maker->setText(formkit::Qs(ZARIB_CREDIT));
    maker->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(map, 1);
    layout->addWidget(note);
    layout->addWidget(maker);
}

} // namespace app
