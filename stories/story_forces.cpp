#include "stories/story_forces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "seismic/display.h"
#include "seismic/seismic.h"
#include "seismic/shown.h"

namespace stories {
namespace {

using seismic::FormatRounded;
using seismic::Refusal;
using seismic::ShownStoryValue;

constexpr std::string_view kTon = "   ton ";
constexpr std::string_view kBaseShear = "  =  برش پايه   ";
constexpr std::string_view kBuildingWeight = "  =  وزن ساختمان   ";
constexpr std::string_view kSafe = "   ساختمان از نظر واژگوني مشکل ندارد ";
constexpr std::string_view kRatio = "  =( لنگر واژگوني  / لنگر مقاوم ) ";
constexpr std::string_view kUnsafe = "   ساختمان از نظر واژگوني مشکل دارد ";
constexpr std::string_view kOverturningUnit = "  t.m";
constexpr std::string_view kOverturningLabel = "  =  لنگر واژگوني  ";
constexpr std::string_view kResistingUnit = "    t.m";
constexpr std::string_view kResistingLabel = " =  لنگر مقاوم    ";

// Shown instead of a verdict when the forces have no moment about the base (C = 0, say).
constexpr std::string_view kNoOverturning = "   لنگر واژگوني صفر است؛ کنترل واژگوني موردي ندارد ";

// The top boxes are named in a refusal by the labels beside them.
constexpr std::string_view kCaptionC = "ضريب زلزله";
constexpr std::string_view kCaptionT = "( زمان تناوب ( ثانيه";
constexpr std::string_view kCaptionL = "L ( m )";
constexpr std::string_view kCaptionWf = "وزن فنداسيون و خاک روي آن( ton )";

constexpr double kSafetyFactor = 1.75;

std::string Indexed(std::string_view name, int index)
{
    return std::string(name) + "(" + std::to_string(index) + ")";
}

std::string WeightBox(int row)
{
    return Indexed("Text1", row);
}

std::string HeightBox(int row)
{
    return Indexed("Text2", row);
}

// "W12", "H3": the grid's row labels. Built by appending, which also keeps GCC 12's -Wrestrict
// false alarm on `"W" + std::to_string(...)` out of optimised builds.
std::string RowCaption(char column, int row)
{
    std::string caption(1, column);
    caption += std::to_string(row + 1);
    return caption;
}

Refusal TooLarge(std::string control, const std::string &caption, const std::string &what)
{
    return Refusal { std::move(control),
        what + " بيش از حد بزرگ است و قابل محاسبه نيست؛ لطفا مقدار خانه «" + caption
            + "» را بررسي کنيد." };
}

// A box of the window and the caption it is named by in a refusal.
struct Box
{
    std::string control;
    std::string caption;
};

Box WeightRow(int row)
{
    return { WeightBox(row), RowCaption('W', row) };
}

Box HeightRow(int row)
{
    return { HeightBox(row), RowCaption('H', row) };
}

// The row of the largest value among the first `count`, the last of equals: the term that
// tipped a sum of them over.
int Largest(std::span<const float, kStories> values, int count = kStories)
{
    int largest = 0;
    for (int row = 1; row < count; ++row)
        if (std::fabs(values[row]) >= std::fabs(values[largest]))
            largest = row;
    return largest;
}

// Of two factors whose product overflowed, the one farther from 1 in order of magnitude.
bool FirstDominates(double a, double b)
{
    return std::fabs(std::log(std::fabs(a))) >= std::fabs(std::log(std::fabs(b)));
}

// Input whose results are undefined or too large to show, found where the result first fails,
// with the box whose value made it fail; nothing when every result can be shown.
std::optional<Refusal> Undefined(const StoryForceDistribution &d, float C,
    std::span<const float, kStories> weights, std::span<const float, kStories> heights, float L,
    float Wf, const OverturningCheck &check)
{
    for (int row = 0; row < kStories; ++row) {
        const std::string story = std::to_string(row + 1);
        if (!std::isfinite(d.h[row])) {
            const Box box = HeightRow(Largest(heights, row + 1));
            return TooLarge(box.control, box.caption,
                "ارتفاع طبقه " + story + " از تراز پايه (جمع ارتفاع طبقات 1 تا " + story + ")");
        }
        if (std::isnan(d.p[row]))
            return Refusal { HeightBox(row),
                "طبقه " + story + " پايين تر از تراز پايه است (ارتفاع از تراز پايه "
                    + ShownStoryValue(d.h[row]) + " m) و با K = " + FormatRounded(d.K, 4)
                    + " توان ارتفاع آن تعريف نشده است؛ لطفا ارتفاع طبقات را اصلاح کنيد." };
    }
    const Box heaviest = WeightRow(Largest(weights));
    if (!std::isfinite(d.W))
        return TooLarge(heaviest.control, heaviest.caption, "مجموع وزن طبقات");
    if (!std::isfinite(d.V)) {
        const Box box = FirstDominates(C, d.W) ? Box { "Text3", std::string(kCaptionC) } : heaviest;
        return TooLarge(box.control, box.caption, "برش پايه (ضريب زلزله × وزن طبقات)");
    }
    if (d.S == 0.0)
        return Refusal { std::string(),
            "هيچ طبقه اي با وزن در ترازي بالاتر از تراز پايه نيست (مجموع وزن × ارتفاع به توان K "
            "صفر است) و نيروي زلزله قابل توزيع نيست؛ لطفا وزن و ارتفاع طبقات را وارد کنيد." };
    // The building's weight with the foundation: the larger of the two parts made it too large.
    const Box weightBox
        = std::fabs(Wf) >= std::fabs(d.W) ? Box { "Text13", std::string(kCaptionWf) } : heaviest;
    if (!std::isfinite(check.Wt))
        return TooLarge(weightBox.control, weightBox.caption, "وزن ساختمان با فنداسيون");
    if (!std::isfinite(check.Mr)) {
        const Box box
            = FirstDominates(check.Wt, L) ? weightBox : Box { "Text5", std::string(kCaptionL) };
        return TooLarge(box.control, box.caption, "لنگر مقاوم (وزن ساختمان × طول L)");
    }
    const bool forcesFinite
        = std::all_of(d.F.begin(), d.F.end(), [](double f) { return std::isfinite(f); });
    if (!forcesFinite || !std::isfinite(check.Mot) || (check.ratio && !std::isfinite(*check.ratio)))
        return Refusal { std::string(),
            "با اين اعداد نتيجه محاسبه از حد قابل نمايش بيرون مي رود؛ لطفا اعداد وارد شده را "
            "بررسي کنيد." };
    return std::nullopt;
}

} // namespace

StoryForceDistribution DistributeStoryForces(float C, float T,
    std::span<const float, kStories> weights, std::span<const float, kStories> heights)
{
    StoryForceDistribution d;
    // K stays in double precision here.
    d.K = seismic::DistributionExponent(T);

    double weightSum = 0.0; // rounded to single precision once, at the end
    for (int i = 0; i < kStories; ++i) {
        d.h[i] = i == 0 ? heights[0] : d.h[i - 1] + heights[i]; // single-precision partial sums
        d.p[i] = std::pow(static_cast<double>(d.h[i]), d.K);
        weightSum += static_cast<double>(weights[i]);
    }
    d.W = static_cast<float>(weightSum);
    d.V = C * d.W;

    for (int i = 0; i < kStories; ++i)
        d.S += d.p[i] * static_cast<double>(weights[i]);
    for (int i = 0; i < kStories; ++i)
        d.F[i] = ((d.p[i] * static_cast<double>(weights[i])) / d.S) * static_cast<double>(d.V);
    return d;
}

OverturningCheck CheckOverturning(const StoryForceDistribution &distribution,
    std::span<const float, kStories> heights, float L, float Wf)
{
    OverturningCheck check;
    // The first story whose next story has no height is the top; the height of story 1 itself
    // and negative heights do not end the building.
    check.n = kStories;
    for (int story = 1; story < kStories; ++story) {
        if (heights[story] == 0.0f) {
            check.n = story;
            break;
        }
    }
    for (int i = 0; i < check.n; ++i)
        check.Mot += distribution.F[i] * static_cast<double>(distribution.h[i]);

    check.Wt = distribution.W + Wf;
    const float WtL = check.Wt * L;
    check.Mr = (static_cast<double>(WtL) * 0.5) * 1.4;
    if (check.Mot != 0.0) {
        check.ratio = check.Mr / check.Mot;
        check.safe = *check.ratio >= kSafetyFactor;
    }
    return check;
}

int StoryBoxIndex(int story)
{
    return story == 16 ? 35 : 35 - story;
}

std::string StoryBoxName(int story)
{
    return Indexed("Text7", StoryBoxIndex(story));
}

std::string StoryForcePrefix(int story)
{
    switch (story) {
    case 6:
        return "F6 =   ";
    case 8:
        return "F8 =   ";
    case 13:
        return "F13 =   ";
    case 16:
        return "  F16 =   ";
    case 20:
        return "F20 =   ";
    default:
        return "   F" + std::to_string(story) + " =   ";
    }
}

seismic::Outcome<StoryForcesResult> CalculateStoryForces(const StoryTexts &texts)
{
    // Boxes are read in the window's keyboard order, so the first bad box the user meets is the
    // one refused.
    float C = 0, T = 0, L = 0, Wf = 0;
    std::array<float, kStories> weights {};
    std::array<float, kStories> heights {};
    std::optional<Refusal> refusal;
    auto read = [&refusal](const std::string &text, const std::string &control,
                    std::string_view caption, float &value) {
        if (refusal)
            return;
        auto number = seismic::ReadNumber(text, control, caption);
        if (auto *bad = std::get_if<Refusal>(&number))
            refusal = std::move(*bad);
        else
            value = std::get<float>(number);
    };
    read(texts.C, "Text3", kCaptionC, C);
    read(texts.T, "Text4", kCaptionT, T);
    read(texts.L, "Text5", kCaptionL, L);
    read(texts.Wf, "Text13", kCaptionWf, Wf);
    for (int row = 0; row < kStories; ++row)
        read(texts.weights[row], WeightBox(row), RowCaption('W', row), weights[row]);
    for (int row = 0; row < kStories; ++row)
        read(texts.heights[row], HeightBox(row), RowCaption('H', row), heights[row]);
    if (refusal)
        return *refusal;

    const StoryForceDistribution d = DistributeStoryForces(C, T, weights, heights);
    const OverturningCheck check = CheckOverturning(d, heights, L, Wf);
    if (auto undefined = Undefined(d, C, weights, heights, L, Wf, check))
        return *undefined;
    StoryForcesResult result { d, check, {} };
    for (int row = 0; row < kStories; ++row)
        result.shown[row] = heights[row] > 0.0f;
    return result;
}

seismic::ResultTexts StoryForcesTexts(const StoryForcesResult &result)
{
    const StoryForceDistribution &d = result.distribution;
    const OverturningCheck &check = result.check;
    seismic::ResultTexts results;
    results.reserve(4 + kStories + 2);
    if (!check.ratio) {
        results.push_back({ "Text10", std::string(kNoOverturning) });
        results.push_back({ "Text12", std::string() });
    } else if (check.safe) {
        results.push_back({ "Text10", std::string(kSafe) });
        results.push_back({ "Text12", ShownStoryValue(*check.ratio) + std::string(kRatio) });
    } else {
        results.push_back({ "Text10", std::string(kUnsafe) });
        results.push_back({ "Text12", std::string() });
    }
    results.push_back({ "Text8",
        ShownStoryValue(check.Mot) + std::string(kOverturningUnit)
            + std::string(kOverturningLabel) });
    results.push_back({ "Text9",
        ShownStoryValue(check.Mr) + std::string(kResistingUnit) + std::string(kResistingLabel) });

    for (int story = kStories; story >= 1; --story) {
        const int row = story - 1;
        std::string text;
        if (result.shown[row])
            text = StoryForcePrefix(story) + ShownStoryValue(d.F[row]) + std::string(kTon);
        results.push_back({ StoryBoxName(story), std::move(text) });
    }

    results.push_back(
        { "Text11", ShownStoryValue(check.Wt) + std::string(kTon) + std::string(kBuildingWeight) });
    results.push_back(
        { "Text6", ShownStoryValue(d.V) + std::string(kTon) + std::string(kBaseShear) });
    return results;
}

} // namespace stories
