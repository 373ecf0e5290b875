/*
 * Lays a report Document out on A4 pages and paints it. Flattener turns the title, cover and
 * sections into one list of measured pieces in reading order, marking which must stand with the
 * next piece and which are sticky, never to end a page. Paginator walks that list run by run: a
 * run goes whole where it fits, moves whole to a new page where it would fit there, and is
 * otherwise parted between lines. Each new page first repeats the open section headings, with
 * kContinued, and a table row's header. LayOutDocument reports where each piece landed in
 * centimetres, and PaintDocument paints the same layout; each measures afresh on the device it is
 * given.
 */
#include "reports/document_print.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "reports/document_pieces.h"
#include "reports/report_faces.h"
#include "reports/report_print.h"

namespace reports {
namespace {

using namespace layout;

// A piece in the document's order, with what pagination needs to know of it.
struct Flowing
{
    PiecePtr piece;
    double space = 0; // above it [px]; none at a page's top
    bool keepWithNext = false;
    bool sticky = false; // a heading or a table's header: never the last on a page
    // The piece's report: kind, section, block path and row are set here; page, position and part
    // are filled in when it is placed.
    PlacedPiece info;
    PiecePtr header; // a table row's header, repeated above it at a page's top
    // For a heading these are the sections around it, not its own, so a page it starts never
    // repeats its own heading above it.
    std::vector<int> open; // the sections it is in, outermost first
};

// The document as pieces in reading order.
class Flattener
{
public:
    explicit Flattener(const Measure &measure)
        : m_(measure)
    { }

    std::vector<Flowing> Flatten(const Document &document)
    {
        Title(document);
        std::vector<int> open; // the sections being written, outermost first
        for (std::size_t s = 0; s < document.sections.size(); ++s) {
            const Section &section = document.sections[s];
            // Sections nest by level: one closes every open section of its level or deeper, so
            // with levels 1, 2, 2, 1 the second level-2 section closes the first, and the last
            // level-1 section closes both.
            const int level = std::clamp(section.level, 1, 3);
            while (!open.empty() && Level(open.back()) >= level)
                open.pop_back();
            levels_[static_cast<int>(s)] = level;
            section_ = static_cast<int>(s);
            // A heading keeps with the next piece and is sticky, so it never ends a page without
            // what follows it.
            if (!section.heading.empty()) {
                Flowing heading = Make(m_.HeadingPiece(section.heading, level),
                    m_.Px(kHeadingSpace[level - 1]), PlacedPiece::Kind::Heading);
                heading.keepWithNext = true;
                heading.sticky = true;
                heading.info.text = Joined(section.heading);
                heading.open = open;
                out_.push_back(heading);
            }
            // A section without a heading is still pushed as open; NewPage skips it when repeating
            // headings.
            open.push_back(section_);
            open_ = open;
            for (std::size_t b = 0; b < section.blocks.size(); ++b)
                AddBlock(section.blocks[b], { static_cast<int>(b) }, false, kBlockSpace);
        }
        // The flow's last piece has nothing after it to keep with.
        if (!out_.empty())
            out_.back().keepWithNext = false;
        return std::move(out_);
    }

private:
    int Level(int section) const { return levels_.at(section); }

    // Stamps the current section and open sections on the piece; Title sets section_ to -1, so the
    // title and cover belong to no section.
    Flowing Make(PiecePtr piece, double space, PlacedPiece::Kind kind) const
    {
        Flowing f;
        f.piece = std::move(piece);
        f.space = space;
        f.info.kind = kind;
        f.info.section = section_;
        f.open = open_;
        return f;
    }

    void Title(const Document &document)
    {
        section_ = -1;
        // The title, subtitles, cover fields and signature box all keep with the next, making one
        // run that Paginator places together; the last is released so the first section starts its
        // own run.
        if (!document.title.empty())
            out_.push_back(Make(m_.TextPiece(Persian(document.title), Flow::RightToLeft,
                                    Align::Centre, kTitleStyle, 0, m_.Px(0.15)),
                0, PlacedPiece::Kind::Title));
        for (const std::string &line : document.subtitle)
            out_.push_back(
                Make(m_.TextPiece(Persian(line), Flow::RightToLeft, Align::Centre, kSubtitleStyle),
                    m_.Px(0.05), PlacedPiece::Kind::Subtitle));
        if (document.cover) {
            // The first cover field stands 0.5 cm below what is above it, the rest 0.05 cm apart.
            double space = m_.Px(0.5);
            for (const CoverField &field : kCoverFields) {
                Flowing f = Make(m_.CoverFieldPiece(field.caption, (*document.cover).*field.field),
                    space, PlacedPiece::Kind::CoverField);
                f.info.text = field.caption;
                out_.push_back(f);
                space = m_.Px(0.05);
            }
            out_.push_back(
                Make(m_.SignatureBoxPiece(), m_.Px(0.3), PlacedPiece::Kind::SignatureBox));
        }
        for (Flowing &f : out_)
            f.keepWithNext = true;
        if (!out_.empty())
            out_.back().keepWithNext = false;
    }

