#include "reports/report_page.h"

#include <algorithm>
#include <string_view>

#include "version.h"

namespace reports {
namespace {

// One item of a line: a fixed text, the text of a control, or a run of one character.
struct Item
{
    enum class Kind { Fixed, Box, Entry, Label, Run } kind;
    std::string_view text; // the fixed text or the control's name
    char repeated = ' ';
    int count = 0;
};

constexpr Item Fixed(std::string_view text)
{
    return { Item::Kind::Fixed, text };
}
// A text box: its text as typed or as a calculation wrote it.
constexpr Item Box(std::string_view name)
{
    return { Item::Kind::Box, name };
}
// A list: its selected entry.
constexpr Item Entry(std::string_view name)
{
    return { Item::Kind::Entry, name };
}
// A label: its caption.
constexpr Item Label(std::string_view name)
{
    return { Item::Kind::Label, name };
}
constexpr Item Hyphens(int count)
{
    return { Item::Kind::Run, {}, '-', count };
}
constexpr Item Blanks(int count)
{
    return { Item::Kind::Run, {}, ' ', count };
}

// Which way a line's items follow one another.
enum class Order {
    // Left to right from x, as a printer's current point advances: a line that reads from the
    // right lists its last words first ("Text12, Text11, Text7" is the end, the middle and the
    // start of the drift note). Fixed texts, list entries and captions read as written.
    FromLeft,
    // Listed as they are read: the first item stands at the right. So a factor's caption
    // stands right of its value, as in the window's right-to-left row; a number stands right of
    // its unit ("1" of " ثانيه"); the period comes before the reflection factor and K before the
    // least C, as the window shows them from the top. The fixed texts and captions of such a
    // line are laid out right to left with it, so that the blank a text begins with parts it
    // from the item before it, on its right.
    FromRight,
};

struct LineSpec
{
    double x;
    double y;
    std::string_view font;
    int size;
    std::initializer_list<Item> items;
    Order order = Order::FromLeft;
};

constexpr std::string_view kTitle = "براساس استاندارد 2800 ويرايش 4 K,C  محاسبه ضرايب ";
// The credit line: the program's name and version.
constexpr std::string_view kCredit = ZARIB_CREDIT;

const LineSpec kEmpiricalLayout[] = {
    { 2.0, 2.5, "nazanin", 25, { Fixed(kTitle) } }, // 1
    { 2.0, 4.0, "nazanin", 16, { Fixed(" وزن ساختمان ") } }, // 2
    { 8.0, 4.0, "nazanin", 16, { Box("Text2"), Fixed(" ton") } }, // 3
    { 2.0, 5.0, "nazanin", 16, { Fixed(" ارتفاع ساختمان ") } }, // 4
    { 8.0, 5.0, "nazanin", 16, { Box("Text1"), Fixed(" m") } }, // 5
    { 2.0, 6.0, "arial", 14, { Hyphens(105) } }, // 6
    { 2.0, 6.5, "nazanin", 20, { Entry("List5") } }, // 7
    { 2.0, 8.0, "nazanin", 14, { Fixed("  آيا ميانقاب مانع براي حرکت قاب ايجاد ميکند ؟ ") } }, // 8
    { 10.0, 8.0, "nazanin", 14, { Entry("List1") } }, // 9
    { 2.0, 9.0, "nazanin", 14, { Entry("List2") } }, // 10
    { 4.0, 10.0, "nazanin", 14, { Entry("List4") } }, // 11
    { 2.0, 11.0, "nazanin", 14, { Fixed(" زمان تناوب تجربي به مقدار 25 درصد") } }, // 12
    { 10.0, 11.0, "nazanin", 14, { Entry("List7") } }, // 13
    { 2.0, 12.0, "nazanin", 14, { Fixed(" تيپ زمين ") } }, // 14
    { 10.0, 12.0, "nazanin", 14, { Entry("List3") } }, // 15
    { 3.0, 13.0, "nazanin", 14, { Entry("List8"), Fixed(" نوع پهنه با ") } }, // 16
    { 2.0, 15.0, "nazanin", 14, { Entry("List6") } }, // 17
    { 2.0, 16.0, "nazanin", 14, { Hyphens(32), Fixed(" نتايج محاسبات "), Hyphens(27) } }, // 18
    { 2.0, 17.0, "nazanin", 12, { Box("Text3"), Blanks(21), Box("Text6") },
        Order::FromRight }, // 19
    // C, then the note for ETABS after it, as the K box's own text has its note after K.
    { 2.0, 18.0, "nazanin", 16, { Box("Text9"), Box("Text8") } }, // 20
    { 1.5, 19.0, "nazanin", 16, { Box("Text5"), Blanks(16), Box("Text7") },
        Order::FromRight }, // 21
    { 2.0, 20.0, "nazanin", 14, { Hyphens(70) } }, // 22
    { 2.0, 21.0, "nazanin", 14, { Label("Label1(14)"), Fixed(" = "), Label("Label1(19)") },
        Order::FromRight }, // 23
    { 2.0, 22.0, "nazanin", 14, { Label("Label1(15)"), Fixed(" = "), Label("Label1(22)") },
        Order::FromRight }, // 24
    { 2.0, 23.0, "nazanin", 14, { Label("Label1(16)"), Fixed(" = "), Label("Label1(21)") },
        Order::FromRight }, // 25
    { 2.0, 24.0, "nazanin", 14, { Label("Label1(17)"), Fixed(" = "), Label("Label1(20)") },
        Order::FromRight }, // 26
    { 9.0, 27.0, "arial", 10, { Fixed(kCredit) } }, // 27
};

const LineSpec kAnalyticalLayout[] = {
    { 2.0, 2.5, "nazanin", 25, { Fixed(kTitle) } }, // 1
    { 2.0, 4.0, "nazanin", 16, { Fixed(" وزن ساختمان ") } }, // 2
    { 8.0, 4.0, "nazanin", 16, { Box("Text2"), Fixed(" ton") } }, // 3
    { 2.0, 5.0, "nazanin", 16, { Fixed(" Etabs زمان تناوب تحليلي از خروجي ") } }, // 4
    { 9.0, 5.0, "nazanin", 16, { Box("Text1"), Fixed(" ثانيه") }, Order::FromRight }, // 5
    { 1.0, 6.0, "nazanin", 16, { Hyphens(79) } }, // 6
    { 2.0, 6.7, "nazanin", 20, { Entry("List6") } }, // 7
    { 2.0, 8.0, "nazanin", 16,
        { Entry("List1"), Fixed("آيا ميانقاب مانع براي حرکت قاب ايجاد ميکند ؟") } }, // 8
    { 2.0, 9.0, "nazanin", 14, { Entry("List2") } }, // 9
    { 4.0, 10.0, "nazanin", 14, { Entry("List4") } }, // 10
    { 3.0, 11.0, "nazanin", 14, { Entry("List3"), Fixed(" تيپ زمين ") } }, // 11
    { 3.0, 12.0, "nazanin", 14, { Entry("List8"), Fixed(" نوع پهنه با ") } }, // 12
    { 1.0, 14.0, "nazanin", 14, { Hyphens(43), Fixed(" نتايج محاسبات "), Hyphens(42) } }, // 13
    { 2.0, 15.0, "nazanin", 12, { Box("Text3"), Blanks(24), Box("Text6") },
        Order::FromRight }, // 14
    { 2.0, 16.0, "nazanin", 16, { Box("Text9"), Blanks(2), Box("Text8") } }, // 15
    { 2.0, 17.0, "nazanin", 16, { Box("Text5") } }, // 16
    { 2.0, 18.0, "nazanin", 14, { Box("Text10") } }, // 17
    { 1.0, 19.0, "nazanin", 14, { Box("Text12"), Box("Text11"), Box("Text7") } }, // 18
    { 1.0, 20.0, "nazanin", 14, { Hyphens(99) } }, // 19
    { 2.0, 21.0, "nazanin", 14, { Label("Label1(14)"), Fixed(" = "), Label("Label1(19)") },
        Order::FromRight }, // 20
    { 2.0, 22.0, "nazanin", 14, { Label("Label1(15)"), Fixed(" = "), Label("Label1(22)") },
        Order::FromRight }, // 21
    { 2.0, 23.0, "nazanin", 14, { Label("Label1(16)"), Fixed(" = "), Label("Label1(21)") },
        Order::FromRight }, // 22
    { 2.0, 24.0, "nazanin", 14, { Label("Label1(17)"), Fixed(" = "), Label("Label1(20)") },
        Order::FromRight }, // 23
    { 9.0, 27.0, " arial", 10, { Fixed(kCredit) } }, // 24
};

std::string ControlText(const ControlTexts &controls, std::string_view name)
{
    const auto found = controls.find(std::string(name));
    return found == controls.end() ? std::string() : found->second;
}

// `written`: the direction of the line's fixed texts, list entries and captions.
Run MakeRun(const Item &item, const ControlTexts &controls, Direction written)
{
    switch (item.kind) {
    case Item::Kind::Fixed:
        return { std::string(item.text), written };
    case Item::Kind::Box:
        return { ControlText(controls, item.text), Direction::OfFirstLetter };
    case Item::Kind::Entry:
    case Item::Kind::Label:
        return { ControlText(controls, item.text), written };
    case Item::Kind::Run:
        break;
    }
    return { std::string(static_cast<std::size_t>(item.count), item.repeated), written };
}

template <std::size_t N> Page Build(const LineSpec (&layout)[N], const ControlTexts &controls)
{
    Page page;
    page.reserve(N);
    for (const LineSpec &wanted : layout) {
        PageLine line { wanted.x, wanted.y, std::string(wanted.font), wanted.size, {} };
        const bool fromRight = wanted.order == Order::FromRight;
        const Direction written = fromRight ? Direction::RightToLeft : Direction::LeftToRight;
        line.runs.reserve(wanted.items.size());
        for (const Item &item : wanted.items)
            line.runs.push_back(MakeRun(item, controls, written));
        if (fromRight)
            std::reverse(line.runs.begin(), line.runs.end());
        page.push_back(std::move(line));
    }
    return page;
}

} // namespace

std::string PageLine::text() const
{
    std::string joined;
    for (const Run &run : runs)
        joined += run.text;
    return joined;
}

Page EmpiricalReport(const ControlTexts &controls)
{
    return Build(kEmpiricalLayout, controls);
}

Page AnalyticalReport(const ControlTexts &controls)
{
    return Build(kAnalyticalLayout, controls);
}

} // namespace reports
