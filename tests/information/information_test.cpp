/*
 * Checks the information windows against the seismic model and their own data. The two spectrum
 * chart windows are driven from the `kCharts` table: each case opens its window through `Open` and
 * is checked for caption, size hint and axes, for drawn points that equal
 * `seismic::ShapeFactorB1`, and for painted pixels that lie on those points at one and two device
 * pixels per logical pixel. Further tests check that the C1 note wraps right to left, that the
 * zoning window has its legend, and that the compiled map outline stays within its frame.
 */
#include "tests/fixture.h"

#include <cmath>
#include <memory>
#include <set>

#include <QImage>

#include "app/Form_C1.h"
#include "app/Form_PAHNEBANDI.h"
#include "app/Form_Z.h"
#include "app/zoning_map_data.h"
#include "formkit/curve_chart.h"
#include "seismic/seismic.h"

namespace {

using seismic::SoilType;

struct ChartCase
{
    const char *window;
    const char *caption;
    QSize size;
    double top; // end of the B1 axis
    SoilType soils[4];
    double plateaus[4];
    const char *figure; // the figure of the code that the caption line names
};

// The second window's fourth soil has the 3.25 plateau, so its axis runs to 3.5 rather than 3.0;
// every plateau must stay at or under its `top`.
const ChartCase kCharts[] = {
    { "form_Z1", "زمين هايي باخطر نسبي زياد و خيلي زياد", QSize(768, 488), 3.0,
        { SoilType::I, SoilType::II, SoilType::III, SoilType::IVHighVeryHigh },
        { 2.5, 2.5, 2.75, 2.75 }, "2-1-ب" },
    { "form_Z2", " زمينهايي با خطرنسبي کم ومتوسط ", QSize(739, 500), 3.5,
        { SoilType::I, SoilType::II, SoilType::III, SoilType::IVModerateLow },
        { 2.5, 2.5, 2.75, 3.25 }, "2-1-الف" },
};

std::unique_ptr<app::Form_Z> Open(const ChartCase &c)
{
    // Any name other than "form_Z1" opens form_Z2, so a third case needs its own branch here.
    if (QLatin1String(c.window) == QLatin1String("form_Z1"))
        return std::make_unique<app::form_Z1>();
    return std::make_unique<app::form_Z2>();
}

// The colour nearest to `wanted` within a few pixels of `at`, as a distance in RGB.
int ColourDistanceNear(const QImage &image, QPointF at, const QColor &wanted)
{
    // 1000 is above the largest distance possible (3 × 255 = 765), so the first pixel checked
    // always replaces it.
    int best = 1000;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            // Offsets of -2 to 2 each way give a 5 × 5 patch, which allows for rounding of the
            // curve's position. The distance is the sum of channel differences: pure red against
            // (250, 10, 0) gives 5 + 10 + 0 = 15.
            const QColor c = image.pixelColor(qRound(at.x()) + dx, qRound(at.y()) + dy);
            best = std::min(best,
                std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green())
                    + std::abs(c.blue() - wanted.blue()));
        }
    return best;
}

} // namespace

TEST(Charts, CaptionsSizesAndAxes)
{
    for (const ChartCase &c : kCharts) {
        SCOPED_TRACE(c.window);
        auto window = Open(c);
        EXPECT_EQ(window->objectName(), QLatin1String(c.window));
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(window->sizeHint(), c.size);
        const formkit::SpectrumChart *chart = window->chart();
        // Both windows share the 0 to 4.5 s axis, and the last drawn point must sit at its end.
        EXPECT_EQ(chart->horizontalAxis().min, 0);
        EXPECT_EQ(chart->horizontalAxis().max, 4.5);
        EXPECT_EQ(chart->verticalAxis().min, 0);
        EXPECT_EQ(chart->verticalAxis().max, c.top);
        EXPECT_TRUE(chart->caption().contains(QString::fromUtf8(c.figure)));
    }
}

