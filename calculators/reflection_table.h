// The design spectrum as a table: T, B1, N and B from 0 to 4.5 s at a fixed step, for one soil
// type and one hazard class, evaluated exactly as the reflection-factor window evaluates one
// typed period, and written with that window's decimals (T 4, B1 5, N 5, B 5). From the rows come
// the two texts the engineer hands to the analysis program: the clipboard text and the spectrum
// function file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "seismic/seismic.h"

namespace calculators {

// The steps offered, in hundredths of a second: 0.01, 0.05 and 0.1 s.
inline constexpr std::array<int, 3> kSpectrumSteps = { 1, 5, 10 };
inline constexpr int kSpectrumLastPeriod = 450; // 4.5 s, in hundredths

struct SpectrumRow
{
    float T; // [s], held in single precision as a typed period is
    double B1;
    double N;
    float B;
    std::string textT; // the values as the window writes them
    std::string textB1;
    std::string textN;
    std::string textB;
};

// Rows at T = 0, step, 2 step, ... up to 4.5 s; each period is the single-precision value of
// i x step, computed from the integer count so that no error accumulates and 0.35 is the same
// float a user gets by typing "0.35". `stepHundredths` divides 450. No soil type: no rows, since
// the table has no meaning without one.
std::vector<SpectrumRow> SpectrumTable(
    std::optional<int> soil, seismic::HazardClass hazardClass, int stepHundredths);

// "T<tab>B" per row, each line ending in a line feed; nothing for no rows.
std::string SpectrumClipboardText(const std::vector<SpectrumRow> &rows);

// The spectrum function file analysis programs read: "T B" per line, separated by one blank, no
// header; nothing for no rows.
std::string SpectrumFileText(const std::vector<SpectrumRow> &rows);

} // namespace calculators
