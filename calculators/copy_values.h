// What the "copy values" button of the coefficient calculators puts on the clipboard: C and K as
// plain numbers, exactly the digits the window shows, ready to paste into the seismic load
// pattern of the analysis program.
#pragma once

#include <string>
#include <string_view>

namespace calculators {

// The button's caption and tooltip, and what the status line says once the values are copied.
inline constexpr std::string_view kCopyValuesCaption = "کپي C و K";
inline constexpr std::string_view kCopyValuesTip
    = "ضريب زلزله C و توان K را به صورت دو عدد با جداکننده Tab در حافظه مي گذارد تا در الگوي "
      "بار زلزله ETABS چسبانده شوند";
inline constexpr std::string_view kCopyValuesDone = "مقادير C و K در حافظه کپي شد: ";

struct ShownCoefficients
{
    std::string C;
    std::string K;

    // What goes on the clipboard: "C<tab>K", one line, so that a spreadsheet or a table of the
    // analysis program takes them as two cells.
    std::string PasteText() const { return C + '\t' + K; }
    // The status line once they are copied.
    std::string Notice() const { return std::string(kCopyValuesDone) + "C = " + C + "   K = " + K; }
};

// C and K written with the digits the windows show them with.
ShownCoefficients CoefficientsToPaste(float C, float K);
ShownCoefficients CoefficientsToPaste(float C, double K);

} // namespace calculators
