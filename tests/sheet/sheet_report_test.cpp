// The formulas the report writes out: the branch that gave each number, the numbers substituted
// with the digits the sheet shows, in the order they are computed.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/document.h"
#include "sheet/building_sheet.h"
#include "sheet/sheet_report.h"
#include "tests/sheet/sheet_example.h"

using namespace calculators;
using namespace sheet;

namespace {

// On a refused calculation this records a failure with the refusal's message and returns no lines.
// The caller's checks then fail on an empty list instead of a bad std::get. Direction 0 is X, the
// first of the worked example's pair.
std::vector<std::string> FormulasOf(const SheetInputs &in, int direction = 0)
{
    const auto outcome = CalculateSheet(in);
    const auto *result = std::get_if<SheetResult>(&outcome);
    if (!result) {
        ADD_FAILURE() << std::get<seismic::Refusal>(outcome).message;
        return {};
    }
    // The formulas take both the result and the texts WriteSheet made from it, so the substituted
    // numbers carry the digits the sheet shows.
    return SheetFormulas(*result, WriteSheet(*result), direction);
}

// The report's formulas, each a block of its own, in the document's order.
std::vector<std::string> FormulaBlocks(const std::vector<reports::Block> &blocks)
{
    // KeepTogether groups are searched recursively, so formulas kept with their neighbours are
    // still found, in document order.
    std::vector<std::string> formulas;
    for (const reports::Block &block : blocks) {
        if (const auto *formula = std::get_if<reports::Formula>(&block.content))
            formulas.push_back(formula->text);
        if (const auto *group = std::get_if<reports::KeepTogether>(&block.content)) {
            const auto inner = FormulaBlocks(group->blocks);
            formulas.insert(formulas.end(), inner.begin(), inner.end());
        }
    }
    return formulas;
}

std::string Joined(const std::vector<std::string> &lines)
{
    std::string all;
    // Each line gets a newline and an indent, so a failure message lists the written lines one
    // under another.
    for (const std::string &line : lines)
        all += "\n  " + line;
    return all;
}

} // namespace

TEST(SheetReport, WritesTheWorkedExampleInTheOrderOfComputation)
{
    // Results come from unrounded values and are then shown rounded. The unrounded T is 0.08 ×
    // 9.4574 = 0.75659, so B1 = 2.5 × 0.5 / 0.75659 = 1.65214, not the 1.6513 that 0.757 would
    // give. N = 1 + 0.2 × 0.25659 = 1.05132, and K = 0.5 × 0.75659 + 0.75 = 1.128.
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
    // X is given no T(Etabs), so the list holds no comparison with T(Etabs) and no drift set, and
    // it ends at K.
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
    // Each case changes the worked example in one place and looks for one exact line. For example,
    // height 1 gives T = 0.08 × 1 = 0.08, which is at most T0 = 0.1. That selects the rising B1 =
    // 1 + 1.5 × 0.08 / 0.1 = 2.2.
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
                // With the same T(Etabs) of 4.5 only the hazard class changes, and N's cap drops
                // from 1.7 to 1.4.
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
    // Each case starts from a fresh worked example, so no change carries into the next case. On
    // failure the wanted line is printed above every line that was written.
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
    // Y is given T(Etabs) = 1.23456, which the drift set uses at four decimals, 1.2346. Its K is
    // then 0.5 × 1.2346 + 0.75 = 1.3673, written as 1.367.
    SheetInputs in = SheetWorkedExample();
    in.directions[1].analyticalPeriod = "1.23456";
    const std::vector<std::string> lines = FormulasOf(in, 1);
    // The drift B1 is searched for only after the design set's first K line, so a B1 of the design
    // set cannot satisfy the check.
    const auto designK = std::find_if(
        lines.begin(), lines.end(), [](const std::string &l) { return l.starts_with("K = "); });
    ASSERT_NE(designK, lines.end());
    const auto driftB1 = std::find_if(designK, lines.end(),
        [](const std::string &l) { return l.starts_with("B1 = (S + 1) × Ts / T"); });
    ASSERT_NE(driftB1, lines.end()) << Joined(lines);
    EXPECT_NE(driftB1->find("/ 1.2346 ="), std::string::npos) << *driftB1;
    // The drift set closes the direction's formulas, so the last line is the drift K.
    EXPECT_EQ(lines.back(), "K = 0.5 × T + 0.75 = 0.5 × 1.2346 + 0.75 = 1.367");
}

