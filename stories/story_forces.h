// Distribution of the base shear over the stories of a building of up to 35 stories, and the
// check of the building against overturning. Pure functions of numbers and texts, no widgets.
//
// Precision is part of the result: typed values are single precision, the exponent K, the powers
// of the elevations, their weighted sum and the forces are double precision, the elevations are
// single-precision partial sums. A value that differs in its last shown digit is a wrong result.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "seismic/outcome.h"

namespace stories {

constexpr int kStories = 35;

struct StoryForceDistribution
{
    double K = 0; // distribution exponent, from the period limited to 0.5 ... 2.5 s
    std::array<float, kStories> h {}; // elevation of story i + 1 above the base [m]
    std::array<double, kStories> p {}; // h ^ K
    float W = 0; // sum of the 35 story weights [t]
    float V = 0; // base shear C * W [t]
    double S = 0; // sum of w * p, from story 1 upward
    std::array<double, kStories> F {}; // lateral force at the level of story i + 1 [t]
};

// C and T as typed; weights [t] and net story heights [m] of stories 1 ... 35, story 1 first.
// Evaluates the formulas as they stand: with no story carrying weight at a positive elevation
// S is 0 and the forces are not numbers; a negative elevation under a fractional K gives a power
// that is not a number. The caller decides what to do with such input.
StoryForceDistribution DistributeStoryForces(float C, float T,
    std::span<const float, kStories> weights, std::span<const float, kStories> heights);

struct OverturningCheck
{
    int n = 0; // top story, 1 ... 35
    double Mot = 0; // overturning moment of the forces of stories 1 ... n about the base [t.m]
    float Wt = 0; // weight of the building and of its foundation [t]
    double Mr = 0; // moment with which Wt resists over the length L [t.m]
    std::optional<double> ratio; // Mr / Mot; nothing when there is no overturning moment
    bool safe = false; // ratio >= 1.75
};

// The typed heights find the top story: the building ends below the first story above story 1
// whose height is exactly 0. L [m] is the length of the building, Wf [t] the weight of the
// foundation and of the soil on it.
OverturningCheck CheckOverturning(const StoryForceDistribution &distribution,
    std::span<const float, kStories> heights, float L, float Wf);

// The window's story boxes: story i shows in Text7(35 - i), but story 16 in Text7(35), since the
// control array has no element 19.
int StoryBoxIndex(int story);
std::string StoryBoxName(int story); // "Text7(34)" for story 1
std::string StoryForcePrefix(int story); // "   F12 =   ", with five stories written differently

// Every text typed into the window, as it stands in its box.
struct StoryTexts
{
    std::string C; // Text3
    std::string T; // Text4 [s]
    std::string L; // Text5 [m]
    std::string Wf; // Text13 [t]
    std::array<std::string, kStories> weights; // Text1(0 ... 34) [t]
    std::array<std::string, kStories> heights; // Text2(0 ... 34) [m]
};

struct StoryForcesResult
{
    StoryForceDistribution distribution;
    OverturningCheck check;
    // Only a story with a positive height of its own shows its force.
    std::array<bool, kStories> shown {};
};

// One press of the window's button: reads the 74 texts, distributes the forces and checks the
// overturning; or refuses the first box that cannot be read, or the box whose value makes a
// result undefined or too large to show.
seismic::Outcome<StoryForcesResult> CalculateStoryForces(const StoryTexts &texts);

// Every result text in the order the window writes them: Text10, Text12, Text8, Text9, the story
// boxes from story 35 down to story 1, Text11, Text6.
seismic::ResultTexts StoryForcesTexts(const StoryForcesResult &result);

} // namespace stories
