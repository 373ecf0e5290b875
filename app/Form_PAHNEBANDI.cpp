#include "app/Form_PAHNEBANDI.h"

#include <algorithm>
#include <string_view>

#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/zoning_map_data.h"
#include "formkit/formkit.h"
#include "seismic/seismic.h"
#include "towns/town_lookup.h"
#include "version.h"

namespace app {
namespace {

struct PlaceName
{
    double lon, lat; // [deg]
    std::string_view text;
    bool sea;
};

// The larger neighbours and the seas; the small countries' names would crowd a small map.
const PlaceName kPlaceNames[] = {
    { 44.4, 32.4, "عراق", false },
    { 43.9, 39.6, "ترکيه", false },
    { 58.6, 39.2, "ترکمنستان", false },
    { 63.6, 33.0, "افغانستان", false },
    { 64.5, 27.4, "پاکستان", false },
    { 46.0, 26.6, "عربستان سعودي", false },
    { 51.0, 39.0, "درياي خزر", true },
    { 52.0, 26.9, "خليج فارس", true },
    { 59.6, 24.7, "درياي عمان", true },
};

const QColor kSea(0xd4, 0xe8, 0xf4);
const QColor kNeighbour(0xec, 0xe8, 0xdf);
const QColor kInk(0x26, 0x32, 0x38);
const QColor kSeaInk(0x1f, 0x5f, 0x8b);
const QColor kWarning(0xb7, 0x1c, 0x1c);

// Writes a text centred on `at`, in its own direction.
void DrawCentred(QPainter &p, QPointF at, const QString &text)
{
    const QFontMetricsF metrics(p.font());
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
    box.moveCenter(at);
    p.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    p.drawText(box, Qt::AlignCenter, text);
}

// The map: sea, the countries, the graticule with its values around the frame, the names and the
// remark that the zone boundaries are not drawn. Longitudes are drawn at the scale of 32.5 deg N,
// the middle of Iran: east-west distances come out about 7 percent short at Iran's southern coast
// and 10 percent long at its northern tip, which leaves the country its shape; the map is a
// guide, not for measuring.
class ZoningMap : public QWidget
{
public:
    explicit ZoningMap(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("Image1"));
        setMinimumSize(200, 180);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QSize sizeHint() const override { return QSize(560, 520); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPointF ToPixel(double lon, double lat) const
    {
        return QPointF(box_.left() + (lon - zoningmap::kArea.west) * kLonScale * scale_,
            box_.top() + (zoningmap::kArea.north - lat) * scale_);
    }
    void PaintGraticule(QPainter &p);

    static constexpr double kLonScale = 0.8433914; // cos(32.5 deg)
    QRectF box_; // the frame on the widget
    double scale_ = 1; // [px per degree of latitude]
};

void ZoningMap::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);

    // The frame as large as the widget allows, with room for the graticule's values around it.
    const zoningmap::GeoBox &area = zoningmap::kArea;
    const QFontMetricsF metrics(font());
    const double marginX = metrics.horizontalAdvance(QStringLiteral("40°N")) + 10;
    const double under = metrics.height() + 6; // the longitudes' values
    const double above = 6;
    scale_ = std::min((width() - 2 * marginX) / ((area.east - area.west) * kLonScale),
        (height() - under - above) / (area.north - area.south));
    const QSizeF size(
        (area.east - area.west) * kLonScale * scale_, (area.north - area.south) * scale_);
    box_ = QRectF(QPointF((width() - size.width()) / 2, above), size);
    const double textScale = std::clamp(size.width() / 480.0, 0.8, 1.8);

    p.fillRect(box_, kSea);
    p.save();
    p.setClipRect(box_);
    // Neighbours first, Iran over them with a firmer border.
    for (const bool home : { false, true }) {
        QPainterPath outline;
        for (const zoningmap::Ring &ring : zoningmap::Rings()) {
            if (ring.home != home)
                continue;
            for (int i = ring.first; i < ring.first + ring.count; ++i) {
                const zoningmap::GeoPoint g = zoningmap::Points()[i];
                if (i == ring.first)
                    outline.moveTo(ToPixel(g.lon, g.lat));
                else
                    outline.lineTo(ToPixel(g.lon, g.lat));
            }
            outline.closeSubpath();
        }
        p.setBrush(home ? Qt::white : kNeighbour);
        p.setPen(home ? QPen(kInk, 1.6 * textScale) : QPen(QColor(0x8a, 0x8a, 0x8a), 0.8));
        p.drawPath(outline);
    }
    PaintGraticule(p);

