// How many digits each quantity is shown with, in one place: every window, the building sheet,
// the reports and the copied texts call these, so that a quantity reads the same wherever it
// stands. Each rounds to its decimals and writes the shortest form (seismic/display.h).
#pragma once

#include <string>

namespace seismic {

// Periods [s].
std::string ShownPeriod(float T); // the empirical period and 1.25 T: 3 decimals
std::string ShownAnalyticalPeriod(float T); // T(Etabs) as typed: 4 decimals
std::string ShownCombinedPeriod(float T); // of a building with two systems: 4 decimals
std::string ShownSpectrumPeriod(float T); // a period of the spectrum table: 4 decimals

// The building's height above the base [m]: 3 decimals.
std::string ShownHeight(float H);

// The design spectrum: B with 3 decimals; B1, N and B of the spectrum table with 5.
std::string ShownB(float B);
std::string ShownSpectrumValue(double value);
std::string ShownSpectrumValue(float value);

// The coefficients: C and Cmin with 4 decimals, K with 3, the base shear V [t] with 1.
std::string ShownC(float C);
std::string ShownCmin(double Cmin);
std::string ShownK(float K);
std::string ShownK(double K);
std::string ShownV(float V);

// A value of the system table (Ru, Omega0, Cd, Hmax), a constant of the code or a typed input
// written back: unrounded, in its shortest form.
std::string ShownFactor(float value);
std::string ShownFactor(double value);

// The story window's forces, shears, weights and moments [t, t.m], elevations [m] and the ratio of
// the moments: 2 decimals.
std::string ShownStoryValue(float value);
std::string ShownStoryValue(double value);

} // namespace seismic
