/*
 * Builds the design-spectrum table one row per period with the same seismic functions the
 * reflection window uses, and formats each value through that window's formatters. The two text
 * functions then join only the formatted T and B columns: tab-separated for the clipboard and
 * blank-separated for the spectrum file.
 */
#include "calculators/reflection_table.h"

#include "seismic/shown.h"

namespace calculators {

using seismic::ShownSpectrumPeriod;
using seismic::ShownSpectrumValue;

std::vector<SpectrumRow> SpectrumTable(
    std::optional<int> soil, seismic::HazardClass hazardClass, int stepHundredths)
{
    std::vector<SpectrumRow> rows;
    if (!soil || stepHundredths <= 0)
        return rows;
    const seismic::SoilParameters parameters
        = seismic::SoilParametersFor(static_cast<seismic::SoilType>(*soil));
    // Integer division. With a step of 5, count is 90 and the loop makes 91 rows, from 0 to 4.5 s.
    // A step that does not divide 450 stops at the last multiple below it: with a step of 7, count
    // is 64 and the last T is 4.48.
    const int count = kSpectrumLastPeriod / stepHundredths;
    rows.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        // The quotient of two exact integers, correctly rounded to double and then to float:
        // the float nearest the decimal period (checked against the parser for every row).
        const float T = static_cast<float>((i * stepHundredths) / 100.0);
        const double B1 = seismic::ShapeFactorB1(T, parameters);
        const double N = seismic::ModificationFactorN(T, parameters.Ts, hazardClass);
        const float B = seismic::ReflectionFactorB(T, parameters, hazardClass);
        rows.push_back({ T, B1, N, B, ShownSpectrumPeriod(T), ShownSpectrumValue(B1),
            ShownSpectrumValue(N), ShownSpectrumValue(B) });
    }
    return rows;
}

std::string SpectrumClipboardText(const std::vector<SpectrumRow> &rows)
{
    std::string text;
    for (const SpectrumRow &row : rows)
        text += row.textT + '\t' + row.textB + '\n';
    return text;
}

std::string SpectrumFileText(const std::vector<SpectrumRow> &rows)
{
    std::string text;
    for (const SpectrumRow &row : rows)
        text += row.textT + ' ' + row.textB + '\n';
    return text;
}

} // namespace calculators
