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

#include "reports/report_faces.h"
#include "reports/report_print.h"

namespace reports {
namespace {

// The page [cm].
constexpr double kPageWidth = 21.0;
constexpr double kPageHeight = 29.7;
constexpr double kMargin = 2.0;
constexpr double kFootTop = 27.95; // the foot's rule; its words just below it

// A few hundredths of a point: what rounding may add to a sum of heights.
constexpr double kSlack = 0.01;

const QColor kInk(0x00, 0x00, 0x00);
const QColor kHeadingInk(0x0d, 0x47, 0xa1);
const QColor kQuietInk(0x61, 0x61, 0x61);
const QColor kRuleInk(0x75, 0x75, 0x75);
const QColor kHeaderGround(0xe3, 0xe3, 0xe3);
const QColor kEmphasisGround(0xf0, 0xf0, 0xf0);

// The faces of a text: Persian letters in "nazanin", Latin letters, digits and symbols in
// "arial", each at its own size so that the two read alike.
struct Style
{
    double persian; // [pt]
    double latin; // [pt]
    bool bold = false;
    QColor ink = kInk;
};

const Style kTitleStyle { 17, 14, true, kHeadingInk };
const Style kSubtitleStyle { 12, 10, false };
const Style kHeadingStyles[] = {
    { 15, 12.5, true, kHeadingInk },
    { 13, 11, true, kHeadingInk },
    { 12, 10, true, kHeadingInk },
};
const Style kBodyStyle { 12, 10 };
const Style kNoteStyle { 11.5, 9.5, false, kQuietInk };
const Style kCellStyle { 11.5, 9.5 };
const Style kCompactCellStyle { 8.5, 7 };
const Style kFootStyle { 10, 8.5, false, kQuietInk };

// Space above a piece [cm], which a page's first piece drops.
constexpr double kHeadingSpace[] = { 0.55, 0.4, 0.3 };
constexpr double kBlockSpace = 0.12;
constexpr double kGroupedSpace = 0.04; // between the blocks of a group
constexpr double kTableSpace = 0.2;
constexpr double kBelowHeading = 0.1;

// Arabic-script letters and the joiners between them.
bool IsArabicScript(char16_t c)
{
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F)
        || (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF)
        || (c >= 0xFE70 && c <= 0xFEFF) || c == 0x200C || c == 0x200D;
}

enum class Script { Arabic, Latin, Neutral };

Script ScriptOf(QChar c)
{
    if (IsArabicScript(c.unicode()))
        return Script::Arabic;
    switch (c.category()) {
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return Script::Latin;
    default:
        return c.isLetterOrNumber() ? Script::Latin : Script::Neutral;
    }
}

QFont FontOf(const Style &style, bool latin, bool bold)
{
    QFont font(latin ? QStringLiteral("arial") : QStringLiteral("nazanin"));
    font.setPointSizeF(latin ? style.latin : style.persian);
    font.setBold(bold || style.bold);
    return font;
}

// The runs of the text joined for the layout, a run that reads against the paragraph isolated.
QString Composed(const Text &text, Flow paragraph)
{
    QString out;
    for (const Span &span : text) {
        const QString run = QString::fromStdString(span.text);
        if (span.flow == paragraph || run.isEmpty())
            out += run;
        else
            out += QChar(span.flow == Flow::LeftToRight ? 0x2066 : 0x2067) + run + QChar(0x2069);
    }
    return out;
}

// Each stretch of the text in its face: Latin, digits and symbols in the Latin face, with the
// blanks and punctuation between two of them; the rest in the Persian face. The first `bold`
// characters in bold.
QList<QTextLayout::FormatRange> Faces(const QString &text, const Style &style, qsizetype bold)
{
    const qsizetype n = text.size();
    std::vector<Script> scripts(static_cast<std::size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        scripts[static_cast<std::size_t>(i)] = ScriptOf(text[i]);
    // A bracket takes the face of what it encloses: a closing one that of the letter before it,
    // an opening one that of the letter after it (a closing parenthesis drawn in the Persian
    // face after "T(Etabs" is shaped as part of the right-to-left text and comes out mirrored).
    // Any other neutral takes the script of the letters on both its sides where they agree, else
    // the Persian face.
    std::vector<bool> latin(scripts.size());
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        if (scripts[i] != Script::Neutral) {
            latin[i] = scripts[i] == Script::Latin;
            continue;
        }
        std::optional<Script> before, after;
        for (std::size_t k = i; k-- > 0;)
            if (scripts[k] != Script::Neutral) {
                before = scripts[k];
                break;
            }
        for (std::size_t k = i + 1; k < scripts.size(); ++k)
            if (scripts[k] != Script::Neutral) {
                after = scripts[k];
                break;
            }
        const QChar::Category category = text[static_cast<qsizetype>(i)].category();
        if (category == QChar::Punctuation_Close && before)
            latin[i] = *before == Script::Latin;
        else if (category == QChar::Punctuation_Open && after)
            latin[i] = *after == Script::Latin;
        else
            latin[i] = before.value_or(Script::Latin) == Script::Latin
                && after.value_or(Script::Latin) == Script::Latin && (before || after);
    }
    QList<QTextLayout::FormatRange> ranges;
    for (qsizetype start = 0; start < n;) {
        const auto at = static_cast<std::size_t>(start);
        const bool isLatin = latin[at];
        const bool isBold = start < bold;
        qsizetype end = start + 1;
        while (end < n && latin[static_cast<std::size_t>(end)] == isLatin && (end < bold) == isBold)
            ++end;
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(start);
        range.length = static_cast<int>(end - start);
        range.format.setFont(FontOf(style, isLatin, isBold));
        ranges.push_back(range);
        start = end;
    }
    return ranges;
}

// Drawn text: a laid-out paragraph and where it stands in its piece.
struct Drawn
{
    std::shared_ptr<QTextLayout> layout;
    QPointF at; // [px]
    QColor ink;
};

// What the pages are made of: a block, a heading, a table row, measured on the device, which
// paints itself from its top-left corner. A piece that must be parted is parted between lines.
struct Piece
{
    double height = 0; // [px]
    std::vector<Drawn> texts;
    std::vector<std::pair<QRectF, QColor>> grounds;
    std::vector<QLineF> rules;
    double ruleWidth = 0; // [px]

