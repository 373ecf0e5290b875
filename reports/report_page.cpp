#include "report_page.h"

#include <string_view>

#include "version.h"

namespace reports {
namespace {

// One item of a line: a fixed text, the text of a control, or a run of one character.
struct Item
{
    enum class Kind { Fixed, Control, Run } kind;
    std::string_view text; // the fixed text or the control's name
    char repeated = ' ';
    int count = 0;
};

constexpr Item Fixed(std::string_view text)
{
    return { Item::Kind::Fixed, text };
}
constexpr Item Control(std::string_view name)
{
    return { Item::Kind::Control, name };
}
constexpr Item Hyphens(int count)
{
    return { Item::Kind::Run, {}, '-', count };
}
constexpr Item Blanks(int count)
{
    return { Item::Kind::Run, {}, ' ', count };
}

struct LineSpec
{
    double x;
    double y;
    std::string_view font;
    int size;
    std::initializer_list<Item> items;
};

constexpr std::string_view kTitle = "براساس استاندارد 2800 ويرايش 4 K,C  محاسبه ضرايب ";
// The credit line: the program's name and version.
constexpr std::string_view kCredit = ZARIB_CREDIT;

const LineSpec kEmpiricalLayout[] = {
    { 2.0, 2.5, "nazanin", 25, { Fixed(kTitle) } }, // 1
    { 2.0, 4.0, "nazanin", 16, { Fixed(" وزن ساختمان ") } }, // 2
    { 8.0, 4.0, "nazanin", 16, { Control("Text2"), Fixed(" ton") } }, // 3
    { 2.0, 5.0, "nazanin", 16, { Fixed(" ارتفاع ساختمان ") } }, // 4
    { 8.0, 5.0, "nazanin", 16, { Control("Text1"), Fixed(" m") } }, // 5
    { 2.0, 6.0, "arial", 14, { Hyphens(105) } }, // 6
    { 2.0, 6.5, "nazanin", 20, { Control("List5") } }, // 7
    { 2.0, 8.0, "nazanin", 14, { Fixed("  آيا ميانقاب مانع براي حرکت قاب ايجاد ميکند ؟ ") } }, // 8
    { 10.0, 8.0, "nazanin", 14, { Control("List1") } }, // 9
    { 2.0, 9.0, "nazanin", 14, { Control("List2") } }, // 10
    { 4.0, 10.0, "nazanin", 14, { Control("List4") } }, // 11
    { 2.0, 11.0, "nazanin", 14, { Fixed(" زمان تناوب تجربي به مقدار 25 درصد") } }, // 12
    { 10.0, 11.0, "nazanin", 14, { Control("List7") } }, // 13
    { 2.0, 12.0, "nazanin", 14, { Fixed(" تيپ زمين ") } }, // 14
    { 10.0, 12.0, "nazanin", 14, { Control("List3") } }, // 15
    { 3.0, 13.0, "nazanin", 14, { Control("List8"), Fixed(" نوع پهنه با ") } }, // 16
    { 2.0, 15.0, "nazanin", 14, { Control("List6") } }, // 17
    { 2.0, 16.0, "nazanin", 14, { Hyphens(32), Fixed(" نتايج محاسبات "), Hyphens(27) } }, // 18
    { 2.0, 17.0, "nazanin", 12, { Control("Text3"), Blanks(21), Control("Text6") } }, // 19
    { 2.0, 18.0, "nazanin", 16, { Control("Text9"), Control("Text8") } }, // 20
    { 1.5, 19.0, "nazanin", 16, { Control("Text5"), Blanks(16), Control("Text7") } }, // 21
    { 2.0, 20.0, "nazanin", 14, { Hyphens(70) } }, // 22
    { 2.0, 21.0, "nazanin", 14,
        { Control("Label1(14)"), Fixed(" = "), Control("Label1(19)") } }, // 23
    { 2.0, 22.0, "nazanin", 14,
        { Control("Label1(15)"), Fixed(" = "), Control("Label1(22)") } }, // 24
    { 2.0, 23.0, "nazanin", 14,
        { Control("Label1(16)"), Fixed(" = "), Control("Label1(21)") } }, // 25
    { 2.0, 24.0, "nazanin", 14,
        { Control("Label1(17)"), Fixed(" = "), Control("Label1(20)") } }, // 26
    { 9.0, 27.0, "arial", 10, { Fixed(kCredit) } }, // 27
};

const LineSpec kAnalyticalLayout[] = {
    { 2.0, 2.5, "nazanin", 25, { Fixed(kTitle) } }, // 1
    { 2.0, 4.0, "nazanin", 16, { Fixed(" وزن ساختمان ") } }, // 2
    { 8.0, 4.0, "nazanin", 16, { Control("Text2"), Fixed(" ton") } }, // 3
    { 2.0, 5.0, "nazanin", 16, { Fixed(" Etabs زمان تناوب تحليلي از خروجي ") } }, // 4
    { 9.0, 5.0, "nazanin", 16, { Control("Text1"), Fixed(" ثانيه") } }, // 5
    { 1.0, 6.0, "nazanin", 16, { Hyphens(79) } }, // 6
    { 2.0, 6.7, "nazanin", 20, { Control("List6") } }, // 7
    { 2.0, 8.0, "nazanin", 16,
        { Control("List1"), Fixed("آيا ميانقاب مانع براي حرکت قاب ايجاد ميکند ؟") } }, // 8
    { 2.0, 9.0, "nazanin", 14, { Control("List2") } }, // 9
    { 4.0, 10.0, "nazanin", 14, { Control("List4") } }, // 10
    { 3.0, 11.0, "nazanin", 14, { Control("List3"), Fixed(" تيپ زمين ") } }, // 11
    { 3.0, 12.0, "nazanin", 14, { Control("List8"), Fixed(" نوع پهنه با ") } }, // 12
    { 1.0, 14.0, "nazanin", 14, { Hyphens(43), Fixed(" نتايج محاسبات "), Hyphens(42) } }, // 13
    { 2.0, 15.0, "nazanin", 12, { Control("Text3"), Blanks(24), Control("Text6") } }, // 14
    { 2.0, 16.0, "nazanin", 16, { Control("Text9"), Blanks(2), Control("Text8") } }, // 15
    { 2.0, 17.0, "nazanin", 16, { Control("Text5") } }, // 16
    { 2.0, 18.0, "nazanin", 14, { Control("Text10") } }, // 17
    { 1.0, 19.0, "nazanin", 14, { Control("Text12"), Control("Text11"), Control("Text7") } }, // 18
    { 1.0, 20.0, "nazanin", 14, { Hyphens(99) } }, // 19
    { 2.0, 21.0, "nazanin", 14,
        { Control("Label1(14)"), Fixed(" = "), Control("Label1(19)") } }, // 20
    { 2.0, 22.0, "nazanin", 14,
        { Control("Label1(15)"), Fixed(" = "), Control("Label1(22)") } }, // 21
    { 2.0, 23.0, "nazanin", 14,
        { Control("Label1(16)"), Fixed(" = "), Control("Label1(21)") } }, // 22
    { 2.0, 24.0, "nazanin", 14,
        { Control("Label1(17)"), Fixed(" = "), Control("Label1(20)") } }, // 23
    { 9.0, 27.0, " arial", 10, { Fixed(kCredit) } }, // 24
};

template <std::size_t N> Page Build(const LineSpec (&layout)[N], const ControlTexts &controls)
{
    Page page;
    page.reserve(N);
    for (const LineSpec &wanted : layout) {
        PageLine line { wanted.x, wanted.y, std::string(wanted.font), wanted.size, {} };
        for (const Item &item : wanted.items) {
            switch (item.kind) {
            case Item::Kind::Fixed:
                line.text += item.text;
                break;
            case Item::Kind::Control:
                if (!item.text.starts_with("List"))
                    line.asWritten = false;
                if (const auto found = controls.find(std::string(item.text));
                    found != controls.end())
                    line.text += found->second;
                break;
            case Item::Kind::Run:
                line.text.append(static_cast<std::size_t>(item.count), item.repeated);
                break;
            }
        }
        page.push_back(std::move(line));
    }
    return page;
}

} // namespace

Page EmpiricalReport(const ControlTexts &controls)
{
    return Build(kEmpiricalLayout, controls);
}

Page AnalyticalReport(const ControlTexts &controls)
{
    return Build(kAnalyticalLayout, controls);
}

} // namespace reports
