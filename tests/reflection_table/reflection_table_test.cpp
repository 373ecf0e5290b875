/*
 * Tests the spectrum table of periods T with B1, N and B, each held as a number and as its shown
 * text, against the single reflection calculation. The rows must equal what the window shows for
 * the same typed period. The corners and row counts must hold for each soil and step, and the
 * hazard class must change only N. With no soil the table is empty, and the file and clipboard
 * exports must read back to the shown values. A last test checks that CoefficientsToPaste gives
 * exactly the C and K that the result boxes end with.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calculators/coefficients.h"
#include "calculators/copy_values.h"
#include "calculators/reflection.h"
#include "calculators/reflection_table.h"
#include "calculators/twosystem.h"
#include "seismic/parse.h"
#include "tests/results.h"

namespace {

using calculators::SpectrumRow;
using calculators::SpectrumTable;
using seismic::HazardClass;

// Both hazard classes, for the tests that must hold whichever is chosen.
constexpr HazardClass kClasses[] = { HazardClass::VeryHighAndHigh, HazardClass::ModerateAndLow };

// Looks rows up by the period's shown text, returning nullptr when no row has it, e.g. "0.15" in a
// table stepped by 0.1 s.
const SpectrumRow *RowAt(const std::vector<SpectrumRow> &rows, const std::string &T)
{
    for (const SpectrumRow &row : rows)
        if (row.textT == T)
            return &row;
    return nullptr;
}

// getline yields no empty last element after a final '\n', so a file of n terminated lines gives n
// entries.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(SpectrumTable, EveryRowIsTheWindowsOwnResultForThatPeriod)
{
    // The window's single calculation is always of the high hazard class; typed the row's period,
    // it must show exactly the row's T, B1, N and B, for every soil type and every step.
    for (int soil = 0; soil < seismic::kSoilTypeCount; ++soil) {
        // Steps are in hundredths of a second, as the row counts of the corners test show.
        for (int step : calculators::kSpectrumSteps) {
            const auto rows = SpectrumTable(soil, HazardClass::VeryHighAndHigh, step);
            for (const SpectrumRow &row : rows) {
                SCOPED_TRACE("soil " + std::to_string(soil) + " T " + row.textT);
                // The period is the float a user gets by typing it.
                EXPECT_EQ(std::get<float>(seismic::ParseSingle(row.textT)), row.T);
                // The row's text is given as the typed period, and Written maps the result to the
                // texts of the boxes by name.
                auto texts = Written(calculators::CalculateReflection({ row.textT, soil }),
                    calculators::ReflectionTexts);
                EXPECT_EQ(texts["Text3"], " زمان تناوب  T = " + row.textT + " ثانيه ");
                EXPECT_EQ(texts["Text2"], " ضريب شکل طيف   B1 = " + row.textB1);
                EXPECT_EQ(texts["Text4"], " ضريب اصلاح طيف  N = " + row.textN);
                EXPECT_EQ(texts["Text6"], " ضريب بازتاب ساختمان B = " + row.textB);
            }
        }
    }
}

TEST(SpectrumTable, HoldsTheCornersOfTheSpectrumAndEndsAtFourAndAHalfSeconds)
{
    struct Corners
    {
        int soil;
        const char *T0;
        const char *Ts;
        const char *plateau;
    };
    const Corners soils[] = {
        { 0, "0.1", "0.4", "2.5" },
        { 1, "0.1", "0.5", "2.5" },
        { 2, "0.15", "0.7", "2.75" },
        { 3, "0.15", "1", "3.25" },
        { 4, "0.15", "1", "2.75" },
    };
    struct Steps
    {
        int hundredths;
        std::size_t rows;
    };
    // Rows run from 0 to 4.5 s inclusive: 450 / 1 + 1 = 451, 450 / 5 + 1 = 91, 450 / 10 + 1 = 46.
    for (const auto [hundredths, count] : { Steps { 1, 451 }, Steps { 5, 91 }, Steps { 10, 46 } }) {
        for (const Corners &c : soils) {
            SCOPED_TRACE("soil " + std::to_string(c.soil) + " step " + std::to_string(hundredths));
            const auto rows = SpectrumTable(c.soil, HazardClass::VeryHighAndHigh, hundredths);
            ASSERT_EQ(rows.size(), count);
            EXPECT_EQ(rows.front().textT, "0");
            EXPECT_EQ(rows.back().textT, "4.5");
            // At both corner periods B1 is at the soil's plateau value and N is still 1.
            for (const char *corner : { c.T0, c.Ts }) {
                const SpectrumRow *row = RowAt(rows, corner);
                // 0.15 is not a multiple of 0.1, so with a step of 10 hundredths there is no row
                // for it.
                if (std::string(corner) == "0.15" && hundredths == 10) {
                    EXPECT_EQ(row, nullptr); // not a multiple of the step
                    continue;
                }
                ASSERT_NE(row, nullptr) << corner;
                EXPECT_EQ(row->textB1, c.plateau);
                EXPECT_EQ(row->textN, "1");
            }
            // In the high class N has reached 1.7 at 4 s for every soil, against 1.4 in the
            // moderate class.
            EXPECT_EQ(RowAt(rows, "4")->textN, "1.7");
        }
    }
}

TEST(SpectrumTable, HazardClassChangesOnlyN)
{
    struct Case
    {
        int soil;
        HazardClass hazardClass;
        const char *T;
        const char *B1;
        const char *N;
        const char *B;
    };
    // B is B1 × N taken before rounding: 1.25 × 1.1 = 1.375, and 0.25 × 1.4 = 0.35. At 4.5 s,
    // 0.22222 × 1.7 would give 0.37777, yet 0.37778 is expected, so B comes from the unrounded B1.
    const Case cases[] = {
        { 1, HazardClass::VeryHighAndHigh, "1", "1.25", "1.1", "1.375" },
        { 3, HazardClass::ModerateAndLow, "2", "1.625", "1.13333", "1.84167" },
        { 3, HazardClass::ModerateAndLow, "4", "0.8125", "1.4", "1.1375" },
        { 0, HazardClass::ModerateAndLow, "4", "0.25", "1.4", "0.35" },
        { 0, HazardClass::VeryHighAndHigh, "4.5", "0.22222", "1.7", "0.37778" },
        { 0, HazardClass::ModerateAndLow, "0", "1", "1", "1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("soil ") + std::to_string(c.soil) + " T " + c.T);
        // A step of 5 hundredths, so every period of the cases is a row.
        const auto rows = SpectrumTable(c.soil, c.hazardClass, 5);
        const SpectrumRow *row = RowAt(rows, c.T);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->textB1, c.B1);
        EXPECT_EQ(row->textN, c.N);
        EXPECT_EQ(row->textB, c.B);
    }
}

TEST(SpectrumTable, NoSoilTypeGivesNoRowsAndNoTexts)
{
    for (HazardClass hazardClass : kClasses) {
        // With no soil type, both exports are empty strings, not a lone newline.
        const auto rows = SpectrumTable(std::nullopt, hazardClass, 5);
        EXPECT_TRUE(rows.empty());
        EXPECT_EQ(calculators::SpectrumClipboardText(rows), "");
        EXPECT_EQ(calculators::SpectrumFileText(rows), "");
    }
}

TEST(SpectrumTable, FileAndClipboardTextsReadBackAsTheShownValues)
{
    for (int soil = 0; soil < seismic::kSoilTypeCount; ++soil) {
        for (HazardClass hazardClass : kClasses) {
            for (int step : calculators::kSpectrumSteps) {
                SCOPED_TRACE("soil " + std::to_string(soil) + " step " + std::to_string(step));
                const auto rows = SpectrumTable(soil, hazardClass, step);
                const std::string file = calculators::SpectrumFileText(rows);
                const std::string clipboard = calculators::SpectrumClipboardText(rows);
                // The file is non-empty, ends in '\n', and has exactly one line per row.
                ASSERT_FALSE(file.empty());
                EXPECT_EQ(file.back(), '\n');
                const auto fileLines = Lines(file);
                const auto clipboardLines = Lines(clipboard);
                ASSERT_EQ(fileLines.size(), rows.size());
                ASSERT_EQ(clipboardLines.size(), rows.size());
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    const std::string &line = fileLines[i];
                    // File lines are "T B" split at the first blank, while clipboard lines join
                    // the same texts with a tab.
                    const std::size_t blank = line.find(' ');
                    ASSERT_NE(blank, std::string::npos) << line;
                    const std::string T = line.substr(0, blank), B = line.substr(blank + 1);
                    // Exactly two plain numbers, the ones the table shows.
                    const auto t = seismic::ParseSingle(T);
                    const auto b = seismic::ParseSingle(B);
                    ASSERT_TRUE(std::holds_alternative<float>(t)) << line;
                    ASSERT_TRUE(std::holds_alternative<float>(b)) << line;
                    // Both the parsed value and the exact text are checked, so reformatting a
                    // number would fail even when it reads back equal.
                    EXPECT_EQ(std::get<float>(t), rows[i].T);
                    EXPECT_EQ(T, rows[i].textT);
                    EXPECT_EQ(B, rows[i].textB);
                    EXPECT_EQ(clipboardLines[i], rows[i].textT + '\t' + rows[i].textB);
                }
                // Searches the whole file, so no row may print a non-finite value.
                EXPECT_EQ(file.find("nan"), std::string::npos);
                EXPECT_EQ(file.find("inf"), std::string::npos);
            }
        }
    }
}

TEST(CopyValues, TakesCAndKExactlyAsTheBoxesShowThem)
{
    using namespace calculators;
    struct Case
    {
        const char *name;
        WrittenTexts texts;
        ShownCoefficients shown;
    };
    // Fixed inputs for the three calculators. std::get assumes each one succeeded and throws
    // otherwise.
    const auto empirical = CalculateEmpirical({ "20", "1000", 1, { 1, 1, 2, 0 }, 0, 19, 0 });
    const auto analytical = CalculateAnalytical({ "1", "1000", 0, { 0, 1, 2, 0 }, 0, 0 });
    const auto two = CalculateTwoSystem({ "0.8", "20", "7", "0.6", "10", "5", { 0, 1, 1, 0 } });
    const auto &e = std::get<EmpiricalResult>(empirical).coefficients;
    const auto &a = std::get<AnalyticalResult>(analytical).coefficients;
    const auto &t = std::get<TwoSystemResult>(two);
    const Case cases[] = {
        { "empirical", Written(empirical, EmpiricalTexts), CoefficientsToPaste(e.C, e.K) },
        { "analytical", Written(analytical, AnalyticalTexts), CoefficientsToPaste(a.C, a.K) },
        { "two systems", Written(two, TwoSystemTexts), CoefficientsToPaste(t.C, t.K) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Text8 holds C and Text5 holds K, and each must end with a blank followed by the text to
        // paste.
        const std::string C = c.texts.at("Text8"), K = c.texts.at("Text5");
        EXPECT_TRUE(C.ends_with(" " + c.shown.C)) << C;
        EXPECT_TRUE(K.ends_with(" " + c.shown.K)) << K;
        EXPECT_TRUE(std::holds_alternative<float>(seismic::ParseSingle(c.shown.C)));
        EXPECT_TRUE(std::holds_alternative<float>(seismic::ParseSingle(c.shown.K)));
        EXPECT_EQ(c.shown.PasteText(), c.shown.C + '\t' + c.shown.K);
    }
    // Pins the empirical case to C 0.1042 and K 1.128, joined by a tab.
    EXPECT_EQ(cases[0].shown.PasteText(), "0.1042\t1.128");
}
