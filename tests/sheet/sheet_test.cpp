// The building sheet against the calculators it is made of: for each case and direction, every
// number of the sheet is the number the empirical, analytical or reflection-factor calculation
// writes for the same inputs, the design period follows the rule of T, 1.25 T and T(Etabs), and
// the refusals name the box at fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "calculators/coefficients.h"
#include "calculators/reflection.h"
#include "seismic/shown.h"
#include "sheet/building_sheet.h"
#include "sheet/sheet_json.h"
#include "tests/results.h"
#include "tests/sheet/sheet_example.h"

using namespace calculators;
using namespace sheet;
using seismic::ShownSpectrumValue;

namespace {

// The number in a calculator's text: the word after its last "=".
std::string NumberIn(const std::string &text)
{
    // Takes the last "=" so that a formula such as "T = 0.08 × H^0.75 × f = … = 0.757" yields its
    // final value; a label with no "=" comes back whole.
    const auto equals = text.rfind('=');
    if (equals == std::string::npos)
        return text; // a bare value (Ru, Hmax)
    // Skips the spaces after the "="; the number then runs to the next space, so a trailing unit
    // such as " s" is dropped.
    const auto start = text.find_first_not_of(' ', equals + 1);
    const auto end = text.find(' ', start);
    // With no space after the number, npos as the length takes the rest of the text.
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The values a direction has, by key.
std::map<std::string, std::string> Rows(const SheetDirectionTexts &t)
{
    // Only quantities whose optional text is present get a key, so rows.count(key) tells shown
    // from "—"; a later rows[key] on an absent key inserts and compares an empty string.
    std::map<std::string, std::string> rows;
    for (const QuantityInfo &info : kQuantities)
        if (t[info.quantity])
            rows[info.key] = *t[info.quantity];
    return rows;
}

// A direction of the sheet as the calculator windows take it: the empirical calculator with
// the 25 percent list answered `increase`, and the analytical calculator with T(Etabs).
EmpiricalInputs EmpiricalInputsOf(const SheetInputs &in, int direction, int increase)
{
    // The direction indexes the sheet's directions the same way as the result and texts slots, 0
    // for X and 1 for Y.
    const SheetDirectionInputs &d = in.directions[static_cast<std::size_t>(direction)];
    // The sheet's own increase answer is replaced by `increase`, so the test can ask the empirical
    // calculator for both the plain and the increased period whatever the case chose.
    return { in.height, in.weight, in.infill, in.site, d.periodSystem, d.lateralSystem, increase };
}

AnalyticalInputs AnalyticalInputsOf(const SheetInputs &in, int direction)
{
    const SheetDirectionInputs &d = in.directions[static_cast<std::size_t>(direction)];
    // The typed T(Etabs) text takes the height's place, since the analytical calculator reads the
    // period instead of computing it.
    return { d.analyticalPeriod, in.weight, in.infill, in.site, d.periodSystem, d.lateralSystem };
}

// One sheet and what it must give: the design-period case per direction in X, Y order, and each
// direction's checks, compared as whole vectors so order and count matter.
struct Case
{
    const char *name;
    SheetInputs in;
    std::array<DesignPeriodCase, 2> expected;
    std::vector<SheetCheck> checksX;
    std::vector<SheetCheck> checksY;
};

using enum DesignPeriodCase;
using enum SheetCheck;

// Zones 0..3, soils 0..4, both hazard classes, the increase chosen and not, and each of the
// design-period cases in X or Y.
const Case kCases[] = {
    { "worked example without T(Etabs)",
        { .height = "20",
            .weight = "1000",
            .infill = 1,
            .site = { .zone = 1, .soil = 1, .importance = 2, .hazardClass = 0 },
            .increase = 0,
            .directions = { { { 0, 19, "" }, { 3, 13, "" } } } },
        { AsChosen, AsChosen }, { HeightWithinLimit }, { HeightAboveLimit } },
    { "increase chosen, soil I, moderate hazard, blanks for T(Etabs)",
        { .height = "12.5",
            .weight = "350",
            .infill = 0,
            .site = { .zone = 2, .soil = 0, .importance = 1, .hazardClass = 1 },
            .increase = 1,
            .directions = { { { 1, 16, "  " }, { 4, 22, "\t" } } } },
        { AsChosen, AsChosen }, { HeightWithinLimit }, { HeightWithinLimit } },
    { "T(Etabs) above 1.25T in X, below T in Y, soil III",
        { .height = "20",
            .weight = "1000",
            .infill = 1,
            .site = { .zone = 0, .soil = 2, .importance = 2, .hazardClass = 0 },
            .increase = 1,
            .directions = { { { 0, 18, "2" }, { 2, 11, "0.2" } } } },
        { Increased, Empirical }, { HeightWithinLimit, AnalyticalAboveIncreased },
        { HeightWithinLimit } },
    { "T(Etabs) between T and 1.25T in both, soil IV of moderate and low hazard",
        { .height = "20",
            .weight = "800",
            .infill = 1,
            .site = { .zone = 3, .soil = 3, .importance = 3, .hazardClass = 1 },
            .increase = 0,
            .directions = { { { 0, 19, "0.85" }, { 1, 15, "0.8" } } } },
        { Analytical, Analytical }, { HeightWithinLimit }, { HeightWithinLimit } },
    { "tall building over Hmax, soil IV of high hazard, Persian digits",
        { .height = "۸۰",
            .weight = "۱۲۰۰۰",
            .infill = 0,
            .site = { .zone = 0, .soil = 4, .importance = 0, .hazardClass = 0 },
            .increase = 1,
            .directions = { { { 0, 19, "۲٫۵" }, { 4, 21, "1.5" } } } },
        { Increased, Analytical }, { HeightAboveLimit, AnalyticalAboveIncreased },
        { HeightWithinLimit } },
    { "the minimum governs in a low zone at a long period; no height limit tabulated in Y",
        { .height = "60",
            .weight = "5000",
            .infill = 1,
            .site = { .zone = 3, .soil = 0, .importance = 3, .hazardClass = 1 },
            .increase = 0,
            .directions = { { { 0, 18, "3.2" }, { 3, 20, "0.4" } } } },
        { Increased, Empirical },
        { HeightWithinLimit, MinimumGoverns, DriftMinimumGoverns, AnalyticalAboveIncreased },
        { HeightLimitNotTabulated } },
};

} // namespace

// For each case and direction, runs the sheet and the standalone calculators on the same inputs
// and requires equal text for every row.
TEST(Sheet, EveryNumberIsTheOneTheCalculatorsShow)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // The outcome is a variant holding either a SheetResult or a seismic::Refusal.
        const auto outcome = CalculateSheet(c.in);
        const auto *result = std::get_if<SheetResult>(&outcome);
        // On a refusal get_if gives null and the refusal's message is printed, so an unexpected
        // refusal says why.
        ASSERT_NE(result, nullptr) << std::get<seismic::Refusal>(outcome).message;
        const SheetTexts texts = WriteSheet(*result);
        for (int direction = 0; direction < kSheetDirections; ++direction) {
            const auto slot = static_cast<std::size_t>(direction);
            SCOPED_TRACE(texts[slot].name);
            const SheetDirectionResult &d = result->directions[slot];
            EXPECT_EQ(d.designCase, c.expected[slot]);
            // X's result is compared with checksX and Y's with checksY.
            EXPECT_EQ(d.checks, slot == 0 ? c.checksX : c.checksY);
            auto rows = Rows(texts[slot]);

            // Both empirical runs are made in every case, so T and T125 are checked even when
            // neither is the design period.
            auto plain = Written(
                CalculateEmpirical(EmpiricalInputsOf(c.in, direction, 0)), EmpiricalTexts);
            auto increased = Written(
                CalculateEmpirical(EmpiricalInputsOf(c.in, direction, 1)), EmpiricalTexts);
            EXPECT_EQ(rows["T"], NumberIn(plain["Text3"]));
            EXPECT_EQ(rows["T125"], NumberIn(increased["Text3"]));

            const std::string &typed = c.in.directions[slot].analyticalPeriod;
            // The sheet keeps a drift set only when T(Etabs) was typed; the blanks "  " and "\t"
            // of the second case count as none.
            const bool given = d.drift.has_value();
            WrittenTexts analytical;
            if (given) {
                analytical = Written(
                    CalculateAnalytical(AnalyticalInputsOf(c.in, direction)), AnalyticalTexts);
                EXPECT_EQ(rows["Tetabs"], NumberIn(analytical["Text3"]));
                // Each drift row against the analytical window's box for the same quantity at
                // T(Etabs).
                for (const auto &[key, control] :
                    { std::pair { "driftB", "Text6" }, { "driftC", "Text8" },
                        { "driftCmin", "Text10" }, { "driftV", "Text4" }, { "driftK", "Text5" } })
                    EXPECT_EQ(rows[key], NumberIn(analytical[control])) << key;
                // The reflection-factor window takes the same typed period, with the constants
                // of very high and high hazard.
                if (c.in.site.hazardClass.value_or(0) == 0 && c.in.site.soil) {
                    // Reached only when the hazard class is 0 or unanswered (value_or(0)) and a
                    // soil is chosen; for other hazard classes the drift B1 and N are not compared
                    // here.
                    auto reflection
                        = Written(CalculateReflection({ typed, c.in.site.soil }), ReflectionTexts);
                    EXPECT_EQ(rows["driftB1"], NumberIn(reflection["Text2"]));
                    EXPECT_EQ(rows["driftN"], NumberIn(reflection["Text4"]));
                }
            } else {
                // Without T(Etabs), neither the period nor any drift quantity may have a row.
                for (const char *key : { "Tetabs", "driftB1", "driftN", "driftB", "driftC",
                         "driftCmin", "driftV", "driftK" })
                    EXPECT_EQ(rows.count(key), 0u) << key;
            }

            // The design set is the set of the calculator whose period the design uses.
            const bool increaseChosen = c.in.increase == 1;
            // Analytical takes the analytical window; Increased, or AsChosen with the increase
            // answered 1, takes the increased empirical run; everything else takes the plain run.
            // For example, the first case (AsChosen, increase 0) uses plain, and the second
            // (AsChosen, increase 1) uses increased.
            const WrittenTexts &design = c.expected[slot] == Analytical ? analytical
                : c.expected[slot] == Increased || (c.expected[slot] == AsChosen && increaseChosen)
                ? increased
                : plain;
            // at() because design is a const reference; it is reached for analytical only when the
            // case expects Analytical, which the cases pair with a typed period.
            EXPECT_EQ(rows["Tdesign"], NumberIn(design.at("Text3")));
            // Cmin is the one quantity whose box differs: Text7 in the empirical window, Text10 in
            // the analytical one.
            for (const auto &[key, empiricalBox, analyticalBox] :
                { std::tuple { "B", "Text6", "Text6" }, { "C", "Text8", "Text8" },
                    { "Cmin", "Text7", "Text10" }, { "V", "Text4", "Text4" },
                    { "K", "Text5", "Text5" } })
                EXPECT_EQ(rows[key],
                    NumberIn(
                        design.at(c.expected[slot] == Analytical ? analyticalBox : empiricalBox)))
                    << key;
            // Ru, Omega0, Cd and Hmax are bare labels of the plain window, compared whole without
            // NumberIn.
            EXPECT_EQ(rows["Ru"], plain["Label1(19)"]);
            EXPECT_EQ(rows["Omega0"], plain["Label1(22)"]);
            EXPECT_EQ(rows["Cd"], plain["Label1(21)"]);
            EXPECT_EQ(rows["Hmax"], plain["Label1(20)"]);
            // B1 and N with the reflection window's digits, at the design period.
            EXPECT_EQ(rows["B1"],
                ShownSpectrumValue(seismic::ShapeFactorB1(d.designT, result->site.soil)));
            EXPECT_EQ(rows["N"],
                ShownSpectrumValue(seismic::ModificationFactorN(
                    d.designT, result->site.soil.Ts, result->site.hazardClass)));
            // With the analytical case the design period is T(Etabs) itself, so the design and
            // drift factors must read alike.
            if (c.expected[slot] == Analytical) {
                EXPECT_EQ(rows["B1"], rows["driftB1"]);
                EXPECT_EQ(rows["N"], rows["driftN"]);
            }
        }
    }
}