    // Tops and bottoms of the lines of text [px].
    std::vector<std::pair<double, double>> Lines() const
    {
        std::vector<std::pair<double, double>> lines;
        for (const Drawn &d : texts)
            for (int i = 0; i < d.layout->lineCount(); ++i) {
                const QTextLine line = d.layout->lineAt(i);
                lines.emplace_back(d.at.y() + line.y(), d.at.y() + line.y() + line.height());
            }
        return lines;
    }

    // The left and right ends of what is drawn [px].
    std::pair<double, double> Extent() const
    {
        double left = 1e300;
        double right = -1e300;
        const auto take = [&](double a, double b) {
            left = std::min(left, std::min(a, b));
            right = std::max(right, std::max(a, b));
        };
        for (const Drawn &d : texts)
            for (int i = 0; i < d.layout->lineCount(); ++i) {
                const QRectF r = d.layout->lineAt(i).naturalTextRect();
                if (r.width() > 0)
                    take(d.at.x() + r.left(), d.at.x() + r.right());
            }
        for (const auto &[rect, colour] : grounds)
            take(rect.left(), rect.right());
        for (const QLineF &rule : rules)
            take(rule.x1() - ruleWidth / 2, rule.x2() + ruleWidth / 2);
        return left <= right ? std::pair { left, right } : std::pair { 0.0, 0.0 };
    }