// Every formula a block of its own, in the order SheetFormulas gives them; every fact, sentence
// and check in the document's text.
TEST(SheetReport, HoldsTheFactsTheFormulasAndEverySentence)
{
    SheetInputs in = SheetWorkedExample();
    // 0.85 lies between T = 0.757 and 1.25T = 0.946, and the design period here is T(Etabs)
    // itself, as K = 0.5 × 0.85 + 0.75 = 1.175 shows below.
    in.directions[0].analyticalPeriod = "0.85";
    const SheetResult result = std::get<SheetResult>(CalculateSheet(in));
    const SheetTexts texts = WriteSheet(result);
    const reports::Document report = SheetReport(in, result, texts,
        { "نرم افزار 2800 - نسخه 9", "1403/02/12", "tower<1>.z2800", "تهران، استان تهران", {} });
    const std::string text = reports::DocumentText(report);
    for (const std::string_view fact :
        { "نرم افزار 2800 - نسخه 9", "1403/02/12", "tower<1>.z2800", "تهران، استان تهران" })
        EXPECT_NE(text.find(fact), std::string::npos) << fact;

    std::vector<std::string> formulas;
    for (const reports::Section &section : report.sections) {
        const auto inner = FormulaBlocks(section.blocks);
        formulas.insert(formulas.end(), inner.begin(), inner.end());
    }
    std::vector<std::string> expected;
    // The expected list is the formulas of both directions joined, X first and then Y.
    for (int direction = 0; direction < kSheetDirections; ++direction) {
        const auto lines = SheetFormulas(result, texts, direction);
        expected.insert(expected.end(), lines.begin(), lines.end());
    }
    // Each formula a block of its own, in order, among the blocks of the report's other formula
    // lines (the soil's parameters, the system's factors, the load patterns).
    auto next = formulas.begin();
    // Each search starts just past the previous match. Every expected line must therefore be a
    // block of its own and come later than the one before, with other formula blocks allowed in
    // between.
    for (const std::string &formula : expected) {
        next = std::find(next, formulas.end(), formula);
        ASSERT_NE(next, formulas.end()) << "not a block of its own, or out of order: " << formula;
        ++next;
    }
    ASSERT_GE(formulas.size(), 3u);
    // The last three blocks are the load patterns. EX-drift repeats EX because X's design period
    // is already its T(Etabs), and EY matches the worked example.
    EXPECT_EQ(std::vector<std::string>(formulas.end() - 3, formulas.end()),
        (std::vector<std::string> { "EX   C = 0.0944   K = 1.175", "EY   C = 0.1042   K = 1.128",
            "EX-drift   C = 0.0944   K = 1.175" }));

    for (const SheetDirectionTexts &t : texts) {
        EXPECT_NE(text.find(t.designCase), std::string::npos) << t.designCase;
        for (const std::string &check : t.checks)
            EXPECT_NE(text.find(check), std::string::npos) << check;
    }
    // Y is given no T(Etabs), so the report holds no drift pattern for it.
    EXPECT_EQ(text.find("EY-drift"), std::string::npos);
}

