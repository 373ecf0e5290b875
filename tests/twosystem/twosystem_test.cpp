/*
 * Checks CalculateTwoSystem, which turns the six boxes of the two parts (a period, a height and an
 * Ru for each) and four list choices into either a TwoSystemResult or a seismic::Refusal that
 * names the control to blame. It also checks TwoSystemTexts, which turns a result into nine pairs
 * of control and text in a fixed order. One test pins every text for all boxes at 1. One runs a
 * table of cases through the numeric texts. The last feeds unreadable boxes and bad combinations
 * and checks which control each refusal names.
 */
#include <gtest/gtest.h>

#include "calculators/twosystem.h"

using calculators::CalculateTwoSystem;
using calculators::TwoSystemInputs;

namespace {

// An optional with no value: a list with no row chosen. With the soil list left this way, B is 0
// and C falls to Cmin, as the "no soil" case shows.
constexpr std::optional<int> kNone;

// One row of the table: the inputs and, as text, each number expected after its fixed prefix at
// the precision the calculation writes it.
struct Case
{
    const char *name;
    TwoSystemInputs inputs; // T1, H1, Ru1, T2, H2, Ru2, zone, soil, importance, hazard class
    // Numbers for texts 0, 1, 2, 4, 5, 6, 7 and 8. Text9, at index 3, carries no number and is not
    // compared in the table test.
    const char *Cmin, *T, *C, *B, *K, *H1, *H2, *Htotal;
};

} // namespace

TEST(TwoSystem, RightAfterOpeningEveryTextIsExact)
{
    // Only the six boxes are given, so the list choices keep their default. T is (1·1 + 1·1)/2 =
    // 1, and K comes out 1.25.
    const auto outcome = CalculateTwoSystem({ "1", "1", "1", "1", "1", "1" });
    const auto *result = std::get_if<calculators::TwoSystemResult>(&outcome);
    ASSERT_NE(result, nullptr);
    const seismic::ResultTexts expected = {
        { "Text10", "    ضريب زلزله حداقل C= 0" },
        { "Text3", "  زمان تناوب سيستم ترکيبي در ارتفاع  T = 1 ثانيه " },
        { "Text8", "ضريب زلزله C =  0" },
        { "Text9", "ETABS براي استفاده در " },
        { "Text6", " ضريب بازتاب ساختمان براساس سيستم ترکيبي در ارتفاع B = 0" },
        { "Text5", "  ETABS براي استفاده در  K = 1.25" },
        { "Label1(11)", "H1=1" },
        { "Label1(12)", "H2=1" },
        { "Label1(13)", "H total=2" },
    };
    const seismic::ResultTexts texts = calculators::TwoSystemTexts(*result);
    // The pairs are compared by position, so TwoSystemTexts must return the controls in exactly
    // this order, not merely the same set.
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].control, expected[i].control);
        EXPECT_EQ(texts[i].text, expected[i].text);
    }
}

TEST(TwoSystem, CombinesThePartsAndComputesAtItsOwnPrecision)
{
    // The expected values bear out the rules. T is the height-weighted mean, e.g. (0.5·10 +
    // 1.0·30)/40 = 0.875. Every K here equals 1 + (T − 0.5)/2 held between 1 and 2, so T = 0.875
    // gives 1.1875, written 1.188. Swapping Ru1 and Ru2 changes nothing. With H1 = 0, T is just
    // T2.
    const Case cases[] = {
        { "height-weighted period, smaller Ru",
            { "0.5", "10", "7.5", "1.0", "30", "5", { 1, 1, 2, 0 } }, "0.036", "0.875", "0.0921",
            "1.536", "1.188", "10", "30", "40" },
        { "Ru swapped", { "0.5", "10", "5", "1.0", "30", "7.5", { 1, 1, 2, 0 } }, "0.036", "0.875",
            "0.0921", "1.536", "1.188", "10", "30", "40" },
        { "equal heights: plain mean", { "0.6", "20", "6", "1.2", "20", "7", { 1, 2, 1, 1 } },
            "0.0432", "0.9", "0.1314", "2.191", "1.2", "20", "20", "40" },
        { "no lower part: T2", { "0.8", "0", "6", "1.2", "20", "7", { 1, 2, 1, 1 } }, "0.0432",
            "1.2", "0.1021", "1.701", "1.35", "0", "20", "20" },
        { "no soil: B = 0, C = Cmin",
            { "0.5", "10", "7.5", "1.0", "30", "5", { 0, kNone, 0, kNone } }, "0.0588", "0.875",
            "0.0588", "0", "1.188", "10", "30", "40" },
        { "period with four decimals", { "0.5", "1", "6", "1.0", "2", "6", { 0, 0, 2, 0 } },
            "0.042", "0.8333", "0.0759", "1.301", "1.167", "1", "2", "3" },
        { "short period: K = 1", { "0.3", "10", "6", "0.4", "10", "6", { 2, 1, 2, 1 } }, "0.03",
            "0.35", "0.1042", "2.5", "1", "10", "10", "20" },
        { "long period: K = 2, C raised", { "3", "10", "6", "3", "10", "6", { 2, 1, 2, 1 } },
            "0.03", "3", "0.03", "0.536", "2", "10", "10", "20" },
        { "zero period with a soil type", { "-0", "5", "6", "0", "5", "6", { 0, 0, 2, 0 } },
            "0.042", "0", "0.0583", "1", "1", "5", "5", "10" },
        // Each of these three shows another last digit if the value named is held at the
        // precision of the single-system calculators.
        { "K in double precision", { "2.74", "9", "5.5", "0.67", "21", "5.5", { 0, 3, 2, 1 } },
            "0.042", "1.291", "0.1664", "2.615", "1.396", "9", "21", "30" },
        { "N in single precision", { "0.68", "8", "4", "2.28", "2", "5.5", { 1, 2, 2, 0 } },
            "0.036", "1", "0.1536", "2.048", "1.25", "8", "2", "10" },
        { "B A I stored before the division",
            { "0.31", "54", "7.5", "1.63", "18", "3.5", { 1, 0, 0, 0 } }, "0.0504", "0.64",
            "0.1962", "1.635", "1.07", "54", "18", "72" },
    };
    for (const Case &c : cases) {
        const auto outcome = CalculateTwoSystem(c.inputs);
        const auto *result = std::get_if<calculators::TwoSystemResult>(&outcome);
        ASSERT_NE(result, nullptr) << c.name;
        const seismic::ResultTexts texts = calculators::TwoSystemTexts(*result);
        ASSERT_EQ(texts.size(), 9u) << c.name;
        // Each text is a fixed prefix followed by the number. The period's text also ends in its
        // unit and a trailing space, which must match too.
        EXPECT_EQ(texts[0].text, std::string("    ضريب زلزله حداقل C= ") + c.Cmin) << c.name;
        EXPECT_EQ(texts[1].text,
            std::string("  زمان تناوب سيستم ترکيبي در ارتفاع  T = ") + c.T + " ثانيه ")
            << c.name;
        // C never falls below Cmin here. With no soil, B is 0 and C equals Cmin, 0.0588. At T = 3,
        // C is raised to Cmin, 0.03.
        EXPECT_EQ(texts[2].text, std::string("ضريب زلزله C =  ") + c.C) << c.name;
        EXPECT_EQ(texts[4].text,
            std::string(" ضريب بازتاب ساختمان براساس سيستم ترکيبي در ارتفاع B = ") + c.B)
            << c.name;
        EXPECT_EQ(texts[5].text, std::string("  ETABS براي استفاده در  K = ") + c.K) << c.name;
        EXPECT_EQ(texts[6].text, std::string("H1=") + c.H1) << c.name;
        EXPECT_EQ(texts[7].text, std::string("H2=") + c.H2) << c.name;
        EXPECT_EQ(texts[8].text, std::string("H total=") + c.Htotal) << c.name;
    }
}

