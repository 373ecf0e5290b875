// The pasted text below the level of a table: its lines, the cells of a line, a number cell, a
// title line and the units a units row names. The reader of the whole text (tables/tables.cpp)
// and the reader of one table (tables/table_reader.h) share these. Not part of the tables'
// interface.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tables/tables.h"

namespace tables {

// ---- Lines and cells ----

struct Line
{
    int number; // 1-based
    std::string_view text;
};

// The lines of a text ending in LF, CR LF or CR, without a leading byte order mark.
std::vector<Line> SplitLines(std::string_view text);

// The separator of a line: the most frequent of tab, semicolon and comma outside quotes, a tab on
// a tie (a tab-separated cell may hold a comma, as in "Diaph D1, X").
char SeparatorOf(std::string_view line);

// The cells of a line, unquoted ("a,b" as spreadsheets write it, "" for a quote) and trimmed.
std::vector<std::string> SplitCells(std::string_view line, char separator);

bool AllEmpty(const std::vector<std::string> &cells);

// Lower case, without blanks, underscores and hyphens: "Output Case" = "OutputCase".
std::string Normalized(std::string_view text);

// A number cell, locale-free: a point is the decimal separator, an exponent may follow
// ("6.3E-05"). Refused with the reason where it is not one finite number.
std::variant<double, std::string> ParseNumber(std::string_view text);

// ---- Titles ----

// The kind of table a title names ("Story Data" and "Story Definitions" alike), where it names
// one the checks use.
std::optional<TableKind> KindOfTitle(std::string_view title);

// The title a line gives, where it is one: a line of one cell (whatever is written there), or
// only where `strict`, a line that says "TABLE:" or names a table the checks know. Inside a table
// a one-cell line is a row cut short, not a title.
std::optional<std::string> TitleOf(const std::vector<std::string> &cells, bool strict);

// ---- Units ----

// The unit a units row's cell names, where it is one the reader knows.
std::optional<LengthUnit> LengthUnitOf(std::string_view text);
std::optional<ForceUnit> ForceUnitOf(std::string_view text);

} // namespace tables
