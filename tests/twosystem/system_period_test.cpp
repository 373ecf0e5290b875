/*
 * Tests the period calculation for the lower and upper part of a two-system building. Each success
 * case passes the six inputs to CalculateSystemPeriod, requires a result rather than a refusal,
 * and checks that SystemPeriodTexts turns it into exactly seven control/text pairs in a fixed
 * order. The refusal cases give height boxes that cannot be read as numbers, or negative ones, and
 * check which box is named and that the message names its field.
 */
#include <gtest/gtest.h>

#include "calculators/system_period.h"
#include "seismic/seismic.h"

using calculators::CalculateSystemPeriod;
using calculators::kLowerPart;
using calculators::kUpperPart;
using calculators::SystemPart;
using calculators::SystemPeriodInputs;

namespace {

// An empty optional stands for a list with no row selected, which keeps the case rows short.
constexpr std::optional<int> kNone;

struct Case
{
    const char *name;
    const SystemPart *part;
    SystemPeriodInputs inputs; // H, H of the part, List5, List7, List1, List6
    const char *period; // Text3 before " ثانيه "
    // Stays empty when no row of the system list should be shown; Label1(5) is then expected to be
    // empty.
    std::optional<int> system; // the List6 row whose text Label1(5) shows
    const char *ru, *height, *cd, *hmax; // Label1(14), Label1(2), Label1(1), Label1(20)
};

} // namespace

TEST(SystemPeriod, WritesThePartsPeriodAndFactors)
{
    // With no system rows chosen the defaults show: T 0.7, Ru 6, Cd 0, 0m. Setting List7 to 1
    // raises the period by a quarter (0.7 × 1.25 = 0.875). Only the lower part parses its own
    // height ("12.50" becomes "12.5"); the upper part echoes it as typed, " x" included. A
    // negative total height passes here while List5 is empty.
    const Case cases[] = {
        { "lower, right after opening", &kLowerPart, { "1", "1", kNone, kNone, kNone, kNone },
            "T1 = 0.7", kNone, "Ru1 =6", "H1=1 m", "Cd1=0", "0m" },
        { "upper, right after opening", &kUpperPart, { "1", "1", kNone, kNone, kNone, kNone },
            "T2 = 0.7", kNone, "Ru2 =6", "H2=1 m", "Cd2=0", "0m" },
        { "fallback period increased", &kLowerPart, { "1", "1", kNone, 1, kNone, kNone },
            "T1 = 0.875", kNone, "Ru1 =6", "H1=1 m", "Cd1=0", "0m" },
        { "fallback period not increased", &kUpperPart, { "40", "1", kNone, 0, 1, kNone },
            "T2 = 0.7", kNone, "Ru2 =6", "H2=1 m", "Cd2=0", "0m" },
        { "lower part height parsed", &kLowerPart, { "1", "12.50", kNone, kNone, kNone, kNone },
            "T1 = 0.7", kNone, "Ru1 =6", "H1=12.5 m", "Cd1=0", "0m" },
        { "upper part height as typed", &kUpperPart, { "1", "12.50", kNone, kNone, kNone, kNone },
            "T2 = 0.7", kNone, "Ru2 =6", "H2=12.50 m", "Cd2=0", "0m" },
        { "upper part height not a number", &kUpperPart, { "1", " x", kNone, kNone, kNone, kNone },
            "T2 = 0.7", kNone, "Ru2 =6", "H2= x m", "Cd2=0", "0m" },
        { "steel frame, free, total height governs", &kLowerPart, { "20", "7", 0, 0, 1, 19 },
            "T1 = 0.757", 19, "Ru1 =5", "H1=7 m", "Cd1=4", "50m" },
        { "steel frame, infill", &kUpperPart, { "20", "13", 0, kNone, 0, 15 }, "T2 = 0.605", 15,
            "Ru2 =7.5", "H2=13 m", "Cd2=5.5", "200m" },
        { "infill unanswered counts as infill", &kLowerPart, { "20", "1", 2, kNone, kNone, 2 },
            "T1 = 0.605", 2, "Ru1 =3.5", "H1=1 m", "Cd1=3.5", "0m" },
        { "concrete frame", &kLowerPart, { "30", "1", 1, 0, 1, 29 }, "T1 = 1.068", 29, "Ru1 =2",
            "H1=1 m", "Cd1=2", "10m" },
        { "concentric bracing ignores infill, increased", &kUpperPart, { "30", "1", 3, 1, 0, 0 },
            "T2 = 0.801", 0, "Ru2 =5", "H2=1 m", "Cd2=5", "50m" },
        { "zero total height", &kLowerPart, { "0", "1", 4, kNone, kNone, kNone }, "T1 = 0", kNone,
            "Ru1 =6", "H1=1 m", "Cd1=0", "0m" },
        { "negative height without a system", &kLowerPart, { "-5", "-2", kNone, kNone, kNone, 7 },
            "T1 = 0.7", 7, "Ru1 =6", "H1=-2 m", "Cd1=5", "50m" },
    };
    for (const Case &c : cases) {
        const auto outcome = CalculateSystemPeriod(*c.part, c.inputs);
        const auto *result = std::get_if<calculators::SystemPeriodResult>(&outcome);
        // ASSERT ends the test at the first case that is refused, naming it.
        ASSERT_NE(result, nullptr) << c.name;
        const seismic::ResultTexts texts = calculators::SystemPeriodTexts(*result);
        const std::string system
            = c.system ? std::string(seismic::LateralSystemTable[*c.system].text) : "";
        // Label1(17) always holds the same caption; the other six pairs come from the case.
        const std::pair<const char *, std::string> expected[] = {
            { "Text3", std::string(c.period) + " ثانيه " },
            { "Label1(5)", system },
            { "Label1(14)", c.ru },
            { "Label1(17)", " حداکثر ارتفاع مجاز ساختمان" },
            { "Label1(2)", c.height },
            { "Label1(1)", c.cd },
            { "Label1(20)", c.hmax },
        };
        // Checks the count before indexing, so the loop below cannot read past `expected`.
        ASSERT_EQ(texts.size(), std::size(expected)) << c.name;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].control, expected[i].first) << c.name;
            EXPECT_EQ(texts[i].text, expected[i].second) << c.name << " " << expected[i].first;
        }
    }
}

