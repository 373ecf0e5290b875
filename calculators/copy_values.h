// What the "copy values" button of the coefficient calculators puts on the clipboard: C and K as
// plain numbers, exactly the digits the window shows, ready to paste into the seismic load
// pattern of the analysis program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "outcome.h"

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

// C and K of a calculation's result texts (C in Text8, K in Text5, in all three calculators),
// taken from the number each text ends with, so that what is pasted is what is shown. Nothing for
// a refusal or when either text does not end with a number.
std::optional<ShownCoefficients> CoefficientsToPaste(const seismic::Outcome &outcome);

} // namespace calculators
