/*
 * Tests CalculateEmpirical and CalculateAnalytical without any window. Written turns each outcome
 * into a map from control name to text through the EmpiricalTexts or AnalyticalTexts table. Each
 * map is compared with the exact strings the windows show. The case tables cover unselected lists,
 * the worked examples, the 25 % period increase, zero height or weight, Persian digits and
 * negative or long periods. WritingOrder fixes the order in which the controls are written, and
 * the Refusals test checks which box a bad input names.
 */
#include <gtest/gtest.h>

#include "calculators/coefficients.h"
#include "tests/results.h"

using namespace calculators;

namespace {

// Prefixes and units shared by both calculators: the result's number is appended to the prefix,
// followed by the unit where there is one.
const std::string kC = " ضريب زلزله C = ";
const std::string kCmin = "    ضريب زلزله حداقل C= ";
const std::string kK = "  ETABS براي استفاده در  K = ";
const std::string kB = " ضريب بازتاب ساختمان B = ";
const std::string kV = " برش پايه  V = ";
const std::string kTon = "    ton ";
const std::string kSeconds = " ثانيه ";

struct Expected
{
    // Each field holds the number exactly as written, so a rounding change shows up as a different
    // string.
    const char *T, *B, *C, *Cmin, *V, *K;
};

} // namespace

