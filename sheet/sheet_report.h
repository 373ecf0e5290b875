// The building sheet's calculation report as an HTML document for a paginating text layout
// (QTextDocument): the inputs, then for each direction every formula written out with its
// numbers, in the order they are computed, the design period's case, the drift set, the checks
// and the load patterns for the analysis program. Persian paragraphs read right to left, the
// formulas are paragraphs of their own that read left to right. Every number is the sheet's
// text (WriteSheet) or written with the same digits; nothing is computed here that the model
// does not compute.
#pragma once

#include <string>

#include "sheet/building_sheet.h"

namespace sheet {

struct SheetReportFacts
{
    std::string program; // the program's name and version
    std::string date; // the day of printing, as it is to be printed
    std::string project; // the project file's name; empty when the sheet is not saved
    std::string town; // the chosen town in one line; empty when none was chosen
};

std::string SheetReportHtml(const SheetInputs &inputs, const SheetResult &result,
    const SheetTexts &texts, const SheetReportFacts &facts);

// The formulas of one direction, in the report's order, each as it is printed (UTF-8, read left
// to right). Tests find them in the printed page.
std::vector<std::string> SheetFormulas(
    const SheetResult &result, const SheetTexts &texts, int direction);

} // namespace sheet