    QFont name = font();
    name.setPointSizeF(font().pointSizeF() * 0.9 * textScale);
    p.setFont(name);
    for (const PlaceName &place : kPlaceNames) {
        p.setPen(place.sea ? kSeaInk : kInk);
        DrawCentred(p, ToPixel(place.lon, place.lat), formkit::Qs(place.text));
    }
    QFont home = name;
    home.setPointSizeF(font().pointSizeF() * 1.5 * textScale);
    home.setBold(true);
    p.setFont(home);
    p.setPen(kInk);
    DrawCentred(p, ToPixel(54.6, 33.0), formkit::Qs("ايران"));

    // In the south-east corner, over Oman and the Arabian Sea: the zones are not on this map.
    QFont remark = font();
    remark.setPointSizeF(font().pointSizeF() * 0.85 * textScale);
    remark.setBold(true);
    p.setFont(remark);
    const QString absent = formkit::Qs("مرز پهنه ها روي اين نقشه رسم نشده است");
    const QFontMetricsF remarkMetrics(remark);
    QRectF panel(0, 0, remarkMetrics.horizontalAdvance(absent) + 10, remarkMetrics.height() + 2);
    panel.moveBottomRight(box_.bottomRight() + QPointF(-4, -4));
    p.setPen(QPen(kWarning, 1));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(panel);
    DrawCentred(p, panel.center(), absent);
    p.restore();

    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box_);
}

void ZoningMap::PaintGraticule(QPainter &p)
{
    // Lines every 2 degrees, straight here; their values where they meet the frame, longitudes
    // under it and latitudes on both sides, every 4 degrees where 2 would crowd.
    const zoningmap::GeoBox &area = zoningmap::kArea;
    p.setPen(QPen(QColor(0x60, 0x7d, 0x8b, 110), 0.7));
    for (int lon = 44; lon <= 64; lon += 2)
        p.drawLine(ToPixel(lon, area.south), ToPixel(lon, area.north));
    for (int lat = 24; lat <= 40; lat += 2)
        p.drawLine(ToPixel(area.west, lat), ToPixel(area.east, lat));

    p.save();
    p.setClipping(false);
    p.setPen(kInk);
    p.setFont(font());
    const QFontMetricsF metrics(font());
    const double apart = 2 * kLonScale * scale_; // [px] between two meridians
    const int lonStep = apart > metrics.horizontalAdvance(QStringLiteral("64°E")) + 6 ? 2 : 4;
    const int latStep = 2 * scale_ > metrics.height() + 2 ? 2 : 4;
    const double gap = metrics.height() / 2 + 3;
    for (int lon = 44; lon <= 64; lon += lonStep) {
        const QPointF foot = ToPixel(lon, area.south);
        p.drawLine(foot, foot + QPointF(0, 4));
        DrawCentred(p, foot + QPointF(0, gap), QString::number(lon) + QStringLiteral("°E"));
    }
    const double half = metrics.horizontalAdvance(QStringLiteral("40°N")) / 2 + 5;
    for (int lat = 24; lat <= 40; lat += latStep) {
        const QString text = QString::number(lat) + QStringLiteral("°N");
        for (const double side : { -1.0, 1.0 }) {
            const QPointF edge = ToPixel(side < 0 ? area.west : area.east, lat);
            p.drawLine(edge, edge + QPointF(4 * side, 0));
            DrawCentred(p, edge + QPointF(half * side, 0), text);
        }
    }
    p.restore();
}