TEST(Empirical, WritesTheResultsOfTheWorkedCases)
{
    struct Case
    {
        const char *name;
        // Aggregate order: height text, weight text, then the list selections. {"1", "1"} leaves
        // every selection unset.
        EmpiricalInputs in;
        Expected out;
        // The height as written back in Text11: Persian digits "۸۰" come out as 80.
        const char *H;
    };
    // V is C × W written with one decimal: 0.1042 × 1000 = 104.2, 0.0465 × 1000 = 46.5, 0.07 × 10
    // = 0.7, and 0.1083 × 1 is written as 0.1. Setting the last field raises the period by a
    // quarter: 0.7 × 1.25 = 0.875.
    const Case cases[] = {
        { "nothing selected", { "1", "1" }, { "0.7", "1.857", "0.1083", "0.042", "0.1", "1.1" },
            "1" },
        { "worked example", { "20", "1000", 1, { 1, 1, 2, 0 }, 0, 19, 0 },
            { "0.757", "1.737", "0.1042", "0.036", "104.2", "1.128" }, "20" },
        { "fallback period increased",
            { "1", "1", std::nullopt, {}, std::nullopt, std::nullopt, 1 },
            { "0.875", "1.536", "0.0896", "0.042", "0.1", "1.188" }, "1" },
        { "zero height", { "0", "10", 0, { 0, 0, 2, 0 }, 0, 0, 0 },
            { "0", "1", "0.07", "0.042", "0.7", "1" }, "0" },
        { "tall building beyond Hmax, Persian digits",
            { "۸۰", "1000", 1, { 1, 1, 2, 0 }, 0, 19, 0 },
            { "2.14", "0.776", "0.0465", "0.036", "46.5", "1.82" }, "80" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WrittenTexts t = Written(CalculateEmpirical(c.in), EmpiricalTexts);
        EXPECT_EQ(t["Text3"], " زمان تناوب تجربي  T = " + std::string(c.out.T) + kSeconds);
        EXPECT_EQ(t["Text6"], kB + c.out.B);
        EXPECT_EQ(t["Text8"], kC + c.out.C);
        EXPECT_EQ(t["Text7"], kCmin + c.out.Cmin);
        EXPECT_EQ(t["Text4"], kV + c.out.V + kTon);
        EXPECT_EQ(t["Text5"], kK + c.out.K);
        EXPECT_EQ(t["Text11"], "  H =  " + std::string(c.H) + " m ");
        // Text9 is a fixed caption, yet it is written on every calculation.
        EXPECT_EQ(t["Text9"], "ETABS براي استفاده در ");
    }
}

TEST(Empirical, SystemFactorsAndTheirFallback)
{
    // With no system chosen the factor labels fall back to 6, 0m, 0 and 0, while their captions
    // are still written.
    WrittenTexts none = Written(CalculateEmpirical({ "1", "1" }), EmpiricalTexts);
    EXPECT_EQ(none["Label1(5)"], "");
    EXPECT_EQ(none["Label1(19)"], "6");
    EXPECT_EQ(none["Label1(20)"], "0m");
    EXPECT_EQ(none["Label1(21)"], "0");
    EXPECT_EQ(none["Label1(22)"], "0");
    EXPECT_EQ(none["Label1(14)"], "ضريب رفتار سازه");
    EXPECT_EQ(none["Label1(15)"], " ضريب اضافه مقاومت سازه");
    EXPECT_EQ(none["Label1(16)"], "ضريب بزرگنمايي تغيير مکان جانبي سازه");
    EXPECT_EQ(none["Label1(17)"], " حداکثر ارتفاع مجاز ساختمان");

    EmpiricalInputs cantilever { "1", "1" };
    cantilever.lateralSystem = 29;
    WrittenTexts t = Written(CalculateEmpirical(cantilever), EmpiricalTexts);
    EXPECT_EQ(t["Label1(5)"], "سيستم کنسولي :  -سازه هاي فولادي متوسط يا بتن مسلح ويژه      ");
    // The four labels are joined into one string so that a single comparison covers all the
    // cantilever system's values.
    EXPECT_EQ(t["Label1(19)"] + t["Label1(22)"] + t["Label1(21)"] + t["Label1(20)"], "21.5210m");
}

TEST(Empirical, WritesInTheWindowsOrder)
{
    // Every control is written once, in this order, starting with the minimum coefficient.
    EXPECT_EQ(WritingOrder(CalculateEmpirical({ "1", "1" }), EmpiricalTexts),
        "Text7 Text3 Text4 Text8 Text9 Text6 Text11 Text5 Label1(5) Label1(14) Label1(17) "
        "Label1(16) Label1(15) Label1(19) Label1(20) Label1(21) Label1(22) ");
}

TEST(Analytical, WritesTheResultsOfTheWorkedCases)
{
    struct Case
    {
        const char *name;
        AnalyticalInputs in;
        Expected out;
    };
    // V = C × W with one decimal: 0.0962 × 1000 = 96.2, and 0.042 × 1 is written as 0. A negative
    // period leaves B negative, −1.25, but raises C to the minimum 0.042, so 0.042 × 100 = 4.2.
    // The third case changes two selections and still gives the worked results.
    const Case cases[] = {
        { "nothing selected", { "1", "1" }, { "1", "1.375", "0.0802", "0.042", "0.1", "1.25" } },
        { "worked example: ties and single precision", { "1", "1000", 0, { 0, 1, 2, 0 }, 0, 0 },
            { "1", "1.375", "0.0962", "0.042", "96.2", "1.25" } },
        { "infill and period system change nothing", { "1", "1000", 1, { 0, 1, 2, 0 }, 4, 0 },
            { "1", "1.375", "0.0962", "0.042", "96.2", "1.25" } },
        { "long period, high hazard", { "5", "1", 0, { 0, 1, 2, 0 }, 0, 0 },
            { "5", "0.425", "0.042", "0.042", "0", "2" } },
        { "long period, moderate hazard", { "5", "1", 0, { 0, 1, 2, 1 }, 0, 0 },
            { "5", "0.35", "0.042", "0.042", "0", "2" } },
        { "negative period raised to the minimum", { "-1", "100", 0, { 0, 1, 2, 0 }, 0, 0 },
            { "-1", "-1.25", "0.042", "0.042", "4.2", "1" } },
        { "zero weight", { "2.5", "0", 0, { 2, 0, 2, 0 }, 0, 15 },
            { "2.5", "0.563", "0.03", "0.03", "0", "2" } },
        { "the float of 0.12345 lies above the tie", { "0.12345", "1", 0, { 0, 0, 2, 0 }, 0, 0 },
            { "0.1235", "2.5", "0.175", "0.042", "0.2", "1" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WrittenTexts t = Written(CalculateAnalytical(c.in), AnalyticalTexts);
        EXPECT_EQ(t["Text3"], "  زمان تحليلي T(Etabs ) = " + std::string(c.out.T) + kSeconds);
        EXPECT_EQ(t["Text6"], kB + c.out.B);
        EXPECT_EQ(t["Text8"], "ضريب زلزله C =  " + std::string(c.out.C));
        EXPECT_EQ(t["Text10"], kCmin + c.out.Cmin);
        EXPECT_EQ(t["Text4"], kV + c.out.V + kTon);
        EXPECT_EQ(t["Text5"], kK + c.out.K);
        EXPECT_EQ(t["Text7"], "ضرايب فوق براي کنترل تغيير مکان سازه و برخي موارد اگر");
        EXPECT_EQ(t["Text12"], "باشد براي طراحي المان استفاده ميشود");
        EXPECT_EQ(t["Text11"], "1.25T>T(Etabs) ");
    }
    // Brace elision fills the selection array from the flat values, giving the worked example's
    // inputs.
    WrittenTexts worked
        = Written(CalculateAnalytical({ "1", "1000", 0, 0, 1, 2, 0, 0, 0 }), AnalyticalTexts);
    // The same system labels the analytical window shows: its test also expects Label1(22) to read
    // 2.5.
    EXPECT_EQ(worked["Label1(19)"] + "|" + worked["Label1(20)"] + "|" + worked["Label1(21)"] + "|"
            + worked["Label1(22)"],
        "5|50m|5|2.5");
}

TEST(Refusals, NameTheBoxAndWriteNothing)
{
    struct Case
    {
        const char *name;
        seismic::Refusal refusal;
        const char *box;
    };
    // An outcome that was not refused gives an empty Refusal, whose empty control then fails the
    // comparison with the expected box.
    const auto refusal = [](const auto &outcome) {
        const seismic::Refusal *refused = Refused(outcome);
        return refused ? *refused : seismic::Refusal {};
    };
    const Case cases[] = {
        { "empty height", refusal(CalculateEmpirical({ "", "1" })), "Text1" },
        { "height in words", refusal(CalculateEmpirical({ "ده", "1" })), "Text1" },
        { "negative height", refusal(CalculateEmpirical({ "-3", "1" })), "Text1" },
        { "weight with a unit", refusal(CalculateEmpirical({ "20", "1000 ton" })), "Text2" },
        { "empty period", refusal(CalculateAnalytical({ "", "1" })), "Text1" },
        { "period nan", refusal(CalculateAnalytical({ "nan", "1" })), "Text1" },
        { "empty weight", refusal(CalculateAnalytical({ "1", " " })), "Text2" },
        { "weight out of range", refusal(CalculateAnalytical({ "1", "1e39" })), "Text2" },
        // B = N (S + 1) Ts / T is beyond single precision: the period made it so.
        { "tiny negative period", refusal(CalculateAnalytical({ "-1e-45", "1" })), "Text1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.refusal.control, c.box);
        // The message must quote a box name between guillemets; a message without them names no
        // box.
        EXPECT_NE(c.refusal.message.find("«"), std::string::npos) << "names no box";
        // A "nan" typed as the period must not be echoed back in the message.
        EXPECT_EQ(c.refusal.message.find("nan"), std::string::npos);
    }
}
