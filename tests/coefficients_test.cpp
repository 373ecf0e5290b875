#include <gtest/gtest.h>

#include <map>

#include "coefficients.h"

using namespace calculators;

namespace {

using Texts = std::map<std::string, std::string>;

Texts Written(const seismic::Outcome &outcome)
{
    Texts texts;
    if (const auto *results = std::get_if<seismic::ResultTexts>(&outcome))
        for (const auto &result : *results)
            texts[result.control] = result.text;
    else
        ADD_FAILURE() << "refused: " << std::get<seismic::Refusal>(outcome).message;
    return texts;
}

const std::string kC = " ضريب زلزله C = ";
const std::string kCmin = "    ضريب زلزله حداقل C= ";
const std::string kK = "  ETABS براي استفاده در  K = ";
const std::string kB = " ضريب بازتاب ساختمان B = ";
const std::string kV = " برش پايه  V = ";
const std::string kTon = "    ton ";
const std::string kSeconds = " ثانيه ";

struct Expected
{
    const char *T, *B, *C, *Cmin, *V, *K;
};

} // namespace

TEST(Empirical, WritesTheResultsOfTheWorkedCases)
{
    struct Case
    {
        const char *name;
        EmpiricalInputs in;
        Expected out;
        const char *H;
    };
    const Case cases[] = {
        { "nothing selected", { "1", "1" }, { "0.7", "1.857", "0.1083", "0.042", "0.1", "1.1" },
            "1" },
        { "worked example", { "20", "1000", 1, 1, 1, 2, 0, 19, 0, 0 },
            { "0.757", "1.737", "0.1042", "0.036", "104.2", "1.128" }, "20" },
        { "fallback period increased",
            { "1", "1", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, 1 },
            { "0.875", "1.536", "0.0896", "0.042", "0.1", "1.188" }, "1" },
        { "zero height", { "0", "10", 0, 0, 0, 2, 0, 0, 0, 0 },
            { "0", "1", "0.07", "0.042", "0.7", "1" }, "0" },
        { "tall building beyond Hmax, Persian digits", { "۸۰", "1000", 1, 1, 1, 2, 0, 19, 0, 0 },
            { "2.14", "0.776", "0.0465", "0.036", "46.5", "1.82" }, "80" },
    };
    for (const Case &c : cases) {
        Texts t = Written(CalculateEmpirical(c.in));
        EXPECT_EQ(t["Text3"], " زمان تناوب تجربي  T = " + std::string(c.out.T) + kSeconds)
            << c.name;
        EXPECT_EQ(t["Text6"], kB + c.out.B) << c.name;
        EXPECT_EQ(t["Text8"], kC + c.out.C) << c.name;
        EXPECT_EQ(t["Text7"], kCmin + c.out.Cmin) << c.name;
        EXPECT_EQ(t["Text4"], kV + c.out.V + kTon) << c.name;
        EXPECT_EQ(t["Text5"], kK + c.out.K) << c.name;
        EXPECT_EQ(t["Text11"], "  H =  " + std::string(c.H) + " m ") << c.name;
        EXPECT_EQ(t["Text9"], "ETABS براي استفاده در ") << c.name;
    }
}

TEST(Empirical, SystemFactorsAndTheirFallback)
{
    Texts none = Written(CalculateEmpirical({ "1", "1" }));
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
    Texts t = Written(CalculateEmpirical(cantilever));
    EXPECT_EQ(t["Label1(5)"], "سيستم کنسولي :  -سازه هاي فولادي متوسط يا بتن مسلح ويژه      ");
    EXPECT_EQ(t["Label1(19)"] + t["Label1(22)"] + t["Label1(21)"] + t["Label1(20)"], "21.5210m");
}