    // The deepest place at or above `from + room` where no line of text is cut: the end of the
    // part of the piece from `from` that fits in `room`.
    double Cut(double from, double room) const
    {
        double cut = from + room;
        if (cut >= height - kSlack)
            return height;
        const auto lines = Lines();
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto &[top, bottom] : lines)
                if (top >= from - kSlack && top < cut - kSlack && bottom > cut + kSlack) {
                    cut = top;
                    moved = true;
                }
        }
        return cut;
    }

    // The height of the least part that can stand on a page: down to the end of the first line.
    double FirstPart() const
    {
        auto lines = Lines();
        std::sort(lines.begin(), lines.end(),
            [](const auto &a, const auto &b) { return a.second < b.second; });
        for (const auto &[top, bottom] : lines)
            if (Cut(0, bottom) >= bottom - kSlack)
                return bottom;
        return height;
    }

    // Paints the part from `from` to `to` with its top at `origin`: the lines whose tops lie in
    // the part, and the grounds and rules inside it.
    void Paint(QPainter &painter, QPointF origin, double from, double to) const
    {
        const QPointF shift = origin - QPointF(0, from);
        painter.save();
        if (from > kSlack || to < height - kSlack)
            painter.setClipRect(QRectF(origin.x() - 1e4, origin.y(), 2e4, to - from));
        for (const auto &[rect, colour] : grounds)
            painter.fillRect(rect.translated(shift), colour);
        if (!rules.empty()) {
            QPen pen(kRuleInk);
            pen.setWidthF(ruleWidth);
            painter.setPen(pen);
            for (const QLineF &rule : rules)
                painter.drawLine(rule.translated(shift));
        }
        painter.restore();
        for (const Drawn &d : texts) {
            painter.setPen(d.ink);
            for (int i = 0; i < d.layout->lineCount(); ++i) {
                const QTextLine line = d.layout->lineAt(i);
                const double top = d.at.y() + line.y();
                if (top >= from - kSlack && top < to - kSlack)
                    line.draw(&painter, shift + d.at);
            }
        }
    }
};

using PiecePtr = std::shared_ptr<const Piece>;

// A piece in the document's order, with what pagination needs to know of it.
struct Flowing
{
    PiecePtr piece;
    double space = 0; // above it [px]; none at a page's top
    bool keepWithNext = false;
    bool sticky = false; // a heading or a table's header: never the last on a page
    PlacedPiece info;
    PiecePtr header; // a table row's header, repeated above it at a page's top
    std::vector<int> open; // the sections it is in, outermost first
};

class Measure
{
public:
    explicit Measure(const QPaintDevice &device)
        : device_(device)
        , dotsPerCm_(device.logicalDpiY() / 2.54)
        , width_(Px(kPageWidth - 2 * kMargin))
    { }

    double Px(double cm) const { return cm * dotsPerCm_; }
    double Cm(double px) const { return px / dotsPerCm_; }
    double width() const { return width_; }

