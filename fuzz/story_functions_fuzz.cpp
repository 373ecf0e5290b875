// The story functions on any finite single-precision values, as the window's parser can give
// them: the distribution and the overturning check evaluate without undefined behaviour, find
// the top story as documented, and where every value is finite the forces add up to the base
// shear.
#include <cmath>
#include <cstdint>
#include <numeric>

#include "fuzz/fuzz_support.h"
#include "stories/story_forces.h"

namespace {

float FiniteFloat(FuzzedDataProvider &data)
{
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return static_cast<float>(data.ConsumeIntegralInRange<int>(0, 60));
    case 1:
        return data.ConsumeFloatingPointInRange<float>(-1000.0f, 1000.0f);
    case 2:
        return 0.0f;
    default: {
        const float value = data.ConsumeFloatingPoint<float>();
        return std::isfinite(value) ? value : 0.0f;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const float C = FiniteFloat(data);
    const float T = FiniteFloat(data);
    const float L = FiniteFloat(data);
    const float Wf = FiniteFloat(data);
    std::array<float, stories::kStories> weights {};
    std::array<float, stories::kStories> heights {};
    for (int i = 0; i < stories::kStories; ++i) {
        weights[i] = FiniteFloat(data);
        heights[i] = FiniteFloat(data);
    }

    const auto d = stories::DistributeStoryForces(C, T, weights, heights);
    fuzz::Expect(d.K >= 1.0 && d.K <= 2.0, "K outside 1 ... 2");
    float h = 0.0f;
    for (int i = 0; i < stories::kStories; ++i) {
        h = i == 0 ? heights[0] : h + heights[i];
        fuzz::Expect(d.h[i] == h || (std::isnan(d.h[i]) && std::isnan(h)),
            "elevations are not the partial sums of the heights");
    }

    const auto check = stories::CheckOverturning(d, heights, L, Wf);
    int top = stories::kStories;
    for (int story = 1; story < stories::kStories; ++story) {
        if (heights[story] == 0.0f) {
            top = story;
            break;
        }
    }
    fuzz::Expect(check.n == top, "wrong top story");
    fuzz::Expect(check.ratio.has_value() == (check.Mot != 0.0), "ratio without a moment");

    // Where nothing overflows and no force cancels another, the forces share out the base shear.
    const bool allPositive = std::all_of(weights.begin(), weights.end(), [](float w) {
        return w >= 0;
    }) && std::all_of(heights.begin(), heights.end(), [](float x) { return x >= 0; });
    if (allPositive && std::isfinite(d.S) && d.S > 0.0 && std::isfinite(d.V)) {
        const double sum = std::accumulate(d.F.begin(), d.F.end(), 0.0);
        fuzz::Expect(std::fabs(sum - d.V) <= 1e-9 * std::fabs(d.V) + 1e-300,
            "the story forces do not add up to the base shear");
    }

    // The story boxes: every story its own box, none of them Text7(19).
    static const bool boxesChecked = [] {
        std::array<bool, 36> used {};
        for (int story = 1; story <= stories::kStories; ++story) {
            const int box = stories::StoryBoxIndex(story);
            fuzz::Expect(box >= 0 && box <= 35 && box != 19 && !used[box], "story box reused");
            used[box] = true;
            fuzz::Expect(stories::StoryBoxName(story) == "Text7(" + std::to_string(box) + ")",
                "story box misnamed");
        }
        return true;
    }();
    (void)boxesChecked;
    return 0;
}
