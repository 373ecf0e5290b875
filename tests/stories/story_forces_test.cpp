/*
 * Checks the story-force computation without a window. CalculateStoryForces takes the input boxes'
 * texts and returns either a result or a Refusal naming the box at fault, and StoryForcesTexts
 * turns a result into one text per output control. DistributeStoryForces and CheckOverturning are
 * tested directly on float arrays for the exponent K, the single-precision elevations and the top
 * story. Expected strings join the shared prefix and suffix constants around each case's numbers.
 * The cases' numbers fit V = C × story weights, F = V·w·h^K / Σw·h^K, Mot = ΣF·h up to the top
 * story, Mr = 0.7 × W × L with the foundation in W, and a ratio down to exactly 1.75 shown as
 * safe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string_view>

#include "stories/story_forces.h"

using namespace stories;

namespace {

// These are the suffixes and verdicts the result texts end with, blanks included, compared byte
// for byte.
constexpr std::string_view kTon = "   ton ";
constexpr std::string_view kBaseShear = "  =  برش پايه   ";
constexpr std::string_view kBuildingWeight = "  =  وزن ساختمان   ";
constexpr std::string_view kSafe = "   ساختمان از نظر واژگوني مشکل ندارد ";
constexpr std::string_view kRatio = "  =( لنگر واژگوني  / لنگر مقاوم ) ";
constexpr std::string_view kUnsafe = "   ساختمان از نظر واژگوني مشکل دارد ";
constexpr std::string_view kOverturning = "  t.m  =  لنگر واژگوني  ";
constexpr std::string_view kResisting = "    t.m =  لنگر مقاوم    ";

std::string S(std::string_view a, std::string_view b = {}, std::string_view c = {})
{
    return std::string(a) + std::string(b) + std::string(c);
}

// The window's example: `stories` stories of 100 t and 3 m, C = 0.1, T = 0.1 s, L = 10 m and
// a foundation of 100 t; the other rows hold zeros.
StoryTexts Building(int stories)
{
    // The braces fill C, T, L and the foundation in that order; the weight and height arrays are
    // filled below.
    StoryTexts texts { "0.1", "0.1", "10", "100", {}, {} };
    for (int row = 0; row < kStories; ++row) {
        texts.weights[row] = std::string(row < stories ? "100" : "0");
        texts.heights[row] = std::string(row < stories ? "3" : "0");
    }
    return texts;
}

// Every text of a press by control, each written once; a refusal fails the test.
std::map<std::string, std::string> ByControl(const seismic::Outcome<StoryForcesResult> &outcome)
{
    // Lookups use operator[], which yields an empty string for a control never written. That is
    // how an empty story box matches an expected empty text.
    std::map<std::string, std::string> texts;
    const auto *result = std::get_if<StoryForcesResult>(&outcome);
    if (!result) {
        ADD_FAILURE() << "refused: " << std::get<seismic::Refusal>(outcome).message;
        return texts;
    }
    for (const auto &[control, text] : StoryForcesTexts(*result))
        EXPECT_TRUE(texts.emplace(control, text).second) << control << " written twice";
    return texts;
}

// NoMoment is the C = 0 case, where the overturning moment is zero and no ratio can be taken.
enum class Verdict { Safe, Unsafe, NoMoment };

// Mot, Mr and ratio hold only the numbers before their suffixes. ratio is null when the verdict
// shows no ratio.
struct Case
{
    const char *name;
    StoryTexts texts;
    std::map<int, std::string> forces; // story -> shown force; every other story box is empty
    const char *Mot, *Mr, *ratio;
    Verdict verdict;
    const char *weight, *shear;
};

// Copies the texts and changes one scalar box through a member pointer, e.g. With(Building(10),
// &StoryTexts::L, "4").
StoryTexts With(StoryTexts texts, std::string StoryTexts::*box, const char *value)
{
    texts.*box = value;
    return texts;
}

// Fifteen stories with story 11 zeroed. Elevations carry on through the gap, so story 12 stands at
// 33 m, but the top story for the moment stays 10.
StoryTexts GapAtRow11()
{
    StoryTexts texts = Building(15);
    texts.weights[10] = "0";
    texts.heights[10] = "0";
    return texts;
}

// Ten stories plus 50 t on row 11 with no height. That weight sits at 30 m and adds 50 × 30 to
// Σw·h, so F1 falls to 105 × 300 / 18000 = 1.75. It gets no box of its own.
StoryTexts WeightWithoutHeight()
{
    StoryTexts texts = Building(10);
    texts.weights[10] = "50";
    return texts;
}

StoryTexts RatioExactly175()
{
    StoryTexts texts = Building(1);
    texts.heights[0] = "2";
    texts.L = "0.5";
    texts.Wf = "0";
    return texts;
}

StoryTexts IrregularBuilding()
{
    StoryTexts texts = Building(0);
    texts.C = "0.12";
    texts.T = "0.73";
    texts.L = "18.5";
    texts.Wf = "250";
    const char *weights[] = { "95.5", "91.2", "88", "88", "80.25", "70", "61.3" };
    const char *heights[] = { "3.6", "3.2", "3.2", "3.2", "3.05", "3.05", "2.9" };
    for (int row = 0; row < 7; ++row) {
        texts.weights[row] = weights[row];
        texts.heights[row] = heights[row];
    }
    return texts;
}

// K = 1 forces of the example, F = 100 × 3i / 165. Story 4, for instance, gets 7.27.
const std::map<int, std::string> kExampleForces { { 1, "1.82" }, { 2, "3.64" }, { 3, "5.45" },
    { 4, "7.27" }, { 5, "9.09" }, { 6, "10.91" }, { 7, "12.73" }, { 8, "14.55" }, { 9, "16.36" },
    { 10, "18.18" } };
// K = 2 forces, F = 100 × i² / 385: 0.26 for story 1, 25.97 for story 10. Their moment is 300 ×
// 3025 / 385 = 2357.14.
const std::map<int, std::string> kSquareForces { { 1, "0.26" }, { 2, "1.04" }, { 3, "2.34" },
    { 4, "4.16" }, { 5, "6.49" }, { 6, "9.35" }, { 7, "12.73" }, { 8, "16.62" }, { 9, "21.04" },
    { 10, "25.97" } };

} // namespace

TEST(StoryForces, WritesEveryResultBox)
{
    // T = 1.5 s gives K = 0.5 × 1.5 + 0.75 = 1.5. With twenty stories V = 200, Mot = 600 × 2870 /
    // 210 = 8200 and Mr = 2100 × 7 = 14700. In the gap case V = 140 and Σw·h = 31500, so F12 = 140
    // × 3300 / 31500 = 14.67, while Mot sums stories 1 to 10 only.
    const Case cases[] = {
        { "window example", Building(10), kExampleForces, "2100", "7700", "3.67", Verdict::Safe,
            "1100", "100" },
        { "short building is unsafe", With(Building(10), &StoryTexts::L, "4"), kExampleForces,
            "2100", "3080", nullptr, Verdict::Unsafe, "1100", "100" },
        { "T = 1.5 s", With(Building(10), &StoryTexts::T, "1.5"),
            { { 1, "0.7" }, { 2, "1.98" }, { 3, "3.64" }, { 4, "5.61" }, { 5, "7.84" },
                { 6, "10.3" }, { 7, "12.98" }, { 8, "15.86" }, { 9, "18.92" }, { 10, "22.16" } },
            "2246.16", "7700", "3.43", Verdict::Safe, "1100", "100" },
        { "T = 0.3 s distributes as T = 0.5 s", With(Building(10), &StoryTexts::T, "0.3"),
            kExampleForces, "2100", "7700", "3.67", Verdict::Safe, "1100", "100" },
        { "T = 2.5 s", With(Building(10), &StoryTexts::T, "2.5"), kSquareForces, "2357.14", "7700",
            "3.27", Verdict::Safe, "1100", "100" },
        { "T = 3 s distributes as T = 2.5 s", With(Building(10), &StoryTexts::T, "3"),
            kSquareForces, "2357.14", "7700", "3.27", Verdict::Safe, "1100", "100" },
        { "twenty stories", Building(20),
            { { 1, "0.95" }, { 2, "1.9" }, { 3, "2.86" }, { 4, "3.81" }, { 5, "4.76" },
                { 6, "5.71" }, { 7, "6.67" }, { 8, "7.62" }, { 9, "8.57" }, { 10, "9.52" },
                { 11, "10.48" }, { 12, "11.43" }, { 13, "12.38" }, { 14, "13.33" }, { 15, "14.29" },
                { 16, "15.24" }, { 17, "16.19" }, { 18, "17.14" }, { 19, "18.1" },
                { 20, "19.05" } },
            "8200", "14700", "1.79", Verdict::Safe, "2100", "200" },
        // Rows 12 to 15 stand above the gap: shown and weighed, but not in the moment.
        { "gap at row 11", GapAtRow11(),
            { { 1, "1.33" }, { 2, "2.67" }, { 3, "4" }, { 4, "5.33" }, { 5, "6.67" }, { 6, "8" },
                { 7, "9.33" }, { 8, "10.67" }, { 9, "12" }, { 10, "13.33" }, { 12, "14.67" },
                { 13, "16" }, { 14, "17.33" }, { 15, "18.67" } },
            "1540", "10500", "6.82", Verdict::Safe, "1500", "140" },
        { "only story 1", Building(1), { { 1, "10" } }, "30", "1400", "46.67", Verdict::Safe, "200",
            "10" },
        { "weight without height above the top", WeightWithoutHeight(),
            { { 1, "1.75" }, { 2, "3.5" }, { 3, "5.25" }, { 4, "7" }, { 5, "8.75" }, { 6, "10.5" },
                { 7, "12.25" }, { 8, "14" }, { 9, "15.75" }, { 10, "17.5" } },
            "2021.25", "8050", "3.98", Verdict::Safe, "1150", "105" },
        { "ratio of exactly 1.75 is safe", RatioExactly175(), { { 1, "10" } }, "20", "35", "1.75",
            Verdict::Safe, "100", "10" },
        { "irregular building", IrregularBuilding(),
            { { 1, "2.88" }, { 2, "5.6" }, { 3, "8.3" }, { 4, "11.31" }, { 5, "13.01" },
                { 6, "13.74" }, { 7, "14.07" } },
            "1069.68", "10674.04", "9.98", Verdict::Safe, "824.25", "68.91" },
        { "no seismic force", With(Building(10), &StoryTexts::C, "0"),
            { { 1, "0" }, { 2, "0" }, { 3, "0" }, { 4, "0" }, { 5, "0" }, { 6, "0" }, { 7, "0" },
                { 8, "0" }, { 9, "0" }, { 10, "0" } },
            "0", "7700", nullptr, Verdict::NoMoment, "1100", "0" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto texts = ByControl(CalculateStoryForces(c.texts));
        // The 35 story boxes plus Text6 and Text8 to Text12 make 41 texts. The count is taken
        // before the lookups below add keys.
        EXPECT_EQ(texts.size(), 41u);
        for (int story = 1; story <= kStories; ++story) {
            const auto force = c.forces.find(story);
            // A story not listed in the case must get an empty text.
            const std::string expected = force == c.forces.end()
                ? std::string()
                : S(StoryForcePrefix(story), force->second, kTon);
            EXPECT_EQ(texts[StoryBoxName(story)], expected) << "story " << story;
        }
        EXPECT_EQ(texts["Text8"], S(c.Mot, kOverturning));
        EXPECT_EQ(texts["Text9"], S(c.Mr, kResisting));
        switch (c.verdict) {
        case Verdict::Safe:
            EXPECT_EQ(texts["Text10"], kSafe);
            EXPECT_EQ(texts["Text12"], S(c.ratio, kRatio));
            break;
        case Verdict::Unsafe:
            EXPECT_EQ(texts["Text10"], kUnsafe);
            EXPECT_EQ(texts["Text12"], "");
            break;
        case Verdict::NoMoment:
            // Only the kind of verdict is fixed here: a third text that mentions the overturning
            // moment.
            EXPECT_NE(texts["Text10"], kSafe);
            EXPECT_NE(texts["Text10"], kUnsafe);
            EXPECT_NE(texts["Text10"].find("لنگر واژگوني"), std::string::npos);
            EXPECT_EQ(texts["Text12"], "");
            break;
        }
        EXPECT_EQ(texts["Text11"], S(c.weight, kTon, kBuildingWeight));
        EXPECT_EQ(texts["Text6"], S(c.shear, kTon, kBaseShear));
        for (const auto &[control, text] : texts) {
            EXPECT_EQ(text.find("nan"), std::string::npos) << control;
            EXPECT_EQ(text.find("inf"), std::string::npos) << control;
        }
    }
}

TEST(StoryForces, WritesTheBoxesInTheWindowsOrder)
{
    // Thirty-five stories, so every story box gets a text.
    const auto outcome = CalculateStoryForces(Building(35));
    const auto *result = std::get_if<StoryForcesResult>(&outcome);
    ASSERT_NE(result, nullptr);
    std::vector<std::string> order;
    for (const auto &text : StoryForcesTexts(*result))
        order.push_back(text.control);
    // The order is verdict and ratio, then the two moments, then the story boxes by element from
    // Text7(0) (story 35) down to story 1, then weight and shear. Story 16's Text7(35) takes the
    // slot of element 19.
    std::vector<std::string> expected { "Text10", "Text12", "Text8", "Text9" };
    for (int element = 0; element <= 34; ++element) // stories 35 down to 1
        expected.push_back("Text7(" + std::to_string(element == 19 ? 35 : element) + ")");
    expected.push_back("Text11");
    expected.push_back("Text6");
    EXPECT_EQ(order, expected);
}

TEST(StoryForces, StoryBoxesAndTheirPrecedingTexts)
{
    // Story s uses element 35 − s, except story 16 on element 35. Each force is 350 × s / 630, and
    // the blanks before F vary by story.
    const std::tuple<int, const char *, const char *> cases[] = {
        { 1, "Text7(34)", "   F1 =   0.56   ton " },
        { 6, "Text7(29)", "F6 =   3.33   ton " },
        { 8, "Text7(27)", "F8 =   4.44   ton " },
        { 12, "Text7(23)", "   F12 =   6.67   ton " },
        { 13, "Text7(22)", "F13 =   7.22   ton " },
        { 15, "Text7(20)", "   F15 =   8.33   ton " },
        { 16, "Text7(35)", "  F16 =   8.89   ton " },
        { 17, "Text7(18)", "   F17 =   9.44   ton " },
        { 20, "Text7(15)", "F20 =   11.11   ton " },
        { 35, "Text7(0)", "   F35 =   19.44   ton " },
    };
    auto texts = ByControl(CalculateStoryForces(Building(35)));
    // Element 19 belongs to no story, so it is never written.
    EXPECT_EQ(texts.count("Text7(19)"), 0u);
    for (const auto &[story, box, text] : cases) {
        EXPECT_EQ(StoryBoxName(story), box);
        EXPECT_EQ(texts[box], text) << "story " << story;
    }
    EXPECT_EQ(texts["Text10"], kUnsafe); // 35 stories on 10 m: ratio 1.01
    // Mot = 350 × 3 × 14910 / 630 = 24850 against Mr = 3600 × 10 × 0.7 = 25200, which is why the
    // verdict is unsafe.
    EXPECT_EQ(texts["Text8"], S("24850", kOverturning));
}

TEST(StoryForces, ExponentKeepsDoublePrecisionOfTheLimitedPeriod)
{
    // The weights and heights are all zero, because only K is read from these calls.
    const std::array<float, kStories> weights {};
    const std::array<float, kStories> heights {};
    // K is 1 up to T = 0.5 s, 0.5·T + 0.75 in between, and 2 from 2.5 s on. A negative T also
    // gives 1.
    const std::pair<float, double> cases[] = {
        { -1.0f, 1.0 },
        { 0.1f, 1.0 },
        { 0.3f, 1.0 },
        { 0.5f, 1.0 },
        { 1.1f, 0.5 * static_cast<double>(1.1f) + 0.75 }, // 1.3000000119..., not the float 1.3
        { 1.5f, 1.5 },
        { 2.5f, 2.0 },
        { 3.0f, 2.0 },
    };
    for (const auto &[T, K] : cases)
        EXPECT_EQ(DistributeStoryForces(0.1f, T, weights, heights).K, K) << T;
    // For T = 1.1 the exponent must come from the float T widened to double, not from a float 1.3.
    EXPECT_NE(DistributeStoryForces(0.1f, 1.1f, weights, heights).K, static_cast<double>(1.3f));
}

TEST(StoryForces, ElevationsAreSinglePrecisionSumsAndTheWeightIsRoundedOnce)
{
    std::array<float, kStories> weights {};
    std::array<float, kStories> heights {};
    for (int row = 0; row < 10; ++row) {
        weights[row] = 0.1f;
        heights[row] = 0.1f;
    }
    const StoryForceDistribution d = DistributeStoryForces(0.1f, 0.1f, weights, heights);
    // Ten times 0.1f: each partial sum rounded gives the float above 1; the sum rounded once
    // gives 1.
    EXPECT_EQ(d.h[9], std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(d.h[34], d.h[9]); // the empty rows carry the elevation on
    EXPECT_EQ(d.W, 1.0f);
    // V is C times that W: 0.1f × 1.0f = 0.1f.
    EXPECT_EQ(d.V, 0.1f);
}

TEST(StoryForces, TopStoryFollowsTheFirstZeroHeightAboveStory1)
{
    struct TopCase
    {
        const char *name;
        int zeroRow; // typed height 0 in this row, -1 for none
        float storyOneHeight;
        int n;
    };
    // n is the story just below the first zero height from row 2 up: row 2 empty gives 1, row 35
    // empty gives 34. A zero height on story 1 itself does not end the building.
    const TopCase cases[] = {
        { "every row has a height", -1, 3.0f, 35 },
        { "row 2 empty", 1, 3.0f, 1 },
        { "row 11 empty", 10, 3.0f, 10 },
        { "row 35 empty", 34, 3.0f, 34 },
        { "story 1 without height", -1, 0.0f, 35 },
    };
    std::array<float, kStories> weights {};
    weights.fill(100.0f);
    for (const TopCase &c : cases) {
        std::array<float, kStories> heights {};
        heights.fill(3.0f);
        heights[0] = c.storyOneHeight;
        if (c.zeroRow >= 0)
            heights[c.zeroRow] = 0.0f;
        const auto d = DistributeStoryForces(0.1f, 0.1f, weights, heights);
        // CheckOverturning takes the distribution, the typed heights, L and the foundation weight,
        // and reports the top story n used for the moment.
        EXPECT_EQ(CheckOverturning(d, heights, 10.0f, 100.0f).n, c.n) << c.name;
    }

    // A negative height does not end the building; with a whole K it is computed as typed.
    std::array<float, kStories> heights {};
    heights.fill(3.0f);
    heights[4] = -1.0f;
    const auto d = DistributeStoryForces(0.1f, 0.1f, weights, heights);
    EXPECT_EQ(CheckOverturning(d, heights, 10.0f, 100.0f).n, 35);
    // Story 5 stands at 4 × 3 − 1 = 11 m.
    EXPECT_EQ(d.h[4], 11.0f);
}

TEST(StoryForces, RefusesTheFirstBadBoxByItsName)
{
    struct RefusalCase
    {
        const char *name;
        StoryTexts texts;
        const char *control; // "" when no single box is at fault
        const char *named; // part of the message
    };
    // Changes one row of the ten-story example. A null pointer leaves that column's text as it
    // was.
    auto row = [](int index, const char *weight, const char *height) {
        StoryTexts texts = Building(10);
        if (weight)
            texts.weights[index] = weight;
        if (height)
            texts.heights[index] = height;
        return texts;
    };
    // W5 and H2 are both empty. All weights are checked before any height, so W5 is named even
    // though H2 is the lower row.
    StoryTexts twoBad = row(4, "", nullptr);
    twoBad.heights[1] = "";
    // With all weights 0, or all heights 0 so that every elevation is 0, there is nothing to
    // distribute over, and no single box is named.
    StoryTexts noWeight = Building(10);
    noWeight.weights.fill("0");
    StoryTexts deepStory = With(Building(10), &StoryTexts::T, "1.5");
    deepStory.heights[4] = "-20"; // story 5 at 12 - 20 = -8 m
    // 3e38 + 3.3e38 goes past the float maximum of about 3.4e38.
    StoryTexts heavy = row(0, "3e38", nullptr);
    heavy.weights[6] = "3.3e38"; // the heavier of the two is marked
    StoryTexts flat = Building(10);
    flat.heights.fill("0");
    // H1 + H2 = 6e38 overflows the elevation of story 2, so H2 is named.
    StoryTexts tall = row(0, nullptr, "3e38");
    tall.heights[1] = "3e38";
    // The story weights still fit in a float, but adding the 3.4e38 foundation overflows W.
    StoryTexts heavyFoundation = With(Building(10), &StoryTexts::Wf, "3.4e38");
    heavyFoundation.weights[0] = "1e37";

    // Under K = 1.5 a negative elevation has no real power, so story 1 at −3 m is refused. C =
    // 1e36 gives V = 1e39, and C is named as farther from 1 than the weights of 100. A W1 of 1e38
    // keeps W and V in range but makes Mr = 0.7 × W × 10 overflow.
    const RefusalCase cases[] = {
        { "empty C", With(Building(10), &StoryTexts::C, ""), "Text3", "«ضريب زلزله»" },
        { "period not a number", With(Building(10), &StoryTexts::T, "abc"), "Text4",
            "«( زمان تناوب ( ثانيه»" },
        { "empty length", With(Building(10), &StoryTexts::L, " "), "Text5", "«L ( m )»" },
        { "foundation is nan", With(Building(10), &StoryTexts::Wf, "nan"), "Text13",
            "«وزن فنداسيون و خاک روي آن( ton )»" },
        { "empty W12", row(11, "", nullptr), "Text1(11)", "«W12»" },
        { "H3 with a comma", row(2, nullptr, "1,5"), "Text2(2)", "«H3»" },
        { "H35 infinite", row(34, nullptr, "inf"), "Text2(34)", "«H35»" },
        { "weight column before the height column", twoBad, "Text1(4)", "«W5»" },
        { "nothing to distribute over", noWeight, "", "صفر" },
        { "weights only at the base", flat, "", "صفر" },
        { "negative elevation of story 1 under K = 1.5",
            With(row(0, nullptr, "-3"), &StoryTexts::T, "1.5"), "Text2(0)", "طبقه 1 " },
        { "negative elevation of story 5 under K = 1.5", deepStory, "Text2(4)", "طبقه 5 " },
        { "elevation beyond single precision", tall, "Text2(1)", "«H2»" },
        { "weights beyond single precision", heavy, "Text1(6)", "وزن طبقات" },
        // Of two factors that overflow together, the one farther from 1 is named.
        { "base shear beyond single precision through C",
            With(Building(10), &StoryTexts::C, "1e36"), "Text3", "برش پايه" },
        { "base shear beyond single precision through a story weight",
            With(row(3, "1e38", nullptr), &StoryTexts::C, "100"), "Text1(3)", "«W4»" },
        { "resisting moment beyond single precision through a story weight",
            row(0, "1e38", nullptr), "Text1(0)", "«W1»" },
        { "building weight beyond single precision", heavyFoundation, "Text13", "فنداسيون" },
        { "resisting moment beyond single precision through L",
            With(Building(10), &StoryTexts::L, "1e36"), "Text5", "«L ( m )»" },
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = CalculateStoryForces(c.texts);
        ASSERT_TRUE(std::holds_alternative<seismic::Refusal>(outcome));
        const auto &refusal = std::get<seismic::Refusal>(outcome);
        EXPECT_EQ(refusal.control, c.control);
        // The message must name the expected part and must not print nan.
        EXPECT_NE(refusal.message.find(c.named), std::string::npos) << refusal.message;
        EXPECT_EQ(refusal.message.find("nan"), std::string::npos);
    }

    // The same negative elevation under a whole K is computed.
    for (const char *T : { "0.1", "3" })
        EXPECT_TRUE(std::holds_alternative<StoryForcesResult>(
            CalculateStoryForces(With(deepStory, &StoryTexts::T, T))))
            << T;
}
