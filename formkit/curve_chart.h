// A chart of spectrum values against the period T, painted from its data at every paint event:
// named curves of (T, value) points with their legend in the upper right corner of the plot, a
// grid with tick values on both axes, an optional vertical marker at one period and a caption
// line under the plot. Painting only vectors, it scales with
// its window and stays sharp at any device pixel ratio. It serves the B1 charts and any other
// plot of B, N or B1 against T.
#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

class QPainter;

namespace formkit {

struct ChartAxis
{
    QString title; // written at the end of the axis
    double min = 0;
    double max = 1;
    double step = 0.5; // distance of the ticks and grid lines, from min
};

struct ChartCurve
{
    QString label; // the curve's name in the legend, beside a stroke of its colour
    QColor colour;
    QList<QPointF> points; // (T, value), in increasing T
    // A short tag written on the curve itself at period `tagAt`, so that curves of near colours
    // are told apart where they cross (empty: none).
    QString tag;
    double tagAt = 0;
};

class SpectrumChart : public QWidget
{
    Q_OBJECT

public:
    // `nominal` is the size the chart asks for; it draws at any size.
    SpectrumChart(QWidget *parent, const QString &name, QSize nominal);

    void setAxes(const ChartAxis &horizontal, const ChartAxis &vertical);
    void setCaption(const QString &caption);
    void addCurve(ChartCurve curve);
    void clearCurves();
    // A dashed vertical line at period T with a label at its top; no period removes it.
    void setMarker(std::optional<double> T, const QString &label = {});

    const ChartAxis &horizontalAxis() const { return horizontal_; }
    const ChartAxis &verticalAxis() const { return vertical_; }
    const QList<ChartCurve> &curves() const { return curves_; }
    QString caption() const { return caption_; }
    std::optional<double> marker() const { return marker_; }

    // The widget position of the data point (T, value) at the widget's present size.
    QPointF ToPixel(QPointF point) const;

    QSize sizeHint() const override { return nominal_; }

    // f sampled on [from, to] every `step`, with each of `corners` inside the range added as an
    // exact sample so that the kinks of a piecewise function are drawn sharp.
    static QList<QPointF> Sample(const std::function<double(double)> &f, double from, double to,
        double step, std::initializer_list<double> corners = {});

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont ChartFont() const;
    QRectF PlotArea() const;
    // The same as ToPixel within a plot area found once: finding it measures every tick text.
    QPointF ToPixel(QPointF point, const QRectF &area) const;
    void PaintLegend(QPainter &p, const QRectF &area) const;
    void PaintTags(QPainter &p, const QRectF &area) const;

    QSize nominal_;
    ChartAxis horizontal_;
    ChartAxis vertical_;
    QList<ChartCurve> curves_;
    QString caption_;
    std::optional<double> marker_;
    QString markerLabel_;
};

} // namespace formkit
