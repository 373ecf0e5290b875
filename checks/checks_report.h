// The checks after the analysis as chapters of the building's report and as rows of its summary:
// each check with its clause as read, its outcome in words, its table story by story (verdicts in
// words; a row not met shaded) and the formula of every row with its numbers, as the window shows
// them (checks/checks_texts.h).
#pragma once

#include <string>
#include <vector>

#include "checks/checks.h"
#include "reports/document.h"
#include "sheet/sheet_report.h"

namespace checks {

// The tables the checks were made from, one line each, for the chapter's head.
struct TableUsed
{
    std::string name; // as the analysis program titles it
    std::size_t rows;
    std::string units; // "m, tonf (سطر یکا)"
    std::string source; // the file's name; empty for a paste
};

std::vector<reports::Section> ChecksReportSections(
    const ChecksResult &result, const std::vector<TableUsed> &tables);

// The chapter when the checks could not be made: why, in a sentence.
std::vector<reports::Section> ChecksNotMadeSections(const std::string &why);

// A row of the summary per check: the governing story (or case) and the verdict in each
// direction.
std::vector<sheet::SummaryCheck> ChecksSummary(const ChecksResult &result);

// A sentence as runs: its left-to-right pieces (symbols, numbers, formulas) apart.
reports::Text Runs(const std::string &sentence);

} // namespace checks
