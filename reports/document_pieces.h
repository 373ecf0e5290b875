// The pieces a report document is laid out in, measured on the device it goes to: the page's
// measures, the faces of each kind of text, a block, heading or table row as a piece that paints
// itself and can be parted between its lines, and the measure that makes them. The document's
// printing (reports/document_print.cpp) flows them onto pages.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "reports/document.h"
#include "reports/document_print.h"

namespace reports::layout {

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

QFont FontOf(const Style &style, bool latin, bool bold);
// The runs of the text joined for the layout, a run that reads against the paragraph isolated.
QString Composed(const Text &text, Flow paragraph);
// Each stretch of the text in its face: Latin, digits and symbols in the Latin face, with the
// blanks and punctuation between two of them; the rest in the Persian face. The first `bold`
// characters in bold.
QList<QTextLayout::FormatRange> Faces(const QString &text, const Style &style, qsizetype bold);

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

} // namespace reports::layout