    // A paragraph laid out at `width`, from its top-left.
    std::shared_ptr<QTextLayout> Lay(const Text &text, Flow flow, Align align, const Style &style,
        double width, qsizetype bold = 0) const
    {
        const QString composed = Composed(text, flow);
        auto layout
            = std::make_shared<QTextLayout>(composed, FontOf(style, false, false), &device_);
        QTextOption option;
        option.setTextDirection(flow == Flow::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // Absolute: a right-to-left paragraph would otherwise mirror left and right.
        const Qt::Alignment horizontal = align == Align::Right ? Qt::AlignRight
            : align == Align::Left                             ? Qt::AlignLeft
                                                               : Qt::AlignHCenter;
        option.setAlignment(horizontal | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->setFormats(Faces(composed, style, bold));
        layout->setCacheEnabled(true);
        layout->beginLayout();
        double y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        return layout;
    }

    static double HeightOf(const QTextLayout &layout)
    {
        const int n = layout.lineCount();
        if (n == 0)
            return 0;
        const QTextLine last = layout.lineAt(n - 1);
        return last.y() + last.height();
    }

    // A text across the text width.
    PiecePtr TextPiece(const Text &text, Flow flow, Align align, const Style &style,
        qsizetype bold = 0, double below = 0) const
    {
        auto piece = std::make_shared<Piece>();
        auto layout = Lay(text, flow, align, style, width_, bold);
        piece->height = HeightOf(*layout) + below;
        piece->texts.push_back({ layout, QPointF(0, 0), style.ink });
        return piece;
    }

    PiecePtr HeadingPiece(const Text &heading, int level) const
    {
        return TextPiece(heading, Flow::RightToLeft, Align::Right, kHeadingStyles[level - 1], 0,
            Px(kBelowHeading));
    }

    // One row of a table: each cell's text inside its column, the cell's frame, and the row's
    // ground for a header or an emphasised row.
    PiecePtr RowPiece(const Table &table, const std::vector<Text> &cells,
        const std::vector<Flow> &flows, const std::vector<Align> &aligns, bool header,
        bool emphasised) const
    {
        auto piece = std::make_shared<Piece>();
        piece->ruleWidth = Px(0.02);
        const double padX = Px(0.15);
        const double padY = Px(0.07);
        double total = 0;
        for (const Column &column : table.columns)
            total += std::max(column.weight, 0.0);
        std::vector<double> edges { width_ }; // column edges from the right
        for (const Column &column : table.columns)
            edges.push_back(edges.back()
                - width_
                    * (total > 0 ? std::max(column.weight, 0.0) / total
                                 : 1.0 / static_cast<double>(table.columns.size())));
        double tallest = 0;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const Text text = c < cells.size() ? cells[c] : Text {};
            const bool bold = header || emphasised || table.verdictColumn == c;
            Style style = table.compact ? kCompactCellStyle : kCellStyle;
            style.bold = bold;
            const double left = edges[c + 1];
            const double inner = std::max(edges[c] - left - 2 * padX, Px(0.2));
            auto layout = Lay(text, flows[c], aligns[c], style, inner);
            tallest = std::max(tallest, HeightOf(*layout));
            piece->texts.push_back({ layout, QPointF(left + padX, padY), style.ink });
        }
        // Each cell in the middle of its row: a line of Latin digits is not as tall as a Persian
        // one.
        for (Drawn &cell : piece->texts)
            cell.at.ry() += (tallest - HeightOf(*cell.layout)) / 2;
        piece->height = tallest + 2 * padY;
        if (header || emphasised)
            piece->grounds.push_back(
                { QRectF(0, 0, width_, piece->height), header ? kHeaderGround : kEmphasisGround });
        // The outer rules inside the text area, their width and all.
        const double in = piece->ruleWidth / 2;
        edges.front() -= in;
        edges.back() = in;
        piece->rules.push_back(QLineF(in, 0, width_ - in, 0));
        piece->rules.push_back(QLineF(in, piece->height, width_ - in, piece->height));
        for (const double x : edges)
            piece->rules.push_back(QLineF(x, 0, x, piece->height));
        return piece;
    }

    // A field of the cover: its caption at the right, then what was given or, where nothing
    // was, a line to write on.
    PiecePtr CoverFieldPiece(const char *caption, const std::string &value) const
    {
        auto piece = std::make_shared<Piece>();
        piece->ruleWidth = Px(0.02);
        const std::string label = std::string(caption) + ":";
        Text text { Rtl(label) };
        if (!value.empty())
            text.push_back(Rtl(" " + value));
        auto layout = Lay(text, Flow::RightToLeft, Align::Right, kBodyStyle, width_,
            QString::fromStdString(label).size());
        piece->texts.push_back({ layout, QPointF(0, 0), kInk });
        if (value.empty()) {
            const QTextLine line = layout->lineAt(0);
            const double end = width_ - line.naturalTextWidth() - Px(0.3);
            const double baseline = line.y() + line.ascent() + Px(0.05);
            piece->rules.push_back(QLineF(piece->ruleWidth, baseline, end, baseline));
        }
        piece->height = std::max(HeightOf(*layout), Px(0.9));
        return piece;
    }

    // The framed box for the engineer's signature (at the right) and stamp, each captioned.
    PiecePtr SignatureBoxPiece() const
    {
        auto piece = std::make_shared<Piece>();
        piece->ruleWidth = Px(0.03);
        piece->height = Px(3.4);
        const double half = width_ / 2;
        Style caption = kBodyStyle;
        caption.bold = true;
        for (const auto &[text, left] :
            { std::pair { kSignatureCaption, half }, std::pair { kStampCaption, 0.0 } }) {
            auto layout = Lay(Persian(text), Flow::RightToLeft, Align::Centre, caption, half);
            piece->texts.push_back({ layout, QPointF(left, Px(0.1)), kInk });
        }
        // The frame inside the text area, its rules' width and all.
        const double in = piece->ruleWidth / 2;
        const double w = width_ - in;
        const double h = piece->height - in;
        piece->rules = { QLineF(in, in, w, in), QLineF(in, h, w, h), QLineF(in, in, in, h),
            QLineF(w, in, w, h), QLineF(half, in, half, h) };
        return piece;
    }

    PiecePtr FootPiece(const std::string &text) const
    {
        auto piece = std::make_shared<Piece>();
        piece->ruleWidth = Px(0.02);
        auto layout = Lay(Persian(text), Flow::RightToLeft, Align::Centre, kFootStyle, width_);
        piece->texts.push_back({ layout, QPointF(0, Px(0.12)), kFootStyle.ink });
        const double in = piece->ruleWidth / 2;
        piece->rules.push_back(QLineF(in, 0, width_ - in, 0));
        piece->height = Px(0.12) + HeightOf(*layout);
        return piece;
    }

private:
    const QPaintDevice &device_;
    double dotsPerCm_;
    double width_; // [px]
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
            const int level = std::clamp(section.level, 1, 3);
            while (!open.empty() && Level(open.back()) >= level)
                open.pop_back();
            levels_[static_cast<int>(s)] = level;
            section_ = static_cast<int>(s);
            if (!section.heading.empty()) {
                Flowing heading = Make(m_.HeadingPiece(section.heading, level),
                    m_.Px(kHeadingSpace[level - 1]), PlacedPiece::Kind::Heading);
                heading.keepWithNext = true;
                heading.sticky = true;
                heading.info.text = Joined(section.heading);
                heading.open = open;
                out_.push_back(heading);
            }
            open.push_back(section_);
            open_ = open;
            for (std::size_t b = 0; b < section.blocks.size(); ++b)
                AddBlock(section.blocks[b], { static_cast<int>(b) }, false, kBlockSpace);
        }
        if (!out_.empty())
            out_.back().keepWithNext = false;
        return std::move(out_);
    }

