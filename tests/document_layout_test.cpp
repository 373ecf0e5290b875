// How a report document is broken into A4 pages, read from the layout the painter follows: what
// belongs together stands on one page, a heading goes with what follows it, a long table repeats
// its header and its section's heading on the page it goes on to, every page is numbered at its
// foot, and nothing stands outside the text area. Small documents are pushed through a page's
// foot one line at a time, so that each rule meets the foot at every offset.
#include "tests/fixture.h"

#include <QSet>

#include <map>
#include <set>

#include "reports/document_print.h"
#include "reports/report_print.h"
#include "tests/pdf_words.h"

using reports::Block;
using reports::Document;
using reports::DocumentLayout;
using reports::Formula;
using reports::KeepTogether;
using reports::Persian;
using reports::PlacedPiece;
using reports::Section;
using Kind = reports::PlacedPiece::Kind;

namespace {

Block Line(int n)
{
    return { Formula { "F" + std::to_string(n) + " = " + std::to_string(n * 7) + " × 1.25" } };
}

// A section of `lines` formulas, to push what follows it down the page.
Section Filler(int lines)
{
    Section section { {}, 1, {} };
    for (int i = 0; i < lines; ++i)
        section.blocks.push_back(Line(i));
    return section;
}

Block Paragraph(const std::string &text)
{
    return { reports::Paragraph { Persian(text) } };
}

std::string LongSentence(int words)
{
    std::string text;
    for (int i = 0; i < words; ++i)
        text += (i % 3 == 0 ? "ضریب زلزله " : "زمان تناوب ") + std::to_string(i) + " ";
    return text;
}

reports::Table StoryTable(int rows)
{
    reports::Table table;
    table.columns = { { Persian("طبقه"), reports::Align::Right, reports::Flow::RightToLeft, 1 },
        { Persian("جابجایی نسبی"), reports::Align::Centre, reports::Flow::LeftToRight, 1 },
        { Persian("نتیجه"), reports::Align::Right, reports::Flow::RightToLeft, 1.5 } };
    table.verdictColumn = 2;
    for (int r = 0; r < rows; ++r) {
        reports::TableRow row;
        row.cells = { { Persian("طبقه " + std::to_string(r + 1)) },
            { { reports::Ltr("0.00" + std::to_string(r % 10)) } },
            { Persian(r % 7 == 3 ? "رعایت نشده" : "رعایت شده") } };
        row.emphasised = r % 7 == 3;
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::vector<PlacedPiece> OnPage(const DocumentLayout &layout, int page)
{
    std::vector<PlacedPiece> pieces;
    for (const PlacedPiece &piece : layout.pieces)
        if (piece.page == page && piece.kind != Kind::PageFoot)
            pieces.push_back(piece);
    return pieces;
}

// Every piece inside the text area, the foot inside the page below it, and a foot on every page
// that reads "صفحه n از N".
void ExpectPagesInOrder(const DocumentLayout &layout)
{
    ASSERT_GE(layout.pages, 1);
    std::vector<int> feet(static_cast<std::size_t>(layout.pages));
    const double slack = 0.02; // [cm], what a glyph may overhang its advance
    for (const PlacedPiece &piece : layout.pieces) {
        SCOPED_TRACE("page " + std::to_string(piece.page + 1) + " at " + std::to_string(piece.top)
            + " cm: " + piece.text);
        ASSERT_GE(piece.page, 0);
        ASSERT_LT(piece.page, layout.pages);
        EXPECT_GE(piece.left, layout.contentLeft - slack);
        EXPECT_LE(piece.right, layout.contentRight + slack);
        if (piece.kind == Kind::PageFoot) {
            ++feet[static_cast<std::size_t>(piece.page)];
            EXPECT_EQ(piece.text,
                "صفحه " + std::to_string(piece.page + 1) + " از " + std::to_string(layout.pages));
            EXPECT_GE(piece.top, layout.contentBottom);
            EXPECT_LE(piece.bottom, layout.pageHeight - 1.0);
            continue;
        }
        EXPECT_GE(piece.top, layout.contentTop - slack);
        EXPECT_LE(piece.bottom, layout.contentBottom + slack);
        EXPECT_LE(piece.top, piece.bottom);
    }
    for (int page = 0; page < layout.pages; ++page)
        EXPECT_EQ(feet[static_cast<std::size_t>(page)], 1) << "feet on page " << page + 1;
}

bool IsSticky(Kind kind)
{
    return kind == Kind::Heading || kind == Kind::ContinuedHeading || kind == Kind::TableHeader;
}

// No page ends with a heading or a table's header.
void ExpectNothingStrandedAtAFoot(const DocumentLayout &layout)
{
    for (int page = 0; page < layout.pages; ++page) {
        const auto pieces = OnPage(layout, page);
        ASSERT_FALSE(pieces.empty()) << "page " << page + 1 << " is empty";
        EXPECT_FALSE(IsSticky(pieces.back().kind))
            << "page " << page + 1 << " ends with " << pieces.back().text;
    }
}

} // namespace

// A group of formulas pushed down a line at a time: wherever it meets the page's foot it goes
// over whole, and at least once it leaves room behind that its first lines would have filled.
TEST(DocumentLayout, AKeepTogetherGroupAtAPagesFootMovesWhole)
{
    bool movedLeavingRoom = false;
    for (int lines = 30; lines <= 70; ++lines) {
        SCOPED_TRACE(std::to_string(lines) + " lines before the group");
        Document document;
        document.sections.push_back(Filler(lines));
        KeepTogether group;
        for (int i = 0; i < 6; ++i)
            group.blocks.push_back(Line(100 + i));
        document.sections.back().blocks.push_back({ group });
        document.sections.back().blocks.push_back(Line(200));
        const DocumentLayout layout = reports::LayOutDocumentForPdf(document);
        ExpectPagesInOrder(layout);

        std::vector<PlacedPiece> members;
        const PlacedPiece *before = nullptr;
        for (const PlacedPiece &piece : layout.pieces) {
            if (piece.block.size() == 2 && piece.block[0] == lines)
                members.push_back(piece);
            if (piece.block == std::vector<int> { lines - 1 })
                before = &piece;
        }
        ASSERT_EQ(members.size(), 6u);
        for (const PlacedPiece &member : members) {
            EXPECT_EQ(member.page, members.front().page);
            EXPECT_TRUE(member.whole);
        }
        ASSERT_NE(before, nullptr);
        const double lineHeight = members.front().bottom - members.front().top;
        if (members.front().page > before->page
            && layout.contentBottom - before->bottom > 2 * lineHeight)
            movedLeavingRoom = true;
    }
    EXPECT_TRUE(movedLeavingRoom) << "the group never met the foot of a page";
}

// Headings, one level under another, pushed down a line at a time: a heading always stands on
// the page of its section's first block, never last on a page.
TEST(DocumentLayout, AHeadingNeverStandsLastOnAPage)
{
    for (int lines = 35; lines <= 60; ++lines) {
        SCOPED_TRACE(std::to_string(lines) + " lines before the headings");
        Document document;
        document.sections.push_back(Filler(lines));
        document.sections.push_back({ Persian("محاسبات جهت X"), 1, {} });
        document.sections.push_back(
            { Persian("زمان تناوب تجربی"), 2, { Paragraph(LongSentence(12)), Line(1) } });
        document.sections.push_back({ Persian("کنترل‌ها"), 3, { Line(2), Line(3) } });
        const DocumentLayout layout = reports::LayOutDocumentForPdf(document);
        ExpectPagesInOrder(layout);
        ExpectNothingStrandedAtAFoot(layout);

        std::map<int, int> headingPage; // section -> page of its heading
        std::map<int, int> firstBlockPage;
        for (const PlacedPiece &piece : layout.pieces) {
            if (piece.kind == Kind::Heading)
                headingPage[piece.section] = piece.page;
            else if (piece.section > 0 && !piece.block.empty()
                && !firstBlockPage.contains(piece.section))
                firstBlockPage[piece.section] = piece.page;
        }
        ASSERT_EQ(headingPage.size(), 3u);
        EXPECT_EQ(headingPage[1], headingPage[2]) << "a heading left without the one under it";
        EXPECT_EQ(headingPage[2], firstBlockPage[2]);
        EXPECT_EQ(headingPage[3], firstBlockPage[3]);
    }
}

// A table of eighty stories under two levels of headings: each page it goes on to starts with
// both headings marked «(ادامه)» and then the table's header; every row stands once, whole and
// in order; and the header never stands without its first two rows however far down it starts.
TEST(DocumentLayout, ALongTableRepeatsItsHeaderAndTheSectionsHeadings)
{
    for (int lines = 0; lines <= 60; lines += 3) {
        SCOPED_TRACE(std::to_string(lines) + " lines before the table");
        Document document;
        document.sections.push_back(Filler(lines));
        document.sections.push_back({ Persian("کنترل‌ها پس از تحلیل"), 1, {} });
        document.sections.push_back({ Persian("جابجایی نسبی طبقات"), 2,
            { Paragraph("جدول جابجایی‌ها:"), { StoryTable(80) } } });
        const DocumentLayout layout = reports::LayOutDocumentForPdf(document);
        ExpectPagesInOrder(layout);
        ExpectNothingStrandedAtAFoot(layout);

        int nextRow = 0;
        int headerPage = -1;
        std::set<int> pagesWithRows;
        for (const PlacedPiece &piece : layout.pieces) {
            if (piece.kind == Kind::TableHeader && headerPage < 0)
                headerPage = piece.page;
            if (piece.kind != Kind::TableRow)
                continue;
            EXPECT_EQ(piece.row, nextRow++);
            EXPECT_TRUE(piece.whole);
            if (piece.row < 2) {
                EXPECT_EQ(piece.page, headerPage) << "row " << piece.row << " left its header";
            }
            pagesWithRows.insert(piece.page);
        }
        EXPECT_EQ(nextRow, 80);
        ASSERT_GE(pagesWithRows.size(), 2u);
        for (const int page : pagesWithRows) {
            if (page == headerPage)
                continue;
            const auto pieces = OnPage(layout, page);
            ASSERT_GE(pieces.size(), 4u);
            EXPECT_EQ(pieces[0].kind, Kind::ContinuedHeading);
            EXPECT_EQ(pieces[0].text, "کنترل‌ها پس از تحلیل (ادامه)");
            EXPECT_EQ(pieces[1].kind, Kind::ContinuedHeading);
            EXPECT_EQ(pieces[1].text, "جابجایی نسبی طبقات (ادامه)");
            EXPECT_EQ(pieces[2].kind, Kind::TableHeader);
            EXPECT_EQ(pieces[3].kind, Kind::TableRow);
        }
    }
}

// A paragraph taller than a page is the one block ever parted: between its lines, over as many
// pages as it takes, each part inside the text area, and under its heading on the first.
TEST(DocumentLayout, ABlockTallerThanAPageIsPartedBetweenLinesAndNothingIsLost)
{
    Document document;
    document.sections.push_back(Filler(10));
    document.sections.push_back({ Persian("شرح"), 1, { Paragraph(LongSentence(1500)), Line(9) } });
    const DocumentLayout layout = reports::LayOutDocumentForPdf(document);
    ExpectPagesInOrder(layout);
    ExpectNothingStrandedAtAFoot(layout);

    std::vector<PlacedPiece> parts;
    for (const PlacedPiece &piece : layout.pieces)
        if (piece.kind == Kind::Paragraph)
            parts.push_back(piece);
    ASSERT_GE(parts.size(), 3u);
    double height = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].part, static_cast<int>(i));
        EXPECT_FALSE(parts[i].whole);
        EXPECT_EQ(parts[i].page, parts.front().page + static_cast<int>(i));
        height += parts[i].bottom - parts[i].top;
    }
    EXPECT_EQ(parts.front().page, 0) << "the paragraph starts under its heading on the first page";
    // The parts together are the paragraph: laid out alone on a page as wide, it is as tall.
    Document alone;
    alone.sections.push_back({ {}, 1, { Paragraph(LongSentence(1500)) } });
    double whole = 0;
    for (const PlacedPiece &piece : reports::LayOutDocumentForPdf(alone).pieces)
        if (piece.kind == Kind::Paragraph)
            whole += piece.bottom - piece.top;
    EXPECT_NEAR(height, whole, 0.01);
    // Each page it goes on to starts with its heading marked «(ادامه)».
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto pieces = OnPage(layout, parts[i].page);
        EXPECT_EQ(pieces.front().text, "شرح (ادامه)");
    }
}

