/*
 * Renders a report document as plain text, one line per item. DocumentText writes the title and
 * subtitle lines, then the cover fields when a cover exists, then each section's heading and
 * blocks. AppendBlock dispatches on the block's variant, and keep-together groups recurse into
 * their inner blocks. Joined concatenates the text of the spans, so any formatting they carry is
 * dropped, and tables become a header line plus one line per row.
 */
#include "reports/document.h"

namespace reports {
namespace {

// Merges several lambdas into one visitor, so each block alternative gets its own overload in
// std::visit.
template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Every line ends in a newline, so an empty line still yields "\n".
void AppendLine(std::string &out, const std::string &line)
{
    out += line;
    out += '\n';
}

void AppendRow(std::string &out, const std::vector<Text> &cells)
{
    std::string line;
    // The separator goes only between cells: three cells give "a | b | c", and no cells give an
    // empty line.
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i ? " | " : "") + Joined(cells[i]);
    AppendLine(out, line);
}

void AppendBlock(std::string &out, const Block &block)
{
    // The visitor needs an overload for every alternative of block.content, or the call does not
    // compile.
    std::visit(Overloaded {
                   [&out](const Paragraph &p) { AppendLine(out, Joined(p.text)); },
                   [&out](const Formula &f) { AppendLine(out, f.text); },
                   [&out](const Labelled &l) { AppendLine(out, l.label + ": " + Joined(l.value)); },
                   [&out](const Note &n) { AppendLine(out, Joined(n.text)); },
                   [&out](const Table &t) {
                       std::vector<Text> header;
                       for (const Column &column : t.columns)
                           header.push_back(column.header);
                       AppendRow(out, header);
                       for (const TableRow &row : t.rows) {
                           std::vector<Text> cells;
                           for (const Cell &cell : row.cells)
                               cells.push_back(cell.text);
                           AppendRow(out, cells);
                       }
                   },
                   [&out](const KeepTogether &group) {
                       for (const Block &inner : group.blocks)
                           AppendBlock(out, inner);
                   },
               },
        block.content);
}

} // namespace

std::string Joined(const Text &text)
{
    std::string joined;
    for (const Span &span : text)
        joined += span.text;
    return joined;
}

std::string DocumentText(const Document &document)
{
    std::string out;
    AppendLine(out, document.title);
    for (const std::string &line : document.subtitle)
        AppendLine(out, line);
    if (document.cover)
        for (const CoverField &field : kCoverFields)
            AppendLine(out, std::string(field.caption) + ": " + (*document.cover).*field.field);
    for (const Section &section : document.sections) {
        // A section without a heading writes no blank line in its place.
        if (!section.heading.empty())
            AppendLine(out, Joined(section.heading));
        for (const Block &block : section.blocks)
            AppendBlock(out, block);
    }
    return out;
}

} // namespace reports