// One entry of the legend: swatch, the zone's name and acceleration, and the chosen town's name
// when it lies in this zone.
QFrame *MakeLegendEntry(
    QWidget *parent, int zone, const ZoneLegendEntry &entry, int nameWidth, QLabel **town)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("Legend(%1)").arg(zone));
    frame->setAutoFillBackground(true);
    const auto name = [zone](const char *control) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(zone);
    };
    auto *swatch = formkit::MakeLabel(frame, name("LegendSwatch"));
    const int line = swatch->fontMetrics().height();
    swatch->setFixedSize(2 * line, line * 4 / 5);
    swatch->setAutoFillBackground(true);
    swatch->setFrameShape(QFrame::Box);
    QPalette colour = swatch->palette();
    colour.setColor(QPalette::Window, entry.colour);
    swatch->setPalette(colour);
    auto *zoneName = formkit::MakeLabel(frame, name("LegendName"));
    zoneName->setText(entry.name);
    zoneName->setMinimumWidth(nameWidth);
    auto *acceleration = formkit::MakeLabel(frame, name("LegendA"));
    acceleration->setText(entry.acceleration);
    *town = formkit::MakeLabel(frame, name("LegendTown"));
    formkit::InReadingOrder(*town);
    (*town)->setWordWrap(true);
    (*town)->setStyleSheet(QStringLiteral("font-weight: bold;"));

    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(swatch);
    row->addWidget(zoneName);
    row->addWidget(acceleration);
    row->addSpacing(6);
    row->addWidget(*town, 1);
    return frame;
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

    lookup_ = new towns::TownLookup(this);
    auto *map = new ZoningMap(this);

    auto *legend = new QFrame(this);
    legend->setObjectName(QStringLiteral("Legend"));
    legend->setFrameShape(QFrame::StyledPanel);
    auto *entries = new QVBoxLayout(legend);
    entries->setContentsMargins(4, 2, 4, 2);
    entries->setSpacing(0);
    legend->setToolTip(formkit::Qs("پهنه هاي خطر نسبي زلزله"));
    const QList<ZoneLegendEntry> zones = ZoneLegend();
    int nameWidth = 0;
    for (const ZoneLegendEntry &zone : zones)
        nameWidth = std::max(nameWidth, fontMetrics().horizontalAdvance(zone.name) + 4);
    for (int i = 0; i < zones.size(); ++i) {
        QLabel *town = nullptr;
        legendEntries_.append(MakeLegendEntry(legend, i, zones[i], nameWidth, &town));
        legendTowns_.append(town);
        entries->addWidget(legendEntries_.back());
    }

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

    // Right to left: the lookup, which gives up rows of its list before anything else and stays
    // whole in view with its note; beside it the map over its legend and the notes, which take the
    // window's height and scroll up and down where the screen is too short for them.
    auto *mapColumn = new QWidget(this);
    auto *mapParts = new QVBoxLayout(mapColumn);
    mapParts->setContentsMargins(0, 0, 0, 0);
    mapParts->addWidget(map, 1);
    mapParts->addWidget(legend);
    mapParts->addWidget(note);
    mapParts->addWidget(maker);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lookup_, 4);
    layout->addWidget(formkit::MakeScrollingBody(this, mapColumn), 5);

    connect(lookup_, &towns::TownLookup::currentTownChanged, this, &Form_PAHNEBANDI::MarkTown);
    MarkTown();

    // The natural size where the screen allows it, never more: the map shrinks, the list scrolls.
    QSize size = sizeHint();
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(20, 60));
    resize(size);
    lookup_->setFocus(Qt::OtherFocusReason);
}

void Form_PAHNEBANDI::MarkTown()
{
    const bool changed = marked_ != lookup_->currentTown();
    marked_ = lookup_->currentTown();
    const QList<ZoneLegendEntry> zones = ZoneLegend();
    for (int i = 0; i < legendEntries_.size(); ++i) {
        const bool marked = marked_ && marked_->zoneIndex() == i;
        QFrame *entry = legendEntries_[i];
        entry->setProperty("marked", marked);
        // The marked entry framed and tinted in its zone's colour.
        QPalette palette = entry->palette();
        QColor tint = zones[i].colour;
        tint.setAlpha(marked ? 110 : 0);
        palette.setColor(QPalette::Window, marked ? tint : QColor(Qt::transparent));
        palette.setColor(QPalette::WindowText, kInk);
        entry->setPalette(palette);
        // The frame's width taken from the margins, so that the entry does not move.
        entry->setFrameShape(marked ? QFrame::Box : QFrame::NoFrame);
        entry->setLineWidth(2);
        const int inset = marked ? 0 : entry->lineWidth();
        entry->layout()->setContentsMargins(4 + inset, inset, 4 + inset, inset);
        legendTowns_[i]->setText(marked
                ? formkit::Qs("%1 (استان %2)")
                      .arg(formkit::Qs(marked_->name), formkit::Qs(marked_->province))
                : QString());
    }
    if (changed && marked_)
        emit townMarked(*marked_);
}

} // namespace app