// The rule of the design period on the numbers themselves: T(Etabs) at or above 1.25 T gives
// 1.25 T, between T and 1.25 T itself, below T gives T.
TEST(Sheet, DesignPeriodFollowsTheRule)
{
    // The worked example gives the boundaries T and 1.25 T as the sheet computed them, so the
    // cases below sit on the sheet's own float values.
    SheetInputs in = SheetWorkedExample();
    const auto bare = std::get<SheetResult>(CalculateSheet(in));
    const float T = bare.directions[0].empirical.T;
    const float T125 = bare.directions[0].increased.T;
    struct Period
    {
        const char *name;
        float typed;
        DesignPeriodCase expected;
        float design;
    };
    // nextafter toward zero gives the largest float just below a boundary, which tests each
    // comparison at one step of float resolution; below T the design period stays T, not the typed
    // value.
    const Period periods[] = {
        { "far above 1.25T", 3.0f, Increased, T125 },
        { "at 1.25T", T125, Increased, T125 },
        { "just below 1.25T", std::nextafter(T125, 0.0f), Analytical, std::nextafter(T125, 0.0f) },
        { "at T", T, Analytical, T },
        { "just below T", std::nextafter(T, 0.0f), Empirical, T },
        { "far below T", 0.05f, Empirical, T },
    };
    for (const Period &p : periods) {
        SCOPED_TRACE(p.name);
        char typed[32];
        // Nine significant digits print any float so it parses back to the same float, so the
        // typed text lands on the intended side of each boundary.
        std::snprintf(typed, sizeof typed, "%.9g", static_cast<double>(p.typed));
        // Only Y's period changes; X keeps the example's inputs and must stay AsChosen.
        in.directions[1].analyticalPeriod = typed;
        const auto result = std::get<SheetResult>(CalculateSheet(in));
        const SheetDirectionResult &y = result.directions[1];
        EXPECT_EQ(y.designCase, p.expected);
        EXPECT_EQ(y.designT, p.design);
        // The coefficients recomputed at the expected design period with Y's empirical system must
        // equal the design set exactly.
        const Coefficients at = Evaluate(p.design, result.W, result.site, y.empirical.system);
        EXPECT_EQ(y.design.C, at.C);
        EXPECT_EQ(y.design.K, at.K);
        EXPECT_EQ(result.directions[0].designCase, AsChosen) << "X is left as it was";
    }

    // Without T(Etabs) the sentence says what the 25-percent list says, or that the design
    // period waits for it.
    const std::pair<std::optional<int>, const char *> answers[] = {
        { 0, "به انتخاب شما زمان تناوب تجربی افزایش داده نشد" },
        { 1, "به انتخاب شما زمان تناوب تجربی 25 درصد افزایش داده شد" },
        { std::nullopt,
            "زمان تناوب طرح تا پاسخ این فهرست‌ها معلوم نیست: افزایش 25 درصد زمان تناوب تجربی" },
    };
    // Y still holds the last period typed above, while X has no T(Etabs), so X's sentence depends
    // only on the increase answer, including the unanswered one.
    for (const auto &[answer, said] : answers) {
        in.increase = answer;
        const std::string sentence
            = WriteSheet(std::get<SheetResult>(CalculateSheet(in)))[0].designCase;
        EXPECT_NE(sentence.find(said), std::string::npos) << sentence;
    }
}