// Every drawn point is the model's B1; the corners T0 and Ts and both ends are among them, and
// the plateau is S + 1.
TEST(Charts, CurvesAreTheModelsShapeFactor)
{
    const char *numerals[] = { "I", "II", "III", "IV" };
    for (const ChartCase &c : kCharts) {
        auto window = Open(c);
        const QList<formkit::ChartCurve> &curves = window->chart()->curves();
        ASSERT_EQ(curves.size(), 4) << c.window;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(c.window) + " curve " + numerals[i]);
            const seismic::SoilParameters soil = seismic::SoilParametersFor(c.soils[i]);
            const formkit::ChartCurve &curve = curves[i];
            EXPECT_TRUE(curve.tag == QLatin1String(numerals[i])
                && curve.label.endsWith(QLatin1Char(' ') + QLatin1String(numerals[i])))
                << curve.label.toStdString();
            EXPECT_TRUE(curve.label.contains(QString::fromUtf8("زمين نوع")));
            double highest = 0;
            int corners = 0;
            for (const QPointF &point : curve.points) {
                // The comparison is exact. The point's x is narrowed to float before the call, so
                // the curve's y must come from that same float argument.
                EXPECT_EQ(point.y(), seismic::ShapeFactorB1(static_cast<float>(point.x()), soil))
                    << "T = " << point.x();
                highest = std::max(highest, point.y());
                // The count must come to exactly two, so a missing or repeated corner point fails.
                corners += point.x() == soil.T0 || point.x() == soil.Ts;
            }
            EXPECT_EQ(corners, 2);
            EXPECT_EQ(highest, c.plateaus[i]);
            ASSERT_FALSE(curve.points.isEmpty());
            EXPECT_EQ(curve.points.front(), QPointF(0, soil.S0));
            EXPECT_EQ(curve.points.back().x(), 4.5);
            // The last point is on the descending branch. With a plateau of S + 1, B1 = (S +
            // 1)·Ts/T; for example S = 1.5 and Ts = 0.5 give 2.5 × 0.5 / 4.5 ≈ 0.278.
            EXPECT_NEAR(curve.points.back().y(), (soil.S + 1) * soil.Ts / 4.5, 1e-12);
            EXPECT_LE(highest, c.top);
        }
    }
}

// The curves are painted where the axes say, at the nominal size and at twice the pixel density.
TEST(Charts, PaintedCurvesPassThroughTheirValues)
{
    for (const ChartCase &c : kCharts) {
        auto window = Open(c);
        auto *chart = window->findChild<formkit::SpectrumChart *>();
        ASSERT_NE(chart, nullptr);
        chart->resize(c.size);
        for (const qreal ratio : { 1.0, 2.0 }) {
            // The image is sized in device pixels and rendered in logical ones. `ToPixel`'s
            // logical point is therefore scaled by `ratio` to find the device pixel it is painted
            // on.
            QImage image(chart->size() * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            chart->render(&image);
            for (int i = 0; i < 4; ++i) {
                const seismic::SoilParameters soil = seismic::SoilParametersFor(c.soils[i]);
                // On the descending branch, where the four curves lie apart.
                const double T = 3.5;
                const QPointF at
                    = chart->ToPixel(QPointF(T, seismic::ShapeFactorB1(float(T), soil))) * ratio;
                // A distance under 60 allows for antialiasing that blends the curve's colour with
                // the white background.
                EXPECT_LT(ColourDistanceNear(image, at, chart->curves()[i].colour), 60)
                    << c.window << " curve " << i << " ratio " << ratio;
            }
        }
    }
}

TEST(Note, WrapsTheNoteRightToLeft)
{
    app::Form_C1 window;
    auto *note = Find<QLabel>(&window, "Label7");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->wordWrap());
    EXPECT_EQ(note->layoutDirection(), Qt::RightToLeft);
}

