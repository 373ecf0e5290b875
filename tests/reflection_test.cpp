/*
 * Checks the pure reflection calculation without a window. Each accepted period, with or without a
 * soil row, must give a result whose five texts hold the expected strings. Each rejected input
 * must give a refusal naming the period box Text1. The numbers are compared as the text after each
 * label, so their formatting is checked along with their values.
 */
#include <gtest/gtest.h>

#include "calculators/reflection.h"

using calculators::CalculateReflection;

namespace {

// One accepted input and what it should write. T, B1, N and B are the exact text after each label,
// so they fix the value and also how many decimals are printed.
struct Case
{
    const char *name;
    const char *period;
    std::optional<int> soil;
    const char *T, *B1, *N, *B;
};

} // namespace

TEST(Reflection, WritesEveryBoxWithItsDecimals)
{
    // B always equals N × B1 as written. The worked example gives 1.1 × 1.25 = 1.375, and at 4.5 s
    // 1.7 × 0.22222… is expected as 0.37778, at five decimals. With no soil row the period is
    // still accepted, and B1 and B are written as 0.
    const Case cases[] = {
        { "worked example", "1", 1, "1", "1.25", "1.1", "1.375" },
        { "zero period", "0", 0, "0", "1", "1", "1" },
        { "at T0", "0.1", 0, "0.1", "2.5", "1", "2.5" },
        { "at Ts", "0.4", 0, "0.4", "2.5", "1", "2.5" },
        { "at 4 s", "4", 0, "4", "0.25", "1.7", "0.425" },
        { "at 4.5 s", "4.5", 0, "4.5", "0.22222", "1.7", "0.37778" },
        { "single-precision error vanishes", "0.05", 0, "0.05", "1.75", "1", "1.75" },
        { "negative period", "-1", 0, "-1", "-1", "1", "-1" },
        { "soil IV moderate", "2", 3, "2", "1.625", "1.23333", "2.00417" },
        { "soil IV high", "2", 4, "2", "1.375", "1.23333", "1.69583" },
        { "no soil", "0.1", std::nullopt, "0.1", "0", "1.0175", "0" },
        { "no soil, long period", "5", std::nullopt, "5", "0", "1.7", "0" },
    };
    for (const Case &c : cases) {
        const auto outcome = CalculateReflection({ c.period, c.soil });
        const auto *result = std::get_if<calculators::ReflectionResult>(&outcome);
        ASSERT_NE(result, nullptr) << c.name;
        const seismic::ResultTexts texts = calculators::ReflectionTexts(*result);
        // Only the first text's control name is checked; the other four are told apart by their
        // position in the list.
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts[0].control, "Text3");
        EXPECT_EQ(texts[0].text, std::string(" زمان تناوب  T = ") + c.T + " ثانيه ") << c.name;
        EXPECT_EQ(texts[1].text, std::string(" ضريب شکل طيف   B1 = ") + c.B1) << c.name;
        EXPECT_EQ(texts[2].text, std::string(" ضريب اصلاح طيف  N = ") + c.N) << c.name;
        EXPECT_EQ(texts[3].text, "  B = N x B1 ");
        EXPECT_EQ(texts[4].text, std::string(" ضريب بازتاب ساختمان B = ") + c.B) << c.name;
    }
}

TEST(Reflection, RefusesThePeriodBox)
{
    // A blank, non-numeric, "nan" or overflowing period is refused. So is "0" when no soil row is
    // chosen, although "0" with a soil row and "0.1" without one are accepted in the test above.
    const std::pair<const char *, std::optional<int>> cases[]
        = { { "", 0 }, { "abc", 1 }, { "nan", 2 }, { "1e40", 0 }, { "0", std::nullopt } };
    for (const auto &[period, soil] : cases) {
        const auto outcome = CalculateReflection({ period, soil });
        ASSERT_TRUE(std::holds_alternative<seismic::Refusal>(outcome)) << period;
        const auto &refusal = std::get<seismic::Refusal>(outcome);
        EXPECT_EQ(refusal.control, "Text1");
        // Only that a message is given is checked, not its wording.
        EXPECT_FALSE(refusal.message.empty());
    }
}