TEST(Sheet, RefusalsNameTheBoxAtFault)
{
    // Both periods typed, so the period boxes Text3 and Text4 are read and can be refused.
    const SheetInputs good = SheetWorkedExample({ 0, 19, "0.9" }, { 3, 13, "0.5" });
    // The unspoiled inputs must calculate, so each refusal below comes from its own spoil.
    ASSERT_TRUE(std::holds_alternative<SheetResult>(CalculateSheet(good)));
    struct Bad
    {
        const char *name;
        void (*spoil)(SheetInputs &);
        const char *control;
        // The box's caption, which the message must quote inside « ».
        std::string_view caption;
    };
    // "1e39" is larger than the largest float, and "1,5" is refused as a weight; the Persian-digit
    // cases use the Persian decimal separator.
    const Bad cases[] = {
        { "height not a number", [](SheetInputs &in) { in.height = "abc"; }, "Text1",
            kHeightCaption },
        { "height empty", [](SheetInputs &in) { in.height = " "; }, "Text1", kHeightCaption },
        { "negative height", [](SheetInputs &in) { in.height = "-3"; }, "Text1", kHeightCaption },
        { "height zero", [](SheetInputs &in) { in.height = "0"; }, "Text1", kHeightCaption },
        { "weight zero", [](SheetInputs &in) { in.weight = "۰"; }, "Text2", kWeightCaption },
        { "negative weight", [](SheetInputs &in) { in.weight = "-1250"; }, "Text2",
            kWeightCaption },
        { "weight not a number", [](SheetInputs &in) { in.weight = "1,5"; }, "Text2",
            kWeightCaption },
        { "X period not a number",
            [](SheetInputs &in) { in.directions[0].analyticalPeriod = "0.9s"; }, "Text3",
            kSheetPeriodCaptions[0] },
        { "Y period out of range",
            [](SheetInputs &in) { in.directions[1].analyticalPeriod = "1e39"; }, "Text4",
            kSheetPeriodCaptions[1] },
        { "Y period zero", [](SheetInputs &in) { in.directions[1].analyticalPeriod = "0"; },
            "Text4", kSheetPeriodCaptions[1] },
        { "X period negative, Persian digits",
            [](SheetInputs &in) { in.directions[0].analyticalPeriod = "-۰٫۵"; }, "Text3",
            kSheetPeriodCaptions[0] },
    };
    for (const Bad &bad : cases) {
        SCOPED_TRACE(bad.name);
        // A fresh copy for each case, so one spoil never carries into the next.
        SheetInputs in = good;
        bad.spoil(in);
        const auto outcome = CalculateSheet(in);
        // Refused gives the refusal or null when the sheet calculated.
        const seismic::Refusal *refusal = Refused(outcome);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->control, bad.control);
        EXPECT_NE(refusal->message.find("«" + std::string(bad.caption) + "»"), std::string::npos)
            << refusal->message;
    }
}

