// The formulas the report writes out: the branch that gave each number, the numbers substituted
// with the digits the sheet shows, in the order they are computed.
#include <gtest/gtest.h>

#include <algorithm>

#include "sheet/building_sheet.h"
#include "sheet/sheet_report.h"
#include "tests/sheet/sheet_example.h"

using namespace calculators;
using namespace sheet;

namespace {

std::vector<std::string> FormulasOf(const SheetInputs &in, int direction = 0)
{
    const auto outcome = CalculateSheet(in);
    const auto *result = std::get_if<SheetResult>(&outcome);
    if (!result) {
        ADD_FAILURE() << std::get<seismic::Refusal>(outcome).message;
        return {};
    }
    return SheetFormulas(*result, WriteSheet(*result), direction);
}

// As HTML writes the characters it reserves.
std::string Escaped(const std::string &text)
{
    std::string out;
    for (const char c : text)
        out += c == '<' ? std::string("&lt;")
            : c == '>'  ? std::string("&gt;")
            : c == '&'  ? std::string("&amp;")
                        : std::string(1, c);
    return out;
}

std::string Joined(const std::vector<std::string> &lines)
{
    std::string all;
    for (const std::string &line : lines)
        all += "\n  " + line;
    return all;
}

} // namespace

TEST(SheetReport, WritesTheWorkedExampleInTheOrderOfComputation)
{
    const std::vector<std::string> expected = {
        "T = 0.08 × H^0.75 × f = 0.08 × 20^0.75 × 1 = 0.757",
        "1.25T = 1.25 × 0.757 = 0.946",
        "B1 = (S + 1) × Ts / T = (1.5 + 1) × 0.5 / 0.757 = 1.65214   (T > Ts = 0.5)",
        "N = 1 + 0.7 / (4 - Ts) × (T - Ts) = 1 + 0.7 / (4 - 0.5) × (0.757 - 0.5) = 1.05132   "
        "(Ts < T < 4)",
        "B = N × B1 = 1.05132 × 1.65214 = 1.737",
        "C = A × B × I / Ru = 0.3 × 1.737 × 1 / 5 = 0.1042",
        "Cmin = 0.12 × A × I = 0.12 × 0.3 × 1 = 0.036",
        "V = C × W = 0.1042 × 1000 = 104.2 ton",
        "K = 0.5 × T + 0.75 = 0.5 × 0.757 + 0.75 = 1.128",
    };
    EXPECT_EQ(FormulasOf(SheetWorkedExample()), expected);
}

// Each branch of each piecewise formula, found in the direction's formulas as written.
TEST(SheetReport, WritesTheBranchThatApplied)
{
    struct Case
    {
        const char *name;
        void (*change)(SheetInputs &);
        const char *line;
    };
    const Case cases[] = {
        { "rising B1 of a low building", [](SheetInputs &in) { in.height = "1"; },
            "B1 = S0 + (S - S0 + 1) × T / T0 = 1 + (1.5 - 1 + 1) × 0.08 / 0.1 = 2.2   (0 ≤ T ≤ "
            "T0)" },
        { "plateau of B1", [](SheetInputs &in) { in.height = "3"; },
            "B1 = S + 1 = 1.5 + 1 = 2.5   (T0 = 0.1 < T ≤ Ts = 0.5)" },
        { "N of 1 on the plateau", [](SheetInputs &in) { in.height = "3"; },
            "N = 1   (T ≤ Ts = 0.5)" },
        { "K of 1 below 0.5 s", [](SheetInputs &in) { in.height = "3"; }, "K = 1   (T < 0.5)" },
        { "N at its cap, from T(Etabs)",
            [](SheetInputs &in) { in.directions[0].analyticalPeriod = "4.5"; },
            "N = 1.7   (T ≥ 4)" },
        { "N's cap of moderate and low hazard",
            [](SheetInputs &in) {
                in.site.hazardClass = 1;
                in.directions[0].analyticalPeriod = "4.5";
            },
            "N = 1.4   (T ≥ 4)" },
        { "K of 2 beyond 2.5 s", [](SheetInputs &in) { in.directions[0].analyticalPeriod = "3"; },
            "K = 2   (T > 2.5)" },
        { "infill walls in the way", [](SheetInputs &in) { in.infill = 0; },
            "T = 0.08 × H^0.75 × f = 0.08 × 20^0.75 × 0.8 = 0.605" },
        { "concentric bracing ignores the infill",
            [](SheetInputs &in) { in.directions[0].periodSystem = 3; },
            "T = 0.05 × H^0.75 = 0.05 × 20^0.75 = 0.473" },
        { "concrete moment frame", [](SheetInputs &in) { in.directions[0].periodSystem = 1; },
            "T = 0.05 × H^0.9 × f = 0.05 × 20^0.9 × 1 = 0.741" },
        { "T(Etabs) above 1.25 T", [](SheetInputs &in) { in.directions[0].analyticalPeriod = "2"; },
            "T(Etabs) = 2 ≥ 1.25T = 0.946" },
        { "T(Etabs) between T and 1.25 T",
            [](SheetInputs &in) { in.directions[0].analyticalPeriod = "0.85"; },
            "T = 0.757 ≤ T(Etabs) = 0.85 < 1.25T = 0.946" },
        { "T(Etabs) below T", [](SheetInputs &in) { in.directions[0].analyticalPeriod = "0.2"; },
            "T(Etabs) = 0.2 < T = 0.757" },
        { "the minimum governs",
            [](SheetInputs &in) {
                in.height = "60";
                in.site.zone = 3;
                in.site.soil = 0;
                in.site.importance = 3;
                in.site.hazardClass = 1;
                in.directions[0].lateralSystem = 18;
            },
            "C = 0.0142 < Cmin : C = Cmin = 0.0192" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SheetInputs in = SheetWorkedExample();
        c.change(in);
        const std::vector<std::string> lines = FormulasOf(in);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end())
            << "wanted: " << c.line << "\nwritten:" << Joined(lines);
    }
}

