// A report of several pages as data: a title, an optional cover, and sections of headings,
// paragraphs, formulas, labelled values, tables and notes. It knows nothing of fonts, widths or
// pages: reports/document_print.h lays it out on A4 and paints it, and keeps what belongs
// together on one page. Texts are UTF-8; the body reads right to left, formulas left to right.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace reports {

// Which way a run of text reads, and which way a paragraph or a table cell lays out its runs.
enum class Flow { RightToLeft, LeftToRight };

// A run of text in one reading direction. A left-to-right run inside a Persian paragraph (a
// symbol, a formula, a list entry written in left-to-right order) is isolated from the sentence
// around it when it is laid out, so that its parentheses and operators keep their places.
struct Span
{
    std::string text;
    Flow flow = Flow::RightToLeft;

    friend bool operator==(const Span &, const Span &) = default;
};

// Runs in reading order.
using Text = std::vector<Span>;

inline Span Rtl(std::string text)
{
    return { std::move(text), Flow::RightToLeft };
}
inline Span Ltr(std::string text)
{
    return { std::move(text), Flow::LeftToRight };
}
// A Persian text of one run.
inline Text Persian(std::string text)
{
    return { Rtl(std::move(text)) };
}

// A Persian paragraph, right to left, wrapped at the text width.
struct Paragraph
{
    Text text;

    friend bool operator==(const Paragraph &, const Paragraph &) = default;
};

// One formula written out with its numbers, left to right, in the face of the formulas.
struct Formula
{
    std::string text;

    friend bool operator==(const Formula &, const Formula &) = default;
};

// "label: value" in one right-to-left line, the label in bold.
struct Labelled
{
    std::string label;
    Text value;

    friend bool operator==(const Labelled &, const Labelled &) = default;
};

// A remark in a quiet colour, right to left.
struct Note
{
    Text text;

    friend bool operator==(const Note &, const Note &) = default;
};

// Where a cell's lines stand in its column, on the page (not mirrored by the reading direction).
enum class Align { Right, Centre, Left };

struct Column
{
    Text header;
    Align align = Align::Right;
    Flow flow = Flow::RightToLeft; // of the column's cells
    double weight = 1.0; // the column's share of the table's width

    friend bool operator==(const Column &, const Column &) = default;
};

struct Cell
{
    Text text;
    std::optional<Flow> flow {}; // the column's where not given

    friend bool operator==(const Cell &, const Cell &) = default;
};

struct TableRow
{
    std::vector<Cell> cells; // from the first column, which stands at the right
    // A row to look at (a check not met): printed in bold on a shaded ground. The verdict itself
    // is in the row's words; the shading only points to it.
    bool emphasised = false;

    friend bool operator==(const TableRow &, const TableRow &) = default;
};

// A table across the text width. A table that runs over a page repeats its header at the top of
// the next one; its header never stands on a page without its first rows.
struct Table
{
    std::vector<Column> columns; // from the right
    std::vector<TableRow> rows;
    std::optional<std::size_t> verdictColumn {}; // the column of verdicts, printed in bold
    std::size_t rowsWithHeader = 2; // rows that never part from the header
    bool compact = false; // many columns: set in a smaller face, so that words stay whole

    friend bool operator==(const Table &, const Table &) = default;
};

struct Block;

// Blocks that stand on one page: a formula with its result, the load-pattern lines. A group
// taller than a page is the only one ever parted, between its blocks or lines.
struct KeepTogether
{
    std::vector<Block> blocks;

    friend bool operator==(const KeepTogether &, const KeepTogether &) = default;
};

struct Block
{
    std::variant<Paragraph, Formula, Labelled, Note, Table, KeepTogether> content;

    friend bool operator==(const Block &, const Block &) = default;
};

struct Section
{
    Text heading; // none: the section is not headed and never repeats a heading
    int level = 1; // 1 to 3; a section of a higher level belongs to the one before it
    std::vector<Block> blocks;

    friend bool operator==(const Section &, const Section &) = default;
};

// The cover of a report handed to a plan checker. A field left empty prints as a line to fill
// by hand; a box below the fields holds the signature and the stamp.
struct ReportCover
{
    std::string project;
    std::string address;
    std::string owner;
    std::string engineer;
    std::string licence; // the engineer's licence number
    std::string date;

    friend bool operator==(const ReportCover &, const ReportCover &) = default;
};

// The cover's captions, in the order the fields print.
struct CoverField
{
    const char *caption;
    std::string ReportCover::*field;
};
inline constexpr CoverField kCoverFields[] = {
    { "نام پروژه", &ReportCover::project },
    { "نشانی", &ReportCover::address },
    { "مالک", &ReportCover::owner },
    { "مهندس محاسب", &ReportCover::engineer },
    { "شماره پروانه اشتغال", &ReportCover::licence },
    { "تاریخ", &ReportCover::date },
};
inline constexpr const char *kSignatureCaption = "امضا";
inline constexpr const char *kStampCaption = "مهر";

struct Document
{
    std::string title;
    std::vector<std::string> subtitle; // lines under the title, centred
    std::optional<ReportCover> cover;
    std::vector<Section> sections;

    friend bool operator==(const Document &, const Document &) = default;
};

// What a section's heading says at the top of a page it goes on to.
inline constexpr const char *kContinued = " (ادامه)";

// A text's runs joined as written.
std::string Joined(const Text &text);
// Every text of the document in order, one block, field or table row a line (a row's cells
// separated by " | "), without the page furniture: for searching and for checks that need no
// layout.
std::string DocumentText(const Document &document);

} // namespace reports