// Text1 is the total-height box and Text2 the part height. An empty box, letters, a decimal comma
// and "1e39" are all refused, and so are negative total heights when List5 has a row, unlike the
// accepted "-5" case above where List5 is empty.
TEST(SystemPeriod, RefusesTheBoxesItReadsAsNumbers)
{
    const struct
    {
        const SystemPart *part;
        SystemPeriodInputs inputs;
        const char *control;
    } cases[] = {
        { &kLowerPart, { "", "1", kNone, kNone, kNone, kNone }, "Text1" },
        { &kUpperPart, { "abc", "1", kNone, kNone, kNone, kNone }, "Text1" },
        { &kUpperPart, { "1e39", "1", kNone, kNone, kNone, kNone }, "Text1" },
        { &kLowerPart, { "1", "", kNone, kNone, kNone, kNone }, "Text2" },
        { &kLowerPart, { "1", "12,5", kNone, kNone, kNone, kNone }, "Text2" },
        { &kLowerPart, { "-0.5", "1", 0, kNone, kNone, kNone }, "Text1" },
        { &kUpperPart, { "-20", "1", 4, 1, 1, 3 }, "Text1" },
    };
    for (const auto &c : cases) {
        const auto outcome = CalculateSystemPeriod(*c.part, c.inputs);
        ASSERT_TRUE(std::holds_alternative<seismic::Refusal>(outcome))
            << c.part->windowName << " " << c.inputs.totalHeight << " " << c.inputs.partHeight;
        const auto &refusal = std::get<seismic::Refusal>(outcome);
        EXPECT_EQ(refusal.control, c.control) << c.inputs.totalHeight;
        // The refusal message must contain the name of the refused box's field, chosen by which
        // control the case expects.
        EXPECT_NE(refusal.message.find(c.control == std::string("Text1") ? "ارتفاع کل ساختمان"
                                                                         : "ارتفاع سيستم سازه اي1"),
            std::string::npos)
            << refusal.message;
    }
}
