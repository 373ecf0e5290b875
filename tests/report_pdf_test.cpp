// The printed report read back from its PDF: pdftotext gives every word with its box, and the
// words of a line, taken from right to left by where they stand, must come in the order in which
// the window's texts read. This looks at the page itself, not at the strings handed to the
// painter, so it catches runs painted in the wrong place or the wrong direction.
#include "tests/fixture.h"

#include "app/printing.h"
#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvantahlili.h"
#include "reports/report_print.h"
#include "tests/pdf_words.h"

namespace {

using pdf::Word;

// The words of the page's PDF as pdftotext reads them; nothing when it could not read them.
std::optional<std::vector<Word>> PrintedWords(const QString &pdftotext, const reports::Page &page)
{
    auto document = pdf::Read(pdftotext, reports::PdfDocument(page));
    if (!document)
        return std::nullopt;
    return document->words;
}

QString PdfReader()
{
    return pdf::Reader();
}

using pdf::ExpectNothingOverlaps;
using pdf::ExpectReadsFromRight;
using pdf::NoReader;
using pdf::PrintedLine;

} // namespace

// The window shows the calculators' fixed texts, list entries and captions in left-to-right
// paragraph order and a text box's text in its first letter's direction: the C box's Latin
// "C = 0.1042" stands, in that order, left of its Persian label. A factor's caption stands right
// of its value, and the drift note's three boxes read Text7, Text11, Text12 from the right.
TEST(ReportPdf, EmpiricalReportReadsLikeTheWindow)
{
    const QString pdftotext = PdfReader();
    if (pdftotext.isEmpty())
        GTEST_SKIP() << NoReader();
    calculators::Form_Tarvan window;
    EnterWorkedExample(&window);
    const auto words
        = PrintedWords(pdftotext, reports::EmpiricalReport(app::ReadControlTexts(&window)));
    ASSERT_TRUE(words.has_value()) << "pdftotext could not read the report";
    ExpectNothingOverlaps(*words);

    const PrintedLine lines[] = {
        { "title: fixed text as written", 2.5,
            { "محاسبه", "ضرايب", "K,C", "براساس", "استاندارد", "2800", "ويرايش", "4" } },
        { "zone class: the fixed text, then the list entry", 13.0,
            { "نوع", "پهنه", "با", "خطرنسبي", "خيلي" } },
        { "T at the right, B at the left, each label before its value", 17.0,
            { "زمان", "تناوب", "تجربي", "0.757", "T", "ثانيه", "ضريب", "بازتاب", "ساختمان", "1.737",
                "B" } },
        { "C: label, value, then the note for ETABS", 18.0,
            { "ضريب", "زلزله", "0.1042", "C", "براي", "استفاده", "در", "ETABS" } },
        { "K and its note at the right, the least C at the left", 19.0,
            { "1.128", "K", "براي", "استفاده", "در", "ETABS", "ضريب", "زلزله", "حداقل", "0.036",
                "C=" } },
        { "behaviour factor: caption = value", 21.0, { "ضريب", "رفتار", "سازه", "=", "5" } },
        { "overstrength: caption = value", 22.0, { "ضريب", "اضافه", "مقاومت", "=", "3" } },
        { "drift amplification: caption = value", 23.0,
            { "ضريب", "بزرگنمايي", "جانبي", "=", "4" } },
        { "height limit: caption = value", 24.0,
            { "حداکثر", "ارتفاع", "مجاز", "ساختمان", "=", "50m" } },
    };
    for (const PrintedLine &line : lines)
        ExpectReadsFromRight(*words, line);
}

TEST(ReportPdf, AnalyticalReportReadsLikeTheWindow)
{
    const QString pdftotext = PdfReader();
    if (pdftotext.isEmpty())
        GTEST_SKIP() << NoReader();
    calculators::Form_Tarvantahlili window;
    Type(&window, "Text1", "1");
    Type(&window, "Text2", "1000");
    for (auto [list, row] : { std::pair { "List1", 0 }, { "List2", 0 }, { "List3", 1 },
             { "List4", 2 }, { "List6", 0 }, { "List7", 0 }, { "List8", 0 } })
        Select(&window, list, row);
    Click(&window, "Command1");
    const auto words
        = PrintedWords(pdftotext, reports::AnalyticalReport(app::ReadControlTexts(&window)));
    ASSERT_TRUE(words.has_value()) << "pdftotext could not read the report";
    ExpectNothingOverlaps(*words);

    const PrintedLine lines[] = {
        { "the period's caption at the left, then its number and unit, the number first", 5.0,
            { "1", "ثانيه", "زمان", "تناوب", "تحليلي", "از", "خروجي", "Etabs" } },
        { "infill: the question, then the list's answer", 8.0,
            { "آيا", "ميانقاب", "حرکت", "ايجاد", "ميکند", "بلي" } },
        { "soil: the fixed text, then the list entry", 11.0, { "تيپ", "زمين", "نوع", "II" } },
        { "zone class: the fixed text, then the list entry", 12.0,
            { "نوع", "پهنه", "با", "خطرنسبي", "خيلي" } },
        { "T at the right, B at the left, each label before its value", 15.0,
            { "زمان", "تحليلي", "1", "T(Etabs", "ثانيه", "ضريب", "بازتاب", "ساختمان", "1.375",
                "B" } },
        { "C: label, value, then the note for ETABS", 16.0,
            { "ضريب", "زلزله", "0.0962", "C", "براي", "استفاده", "در", "ETABS" } },
        { "K, then the note for ETABS", 17.0, { "1.25", "K", "براي", "استفاده", "در", "ETABS" } },
        { "least C: label, then value", 18.0, { "ضريب", "زلزله", "حداقل", "0.042", "C=" } },
        { "drift note: Text7, Text11, Text12 from the right", 19.0,
            { "ضرايب", "فوق", "کنترل", "تغيير", "مکان", "اگر", "1.25T>T(Etabs)", "باشد", "طراحي",
                "المان", "ميشود" } },
        { "behaviour factor: caption = value", 21.0, { "ضريب", "رفتار", "سازه", "=", "5" } },
        { "overstrength: caption = value", 22.0,
            { "ضريب", "اضافه", "مقاومت", "سازه", "=", "2.5" } },
        { "drift amplification: caption = value", 23.0,
            { "بزرگنمايي", "جانبي", "سازه", "=", "5" } },
        { "height limit: caption = value", 24.0,
            { "حداکثر", "ارتفاع", "مجاز", "ساختمان", "=", "50m" } },
    };
    for (const PrintedLine &line : lines)
        ExpectReadsFromRight(*words, line);
}
