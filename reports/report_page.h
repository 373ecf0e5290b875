// The one-page coefficient report as data. A page is a list of text lines, each placed with its
// left edge at x and its top at y, in centimetres from the top-left corner of the printable area.
// Every value on the page is the current text of one of the printing window's controls, so the
// report repeats exactly what the window shows; it computes nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace reports {

// How a run's text is laid out on its own.
enum class Direction {
    // Left-to-right paragraph order, Persian words still right to left inside: the system's
    // fixed texts, captions and list entries were written to be read that way, and the windows
    // show them so.
    LeftToRight,
    // Right-to-left paragraph order: a fixed text or caption in a line that reads from the right.
    RightToLeft,
    // The direction of the text's first letter, as a text box shows what it holds: the C box's
    // text, which begins with its Persian label, reads from the right; the note for ETABS,
    // which begins with that word, reads from the left.
    OfFirstLetter,
};

// One item of a line: a fixed text, a control's current text, or a run of hyphens or blanks.
struct Run
{
    std::string text; // UTF-8
    Direction direction = Direction::LeftToRight;
};

struct PageLine
{
    double x; // [cm]
    double y; // [cm]
    std::string font; // family as the layout names it ("nazanin", "arial", " arial")
    int size; // [pt]
    // Left to right: the first run starts at x, each next one where the one before it ends.
    std::vector<Run> runs;

    // The runs' texts joined left to right.
    std::string text() const;
};

using Page = std::vector<PageLine>;

// Current texts of a window's controls by objectName: a text box's text, a list's selected entry
// (empty when nothing is selected), a label's caption. A control that is missing prints empty.
using ControlTexts = std::map<std::string, std::string>;

// The page of the empirical-period calculator.
Page EmpiricalReport(const ControlTexts &controls);
// The page of the analytical-period calculator.
Page AnalyticalReport(const ControlTexts &controls);

} // namespace reports