    // Adds a block's pieces; `kept`: the block's last piece goes with the piece after it.
    void AddBlock(const Block &block, std::vector<int> path, bool kept, double space)
    {
        const auto add = [&](PiecePtr piece, PlacedPiece::Kind kind) {
            Flowing f = Make(std::move(piece), m_.Px(space), kind);
            f.info.block = path;
            f.keepWithNext = kept;
            out_.push_back(std::move(f));
        };
        if (const auto *p = std::get_if<Paragraph>(&block.content)) {
            add(m_.TextPiece(p->text, Flow::RightToLeft, Align::Right, kBodyStyle),
                PlacedPiece::Kind::Paragraph);
        } else if (const auto *f = std::get_if<Formula>(&block.content)) {
            // A formula lays out left to right but stands at the right edge, as the Persian text
            // does.
            add(m_.TextPiece({ Ltr(f->text) }, Flow::LeftToRight, Align::Right, kBodyStyle),
                PlacedPiece::Kind::Formula);
        } else if (const auto *l = std::get_if<Labelled>(&block.content)) {
            Text text { Rtl(l->label + ": ") };
            text.insert(text.end(), l->value.begin(), l->value.end());
            // The bold count is in UTF-16 units of the QString, as Faces indexes it, and covers
            // the label and its colon but not the blank after it.
            const auto bold = QString::fromStdString(l->label + ":").size();
            add(m_.TextPiece(text, Flow::RightToLeft, Align::Right, kBodyStyle, bold),
                PlacedPiece::Kind::Labelled);
        } else if (const auto *n = std::get_if<Note>(&block.content)) {
            add(m_.TextPiece(n->text, Flow::RightToLeft, Align::Right, kNoteStyle),
                PlacedPiece::Kind::Note);
        } else if (const auto *t = std::get_if<Table>(&block.content)) {
            AddTable(*t, path, kept);
        } else if (const auto *g = std::get_if<KeepTogether>(&block.content)) {
            for (std::size_t i = 0; i < g->blocks.size(); ++i) {
                std::vector<int> inner = path;
                inner.push_back(static_cast<int>(i));
                const bool last = i + 1 == g->blocks.size();
                // Every block of a group but the last keeps with the next; the last inherits
                // `kept`, so a nested group stays chained to what its enclosing group holds. Only
                // the first block takes the group's space above it.
                AddBlock(g->blocks[i], inner, kept || !last, i == 0 ? space : kGroupedSpace);
            }
        }
    }

    void AddTable(const Table &table, const std::vector<int> &path, bool kept)
    {
        // A table with no columns adds nothing, not even a header.
        if (table.columns.empty())
            return;
        std::vector<Flow> flows;
        std::vector<Align> aligns;
        std::vector<Text> header;
        // Header cells are always centred and right to left, whatever their column's settings.
        for (const Column &column : table.columns) {
            flows.push_back(Flow::RightToLeft);
            aligns.push_back(Align::Centre);
            header.push_back(column.header);
        }
        Flowing head = Make(m_.RowPiece(table, header, flows, aligns, true, false),
            m_.Px(kTableSpace), PlacedPiece::Kind::TableHeader);
        head.info.block = path;
        head.sticky = true;
        // The header keeps with the first row where there are rows.
        head.keepWithNext = kept || !table.rows.empty();
        const PiecePtr headerPiece = head.piece;
        out_.push_back(head);
        // Rows use each column's alignment; `flows` is overwritten cell by cell below.
        aligns.clear();
        for (const Column &column : table.columns)
            aligns.push_back(column.align);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const TableRow &row = table.rows[r];
            std::vector<Text> cells;
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                const Cell *cell = c < row.cells.size() ? &row.cells[c] : nullptr;
                cells.push_back(cell ? cell->text : Text {});
                // The cell's own flow where given, else its column's; a missing cell is empty.
                flows[c] = cell && cell->flow ? *cell->flow : table.columns[c].flow;
            }
            // Rows have no space above them, so they stand flush.
            Flowing f = Make(m_.RowPiece(table, cells, flows, aligns, false, row.emphasised), 0,
                PlacedPiece::Kind::TableRow);
            f.info.block = path;
            f.info.row = static_cast<int>(r);
            f.header = headerPiece;
            const bool last = r + 1 == table.rows.size();
            // With rowsWithHeader 2 and five rows, row 0 keeps with row 1 but row 1 does not, so
            // the header and rows 0 and 1 form one run. The last row keeps only where the table
            // itself is kept within a group.
            f.keepWithNext = last ? kept : kept || r + 1 < table.rowsWithHeader;
            out_.push_back(std::move(f));
        }
    }