// A formula wider than the text area wraps inside it, left to right, and stays whole.
TEST(DocumentLayout, AFormulaWiderThanTheTextAreaWrapsInsideIt)
{
    std::string formula = "V = C × W";
    for (int i = 0; i < 40; ++i)
        formula += " + " + std::to_string(i) + ".125 × W" + std::to_string(i);
    Document document;
    document.sections.push_back({ {}, 1, { { Formula { formula } } } });
    const DocumentLayout layout = reports::LayOutDocumentForPdf(document);
    ExpectPagesInOrder(layout);
    const auto pieces = OnPage(layout, 0);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_GT(pieces.front().bottom - pieces.front().top, 1.0) << "three lines or more";
}

// The cover as printed: each caption with what was given or, where nothing was, a line to fill
// by hand (no dash), and the box for the signature and the stamp.
TEST(DocumentLayout, TheCoverLeavesEmptyFieldsToFillByHand)
{
    const QString pdftotext = pdf::Reader();
    if (pdftotext.isEmpty())
        GTEST_SKIP() << pdf::NoReader();
    Document document;
    document.title = "برگه محاسبات";
    document.cover = reports::ReportCover { "برج آفتاب", "", "", "مریم احمدی", "", "" };
    document.sections.push_back({ Persian("خلاصه"), 1, { Line(1) } });
    const DocumentLayout layout = reports::LayOutDocumentForPdf(document);
    ExpectPagesInOrder(layout);
    std::vector<std::string> captions;
    for (const PlacedPiece &piece : layout.pieces)
        if (piece.kind == Kind::CoverField)
            captions.push_back(piece.text);
    EXPECT_EQ(captions,
        (std::vector<std::string> {
            "نام پروژه", "نشانی", "مالک", "مهندس محاسب", "شماره پروانه اشتغال", "تاریخ" }));

    const auto read = pdf::Read(pdftotext, reports::DocumentPdf(document, QStringLiteral("cover")));
    ASSERT_TRUE(read.has_value());
    QSet<QString> words;
    for (const pdf::Word &word : read->words)
        words.insert(word.text);
    for (const char *word : { "پروژه", "برج", "آفتاب", "نشانی", "مالک", "مریم", "احمدی", "پروانه",
             "اشتغال", "تاریخ", "امضا", "مهر" })
        EXPECT_TRUE(words.contains(pdf::Folded(U(word)))) << word;
    EXPECT_FALSE(words.contains(U("—")));
    pdf::ExpectNothingOverlaps(read->words);
}
