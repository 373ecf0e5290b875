// Left-to-right pieces of a Persian sentence are isolated whole, with their brackets and signs,
// and without the sentence's own punctuation.
#include <gtest/gtest.h>

#include "seismic/bidi.h"

namespace {

// "[" and "]" stand for the isolate and its end in the expected texts.
std::string Marked(std::string text)
{
    std::string out;
    for (const char c : text) {
        if (c == '[')
            out += "\u2066";
        else if (c == ']')
            out += "\u2069";
        else
            out += c;
    }
    return out;
}

TEST(Bidi, IsolatesEachLeftToRightPieceWhole)
{
    struct Case
    {
        const char *text;
        const char *isolated;
    };
    const Case cases[] = {
        { "T = 1.1234 s: مد 1 با بیشترین نسبت جرم", "[T = 1.1234 s]: مد [1] با بیشترین نسبت جرم" },
        { "نسبت جرم UX = 70.12%؛ بیشتر", "نسبت جرم [UX = 70.12%]؛ بیشتر" },
        { "سطر 5 (جهت X) کنار گذاشته شد.", "سطر [5] (جهت [X]) کنار گذاشته شد." },
        { "حالت بار (EX) است", "حالت بار [(EX)] است" },
        { "Δm/h = Cd·Δeu/h", "[Δm/h = Cd·Δeu/h]" },
        { "بدون عدد", "بدون عدد" },
        { "ضریب f = 0.85 (ساختمان منظم)", "ضریب [f = 0.85] (ساختمان منظم)" },
        { "θ = P·(Δeu/h)/V = 0.0123.", "[θ = P·(Δeu/h)/V = 0.0123]." },
    };
    for (const Case &c : cases)
        EXPECT_EQ(seismic::IsolateLeftToRightRuns(c.text), Marked(c.isolated)) << c.text;
    // As runs: the same pieces, and every character of the text once.
    const auto runs = seismic::DirectedRuns("سطر 5 (جهت X) کنار");
    std::string joined;
    std::string pieces;
    for (const seismic::DirectedRun &run : runs) {
        joined += run.text;
        pieces += run.leftToRight ? "[" + run.text + "]" : run.text;
    }
    EXPECT_EQ(joined, "سطر 5 (جهت X) کنار");
    EXPECT_EQ(pieces, "سطر [5] (جهت [X]) کنار");
    // A text that already says how it reads is left alone.
    const std::string marked = Marked("[T = 1]، مد");
    EXPECT_EQ(seismic::IsolateLeftToRightRuns(marked), marked);
}

} // namespace
