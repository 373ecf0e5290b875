// The seismic coefficients of a building with one lateral-force-resisting system in its lower
// part (height H1 from the base) and another in its upper part (height H2 up to the roof). The two
// parts are combined into one period, the height-weighted mean of their periods, and one
// behaviour factor, the smaller of the two; the design spectrum, C and K follow from these.
//
// This calculation holds some values at another precision than the single-system calculators: N
// in single precision, the product B A I stored in single precision before the division by Ru,
// and K in double precision. Unselected lists give A = I = 0 and zero soil parameters, and the
// hazard-class constants of very high and high hazard.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calculators/coefficients.h"
#include "seismic/outcome.h"
#include "seismic/seismic.h"

namespace calculators {

// The six typed boxes in the order they are read, with the texts beside them.
struct TwoSystemBox
{
    const char *control;
    std::string_view caption;
};

inline constexpr std::array<TwoSystemBox, 6> kTwoSystemBoxes = { {
    { "Text1", "زمان تناوب  T1 (ثانيه )" },
    { "Text2", " ارتفاع سيستم اول H1 (متر ) " },
    { "Text13", "  ضريب رفتار Ru1   " },
    { "Text14", "زمان تناوب T2  ( ثانيه )" },
    { "Text15", " ارتفاع سيستم دوم H2 ( متر  )  " },
    { "Text16", "  ضريب رفتار Ru2   " },
} };

struct TwoSystemInputs
{
    std::string T1; // Text1 [s]
    std::string H1; // Text2 [m]
    std::string Ru1; // Text13
    std::string T2; // Text14 [s]
    std::string H2; // Text15 [m]
    std::string Ru2; // Text16
    SiteChoices site {}; // List2, List3, List4, List8
};

struct TwoSystemResult
{
    float T1, H1, Ru1, T2, H2, Ru2; // as typed [s, m, -]
    float Ru; // the smaller of Ru1 and Ru2
    float T; // height-weighted mean period [s]
    float Htotal; // H1 + H2 in single precision [m]
    float A;
    float I;
    seismic::SoilParameters soil;
    seismic::HazardClass hazardClass;
    double B1;
    float N;
    float B;
    float C; // already raised to the minimum
    double Cmin;
    double K;
};

// The six typed values once read, in the order of kTwoSystemBoxes.
struct TwoSystemNumbers
{
    float T1, H1, Ru1, T2, H2, Ru2; // [s, m, -]
};

// Why read numbers give no result; `box` is the index in kTwoSystemBoxes of the value at fault.
struct TwoSystemProblem
{
    enum Kind {
        RuNotPositive, // the smaller Ru is not above zero
        NoHeight, // H1 + H2 = 0
        TooLarge, // the heights give no finite period or total
        NegativePeriod, // the combined period is negative
        ZeroWithoutSoil, // a period of 0 without a soil type: 0 / 0
        NoCoefficient, // B or C is not finite
    } kind;
    std::size_t box;
};

// On read numbers: the combined period, spectrum and coefficients; unselected lists take no
// part (zero A, I and soil parameters, the hazard-class constants of very high and high hazard).
std::variant<TwoSystemResult, TwoSystemProblem> TwoSystemCoefficients(
    const TwoSystemNumbers &numbers, const SiteChoices &site);

// The window's door: the six boxes read once, then the number door called.
seismic::Outcome<TwoSystemResult> CalculateTwoSystem(const TwoSystemInputs &inputs);

// Texts of Text10, Text3, Text8, Text9, Text6, Text5, Label1(11), Label1(12) and Label1(13), in
// that order.
seismic::ResultTexts TwoSystemTexts(const TwoSystemResult &result);

} // namespace calculators
