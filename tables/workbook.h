// An .xlsx workbook exported by the analysis program (or saved from a spreadsheet) as the text the
// table reader takes: each worksheet's rows, cells separated by tabs, in the workbook's order of
// sheets, a blank line between sheets. The zip container and the XML are read with Qt's own
// readers; a cell's text is taken as the workbook stores it (shared strings, inline strings,
// numbers as their stored digits, so "6.3E-05" stays what it was).
#pragma once

#include <string>
#include <variant>

#include <QByteArray>
#include <QString>

namespace tables {

// No exported workbook of a building comes near these; larger ones are refused unread.
inline constexpr qint64 kWorkbookMaxBytes = 32 * 1024 * 1024; // the file
inline constexpr qint64 kWorkbookMaxPartBytes = 128 * 1024 * 1024; // one part, unpacked
// The text read out of it [UTF-16 units]: one shared string may stand in many cells, so that a
// small workbook can spell out a text far larger than itself.
inline constexpr qsizetype kWorkbookMaxTextChars = 16 * 1024 * 1024;

struct WorkbookRefusal
{
    QString reason; // Persian
};

// The workbook's text (UTF-8), or why it cannot be read.
std::variant<std::string, WorkbookRefusal> WorkbookText(const QByteArray &workbook);

// True when the bytes begin as a zip container does: a file to be read as a workbook.
bool LooksLikeWorkbook(const QByteArray &start);

// The text of a file of tables: a workbook's as above; a text file's as UTF-8, or UTF-16 where its
// byte order mark says so.
std::variant<std::string, WorkbookRefusal> TableFileText(const QByteArray &bytes);

} // namespace tables