// The summary: per direction the design period, C, K, V, and the drift set where T(Etabs) is
// given, a dash where not; then the rows of later checks, a row with a check not met emphasised
// and its verdict in words.
TEST(SheetReport, SummarisesBothDirectionsAndTakesTheRowsOfLaterChecks)
{
    SheetInputs in = SheetWorkedExample();
    // Only Y is given T(Etabs). X's column then shows the worked example's numbers and dashes in
    // both drift rows.
    in.directions[1].analyticalPeriod = "0.85";
    const SheetResult result = std::get<SheetResult>(CalculateSheet(in));
    const SheetTexts texts = WriteSheet(result);
    // Each later check has a title and a verdict per direction, and a direction without one is
    // written as a dash. The verdict marked false is the one not met.
    const std::vector<SummaryCheck> checks = {
        { "جابجایی نسبی طبقات",
            { CheckVerdict { reports::Ltr("Story4"), "رعایت شده", true },
                CheckVerdict { reports::Ltr("Story2"), "رعایت نشده: 0.021 > 0.02", false } } },
        { "پیچش", { CheckVerdict { reports::Rtl("طبقه 3"), "نامنظم نیست", true }, std::nullopt } },
    };
    const reports::Table table = SheetSummary(texts, checks);
    std::vector<std::string> rows;
    std::vector<bool> emphasised;
    for (const reports::TableRow &row : table.rows) {
        std::string line;
        for (const reports::Cell &cell : row.cells)
            line += (line.empty() ? "" : " | ") + reports::Joined(cell.text);
        rows.push_back(line);
        emphasised.push_back(row.emphasised);
    }
    // Y's shown design period is taken from the texts; the last check pins it at 0.85.
    const std::string T = texts[1].Shown(Quantity::Tdesign);
    const std::vector<std::string> expected = {
        "زمان تناوب طرح به ثانیه | 0.757 | " + T,
        "ضریب زلزله C | 0.1042 | " + texts[1].Shown(Quantity::C),
        "توان توزیع نیرو در ارتفاع K | 1.128 | " + texts[1].Shown(Quantity::K),
        "برش پایه V به تن | 104.2 | " + texts[1].Shown(Quantity::V),
        "ضریب زلزله C برای کنترل تغییر مکان جانبی | — | " + texts[1].Shown(Quantity::DriftC),
        "توان K برای کنترل تغییر مکان جانبی | — | " + texts[1].Shown(Quantity::DriftK),
        "جابجایی نسبی طبقات | Story4، رعایت شده | Story2، رعایت نشده: 0.021 > 0.02",
        "پیچش | طبقه 3، نامنظم نیست | —",
    };
    EXPECT_EQ(rows, expected);
    // Only the drift row, which holds the verdict not met, is emphasised.
    EXPECT_EQ(
        emphasised, (std::vector<bool> { false, false, false, false, false, false, true, false }));
    EXPECT_EQ(T, "0.85");

    // In the report, at its start, after the cover.
    const reports::Document report
        = SheetReport(in, result, texts, { "p", "1403/02/12", "", "", {} }, checks);
    ASSERT_GE(report.sections.size(), 2u);
    const auto *summary = std::get_if<reports::Table>(&report.sections[1].blocks.front().content);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(*summary, table);
}

// The cover takes the fields as given; its date is the day of printing unless one is given.
TEST(SheetReport, TheCoverIsDatedTheDayOfPrintingUnlessDated)
{
    const SheetInputs in = SheetWorkedExample();
    const SheetResult result = std::get<SheetResult>(CalculateSheet(in));
    const SheetTexts texts = WriteSheet(result);
    // The cover is given with an empty date, the last field.
    reports::ReportCover cover { "برج آفتاب", "", "", "مریم احمدی", "12345", "" };
    SheetReportFacts facts { "p", "1403/02/12", "", "", cover };
    const auto printed = SheetReport(in, result, texts, facts).cover;
    ASSERT_TRUE(printed.has_value());
    // The printed cover is the one given, with its empty date filled from the facts' date of
    // printing.
    cover.date = "1403/02/12";
    EXPECT_EQ(*printed, cover);
    // A date set on the cover itself takes the place of the date of printing.
    facts.cover.date = "1403/03/01";
    EXPECT_EQ(SheetReport(in, result, texts, facts).cover->date, "1403/03/01");
}
