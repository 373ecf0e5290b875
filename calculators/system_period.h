// The period of one part of a building that uses one lateral-force-resisting system in its lower
// part and another in its upper part. The engineer computes the empirical period of each part
// from the total height, looks up the part's Ru, Cd and Hmax, notes the part's height, period and
// Ru, and types them into the two-system calculator.
//
// The windows of the lower and the upper part are one window: everything that tells them apart
// is one row of SystemPart, so that a fix to one is a fix to both.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "seismic/outcome.h"
#include "seismic/seismic.h"

namespace calculators {

struct SystemPart
{
    const char *windowName;
    std::string_view title;
    const char *partHeightLabel; // objectName of the label of Text2
    std::string_view partHeightText; // that label's text, also the box's name in messages
    const char *totalHeightLabel; // objectName of the label of Text1
    std::string_view systemPrompt; // Label2(1), above List5
    std::string_view calculateCaption; // Command1
    std::string_view heightSymbol; // Label17(1)
    std::string_view periodSymbol; // Label17(3) and Label17(6)
    std::string_view ruSymbol; // Label17(9)
    std::string_view notedValues; // Label17(10)
    std::string_view periodPrefix; // Text3
    std::string_view ruPrefix; // Label1(14)
    std::string_view heightPrefix; // Label1(2)
    std::string_view cdPrefix; // Label1(1)
    // The lower part writes its height back as the number it parsed; the upper part repeats the
    // characters of Text2 as typed and does not read them as a number at all.
    bool echoTypedHeight;
};

extern const SystemPart kLowerPart; // structural system 1, Form_TarvanH1
extern const SystemPart kUpperPart; // structural system 2, Form_TarvanH2

// Label of Text1 in both windows.
inline constexpr std::string_view kTotalHeightText = "ارتفاع کل ساختمان H(m )";

struct SystemPeriodInputs
{
    std::string totalHeight; // Text1, as typed [m]
    std::string partHeight; // Text2, as typed [m]
    std::optional<int> periodSystem; // List5
    std::optional<int> increase; // List7
    std::optional<int> infill; // List1
    std::optional<int> lateralSystem; // List6
};

struct SystemPeriodResult
{
    const SystemPart *part;
    float T; // empirical period of the part, from the total height [s]
    // The part's height as the window repeats it: the number read (lower part) or the text as
    // typed (upper part).
    std::variant<float, std::string> partHeight;
    seismic::LateralSystem system; // with no selection: no name, Ru 6, Cd and Hmax 0
};

// On read numbers: the empirical period of a part from the total height H [m], the part's
// period-formula system (none: 0.7 s), infill factor and increase; nothing when H is negative
// with a system chosen or the period cannot be shown.
enum class PartPeriodProblem { NegativeHeight, Unshowable };
std::variant<float, PartPeriodProblem> PartPeriod(
    float H, std::optional<seismic::PeriodSystem> system, float infillFactor, float increase);

// The window's door: the typed heights read once, then the number door called.
seismic::Outcome<SystemPeriodResult> CalculateSystemPeriod(
    const SystemPart &part, const SystemPeriodInputs &inputs);

// Texts of Text3, Label1(5), Label1(14), Label1(17), Label1(2), Label1(1) and Label1(20), in that
// order.
seismic::ResultTexts SystemPeriodTexts(const SystemPeriodResult &result);

} // namespace calculators
