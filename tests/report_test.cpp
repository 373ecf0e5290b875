#include <gtest/gtest.h>

#include <sstream>

#include "report_page.h"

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
    EXPECT_EQ(page[0].text, "براساس استاندارد 2800 ويرايش 4 K,C  محاسبه ضرايب ");
    EXPECT_EQ(page[2].text, "1000 ton");
    EXPECT_EQ(page[4].text, "20 m");
    EXPECT_EQ(page[5].text, Repeat('-', 105));
    EXPECT_EQ(page[6].text, "       سيستم قاب خمشي فولادي");
    EXPECT_EQ(page[7].text, "  آيا ميانقاب مانع براي حرکت قاب ايجاد ميکند ؟ ");
    EXPECT_EQ(page[15].text, "خطرنسبي خيلي زياد و زياد نوع پهنه با ");
    EXPECT_EQ(page[17].text, Repeat('-', 32) + " نتايج محاسبات " + Repeat('-', 27));
    EXPECT_EQ(page[18].text,
        " زمان تناوب تجربي  T = 0.757 ثانيه " + Repeat(' ', 21) + " ضريب بازتاب ساختمان B = 1.737");
    EXPECT_EQ(page[19].text, "ETABS براي استفاده در  ضريب زلزله C = 0.1042");
    EXPECT_EQ(page[20].text,
        "  ETABS براي استفاده در  K = 1.128" + Repeat(' ', 16) + "    ضريب زلزله حداقل C= 0.036");
    EXPECT_EQ(page[21].text, Repeat('-', 70));
    EXPECT_EQ(page[22].text, "ضريب رفتار سازه = 5");
    EXPECT_EQ(page[25].text, " حداکثر ارتفاع مجاز ساختمان = 50m");
    EXPECT_NE(page[26].text.find("2800"), std::string::npos); // the credit line names the program
    // Fixed texts and list entries read as written; lines repeating boxes and labels do not.
    std::string asWritten;
    for (const auto &line : page)
        asWritten += line.asWritten ? 'w' : 'b';
    EXPECT_EQ(asWritten, "wwbwbwwwwwwwwwwwwwbbbwbbbbw");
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
    EXPECT_EQ(page[3].text, " Etabs زمان تناوب تحليلي از خروجي ");
    EXPECT_EQ(page[4].text, "1 ثانيه");
    EXPECT_EQ(page[5].text, Repeat('-', 79));
    EXPECT_EQ(page[6].text, "             سيستم دوگانه يا ترکيبي");
    EXPECT_EQ(page[7].text, "        بلي   آيا ميانقاب مانع براي حرکت قاب ايجاد ميکند ؟");
    EXPECT_EQ(page[8].text, ""); // no zone selected
    EXPECT_EQ(page[10].text, "        II  نوع تيپ زمين ");
    EXPECT_EQ(page[11].text, " نوع پهنه با ");
    EXPECT_EQ(page[12].text, Repeat('-', 43) + " نتايج محاسبات " + Repeat('-', 42));
    EXPECT_EQ(page[13].text, "T" + Repeat(' ', 24) + "B");
    EXPECT_EQ(page[14].text, "E  C");
    EXPECT_EQ(page[15].text, "K");
    EXPECT_EQ(page[16].text, "Cmin");
    EXPECT_EQ(page[17].text, "12117");
    EXPECT_EQ(page[18].text, Repeat('-', 99));
    EXPECT_EQ(page[22].text, "H = 0m");
    for (const auto &line : page)
        EXPECT_EQ(line.text.find("never printed"), std::string::npos);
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
    EXPECT_EQ(page[6].text, "");
    EXPECT_EQ(page[8].text, "");
    EXPECT_EQ(page[15].text, " نوع پهنه با ");
    EXPECT_EQ(page[18].text, Repeat(' ', 21));
    EXPECT_EQ(page[19].text, "");
    EXPECT_EQ(page[20].text, Repeat(' ', 16));
    for (int i = 22; i <= 25; ++i)
        EXPECT_EQ(page[static_cast<std::size_t>(i)].text, "  =  ") << i;
}
