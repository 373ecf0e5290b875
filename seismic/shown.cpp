/*
 * Fixes the shown precision of each quantity by passing it to FormatRounded with a decimal count,
 * or to FormatShortest for factors written unrounded. Overloads take float or double as each
 * quantity is held, and both overloads of a quantity use the same decimal count.
 */
#include "seismic/shown.h"

#include "seismic/display.h"

namespace seismic {

std::string ShownPeriod(float T)
{
    return FormatRounded(T, 3);
}

std::string ShownAnalyticalPeriod(float T)
{
    return FormatRounded(T, 4);
}

std::string ShownCombinedPeriod(float T)
{
    return FormatRounded(T, 4);
}

std::string ShownSpectrumPeriod(float T)
{
    return FormatRounded(T, 4);
}

std::string ShownHeight(float H)
{
    return FormatRounded(H, 3);
}

std::string ShownB(float B)
{
    return FormatRounded(B, 3);
}

std::string ShownSpectrumValue(double value)
{
    return FormatRounded(value, 5);
}

std::string ShownSpectrumValue(float value)
{
    return FormatRounded(value, 5);
}

std::string ShownC(float C)
{
    return FormatRounded(C, 4);
}

std::string ShownCmin(double Cmin)
{
    return FormatRounded(Cmin, 4);
}

std::string ShownK(float K)
{
    return FormatRounded(K, 3);
}

std::string ShownK(double K)
{
    return FormatRounded(K, 3);
}

std::string ShownV(float V)
{
    return FormatRounded(V, 1);
}

// No rounding here: FormatShortest writes the value as it is held.
std::string ShownFactor(float value)
{
    return FormatShortest(value);
}

std::string ShownFactor(double value)
{
    return FormatShortest(value);
}

std::string ShownStoryValue(float value)
{
    return FormatRounded(value, 2);
}

std::string ShownStoryValue(double value)
{
    return FormatRounded(value, 2);
}

} // namespace seismic