    // The Measure must outlive the Flattener.
    const Measure &m_;
    std::vector<Flowing> out_;
    std::map<int, int> levels_;
    std::vector<int> open_;
    int section_ = -1;
};

// A piece, or a part of one, on a page.
struct Placement
{
    // `from` and `to` bound the part shown, in the piece's own pixels.
    PiecePtr piece;
    double y; // [px] from the text area's top
    double from;
    double to;
    PlacedPiece info;
};

class Paginator
{
public:
    Paginator(const Measure &measure, const Document &document)
        : m_(measure)
        , document_(document)
        , room_(measure.Px(kPageHeight - 2 * kMargin))
    { }

    // Each pass takes the run i..j of pieces joined by keepWithNext. `needed` leaves out the first
    // piece's space, which a page's top drops.
    std::vector<std::vector<Placement>> Paginate(const std::vector<Flowing> &flow)
    {
        pages_.emplace_back();
        for (std::size_t i = 0; i < flow.size();) {
            std::size_t j = i;
            while (j + 1 < flow.size() && flow[j].keepWithNext)
                ++j;
            double needed = 0; // on a page of its own
            for (std::size_t k = i; k <= j; ++k)
                needed += (k == i ? 0 : flow[k].space) + flow[k].piece->height;
            // With room 100, y_ 70, space 5 and a run of 30, 105 exceeds 100 plus slack, so the
            // run does not go here.
            if (y_ + SpaceAbove(flow[i]) + needed <= room_ + kSlack) {
                for (std::size_t k = i; k <= j; ++k)
                    Place(flow[k], 0, flow[k].piece->height, SpaceAbove(flow[k]));
                i = j + 1;
                continue;
            }
            // After NewPage places its repeated headings the page stays fresh, so a retried run
            // that now does not fit is parted instead of starting yet another page.
            if (!fresh_ && needed <= room_ + kSlack) {
                NewPage(flow[i]);
                continue;
            }
            // Taller than a page: no page holds it whole, so it starts here, each piece where it
            // fits and parted where it must be.
            for (std::size_t k = i; k <= j; ++k) {
                // A heading or a header goes where at least the first line after it goes too.
                if (flow[k].sticky && k < j && !fresh_
                    && y_ + SpaceAbove(flow[k]) + Leading(flow, k, j) > room_ + kSlack)
                    NewPage(flow[k]);
                PlaceOrPart(flow[k]);
            }
            i = j + 1;
        }
        return std::move(pages_);
    }

private:
    // No space at a page's very top; below repeated headings y_ is above zero, so the space
    // applies.
    double SpaceAbove(const Flowing &f) const { return y_ > kSlack ? f.space : 0; }

    // The height of the sticky piece `k` and of what must stand on its page with it: the pieces
    // up to the first that is not sticky, and that one's first line.
    static double Leading(const std::vector<Flowing> &flow, std::size_t k, std::size_t last)
    {
        // A heading of 30 px, a header of 20 px with 5 above it, and a first row whose first line
        // ends at 15 px give 70.
        double height = flow[k].piece->height;
        for (std::size_t next = k + 1; next <= last; ++next) {
            height += flow[next].space;
            if (!flow[next].sticky)
                return height + flow[next].piece->FirstPart();
            height += flow[next].piece->height;
        }
        // Every piece to the run's end is sticky: all of them count whole.
        return height;
    }

