// Every calculation's window texts for a few hundred generated inputs, compared with the texts
// recorded in window_texts.txt. The record was written by the program as it stood before the
// calculations were changed to return numbers; it holds every text each window writes (or the box
// it refuses and why), so any change to a digit, a fixed text or the order of writing shows here.
//
// To look at a difference: the test prints the first differing lines. To record anew after a
// deliberate, reviewed change: ZARIB_RECORD_TEXTS=1 build/test/tests/golden/window_texts_test
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calculators/coefficients.h"
#include "calculators/reflection.h"
#include "calculators/system_period.h"
#include "calculators/twosystem.h"
#include "stories/story_forces.h"

namespace {

// Typed texts a user may leave in a box: ordinary values, Persian digits, and a few that are
// refused. Values run over the ranges the formulas branch on (periods around T0, Ts and 4 s).
const char *const kTyped[] = { "1", "0", "20", "1000", "0.5", "12.5", "3", "7.5", "0.1", "0.05",
    "0.35", "0.4", "0.7", "1.25", "2.5", "4", "4.5", "6", "35", "80", "250", "0.12345", "۲۵",
    "۱۲٫۵", "-3", "-0.2", "", "abc", "1e3", "9.99", "15", "50", "0.875", "1.1", "2" };

class Generator
{
public:
    explicit Generator(std::uint32_t seed)
        : random_(seed)
    { }

    std::string Typed() { return kTyped[Below(std::size(kTyped))]; }
    // Mostly ordinary positive values, so that most cases compute.
    std::string Value()
    {
        const char *const values[]
            = { "1", "20", "1000", "0.5", "12.5", "3", "7.5", "0.1", "0.05", "0.4", "0.7", "1.25",
                  "2.5", "4", "4.5", "6", "35", "80", "0.12345", "۲۵", "2", "15", "0.875", "1.1" };
        return Below(8) == 0 ? Typed() : values[Below(std::size(values))];
    }
    // A list selection: nothing selected about one time in four.
    std::optional<int> Choice(int entries)
    {
        if (Below(4) == 0)
            return std::nullopt;
        return static_cast<int>(Below(static_cast<std::uint32_t>(entries)));
    }
    std::uint32_t Below(std::size_t n) { return random_() % static_cast<std::uint32_t>(n); }

private:
    std::mt19937 random_; // the raw engine output is the same with every standard library
};

std::string Describe(const std::optional<int> &choice)
{
    return choice ? std::to_string(*choice) : std::string("-");
}

// The window texts of one outcome, one line: "control=text|control=text|..." or the refusal.
template <typename Result, typename Texts>
std::string Rendered(const seismic::Outcome<Result> &outcome, Texts texts)
{
    if (const auto *refusal = std::get_if<seismic::Refusal>(&outcome))
        return "refused " + refusal->control + ": " + refusal->message;
    std::string line;
    for (const seismic::ResultText &text : texts(std::get<Result>(outcome)))
        line += text.control + "=" + text.text + "|";
    return line;
}

void Record(std::vector<std::string> &lines, const std::string &inputs, const std::string &texts)
{
    lines.push_back("in  " + inputs);
    lines.push_back("out " + texts);
}

std::vector<std::string> EveryWindowsTexts()
{
    std::vector<std::string> lines;
    Generator g(2800);

    for (int i = 0; i < 80; ++i) {
        // Drawn in the order of the window's boxes and lists, List1 to List8.
        calculators::EmpiricalInputs in;
        in.height = g.Value();
        in.weight = g.Value();
        in.infill = g.Choice(2);
        in.site.zone = g.Choice(4);
        in.site.soil = g.Choice(5);
        in.site.importance = g.Choice(4);
        in.periodSystem = g.Choice(5);
        in.lateralSystem = g.Choice(30);
        in.increase = g.Choice(2);
        in.site.hazardClass = g.Choice(2);
        Record(lines,
            "empirical H=" + in.height + " W=" + in.weight + " lists=" + Describe(in.infill) + ","
                + Describe(in.site.zone) + "," + Describe(in.site.soil) + ","
                + Describe(in.site.importance) + "," + Describe(in.periodSystem) + ","
                + Describe(in.lateralSystem) + "," + Describe(in.increase) + ","
                + Describe(in.site.hazardClass),
            Rendered(calculators::CalculateEmpirical(in), calculators::EmpiricalTexts));
    }
    for (int i = 0; i < 80; ++i) {
        calculators::AnalyticalInputs in;
        in.period = g.Value();
        in.weight = g.Value();
        in.infill = g.Choice(2);
        in.site.zone = g.Choice(4);
        in.site.soil = g.Choice(5);
        in.site.importance = g.Choice(4);
        in.periodSystem = g.Choice(5);
        in.lateralSystem = g.Choice(30);
        in.site.hazardClass = g.Choice(2);
        Record(lines,
            "analytical T=" + in.period + " W=" + in.weight + " lists=" + Describe(in.infill) + ","
                + Describe(in.site.zone) + "," + Describe(in.site.soil) + ","
                + Describe(in.site.importance) + "," + Describe(in.periodSystem) + ","
                + Describe(in.lateralSystem) + "," + Describe(in.site.hazardClass),
            Rendered(calculators::CalculateAnalytical(in), calculators::AnalyticalTexts));
    }
    for (int i = 0; i < 80; ++i) {
        calculators::TwoSystemInputs in { g.Value(), g.Value(), g.Value(), g.Value(), g.Value(),
            g.Value(), { g.Choice(4), g.Choice(5), g.Choice(4), g.Choice(2) } };
        Record(lines,
            "twosystem T1=" + in.T1 + " H1=" + in.H1 + " Ru1=" + in.Ru1 + " T2=" + in.T2
                + " H2=" + in.H2 + " Ru2=" + in.Ru2 + " lists=" + Describe(in.site.zone) + ","
                + Describe(in.site.soil) + "," + Describe(in.site.importance) + ","
                + Describe(in.site.hazardClass),
            Rendered(calculators::CalculateTwoSystem(in), calculators::TwoSystemTexts));
    }
    for (const calculators::SystemPart *part :
        { &calculators::kLowerPart, &calculators::kUpperPart }) {
        for (int i = 0; i < 40; ++i) {
            calculators::SystemPeriodInputs in { g.Value(), g.Typed(), g.Choice(5), g.Choice(2),
                g.Choice(2), g.Choice(30) };
            Record(lines,
                std::string(part->windowName) + " H=" + in.totalHeight + " Hpart=" + in.partHeight
                    + " lists=" + Describe(in.periodSystem) + "," + Describe(in.increase) + ","
                    + Describe(in.infill) + "," + Describe(in.lateralSystem),
                Rendered(
                    calculators::CalculateSystemPeriod(*part, in), calculators::SystemPeriodTexts));
        }
    }
    for (int i = 0; i < 80; ++i) {
        calculators::ReflectionInputs in { g.Value(), g.Choice(5) };
        Record(lines, "reflection T=" + in.period + " soil=" + Describe(in.soil),
            Rendered(calculators::CalculateReflection(in), calculators::ReflectionTexts));
    }
    for (int i = 0; i < 40; ++i) {
        stories::StoryTexts in { g.Value(), g.Value(), g.Value(), g.Value(), {}, {} };
        const int storiesUsed = 1 + static_cast<int>(g.Below(stories::kStories));
        std::string description
            = "stories C=" + in.C + " T=" + in.T + " L=" + in.L + " Wf=" + in.Wf + " rows=";
        for (int row = 0; row < stories::kStories; ++row) {
            const bool used = row < storiesUsed;
            in.weights[row] = used ? g.Value() : "0";
            in.heights[row] = used ? g.Value() : (g.Below(10) == 0 ? g.Value() : "0");
            description += in.weights[row] + "/" + in.heights[row] + ",";
        }
        Record(lines, description,
            Rendered(stories::CalculateStoryForces(in), stories::StoryForcesTexts));
    }
    return lines;
}

std::string RecordPath()
{
    return std::string(ZARIB_SOURCE_DIR) + "/tests/golden/window_texts.txt";
}

std::vector<std::string> RecordedTexts()
{
    std::ifstream in(RecordPath(), std::ios::binary);
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);)
        recorded.push_back(line);
    return recorded;
}

} // namespace