// The drift set is written at T(Etabs) with T(Etabs)'s four decimals, after the design set.
TEST(SheetReport, WritesTheDriftSetAfterTheDesignSet)
{
    SheetInputs in = SheetWorkedExample();
    in.directions[1].analyticalPeriod = "1.23456";
    const std::vector<std::string> lines = FormulasOf(in, 1);
    const auto designK = std::find_if(
        lines.begin(), lines.end(), [](const std::string &l) { return l.starts_with("K = "); });
    ASSERT_NE(designK, lines.end());
    const auto driftB1 = std::find_if(designK, lines.end(),
        [](const std::string &l) { return l.starts_with("B1 = (S + 1) × Ts / T"); });
    ASSERT_NE(driftB1, lines.end()) << Joined(lines);
    EXPECT_NE(driftB1->find("/ 1.2346 ="), std::string::npos) << *driftB1;
    EXPECT_EQ(lines.back(), "K = 0.5 × T + 0.75 = 0.5 × 1.2346 + 0.75 = 1.367");
}

TEST(SheetReport, HtmlHoldsTheFactsTheFormulasAndEverySentence)
{
    SheetInputs in = SheetWorkedExample();
    in.directions[0].analyticalPeriod = "0.85";
    const SheetResult result = std::get<SheetResult>(CalculateSheet(in));
    const SheetTexts texts = WriteSheet(result);
    const std::string html = SheetReportHtml(in, result, texts,
        { "نرم افزار 2800 - نسخه 9", "1403/02/12", "tower<1>.z2800", "تهران، استان تهران" });
    for (const std::string_view fact :
        { "نرم افزار 2800 - نسخه 9", "1403/02/12", "tower&lt;1&gt;.z2800", "تهران، استان تهران" })
        EXPECT_NE(html.find(fact), std::string::npos) << fact;
    for (int direction = 0; direction < kSheetDirections; ++direction)
        for (const std::string &formula : SheetFormulas(result, texts, direction)) {
            EXPECT_NE(html.find(Escaped(formula)), std::string::npos) << formula;
        }
    for (const SheetDirectionTexts &t : texts) {
        EXPECT_NE(html.find(Escaped(t.designCase)), std::string::npos) << t.designCase;
        for (const std::string &check : t.checks)
            EXPECT_NE(html.find(Escaped(check)), std::string::npos) << check;
    }
    EXPECT_NE(html.find("EX-drift   C = "), std::string::npos);
    EXPECT_EQ(html.find("EY-drift"), std::string::npos);
}