    // Records which part this is and whether the piece stands whole; lastSticky_ tells PlaceOrPart
    // whether what stands last may end the page.
    void Place(const Flowing &f, double from, double to, double space)
    {
        y_ += space;
        Placement placed { f.piece, y_, from, to, f.info };
        placed.info.part = parts_;
        placed.info.whole = from <= kSlack && to >= f.piece->height - kSlack;
        pages_.back().push_back(std::move(placed));
        y_ += to - from;
        fresh_ = false;
        lastSticky_ = f.sticky;
    }

    // Above what goes on at a page's top: the page's own furniture, which leaves it fresh.
    void PlaceRepeated(const PiecePtr &piece, PlacedPiece info)
    {
        // Repeated headings stand 0.04 cm apart. fresh_ is left set, so the page still counts as
        // holding nothing of the flow.
        const double space = y_ > kSlack ? m_.Px(kGroupedSpace) : 0;
        y_ += space;
        pages_.back().push_back({ piece, y_, 0, piece->height, std::move(info) });
        y_ += piece->height;
        lastSticky_ = true;
    }

    void NewPage(const Flowing &next)
    {
        pages_.emplace_back();
        y_ = 0;
        fresh_ = true;
        lastSticky_ = false;
        // Outermost first; each continued heading is measured once per section and kept in
        // continued_.
        for (const int s : next.open) {
            const Section &section = document_.sections[static_cast<std::size_t>(s)];
            if (section.heading.empty())
                continue;
            Text heading = section.heading;
            heading.push_back(Rtl(kContinued));
            auto &piece = continued_[s];
            if (!piece)
                piece = m_.HeadingPiece(heading, std::clamp(section.level, 1, 3));
            PlacedPiece info;
            info.kind = PlacedPiece::Kind::ContinuedHeading;
            info.section = s;
            info.text = Joined(heading);
            PlaceRepeated(piece, info);
        }
        // A table row carries its header; the repeated copy takes the row's report with row -1.
        if (next.header) {
            PlacedPiece info = next.info;
            info.kind = PlacedPiece::Kind::TableHeader;
            info.row = -1;
            PlaceRepeated(next.header, info);
        }
    }

    // Places the rest of the piece where it fits; otherwise moves to a new page unless the page is
    // fresh or ends in a sticky piece, and else cuts at the deepest line boundary in the room left
    // and carries the rest to the next page.
    void PlaceOrPart(const Flowing &f)
    {
        parts_ = 0;
        for (double from = 0;;) {
            // Only the first part has space above it.
            const double space = from > kSlack ? 0 : SpaceAbove(f);
            const double height = f.piece->height;
            if (y_ + space + height - from <= room_ + kSlack) {
                Place(f, from, height, space);
                break;
            }
            // Over to the next page, unless what stands last here must not stand alone.
            if (!fresh_ && !lastSticky_) {
                NewPage(f);
                continue;
            }
            double cut = f.piece->Cut(from, room_ - y_ - space);
            // No whole line fits: a page that is not fresh gives way to a new one; on a fresh page
            // the cut falls at the room left, at least 1 px, so each pass moves on.
            if (cut <= from + kSlack) {
                if (!fresh_) {
                    NewPage(f);
                    continue;
                }
                cut = from + std::max(room_ - y_ - space, 1.0); // a line taller than the page
            }
            Place(f, from, cut, space);
            ++parts_;
            from = cut;
            NewPage(f);
        }
        // Cleared so pieces placed whole report part 0.
        parts_ = 0;
    }

    const Measure &m_;
    const Document &document_;
    const double room_; // the text area's height [px]
    std::vector<std::vector<Placement>> pages_;
    std::map<int, PiecePtr> continued_;
    double y_ = 0;
    // Set by NewPage and kept through repeated headings; cleared by the first flow piece placed.
    bool fresh_ = true; // nothing of the flow on this page yet
    bool lastSticky_ = false;
    int parts_ = 0;
};

// One foot per page, at the same index.
struct Laid
{
    std::vector<std::vector<Placement>> pages;
    std::vector<PiecePtr> feet;
};

// "page n of N" at the foot of page `page` (from 0).
std::string PageOfPages(std::size_t page, std::size_t count)
{
    // Pages are numbered from 1.
    return "صفحه " + std::to_string(page + 1) + " از " + std::to_string(count);
}

