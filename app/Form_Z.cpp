/*
 * Builds one of two B1-against-T chart dialogs from a static table of chart specifications. The
 * Chart value picks the table entry, and the entry then supplies the object name, window title,
 * chart size, the top of the B1 axis, the caption and four curves. Each curve is sampled from
 * seismic::ShapeFactorB1 with the parameters of its soil type, so the plotted values come from the
 * same function the calculators use. Form_Z1 and Form_Z2 only fix the Chart value.
 */
#include "app/Form_Z.h"

#include <array>
#include <string_view>

#include <QVBoxLayout>

#include "formkit/curve_chart.h"
#include "formkit/formkit.h"
#include "seismic/seismic.h"

namespace app {
namespace {

using seismic::SoilType;

// One curve: the soil whose parameters give B1, its legend label, its colour, and a tag written at
// period tagAt.
struct CurveSpec
{
    SoilType soil;
    std::string_view label;
    QColor colour;
    const char *tag; // the roman numeral written on the curve
    double tagAt; // [s]
};

// One chart: name becomes the object name, caption the window title, figure the chart caption, and
// size goes to SpectrumChart.
struct ChartSpec
{
    const char *name;
    std::string_view caption;
    QSize size;
    double top; // end of the B1 axis
    std::string_view figure;
    std::array<CurveSpec, 4> curves;
};

const QColor kBlue(0x15, 0x65, 0xc0);
const QColor kGreen(0x2e, 0x7d, 0x32);
const QColor kOrange(0xe6, 0x51, 0x00);
const QColor kRed(0xc6, 0x28, 0x28);

// Entry 0 is high hazard and entry 1 is low hazard, and the constructor depends on that order. The
// two entries differ in the B1 axis top (3.0 against 3.5) and in the fourth soil's parameter set.
const ChartSpec kCharts[] = {
    {
        "form_Z1",
        "زمين هايي باخطر نسبي زياد و خيلي زياد",
        QSize(768, 488),
        3.0,
        "شکل 2-1-ب : ضريب شکل طيف طرح B1 براي انواع زمين در پهنه هاي با خطر نسبي زياد و خيلي "
        "زياد",
        { {
            { SoilType::I, "زمين نوع I", kBlue, "I", 0.8 },
            { SoilType::II, "زمين نوع II", kGreen, "II", 1.3 },
            { SoilType::III, "زمين نوع III", kOrange, "III", 1.9 },
            { SoilType::IVHighVeryHigh, "زمين نوع IV", kRed, "IV", 2.6 },
        } },
    },
    {
        "form_Z2",
        " زمينهايي با خطرنسبي کم ومتوسط ",
        QSize(739, 500),
        3.5,
        "شکل 2-1-الف : ضريب شکل طيف طرح B1 براي انواع زمين در پهنه هاي با خطر نسبي کم و "
        "متوسط",
        { {
            { SoilType::I, "زمين نوع I", kBlue, "I", 0.8 },
            { SoilType::II, "زمين نوع II", kGreen, "II", 1.3 },
            { SoilType::III, "زمين نوع III", kOrange, "III", 1.9 },
            { SoilType::IVModerateLow, "زمين نوع IV", kRed, "IV", 2.6 },
        } },
    },
};

// Both the T axis and the sampling end at 4.5 s, which is 450 steps of 0.01 s per curve.
constexpr double kLastPeriod = 4.5; // [s]
constexpr double kSampleStep = 0.01; // [s]

} // namespace

Form_Z::Form_Z(QWidget *parent, Chart chart)
    : QDialog(parent)
{
    // Any value other than HighHazard takes entry 1.
    const ChartSpec &config = kCharts[chart == Chart::HighHazard ? 0 : 1];
    setObjectName(QLatin1String(config.name));
    setWindowTitle(formkit::Qs(config.caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    chart_ = new SpectrumChart(this, QStringLiteral("Chart"), config.size);
    chart_->setAxes({ QStringLiteral("T (s)"), 0, kLastPeriod, 0.5 },
        { QStringLiteral("B1"), 0, config.top, 0.5 });
    chart_->setCaption(formkit::Qs(config.figure));
    for (const CurveSpec &curve : config.curves) {
        const seismic::SoilParameters soil = seismic::SoilParametersFor(curve.soil);
        // The windows hold periods in single precision; the chart samples B1 the same way.
        auto b1 = [soil](double T) { return seismic::ShapeFactorB1(static_cast<float>(T), soil); };
        chart_->addCurve({ formkit::Qs(curve.label), curve.colour,
            SpectrumChart::Sample(b1, 0, kLastPeriod, kSampleStep, { soil.T0, soil.Ts }),
            QLatin1String(curve.tag), curve.tagAt });
    }

    auto *layout = new QVBoxLayout(this);
    // No margins, so the chart fills the whole dialog.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart_);
}

} // namespace app