TEST(Empirical, WritesInTheWindowsOrder)
{
    const auto outcome = CalculateEmpirical({ "1", "1" });
    std::string order;
    for (const auto &result : std::get<seismic::ResultTexts>(outcome))
        order += result.control + " ";
    EXPECT_EQ(order,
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
    const Case cases[] = {
        { "nothing selected", { "1", "1" }, { "1", "1.375", "0.0802", "0.042", "0.1", "1.25" } },
        { "worked example: ties and single precision", { "1", "1000", 0, 0, 1, 2, 0, 0, 0 },
            { "1", "1.375", "0.0962", "0.042", "96.2", "1.25" } },
        { "infill and period system change nothing", { "1", "1000", 1, 0, 1, 2, 4, 0, 0 },
            { "1", "1.375", "0.0962", "0.042", "96.2", "1.25" } },
        { "long period, high hazard", { "5", "1", 0, 0, 1, 2, 0, 0, 0 },
            { "5", "0.425", "0.042", "0.042", "0", "2" } },
        { "long period, moderate hazard", { "5", "1", 0, 0, 1, 2, 0, 0, 1 },
            { "5", "0.35", "0.042", "0.042", "0", "2" } },
        { "negative period raised to the minimum", { "-1", "100", 0, 0, 1, 2, 0, 0, 0 },
            { "-1", "-1.25", "0.042", "0.042", "4.2", "1" } },
        { "zero weight", { "2.5", "0", 0, 2, 0, 2, 0, 15, 0 },
            { "2.5", "0.563", "0.03", "0.03", "0", "2" } },
        { "the float of 0.12345 lies above the tie", { "0.12345", "1", 0, 0, 0, 2, 0, 0, 0 },
            { "0.1235", "2.5", "0.175", "0.042", "0.2", "1" } },
    };
    for (const Case &c : cases) {
        Texts t = Written(CalculateAnalytical(c.in));
        EXPECT_EQ(t["Text3"], "  زمان تحليلي T(Etabs ) = " + std::string(c.out.T) + kSeconds)
            << c.name;
        EXPECT_EQ(t["Text6"], kB + c.out.B) << c.name;
        EXPECT_EQ(t["Text8"], "ضريب زلزله C =  " + std::string(c.out.C)) << c.name;
        EXPECT_EQ(t["Text10"], kCmin + c.out.Cmin) << c.name;
        EXPECT_EQ(t["Text4"], kV + c.out.V + kTon) << c.name;
        EXPECT_EQ(t["Text5"], kK + c.out.K) << c.name;
        EXPECT_EQ(t["Text7"], "ضرايب فوق براي کنترل تغيير مکان سازه و برخي موارد اگر");
        EXPECT_EQ(t["Text12"], "باشد براي طراحي المان استفاده ميشود");
        EXPECT_EQ(t["Text11"], "1.25T>T(Etabs) ");
    }
    Texts worked = Written(CalculateAnalytical({ "1", "1000", 0, 0, 1, 2, 0, 0, 0 }));
    EXPECT_EQ(worked["Label1(19)"] + "|" + worked["Label1(20)"] + "|" + worked["Label1(21)"] + "|"
            + worked["Label1(22)"],
        "5|50m|5|2.5");
}

TEST(Refusals, NameTheBoxAndWriteNothing)
{
    struct Case
    {
        const char *name;
        seismic::Outcome outcome;
        const char *box;
    };
    const Case cases[] = {
        { "empty height", CalculateEmpirical({ "", "1" }), "Text1" },
        { "height in words", CalculateEmpirical({ "ده", "1" }), "Text1" },
        { "negative height", CalculateEmpirical({ "-3", "1" }), "Text1" },
        { "weight with a unit", CalculateEmpirical({ "20", "1000 ton" }), "Text2" },
        { "empty period", CalculateAnalytical({ "", "1" }), "Text1" },
        { "period nan", CalculateAnalytical({ "nan", "1" }), "Text1" },
        { "empty weight", CalculateAnalytical({ "1", " " }), "Text2" },
        { "weight out of range", CalculateAnalytical({ "1", "1e39" }), "Text2" },
    };
    for (const Case &c : cases) {
        const auto *refusal = std::get_if<seismic::Refusal>(&c.outcome);
        ASSERT_NE(refusal, nullptr) << c.name;
        EXPECT_EQ(refusal->control, c.box) << c.name;
        EXPECT_EQ(refusal->message.find("nan"), std::string::npos);
    }
}