// Each of the six boxes is refused, naming that box, when it is empty or holds text such as 1/2
// that is not a plain number. The remaining rows hold readable numbers that fail only in
// combination.
TEST(TwoSystem, RefusesWithTheBoxAtFault)
{
    const auto with = [](int box, const char *text) {
        // All four lists are chosen here, so the only thing wrong with the inputs is the one box
        // overwritten below.
        TwoSystemInputs inputs { "1", "1", "1", "1", "1", "1", { 0, 0, 0, 0 } };
        // Same order as names below, so names[box] is the control of the box just spoiled.
        std::string *boxes[]
            = { &inputs.T1, &inputs.H1, &inputs.Ru1, &inputs.T2, &inputs.H2, &inputs.Ru2 };
        *boxes[box] = text;
        return inputs;
    };
    const char *const names[] = { "Text1", "Text2", "Text13", "Text14", "Text15", "Text16" };
    std::vector<std::pair<TwoSystemInputs, const char *>> cases;
    for (int box = 0; box < 6; ++box) {
        cases.push_back({ with(box, ""), names[box] });
        cases.push_back({ with(box, "1/2"), names[box] });
    }
    // A negative combined period is blamed on the box holding the negative entry (T1, T2 or H1),
    // while a height total that is zero or too large is blamed on H1's box, Text2. 3e38 + 3e38 =
    // 6e38 is past the largest float, about 3.4e38.
    const std::pair<TwoSystemInputs, const char *> reasons[] = {
        { { "1", "1", "0", "1", "1", "5" }, "Text13" }, // the smaller Ru is zero
        { { "1", "1", "5", "1", "1", "-1" }, "Text16" },
        { { "1", "0", "6", "1", "0", "6" }, "Text2" }, // H1 + H2 = 0
        { { "1", "5", "6", "1", "-5", "6" }, "Text2" },
        { { "1", "3e38", "6", "1", "3e38", "6" }, "Text2" }, // the total overflows
        { { "-1", "1", "6", "0.5", "1", "6" }, "Text1" }, // negative combined period
        { { "1", "1", "6", "-3", "1", "6" }, "Text14" },
        { { "2", "-3", "6", "1", "5", "6" }, "Text2" },
        { { "0", "1", "6", "0", "1", "6", { 0, kNone, 0, 0 } }, "List3" }, // zero period, no soil
    };
    cases.insert(cases.end(), std::begin(reasons), std::end(reasons));
    for (const auto &[inputs, control] : cases) {
        const auto outcome = CalculateTwoSystem(inputs);
        const std::string row = inputs.T1 + " " + inputs.H1 + " " + inputs.Ru1 + " " + inputs.T2
            + " " + inputs.H2 + " " + inputs.Ru2;
        // Besides naming the control, a refusal must carry a non-empty message.
        ASSERT_TRUE(std::holds_alternative<seismic::Refusal>(outcome)) << row;
        const auto &refusal = std::get<seismic::Refusal>(outcome);
        EXPECT_EQ(refusal.control, control) << row;
        EXPECT_FALSE(refusal.message.empty()) << row;
    }
}
