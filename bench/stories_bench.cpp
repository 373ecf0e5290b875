// One press of the story force window with all 35 stories filled: the 74 typed texts are read,
// the forces distributed, the overturning checked and the 41 result texts written. Beside it the
// two numeric steps alone, to show where the time goes (parsing and display, not the formulas).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "stories/story_forces.h"

namespace {

stories::StoryTexts ThirtyFiveStories()
{
    stories::StoryTexts texts { "0.1", "1.37", "24.5", "850", {}, {} };
    for (int row = 0; row < stories::kStories; ++row) {
        texts.weights[row] = std::to_string(400 - 5 * row) + ".75";
        texts.heights[row] = row == 0 ? "4.2" : "3.15";
    }
    return texts;
}

void StoryForcesPress(benchmark::State &state)
{
    const stories::StoryTexts texts = ThirtyFiveStories();
    for (auto _ : state) {
        seismic::ResultTexts shown = stories::StoryForcesTexts(
            std::get<stories::StoryForcesResult>(stories::CalculateStoryForces(texts)));
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(StoryForcesPress);

void StoryForcesFormulas(benchmark::State &state)
{
    std::array<float, stories::kStories> weights {};
    std::array<float, stories::kStories> heights {};
    for (int row = 0; row < stories::kStories; ++row) {
        weights[row] = 400.75f - 5.0f * static_cast<float>(row);
        heights[row] = row == 0 ? 4.2f : 3.15f;
    }
    for (auto _ : state) {
        const auto d = stories::DistributeStoryForces(0.1f, 1.37f, weights, heights);
        auto check = stories::CheckOverturning(d, heights, 24.5f, 850.0f);
        benchmark::DoNotOptimize(check);
    }
}
BENCHMARK(StoryForcesFormulas);

} // namespace