private:
    int Level(int section) const { return levels_.at(section); }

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
        if (!document.title.empty())
            out_.push_back(Make(m_.TextPiece(Persian(document.title), Flow::RightToLeft,
                                    Align::Centre, kTitleStyle, 0, m_.Px(0.15)),
                0, PlacedPiece::Kind::Title));
        for (const std::string &line : document.subtitle)
            out_.push_back(
                Make(m_.TextPiece(Persian(line), Flow::RightToLeft, Align::Centre, kSubtitleStyle),
                    m_.Px(0.05), PlacedPiece::Kind::Subtitle));
        if (document.cover) {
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
            add(m_.TextPiece({ Ltr(f->text) }, Flow::LeftToRight, Align::Right, kBodyStyle),
                PlacedPiece::Kind::Formula);
        } else if (const auto *l = std::get_if<Labelled>(&block.content)) {
            Text text { Rtl(l->label + ": ") };
            text.insert(text.end(), l->value.begin(), l->value.end());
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
                AddBlock(g->blocks[i], inner, kept || !last, i == 0 ? space : kGroupedSpace);
            }
        }
    }

    void AddTable(const Table &table, const std::vector<int> &path, bool kept)
    {
        if (table.columns.empty())
            return;
        std::vector<Flow> flows;
        std::vector<Align> aligns;
        std::vector<Text> header;
        for (const Column &column : table.columns) {
            flows.push_back(Flow::RightToLeft);
            aligns.push_back(Align::Centre);
            header.push_back(column.header);
        }
        Flowing head = Make(m_.RowPiece(table, header, flows, aligns, true, false),
            m_.Px(kTableSpace), PlacedPiece::Kind::TableHeader);
        head.info.block = path;
        head.sticky = true;
        head.keepWithNext = kept || !table.rows.empty();
        const PiecePtr headerPiece = head.piece;
        out_.push_back(head);
        aligns.clear();
        for (const Column &column : table.columns)
            aligns.push_back(column.align);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const TableRow &row = table.rows[r];
            std::vector<Text> cells;
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                const Cell *cell = c < row.cells.size() ? &row.cells[c] : nullptr;
                cells.push_back(cell ? cell->text : Text {});
                flows[c] = cell && cell->flow ? *cell->flow : table.columns[c].flow;
            }
            Flowing f = Make(m_.RowPiece(table, cells, flows, aligns, false, row.emphasised), 0,
                PlacedPiece::Kind::TableRow);
            f.info.block = path;
            f.info.row = static_cast<int>(r);
            f.header = headerPiece;
            const bool last = r + 1 == table.rows.size();
            f.keepWithNext = last ? kept : kept || r + 1 < table.rowsWithHeader;
            out_.push_back(std::move(f));
        }
    }

    const Measure &m_;
    std::vector<Flowing> out_;
    std::map<int, int> levels_;
    std::vector<int> open_;
    int section_ = -1;
};

