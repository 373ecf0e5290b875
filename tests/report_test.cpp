#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "reports/report_page.h"

using reports::ControlTexts;
using reports::Page;

namespace {

// x, y, font and size of every line, in page order.
std::string Geometry(const Page &page)
{
    std::ostringstream out;
    for (const auto &line : page)
        out << line.x << ',' << line.y << ',' << line.font << ',' << line.size << ';';
    return out.str();
}

// Each line's runs, left to right, as the letters of their directions: 'l' left to right, 'r'
// right to left, 'f' by the first letter; lines apart by ';'.
std::string Directions(const Page &page)
{
    std::string out;
    for (const auto &line : page) {
        for (const auto &run : line.runs)
            out += run.direction == reports::Direction::LeftToRight ? 'l'
                : run.direction == reports::Direction::RightToLeft  ? 'r'
                                                                    : 'f';
        out += ';';
    }
    return out;
}

// The texts of a line's runs, left to right.
std::vector<std::string> Runs(const reports::PageLine &line)
{
    std::vector<std::string> texts;
    for (const auto &run : line.runs)
        texts.push_back(run.text);
    return texts;
}

using Texts = std::vector<std::string>;

std::string Repeat(char c, int n)
{
    return std::string(static_cast<std::size_t>(n), c);
}

// What a calculated empirical-period window shows (worked example).
ControlTexts CalculatedEmpirical()
{
    return {
        { "Text1", "20" },
        { "Text2", "1000" },
        { "List1", "         خير" },
        { "List2", "        A=0.30  پهنه با خطر نسبي زياد" },
        { "List3", "        II  تيپ" },
        { "List4", "گروه 3  - ضريب اهميت 1" },
        { "List5", "       سيستم قاب خمشي فولادي" },
        { "List6", "سيستم قاب خمشي :  - فولادي متوسط                  " },
        { "List7", " افزايش داده نشود" },
        { "List8", "خطرنسبي خيلي زياد و زياد" },
        { "Text3", " زمان تناوب تجربي  T = 0.757 ثانيه " },
        { "Text6", " ضريب بازتاب ساختمان B = 1.737" },
        { "Text9", "ETABS براي استفاده در " },
        { "Text8", " ضريب زلزله C = 0.1042" },
        { "Text5", "  ETABS براي استفاده در  K = 1.128" },
        { "Text7", "    ضريب زلزله حداقل C= 0.036" },
        { "Label1(14)", "ضريب رفتار سازه" },
        { "Label1(19)", "5" },
        { "Label1(15)", " ضريب اضافه مقاومت سازه" },
        { "Label1(22)", "3" },
        { "Label1(16)", "ضريب بزرگنمايي تغيير مکان جانبي سازه" },
        { "Label1(21)", "4" },
        { "Label1(17)", " حداکثر ارتفاع مجاز ساختمان" },
        { "Label1(20)", "50m" },
    };
}

} // namespace

TEST(Report, EmpiricalLayout)
{
    const Page page = reports::EmpiricalReport(CalculatedEmpirical());
    ASSERT_EQ(page.size(), 27u);
    EXPECT_EQ(Geometry(page),
        "2,2.5,nazanin,25;2,4,nazanin,16;8,4,nazanin,16;2,5,nazanin,16;8,5,nazanin,16;"
        "2,6,arial,14;2,6.5,nazanin,20;2,8,nazanin,14;10,8,nazanin,14;2,9,nazanin,14;"
        "4,10,nazanin,14;2,11,nazanin,14;10,11,nazanin,14;2,12,nazanin,14;10,12,nazanin,14;"
        "3,13,nazanin,14;2,15,nazanin,14;2,16,nazanin,14;2,17,nazanin,12;2,18,nazanin,16;"
        "1.5,19,nazanin,16;2,20,nazanin,14;2,21,nazanin,14;2,22,nazanin,14;2,23,nazanin,14;"
        "2,24,nazanin,14;9,27,arial,10;");
    EXPECT_EQ(page[0].text(), "براساس استاندارد 2800 ويرايش 4 K,C  محاسبه ضرايب ");
    EXPECT_EQ(page[2].text(), "1000 ton");
    EXPECT_EQ(page[4].text(), "20 m");
    EXPECT_EQ(page[5].text(), Repeat('-', 105));
    EXPECT_EQ(page[6].text(), "       سيستم قاب خمشي فولادي");
    EXPECT_EQ(page[7].text(), "  آيا ميانقاب مانع براي حرکت قاب ايجاد ميکند ؟ ");
    EXPECT_EQ(page[15].text(), "خطرنسبي خيلي زياد و زياد نوع پهنه با ");
    EXPECT_EQ(page[17].text(), Repeat('-', 32) + " نتايج محاسبات " + Repeat('-', 27));
    // The period stands right of the reflection factor, as the window shows it above.
    EXPECT_EQ(Runs(page[18]),
        (Texts { " ضريب بازتاب ساختمان B = 1.737", Repeat(' ', 21),
            " زمان تناوب تجربي  T = 0.757 ثانيه " }));
    EXPECT_EQ(Runs(page[20]),
        (Texts { "    ضريب زلزله حداقل C= 0.036", Repeat(' ', 16),
            "  ETABS براي استفاده در  K = 1.128" }));
    EXPECT_EQ(page[21].text(), Repeat('-', 70));
    // A factor's caption stands right of its value, as in the window's row.
    EXPECT_EQ(Runs(page[22]), (Texts { "5", " = ", "ضريب رفتار سازه" }));
    EXPECT_EQ(Runs(page[25]), (Texts { "50m", " = ", " حداکثر ارتفاع مجاز ساختمان" }));
    EXPECT_NE(page[26].text().find("2800"), std::string::npos); // the credit line names the program
    // Every item is a run of its own: the C line's note stands left of the coefficient.
    EXPECT_EQ(Runs(page[19]), (Texts { "ETABS براي استفاده در ", " ضريب زلزله C = 0.1042" }));
    // Text boxes read in their first letter's direction; fixed texts, list entries and labels
    // as written, left to right, but in the lines listed from the right.
    EXPECT_EQ(Directions(page),
        "l;l;fl;l;fl;l;l;l;l;l;l;l;l;l;l;ll;l;lll;frf;ff;frf;l;rrr;rrr;rrr;rrr;l;");
}

