// The one-page coefficient report as data. A page is a list of text lines, each placed with its
// left edge at x and its top at y, in centimetres from the top-left corner of the printable area.
// Every value on the page is the current text of one of the printing window's controls, so the
// report repeats exactly what the window shows; it computes nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace reports {

struct PageLine
{
    double x; // [cm]
    double y; // [cm]
    std::string font; // family as the layout names it ("nazanin", "arial", " arial")
    int size; // [pt]
    std::string text; // the line's items joined, UTF-8
    // The system's fixed texts and list entries were written to be read in left-to-right
    // paragraph order, as the windows show them; a line that repeats a text box or a label reads
    // in the direction of its first letter, as the box itself shows it.
    bool asWritten = true;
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
