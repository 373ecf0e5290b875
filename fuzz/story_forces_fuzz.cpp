// The story window's calculation with any 74 typed texts: every story force is written where the
// story has a height of its own, and nowhere else.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "seismic/parse.h"
#include "stories/story_forces.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    stories::StoryTexts texts;
    // Buildings of a few stories are the common case: the stories above are left at 0.
    const int built = data.ConsumeIntegralInRange<int>(1, stories::kStories);
    texts.C = fuzz::TypedText(data);
    texts.T = fuzz::TypedText(data);
    texts.L = fuzz::TypedText(data);
    texts.Wf = fuzz::TypedText(data);
    // One bad box refuses the whole press, so the grid gets mostly numbers.
    auto box = [&](int row) -> std::string {
        if (row >= built)
            return "0";
        // Only a draw of 0 out of 0..15 gives free text, so about one occupied box in sixteen
        // holds arbitrary text and the rest hold number texts.
        return data.ConsumeIntegralInRange<int>(0, 15) == 0 ? fuzz::TypedText(data)
                                                            : fuzz::NumberText(data);
    };
    // Weight and height are drawn in turn for each row, so the same input bytes always land in the
    // same boxes.
    for (int row = 0; row < stories::kStories; ++row) {
        texts.weights[row] = box(row);
        texts.heights[row] = box(row);
    }

    // Built once per process, because nothing in it depends on the input.
    static const fuzz::Expectation expected = [] {
        fuzz::Expectation e;
        e.results = { "Text10", "Text12", "Text8", "Text9" };
        // Story boxes follow the four leading entries from the top story down, so story s sits at
        // index 4 + kStories - s: the top story at 4 and story 1 at 3 + kStories, the index read
        // in the loop below.
        for (int story = stories::kStories; story >= 1; --story)
            e.results.push_back(stories::StoryBoxName(story));
        e.results.push_back("Text11");
        e.results.push_back("Text6");
        e.numeric = { "Text8", "Text9", "Text11", "Text6" };
        e.refusable = { "Text3", "Text4", "Text5", "Text13" };
        for (int row = 0; row < stories::kStories; ++row) {
            e.refusable.push_back("Text1(" + std::to_string(row) + ")");
            e.refusable.push_back("Text2(" + std::to_string(row) + ")");
        }
        e.refusalWithoutControl = true;
        return e;
    }();
    const auto answer = stories::CalculateStoryForces(texts);
    fuzz::CheckOutcome(answer, stories::StoryForcesTexts, expected);

    // A refused calculation has no texts to inspect, so only a result goes on to the per-story
    // checks.
    const auto *result = std::get_if<stories::StoryForcesResult>(&answer);
    if (!result)
        return 0;
    const fuzz::Shown outcome = stories::StoryForcesTexts(*result);
    const auto *results = &std::get<seismic::ResultTexts>(outcome);
    for (int story = 1; story <= stories::kStories; ++story) {
        const std::string &text = (*results)[4 + stories::kStories - story].text;
        // Relies on every height text having parsed as a float whenever a result exists; std::get
        // throws otherwise.
        const float height = std::get<float>(seismic::ParseSingle(texts.heights[story - 1]));
        // A positive height must show the story's prefix followed by a number; a zero or negative
        // height must leave its box empty.
        if (height > 0.0f)
            fuzz::Expect(
                text.starts_with(stories::StoryForcePrefix(story)) && fuzz::HasNumber(text),
                "a story with a height shows no force", fuzz::Describe(outcome));
        else
            fuzz::Expect(
                text.empty(), "a story without a height shows a force", fuzz::Describe(outcome));
    }
    // Index 1 holds the ratio's text, which may stay empty but otherwise must carry a number.
    const std::string &ratio = (*results)[1].text;
    fuzz::Expect(ratio.empty() || fuzz::HasNumber(ratio), "the ratio is written without a number",
        fuzz::Describe(outcome));
    return 0;
}