TEST(ZoningMap, WindowShowsTheLegendAndSaysWhereTheZonesAre)
{
    app::Form_PAHNEBANDI window;
    EXPECT_EQ(window.objectName(), QLatin1String("Form_PAHNEBANDI"));
    EXPECT_NE(window.findChild<QWidget *>(QStringLiteral("Image1")), nullptr);
    EXPECT_FALSE(Text(&window, "Label5(0)").isEmpty());
    EXPECT_TRUE(Text(&window, "Label1").contains(QLatin1String("Natural Earth")));

    const QList<app::ZoneLegendEntry> legend = app::ZoneLegend();
    ASSERT_EQ(legend.size(), 4);
    const char *accelerations[] = { "0.35 g", "0.30 g", "0.25 g", "0.20 g" };
    const char *names[] = { "پهنه با خطر نسبي خيلي زياد", "پهنه با خطر نسبي زياد",
        "پهنه با خطر نسبي متوسط", "پهنه با خطر نسبي کم" };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(legend[i].acceleration, QLatin1String(accelerations[i]));
        EXPECT_EQ(legend[i].name, QString::fromUtf8(names[i]));
    }
    // Red, orange, yellow, pale yellow: the red falls and the blue stays low but rises last.
    EXPECT_GT(legend[0].colour.red(), 180);
    EXPECT_LT(legend[0].colour.green(), 80);
    EXPECT_GT(legend[1].colour.green(), legend[0].colour.green());
    EXPECT_GT(legend[2].colour.green(), legend[1].colour.green());
    EXPECT_GT(legend[3].colour.blue(), legend[2].colour.blue());

    window.resize(window.sizeHint());
    // Painting at the size hint must yield an image; its content is not checked here.
    const QImage shot = window.grab().toImage();
    EXPECT_FALSE(shot.isNull());
}

// The compiled outline: well formed, small, every point within the frame, Iran inside its own box.
TEST(ZoningMap, OutlineDataIsWellFormed)
{
    namespace map = app::zoningmap;
    const auto points = map::Points();
    EXPECT_LT(points.size(), 1500u);
    int iranPoints = 0;
    std::set<std::string> names;
    for (const map::Ring &ring : map::Rings()) {
        SCOPED_TRACE(ring.country);
        names.insert(ring.country);
        // A ring is flagged home if and only if its country is "Iran".
        EXPECT_EQ(ring.home, std::string(ring.country) == "Iran");
        EXPECT_GE(ring.count, 3);
        EXPECT_GE(ring.first, 0);
        // This is an assertion, so the loop below never indexes past the end of `points`.
        ASSERT_LE(static_cast<size_t>(ring.first + ring.count), points.size());
        for (int i = ring.first; i < ring.first + ring.count; ++i) {
            EXPECT_GE(points[i].lon, map::kArea.west);
            EXPECT_LE(points[i].lon, map::kArea.east);
            EXPECT_GE(points[i].lat, map::kArea.south);
            EXPECT_LE(points[i].lat, map::kArea.north);
            if (!ring.home)
                continue;
            ++iranPoints;
            // The points of Iran's ring must also lie within its own box of 44 to 64 E and 25 to
            // 40 N.
            EXPECT_GE(points[i].lon, 44.0f);
            EXPECT_LE(points[i].lon, 64.0f);
            EXPECT_GE(points[i].lat, 25.0f);
            EXPECT_LE(points[i].lat, 40.0f);
        }
    }
    // Iran's rings must hold more than 150 points, while the whole outline stays under 1500.
    EXPECT_GT(iranPoints, 150);
    for (const char *neighbour : { "Iran", "Iraq", "Turkey", "Armenia", "Azerbaijan",
             "Turkmenistan", "Afghanistan", "Pakistan", "Kuwait", "Saudi Arabia", "Qatar",
             "Bahrain", "United Arab Emirates", "Oman" })
        EXPECT_TRUE(names.count(neighbour)) << neighbour;
}
