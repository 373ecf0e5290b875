// The two charts of the spectrum shape factor B1 against the period T, one for the zones of high
// and very high relative hazard (form_Z1) and one for moderate and low hazard (form_Z2). The
// curves are the program's own B1, so the charts show exactly what the calculators compute.
#pragma once

#include <QDialog>

namespace formkit {
class SpectrumChart;
}

namespace app {

using formkit::SpectrumChart;

class Form_Z : public QDialog
{
    Q_OBJECT

public:
    enum class Chart { HighHazard, LowHazard };

    Form_Z(QWidget *parent, Chart chart);

    const SpectrumChart *chart() const { return chart_; }

private:
    SpectrumChart *chart_ = nullptr;
};

class form_Z1 : public Form_Z
{
    Q_OBJECT

public:
    explicit form_Z1(QWidget *parent = nullptr)
        : Form_Z(parent, Chart::HighHazard)
    { }
};

class form_Z2 : public Form_Z
{
    Q_OBJECT

public:
    explicit form_Z2(QWidget *parent = nullptr)
        : Form_Z(parent, Chart::LowHazard)
    { }
};

} // namespace app
