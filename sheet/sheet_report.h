// The building sheet's calculation report as a document (reports/document.h): a cover for the
// plan checker, a summary of both directions, the inputs, then for each direction every formula
// written out with its numbers, in the order they are computed, the design period's case, the
// drift set, the checks, and the load patterns for the analysis program. Persian paragraphs read
// right to left, each formula is a block of its own that reads left to right, and a formula
// stands on one page with those it belongs with. Every number is the sheet's text (WriteSheet)
// or written with the same digits; nothing is computed here that the model does not compute.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "reports/document.h"
#include "sheet/building_sheet.h"

namespace sheet {

struct SheetReportFacts
{
    std::string program; // the program's name and version
    std::string date; // the day of printing, as it is to be printed
    std::string project; // the project file's name; empty when the sheet is not saved
    std::string town; // the chosen town in one line; empty when none was chosen
    // The project, the owner and the engineer as typed; the cover's date, when left empty, is
    // the day of printing.
    reports::ReportCover cover {};
};

// The verdict of a check made after the analysis, in one direction.
struct CheckVerdict
{
    reports::Span governing; // the governing story, as the analysis names it
    std::string verdict; // in words: met or not, and by how much where that is said
    bool met = true; // not met: the summary's row is emphasised
};

// A check made after the analysis, as the summary lists it: its name and its verdict in each
// direction (nothing: not made in that direction).
struct SummaryCheck
{
    std::string name;
    std::array<std::optional<CheckVerdict>, kSheetDirections> directions {};
};

// The summary of X and Y: the design period, C, K, V, and C and K for the drift check ("—"
// without T(Etabs)), then a row for each check given.
reports::Table SheetSummary(const SheetTexts &texts, const std::vector<SummaryCheck> &checks = {});

reports::Document SheetReport(const SheetInputs &inputs, const SheetResult &result,
    const SheetTexts &texts, const SheetReportFacts &facts,
    const std::vector<SummaryCheck> &checks = {});

// The formulas of one direction, in the report's order, each as it is printed (UTF-8, read left
// to right). Tests find them in the printed page.
std::vector<std::string> SheetFormulas(
    const SheetResult &result, const SheetTexts &texts, int direction);

} // namespace sheet
