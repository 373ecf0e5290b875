// A paste of the analysis program's tables of a large building, as an engineer copies them: a
// 50-story building with 200 output cases, its Story Drifts table alone 10,000 rows (one per story
// and case), beside the diaphragm drifts, story forces, base reactions, story heights and modal
// table of the cases that have a role. Shared by the benchmarks of the checks and of the window.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// 50 stories by 200 cases puts the Story Drifts table at 10,000 rows.
inline constexpr int kStories = 50;
inline constexpr int kCases = 200;

// Six significant digits in the shortest form, e.g. 3.2 * 50 prints as 160.
inline std::string Number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

// The cases: the twelve an engineer gives roles, then load combinations.
inline std::vector<std::pair<std::string, char>> Cases()
{
    std::vector<std::pair<std::string, char>> cases = { { "EX", 'X' }, { "EXP", 'X' },
        { "EXN", 'X' }, { "EY", 'Y' }, { "EYP", 'Y' }, { "EYN", 'Y' }, { "EX-drift", 'X' },
        { "EY-drift", 'Y' }, { "SPECX", 'X' }, { "SPECY", 'Y' }, { "DEAD", 'X' }, { "LIVE", 'X' } };
    // Fills indices 12 to 199 with COMB12 to COMB199, odd ones X and even ones Y, to reach 200
    // cases.
    for (int i = static_cast<int>(cases.size()); i < kCases; ++i)
        cases.emplace_back("COMB" + std::to_string(i), i % 2 ? 'X' : 'Y');
    return cases;
}

inline std::string Story(int s)
{
    // s = 0 is Story50 and s = 49 is Story1, so each table lists its stories from the top down.
    return "Story" + std::to_string(kStories - s);
}

inline const std::string &LargePaste()
{
    // Built once, on the first call, and returned by reference thereafter, so a benchmark loop
    // never times its making.
    static const std::string text = [] {
        const auto cases = Cases();
        std::string t
            = "TABLE:  Story Drifts\nStory\tOutput Case\tCase Type\tStep Type\tDirection\t"
              "Drift\tLabel\tX\tY\tZ\n\t\t\t\t\t\t\tm\tm\tm\n";
        // Drift grows with case and story: s = 0, c = 0 gives 0.002 and Z = 160; s = 49, c = 199
        // gives 0.00497 and Z = 3.2.
        for (int s = 0; s < kStories; ++s)
            for (int c = 0; c < kCases; ++c)
                t += Story(s) + "\t" + cases[c].first + "\tLinStatic\t\t" + cases[c].second + "\t"
                    + Number(0.002 + 1e-5 * c + 2e-5 * s) + "\t12\t20\t0\t"
                    + Number(3.2 * (kStories - s)) + "\n";
        t += "\nTABLE:  Diaphragm Max Over Avg Drifts\nStory\tOutput Case\tCase Type\tStep Type\t"
             "Item\tMax Drift\tAvg Drift\tRatio\n";
        // Only the first eight cases, EX to EY-drift; the ratio cycles from 1.05 to 1.34 with (s +
        // c) % 30, e.g. s = 0, c = 0 gives a max drift of 0.0021.
        for (int s = 0; s < kStories; ++s)
            for (int c = 0; c < 8; ++c) {
                const double average = 0.002 + 2e-5 * s;
                const double ratio = 1.05 + 0.01 * ((s + c) % 30);
                t += Story(s) + "\t" + cases[c].first + "\tLinStatic\t\tDiaph D1 " + cases[c].second
                    + "\t" + Number(average * ratio) + "\t" + Number(average) + "\t" + Number(ratio)
                    + "\n";
            }
        t += "\nTABLE:  Story Forces\nStory\tOutput Case\tCase Type\tStep Type\tLocation\tP\tVX\t"
             "VY\tT\tMX\tMY\n\t\t\t\t\tkN\tkN\tkN\tkN-m\tkN-m\tkN-m\n";
        for (int s = 0; s < kStories; ++s)
            for (const char *location : { "Top", "Bottom" }) {
                // s = 0 gives a DEAD P of -8730 at Top and -9000 at Bottom.
                const double above = s + (location[0] == 'B' ? 1.0 : 0.97);
                t += Story(s) + "\tDEAD\tLinStatic\t\t" + location + "\t" + Number(-9000 * above)
                    + "\t0\t0\t0\t0\t0\n";
                t += Story(s) + "\tLIVE\tLinStatic\t\t" + location + "\t" + Number(-2000 * above)
                    + "\t0\t0\t0\t0\t0\n";
                t += Story(s) + "\tEX\tLinStatic\t\t" + location + "\t0\t" + Number(-400 * above)
                    + "\t0\t0\t0\t0\n";
                t += Story(s) + "\tEY\tLinStatic\t\t" + location + "\t0\t0\t" + Number(-420 * above)
                    + "\t0\t0\t0\n";
            }
        t += "\nTABLE:  Base Reactions\nOutput Case\tCase Type\tStep Type\tFX\tFY\tFZ\n\t\t\tkN\tkN\t"
             "kN\n";
        for (int c = 0; c < kCases; ++c) {
            const bool x = cases[c].second == 'X';
            const bool spectral = cases[c].first.starts_with("SPEC");
            // SPECX and SPECY get Max and Min rows of ±16000, every other case one row of 20000,
            // in FX for X cases and FY for Y cases: 202 rows in all.
            for (const char *step : spectral ? std::vector { "Max", "Min" } : std::vector { "" }) {
                // Only Min gives -1; step[1] is read only after step[0] is 'M', so the empty step
                // is never read past its end.
                const double sign = step[0] == 'M' && step[1] == 'i' ? -1 : 1;
                const double shear = sign * (spectral ? 16000 : 20000);
                t += cases[c].first + (spectral ? "\tLinRespSpec\t" : "\tLinStatic\t") + step + "\t"
                    + Number(x ? shear : 0) + "\t" + Number(x ? 0 : shear) + "\t0\n";
            }
        }
        // Every story is 3.2 m high, matching the Z column's 3.2 m steps.
        t += "\nTABLE:  Story Definitions\nName\tHeight\n\tm\n";
        for (int s = 0; s < kStories; ++s)
            t += Story(s) + "\t3.2\n";
        t += "\nTABLE:  Modal Participating Mass Ratios\nCase\tMode\tPeriod\tUX\tUY\tSumUX\tSumUY\n";
        // Thirty modes, their periods 3.0 / m from 3 s down to 0.1 s, their cumulative ratios 0.03
        // * m reaching 0.9.
        for (int m = 1; m <= 30; ++m)
            t += "Modal\t" + std::to_string(m) + "\t" + Number(3.0 / m) + "\t0.02\t0.02\t"
                + Number(0.03 * m) + "\t" + Number(0.03 * m) + "\n";
        return t;
    }();
    return text;
}

} // namespace bench