// A piece, or a part of one, on a page.
struct Placement
{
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
            if (y_ + SpaceAbove(flow[i]) + needed <= room_ + kSlack) {
                for (std::size_t k = i; k <= j; ++k)
                    Place(flow[k], 0, flow[k].piece->height, SpaceAbove(flow[k]));
                i = j + 1;
                continue;
            }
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
    double SpaceAbove(const Flowing &f) const { return y_ > kSlack ? f.space : 0; }

    // The height of the sticky piece `k` and of what must stand on its page with it: the pieces
    // up to the first that is not sticky, and that one's first line.
    static double Leading(const std::vector<Flowing> &flow, std::size_t k, std::size_t last)
    {
        double height = flow[k].piece->height;
        for (std::size_t next = k + 1; next <= last; ++next) {
            height += flow[next].space;
            if (!flow[next].sticky)
                return height + flow[next].piece->FirstPart();
            height += flow[next].piece->height;
        }
        return height;
    }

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
        if (next.header) {
            PlacedPiece info = next.info;
            info.kind = PlacedPiece::Kind::TableHeader;
            info.row = -1;
            PlaceRepeated(next.header, info);
        }
    }

    void PlaceOrPart(const Flowing &f)
    {
        parts_ = 0;
        for (double from = 0;;) {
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
        parts_ = 0;
    }

    const Measure &m_;
    const Document &document_;
    const double room_; // the text area's height [px]
    std::vector<std::vector<Placement>> pages_;
    std::map<int, PiecePtr> continued_;
    double y_ = 0;
    bool fresh_ = true; // nothing of the flow on this page yet
    bool lastSticky_ = false;
    int parts_ = 0;
};

struct Laid
{
    std::vector<std::vector<Placement>> pages;
    std::vector<PiecePtr> feet;
};

// "page n of N" at the foot of page `page` (from 0).
std::string PageOfPages(std::size_t page, std::size_t count)
{
    return "صفحه " + std::to_string(page + 1) + " از " + std::to_string(count);
}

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
            piece.bottom = piece.top + measure.Cm(placed.to - placed.from);
            const auto [left, right] = placed.piece->Extent();
            piece.left = kMargin + measure.Cm(left);
            piece.right = kMargin + measure.Cm(right);
            layout.pieces.push_back(std::move(piece));
        }
        PlacedPiece foot;
        foot.kind = PlacedPiece::Kind::PageFoot;
        foot.page = static_cast<int>(p);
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

DocumentLayout LayOutDocumentForPdf(const Document &document)
{
    QBuffer buffer;
    QPdfWriter writer(&buffer);
    writer.setPageLayout(A4Portrait());
    writer.setResolution(kPdfResolution);
    return LayOutDocument(document, writer);
}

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
        if (p > 0 && !device.newPage())
            return false;
        for (const Placement &placed : laid.pages[p])
            placed.piece->Paint(painter, text + QPointF(0, placed.y), placed.from, placed.to);
        const PiecePtr &foot = laid.feet[p];
        foot->Paint(
            painter, paper + QPointF(measure.Px(kMargin), measure.Px(kFootTop)), 0, foot->height);
    }
    return painter.end();
}

QByteArray DocumentPdf(const Document &document, const QString &title)
{
    return PaintedPdf(
        title, [&document](QPagedPaintDevice &device) { return PaintDocument(document, device); });
}

} // namespace reports