TEST(WindowTexts, SameAsRecordedForGeneratedInputs)
{
    const std::vector<std::string> actual = EveryWindowsTexts();
    if (std::getenv("ZARIB_RECORD_TEXTS")) {
        std::ofstream out(RecordPath(), std::ios::binary);
        for (const std::string &line : actual)
            out << line << '\n';
        GTEST_SKIP() << "recorded " << actual.size() / 2 << " cases in " << RecordPath();
    }
    const std::vector<std::string> recorded = RecordedTexts();
    ASSERT_FALSE(recorded.empty()) << "no record at " << RecordPath();
    ASSERT_EQ(recorded.size(), actual.size()) << "the record holds another number of cases";
    int differences = 0;
    for (std::size_t i = 0; i < actual.size() && differences < 5; ++i) {
        if (actual[i] == recorded[i])
            continue;
        ++differences;
        ADD_FAILURE() << "case " << i / 2 + 1 << ": " << actual[i & ~std::size_t { 1 }]
                      << "\n  recorded: " << recorded[i] << "\n  now:      " << actual[i];
    }
}

// The numbers do not follow the C library's locale: a German or Persian locale (decimal comma,
// other digits) changes no text. The C++ global locale is set to it too where the C++ library
// makes named locales; MinGW's makes none but "C", so on Windows the C library's locale alone is
// set, by its Windows name.
class WindowTextsUnderLocale : public testing::TestWithParam<const char *>
{
};

TEST_P(WindowTextsUnderLocale, SameAsRecorded)
{
    const std::string wanted = GetParam();
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const std::locale previousGlobal;
    if (!std::setlocale(LC_ALL, wanted.c_str()))
        GTEST_SKIP() << "the locale " << wanted << " is not installed here; skipped";
#ifndef _WIN32
    std::locale::global(std::locale(wanted)); // sets the C library's again, to the same
#endif
    const std::string inForce = std::setlocale(LC_ALL, nullptr);
    const std::vector<std::string> actual = EveryWindowsTexts();
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(inForce, wanted);
    EXPECT_TRUE(actual == RecordedTexts()) << "texts differ under " << wanted;
}

constexpr const char *kLocales[] = {
#ifdef _WIN32
    "C", "German_Germany.1252", "Persian_Iran.1256"
#else
    "C", "C.UTF-8", "de_DE.UTF-8", "fa_IR.UTF-8"
#endif
};
INSTANTIATE_TEST_SUITE_P(Locales, WindowTextsUnderLocale, testing::ValuesIn(kLocales),
    [](const testing::TestParamInfo<const char *> &info) {
        std::string name = info.param;
        for (char &c : name)
            if (c == '.' || c == '-')
                c = '_';
        return name;
    });