// The page count is known only after pagination, so the feet are measured last.
Laid Lay(const Document &document, const Measure &measure)
{
    Flattener flattener(measure);
    const std::vector<Flowing> flow = flattener.Flatten(document);
    Laid laid;
    laid.pages = Paginator(measure, document).Paginate(flow);
    const std::size_t count = laid.pages.size();
    for (std::size_t p = 0; p < count; ++p)
        laid.feet.push_back(measure.FootPiece(PageOfPages(p, count)));
    return laid;
}

} // namespace

// Reports each piece's part, in cm from the paper's top-left, then the page's foot. Left and right
// come from Extent, which gives 0 and 0 for a piece with nothing drawn.
DocumentLayout LayOutDocument(const Document &document, const QPaintDevice &device)
{
    EnsureReportFaces();
    const Measure measure(device);
    const Laid laid = Lay(document, measure);
    DocumentLayout layout;
    layout.pages = static_cast<int>(laid.pages.size());
    layout.pageWidth = kPageWidth;
    layout.pageHeight = kPageHeight;
    layout.contentLeft = kMargin;
    layout.contentTop = kMargin;
    layout.contentRight = kPageWidth - kMargin;
    layout.contentBottom = kPageHeight - kMargin;
    for (std::size_t p = 0; p < laid.pages.size(); ++p) {
        for (const Placement &placed : laid.pages[p]) {
            PlacedPiece piece = placed.info;
            piece.page = static_cast<int>(p);
            piece.top = kMargin + measure.Cm(placed.y);
            // The height is that of the part placed, not of the whole piece.
            piece.bottom = piece.top + measure.Cm(placed.to - placed.from);
            const auto [left, right] = placed.piece->Extent();
            piece.left = kMargin + measure.Cm(left);
            piece.right = kMargin + measure.Cm(right);
            layout.pieces.push_back(std::move(piece));
        }
        PlacedPiece foot;
        foot.kind = PlacedPiece::Kind::PageFoot;
        foot.page = static_cast<int>(p);
        // The foot stands at kFootTop, below the text area, not after the page's pieces.
        foot.top = kFootTop;
        foot.bottom = kFootTop + measure.Cm(laid.feet[p]->height);
        const auto [left, right] = laid.feet[p]->Extent();
        foot.left = kMargin + measure.Cm(left);
        foot.right = kMargin + measure.Cm(right);
        foot.text = PageOfPages(p, laid.pages.size());
        layout.pieces.push_back(std::move(foot));
    }
    return layout;
}

// Measures on a PDF writer with the A4Portrait layout at kPdfResolution; nothing is painted, and
// only its measures are used.
DocumentLayout LayOutDocumentForPdf(const Document &document)
{
    QBuffer buffer;
    QPdfWriter writer(&buffer);
    writer.setPageLayout(A4Portrait());
    writer.setResolution(kPdfResolution);
    return LayOutDocument(document, writer);
}

// Lays out afresh on the device; false where the painter cannot begin or a page cannot be added.
bool PaintDocument(const Document &document, QPagedPaintDevice &device)
{
    EnsureReportFaces();
    const Measure measure(device);
    const Laid laid = Lay(document, measure);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // The device paints from the corner of its printable area; the report is placed from the
    // paper's.
    const QMargins margins = device.pageLayout().marginsPixels(device.logicalDpiX());
    const QPointF paper(-margins.left(), -margins.top());
    const QPointF text = paper + QPointF(measure.Px(kMargin), measure.Px(kMargin));
    for (std::size_t p = 0; p < laid.pages.size(); ++p) {
        // The first page is the one painter.begin opened.
        if (p > 0 && !device.newPage())
            return false;
        for (const Placement &placed : laid.pages[p])
            placed.piece->Paint(painter, text + QPointF(0, placed.y), placed.from, placed.to);
        const PiecePtr &foot = laid.feet[p];
        // The foot is placed from the paper's top at kFootTop, independent of where the page's
        // text ended.
        foot->Paint(
            painter, paper + QPointF(measure.Px(kMargin), measure.Px(kFootTop)), 0, foot->height);
    }
    return painter.end();
}

QByteArray DocumentPdf(const Document &document, const QString &title)
{
    // Hands PaintedPdf a painter callback that paints the document on the PDF device it provides.
    return PaintedPdf(
        title, [&document](QPagedPaintDevice &device) { return PaintDocument(document, device); });
}

} // namespace reports