TEST(Report, AnalyticalLayout)
{
    ControlTexts texts = {
        { "Text1", "1" },
        { "Text2", "1000" },
        { "List1", "        بلي   " },
        { "List3", "        II  نوع" },
        { "List6", "             سيستم دوگانه يا ترکيبي" },
        { "List7", "the lateral system is never printed here" },
        { "Text3", "T" },
        { "Text6", "B" },
        { "Text9", "E" },
        { "Text8", "C" },
        { "Text5", "K" },
        { "Text10", "Cmin" },
        { "Text7", "7" },
        { "Text11", "11" },
        { "Text12", "12" },
        { "Label1(17)", "H" },
        { "Label1(20)", "0m" },
    };
    const Page page = reports::AnalyticalReport(texts);
    ASSERT_EQ(page.size(), 24u);
    EXPECT_EQ(Geometry(page),
        "2,2.5,nazanin,25;2,4,nazanin,16;8,4,nazanin,16;2,5,nazanin,16;9,5,nazanin,16;"
        "1,6,nazanin,16;2,6.7,nazanin,20;2,8,nazanin,16;2,9,nazanin,14;4,10,nazanin,14;"
        "3,11,nazanin,14;3,12,nazanin,14;1,14,nazanin,14;2,15,nazanin,12;2,16,nazanin,16;"
        "2,17,nazanin,16;2,18,nazanin,14;1,19,nazanin,14;1,20,nazanin,14;2,21,nazanin,14;"
        "2,22,nazanin,14;2,23,nazanin,14;2,24,nazanin,14;9,27, arial,10;");
    EXPECT_EQ(page[3].text(), " Etabs زمان تناوب تحليلي از خروجي ");
    // "1 ثانيه" reads with the number first, at the right.
    EXPECT_EQ(Runs(page[4]), (Texts { " ثانيه", "1" }));
    EXPECT_EQ(page[5].text(), Repeat('-', 79));
    EXPECT_EQ(page[6].text(), "             سيستم دوگانه يا ترکيبي");
    EXPECT_EQ(page[7].text(), "        بلي   آيا ميانقاب مانع براي حرکت قاب ايجاد ميکند ؟");
    EXPECT_EQ(page[8].text(), ""); // no zone selected
    EXPECT_EQ(page[10].text(), "        II  نوع تيپ زمين ");
    EXPECT_EQ(page[11].text(), " نوع پهنه با ");
    EXPECT_EQ(page[12].text(), Repeat('-', 43) + " نتايج محاسبات " + Repeat('-', 42));
    EXPECT_EQ(Runs(page[13]), (Texts { "B", Repeat(' ', 24), "T" }));
    EXPECT_EQ(page[14].text(), "E  C");
    EXPECT_EQ(page[15].text(), "K");
    EXPECT_EQ(page[16].text(), "Cmin");
    // The drift note is listed from its end: its start, Text7, stands at the right.
    EXPECT_EQ(Runs(page[17]), (Texts { "12", "11", "7" }));
    EXPECT_EQ(page[18].text(), Repeat('-', 99));
    EXPECT_EQ(Runs(page[22]), (Texts { "0m", " = ", "H" }));
    EXPECT_EQ(
        Directions(page), "l;l;fl;l;rf;l;l;ll;l;l;ll;ll;lll;frf;flf;f;f;fff;l;rrr;rrr;rrr;rrr;l;");
    for (const auto &line : page)
        EXPECT_EQ(line.text().find("never printed"), std::string::npos);
}

TEST(Report, BeforeTheFirstCalculation)
{
    // The window as it opens: typed boxes hold "1", results are empty, the factor captions and
    // values hold their design-time single blanks, no list is selected.
    ControlTexts texts = { { "Text1", "1" }, { "Text2", "1" } };
    for (const char *label : { "Label1(14)", "Label1(15)", "Label1(16)", "Label1(17)", "Label1(19)",
             "Label1(20)", "Label1(21)", "Label1(22)" })
        texts[label] = " ";
    const Page page = reports::EmpiricalReport(texts);
    EXPECT_EQ(page[6].text(), "");
    EXPECT_EQ(page[8].text(), "");
    EXPECT_EQ(page[15].text(), " نوع پهنه با ");
    EXPECT_EQ(page[18].text(), Repeat(' ', 21));
    EXPECT_EQ(page[19].text(), "");
    EXPECT_EQ(page[20].text(), Repeat(' ', 16));
    for (int i = 22; i <= 25; ++i)
        EXPECT_EQ(Runs(page[static_cast<std::size_t>(i)]), (Texts { " ", " = ", " " })) << i;
}