// A list left unanswered gives no number that needs it: the calculators' fallbacks (the first
// zone, 0.7 s without a period system, Ru = 6 with Omega0, Cd and Hmax of 0) are numbers the
// user did not choose. What is missing is named, and the sheet is not complete until every list
// a number needs is answered; the increase is not needed where both directions have T(Etabs).
TEST(Sheet, AnUnansweredListGivesNoNumberThatNeedsIt)
{
    // named is the unanswered lists in the order UnansweredNames gives them; shownX is every X key
    // that keeps a number.
    struct Case
    {
        const char *name;
        void (*unanswer)(SheetInputs &);
        std::vector<std::string> named;
        std::vector<const char *> shownX; // every other quantity of X is "—"
        bool toldX; // X's checks begin with the lists its own numbers wait for
    };
    // Every quantity key a direction can show, used to check that each key outside shownX has no
    // row.
    const std::vector<const char *> all = { "T", "T125", "Tetabs", "Tdesign", "B1", "N", "B", "C",
        "Cmin", "V", "K", "Ru", "Omega0", "Cd", "Hmax", "driftB1", "driftN", "driftB", "driftC",
        "driftCmin", "driftV", "driftK" };
    const Case cases[] = {
        { "only H and W",
            [](SheetInputs &in) {
                in = { .height = "20", .weight = "1000", .directions = { { { {}, {}, "0.9" } } } };
            },
            { "میانقاب", "پهنه", "تیپ زمین", "ضریب اهمیت", "نوع پهنه",
                "افزایش 25 درصد زمان تناوب تجربی", "سیستم ساختمان جهت X",
                "سیستم مقاوم در برابر نیروهای جانبی جهت X", "سیستم ساختمان جهت Y",
                "سیستم مقاوم در برابر نیروهای جانبی جهت Y" },
            { "Tetabs", "driftK" }, true },
        { "no zone", [](SheetInputs &in) { in.site.zone.reset(); }, { "پهنه" },
            { "T", "T125", "Tetabs", "Tdesign", "B1", "N", "B", "K", "Ru", "Omega0", "Cd", "Hmax",
                "driftB1", "driftN", "driftB", "driftK" },
            true },
        { "no soil, no hazard class",
            [](SheetInputs &in) {
                // Both site lists cleared together; the expected names list them in soil, hazard
                // class order.
                in.site.soil.reset();
                in.site.hazardClass.reset();
            },
            { "تیپ زمین", "نوع پهنه" },
            { "T", "T125", "Tetabs", "Tdesign", "Cmin", "K", "Ru", "Omega0", "Cd", "Hmax",
                "driftCmin", "driftK" },
            true },
        { "no lateral system in X", [](SheetInputs &in) { in.directions[0].lateralSystem.reset(); },
            { "سیستم مقاوم در برابر نیروهای جانبی جهت X" },
            { "T", "T125", "Tetabs", "Tdesign", "B1", "N", "B", "Cmin", "K", "driftB1", "driftN",
                "driftB", "driftCmin", "driftK" },
            true },
        { "no infill answer, a steel moment frame in X", [](SheetInputs &in) { in.infill.reset(); },
            { "میانقاب" },
            { "Tetabs", "Cmin", "Ru", "Omega0", "Cd", "Hmax", "driftB1", "driftN", "driftB",
                "driftC", "driftCmin", "driftV", "driftK" },
            true },
        { "no infill answer, braced frames: the period needs none",
            [](SheetInputs &in) {
                // With period system 3 in both directions, every X quantity is shown although the
                // infill list is still named as unanswered.
                in.infill.reset();
                in.directions[0].periodSystem = 3;
                in.directions[1].periodSystem = 3;
            },
            { "میانقاب" }, all, true },
        { "no increase answer, T(Etabs) in X only", [](SheetInputs &in) { in.increase.reset(); },
            { "افزایش 25 درصد زمان تناوب تجربی" }, all, false },
        { "no increase answer, T(Etabs) in both",
            [](SheetInputs &in) {
                // With T(Etabs) in Y too, the increase answer is not needed anywhere, so nothing
                // is named and the sheet is complete.
                in.increase.reset();
                in.directions[1].analyticalPeriod = "0.8";
            },
            {}, all, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The base is complete: X with T(Etabs) 0.9, Y without, both on period system 0 and
        // lateral system 19.
        SheetInputs in = SheetWorkedExample({ 0, 19, "0.9" }, { 0, 19, "" });
        c.unanswer(in);
        const auto outcome = CalculateSheet(in);
        const auto *result = std::get_if<SheetResult>(&outcome);
        ASSERT_NE(result, nullptr) << std::get<seismic::Refusal>(outcome).message;
        EXPECT_EQ(UnansweredNames(*result), c.named);
        // Complete must hold exactly when no list is named.
        EXPECT_EQ(Complete(*result), c.named.empty());
        const SheetTexts texts = WriteSheet(*result);
        const auto rows = Rows(texts[0]);
        for (const char *key : all) {
            // Keys are compared as text, since pointers to equal literals need not be equal.
            const bool shown = std::find_if(c.shownX.begin(), c.shownX.end(), [key](const char *k) {
                return std::string_view(k) == key;
            }) != c.shownX.end();
            EXPECT_EQ(rows.count(key), shown ? 1u : 0u) << key;
        }
        // told is true when X's first check line carries the phrase that lists the unanswered
        // lists.
        const bool told = !texts[0].checks.empty()
            && texts[0].checks.front().find("پاسخ داده نشده‌اند: ")
                != std::string::npos;
        EXPECT_EQ(told, c.toldX) << (texts[0].checks.empty() ? "" : texts[0].checks.front());
        // The JSON writes null, not the fallback, for a site value whose list is unanswered.
        const std::string json = SheetJson(*result);
        // Each JSON site key paired with the list it comes from; the search relies on SheetJson
        // writing ": null" after the key.
        const std::pair<const char *, const char *> siteValues[]
            = { { "\"infillFactor\"", "میانقاب" }, { "\"A\"", "پهنه" }, { "\"I\"", "ضریب اهمیت" },
                  { "\"soil\"", "تیپ زمین" }, { "\"hazardClass\"", "نوع پهنه" } };
        for (const auto &[key, list] : siteValues) {
            const bool unanswered
                = std::find(c.named.begin(), c.named.end(), std::string(list)) != c.named.end();
            // A site value is null exactly when its list is among the named ones.
            EXPECT_EQ(json.find(std::string(key) + ": null") != std::string::npos, unanswered)
                << key;
        }
        // With no design period shown, the JSON's design case is null too.
        if (!rows.count("Tdesign")) {
            EXPECT_NE(json.find("\"designCase\": null"), std::string::npos);
        }
    }
}

// The C of either set raised to its minimum is said among the checks: the design set at the
// design period, the drift set at T(Etabs), which goes to the clipboard as EX-drift.
TEST(Sheet, TheChecksSayWhereTheMinimumCGoverns)
{
    // A low zone and soil I: at T(Etabs) = 3.2 s the drift set's C falls below its minimum,
    // at the design period 1.25 T it does not; at T(Etabs) = 0.3 s neither.
    SheetInputs in = SheetWorkedExample({ 0, 18, "3.2" }, { 0, 18, "0.3" });
    in.site = { .zone = 3, .soil = 0, .importance = 3, .hazardClass = 1 };
    const auto result = std::get<SheetResult>(CalculateSheet(in));
    const SheetDirectionResult &x = result.directions[0];
    // driftCBeforeMinimum holds the drift C before it was raised, present here because the minimum
    // governed.
    ASSERT_TRUE(x.driftCBeforeMinimum);
    EXPECT_LT(static_cast<double>(*x.driftCBeforeMinimum), x.drift->coefficients.Cmin);
    EXPECT_NE(std::find(x.checks.begin(), x.checks.end(), DriftMinimumGoverns), x.checks.end());
    const SheetTexts texts = WriteSheet(result);
    const auto rows = Rows(texts[0]);
    std::string checks;
    for (const std::string &check : texts[0].checks)
        checks += check + "\n";
    EXPECT_NE(checks.find("کنترل تغییر مکان"), std::string::npos) << checks;
    // The check line states that C equals the shown drift Cmin, with the same digits as the table
    // row.
    EXPECT_NE(checks.find("C = Cmin = " + rows.at("driftCmin")), std::string::npos) << checks;
    EXPECT_EQ(rows.at("driftC"), rows.at("driftCmin"));
    const auto &y = result.directions[1].checks;
    // At 0.3 s in Y, the drift minimum must not be among the checks.
    EXPECT_EQ(std::find(y.begin(), y.end(), DriftMinimumGoverns), y.end());
}

TEST(Sheet, CopiesALinePerLoadPatternWithTheShownDigits)
{
    SheetInputs in = SheetWorkedExample();
    // With T(Etabs) in neither direction, the paste has one line per direction and no drift line;
    // each line is tab-separated name, C and K.
    const auto without = WriteSheet(std::get<SheetResult>(CalculateSheet(in)));
    // The empirical calculator's worked example: C 0.1042, K 1.128.
    EXPECT_EQ(SheetPasteText(without), "EX\t0.1042\t1.128\nEY\t0.1042\t1.128");

    // A T(Etabs) in Y adds an EY-drift line after EY, built from the drift set's shown C and K.
    in.directions[1].analyticalPeriod = "1";
    const auto with = WriteSheet(std::get<SheetResult>(CalculateSheet(in)));
    const auto rows = Rows(with[1]);
    EXPECT_EQ(SheetPasteText(with),
        "EX\t0.1042\t1.128\nEY\t" + rows.at("C") + "\t" + rows.at("K") + "\nEY-drift\t"
            + rows.at("driftC") + "\t" + rows.at("driftK"));
    EXPECT_EQ(rows.at("driftK"), "1.25");
}

TEST(Sheet, WindowTextsHaveEveryRowOfBothDirections)
{
    // Y's lateral system 2 has a tabulated Hmax of 0, which the table and Y's checks show as "0m";
    // only X has T(Etabs).
    const SheetInputs in = SheetWorkedExample({ 0, 19, "0.9" }, { 0, 2, "" });
    const seismic::ResultTexts written
        = SheetWindowTexts(WriteSheet(std::get<SheetResult>(CalculateSheet(in))));
    std::map<std::string, std::string> byControl;
    for (const seismic::ResultText &text : written)
        byControl[text.control] = text.text;
    // The map keeps one text per control, so equal sizes mean no control was written twice.
    EXPECT_EQ(written.size(), byControl.size()) << "a control written twice";
    // Each direction writes one control per quantity plus its Case and Checks notes.
    EXPECT_EQ(byControl.size(), 2 * (kQuantities.size() + 2));
    EXPECT_NE(byControl.at("X(driftC)"), kSheetNoValue);
    EXPECT_EQ(byControl.at("Y(driftC)"), kSheetNoValue);
    EXPECT_EQ(byControl.at("Y(Tetabs)"), kSheetNoValue);
    EXPECT_EQ(byControl.at("Y(Hmax)"), "0m");
    EXPECT_NE(byControl.at("Y(Checks)").find("Hmax = 0m"), std::string::npos);
    EXPECT_NE(byControl.at("X(Case)").find("T(Etabs) = 0.9"), std::string::npos);
    std::vector<std::string> blank;
    for (const seismic::ResultText &text : SheetBlankWindowTexts())
        blank.push_back(text.control);
    std::vector<std::string> controls;
    for (const seismic::ResultText &text : written)
        controls.push_back(text.control);
    // The blank texts name the same controls in the same order, so clearing the window overwrites
    // every control a calculation wrote.
    EXPECT_EQ(blank, controls);
}

// Numbers written for a comparison show it as it was made, also where the screen's decimals would
// show a tie or the wrong order.
TEST(Sheet, ComparedNumbersReadAsTheyWereCompared)
{
    // Values to be read against each other, each with the decimals the screen would use and the
    // text expected for it.
    struct Case
    {
        const char *name;
        std::vector<float> values;
        std::vector<int> decimals;
        std::vector<std::string> shown;
    };
    // 0.94574 at 3 decimals reads 0.946, above 0.9458, so it gets 0.9457; 0.75659 at 4 decimals
    // ties with 0.7566, so it keeps 0.75659; equal values and trailing zeros give "0.85" both
    // times.
    const Case cases[] = {
        { "the screen's decimals show the order", { 0.75659f, 0.94574f, 0.85f }, { 3, 3, 4 },
            { "0.757", "0.946", "0.85" } },
        { "fewer decimals would read larger", { 0.94574f, 0.9458f }, { 3, 4 },
            { "0.9457", "0.9458" } },
        { "a tie at four decimals", { 0.75659f, 0.7566f }, { 3, 4 }, { "0.75659", "0.7566" } },
        { "equal numbers stay equal", { 0.85f, 0.85f }, { 3, 4 }, { "0.85", "0.85" } },
        { "a height just over its limit", { 50.0004f, 50.0f }, { 3, 0 }, { "50.0004", "50" } },
        { "floats a float's seven digits show alike", { 1.0f, 1.0000001f }, { 3, 3 },
            { "1", "1.00000011920929" } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShownCompared(c.values, c.decimals), c.shown) << c.name;

    // Through the sheet: T = 0.75659 and 1.25 T = 0.94574 in the worked example.
    struct Through
    {
        const char *analytical;
        DesignPeriodCase designCase;
        std::vector<std::string> sentences;
    };
    const Through through[] = {
        { "0.7566", Analytical, { "T = 0.75659 ≤ T(Etabs) = 0.7566 < 1.25T = 0.94574" } },
        { "0.9458", Increased,
            { "T(Etabs) = 0.9458 از 1.25T = 0.9457 کمتر نیست",
                "T(Etabs) = 0.9458 از 1.25T = 0.9457 بیشتر است" } },
    };
    for (const Through &t : through) {
        // Only X's period is typed; Y keeps the example's inputs.
        const SheetInputs in = SheetWorkedExample({ 0, 19, t.analytical });
        const auto result = std::get<SheetResult>(CalculateSheet(in));
        EXPECT_EQ(result.directions[0].designCase, t.designCase) << t.analytical;
        const SheetDirectionTexts x = WriteSheet(result)[0];
        // The design-case sentence and every check joined, since a comparison may be written in
        // either.
        std::string written = x.designCase;
        for (const std::string &check : x.checks)
            written += "\n" + check;
        // 0.7566 lies between 0.75659 and 0.94574 and must read so, and 0.9458 must read above
        // 1.25T, printed 0.9457, not 0.946.
        for (const std::string &sentence : t.sentences)
            EXPECT_NE(written.find(sentence), std::string::npos) << t.analytical << ":\n"
                                                                 << written;
    }
}
