// The printed report read back from its PDF: pdftotext gives every word with its box, and the
// words of a line, taken from right to left by where they stand, must come in the order in which
// the window's texts read. This looks at the page itself, not at the strings handed to the
// painter, so it catches runs painted in the wrong place or the wrong direction.
#include "tests/fixture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "app/printing.h"
#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvantahlili.h"
#include "formkit/files.h"
#include "reports/report_print.h"

namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;

struct Word
{
    QString text;
    double left; // [pt]
    double right; // [pt]
    double top; // [pt]
};

bool IsArabic(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
        [](QChar c) { return c.direction() == QChar::DirAL || c.direction() == QChar::DirR; });
}

// pdftotext hands Persian back in presentation forms, with the Farsi Yeh's shapes where the
// texts have the Arabic Yeh; words compare by their letters.
QString Folded(const QString &text)
{
    QString folded = text.normalized(QString::NormalizationForm_KC);
    folded.replace(QChar(0x06CC), QChar(0x064A)); // Farsi Yeh
    folded.replace(QChar(0x0649), QChar(0x064A)); // Alef Maksura
    folded.replace(QChar(0x0643), QChar(0x06A9)); // Arabic Kaf
    return folded;
}

// The boxes pdftotext -bbox finds on the page: Latin words whole, Persian one glyph at a time.
std::vector<Word> Boxes(const QByteArray &xhtml)
{
    std::vector<Word> boxes;
    QXmlStreamReader reader(xhtml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes box = reader.attributes();
        Word word;
        word.left = box.value(QLatin1String("xMin")).toDouble();
        word.right = box.value(QLatin1String("xMax")).toDouble();
        word.top = box.value(QLatin1String("yMin")).toDouble();
        word.text = reader.readElementText();
        boxes.push_back(word);
    }
    return boxes;
}

// Touching Persian glyphs joined into words, read from right to left; a blank or a change of
// script ends a word.
std::vector<Word> JoinGlyphs(std::vector<Word> boxes)
{
    std::sort(boxes.begin(), boxes.end(), [](const Word &a, const Word &b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    std::vector<Word> words;
    QStringList glyphs; // of the word being joined, left to right
    for (const Word &box : boxes) {
        const bool joins = !words.empty() && std::abs(words.back().top - box.top) < 0.5
            && box.left - words.back().right < 1.0 && IsArabic(box.text)
            && IsArabic(words.back().text);
        if (joins) {
            words.back().right = box.right;
            glyphs.prepend(box.text);
            words.back().text = glyphs.join(QString());
            continue;
        }
        words.push_back(box);
        glyphs = QStringList { box.text };
    }
    for (Word &word : words)
        word.text = Folded(word.text);
    return words;
}

// The words of the page's PDF as pdftotext reads them; nothing when it could not read them.
std::optional<std::vector<Word>> PrintedWords(const QString &pdftotext, const reports::Page &page)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const QByteArray pdf = reports::PdfDocument(page);
    if (pdf.isEmpty() || !formkit::WriteWholeFile(path, pdf).written)
        return std::nullopt;
    QProcess reading;
    reading.start(pdftotext,
        { QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
            QStringLiteral("-") });
    if (!reading.waitForFinished(30000) || reading.exitStatus() != QProcess::NormalExit
        || reading.exitCode() != 0)
        return std::nullopt;
    return JoinGlyphs(Boxes(reading.readAllStandardOutput()));
}

// The words whose tops stand at y [cm], from right to left.
std::vector<Word> LineAt(const std::vector<Word> &words, double y)
{
    std::vector<Word> line;
    for (const Word &word : words)
        if (std::abs(word.top - y * kPointsPerCm) < 2.0)
            line.push_back(word);
    std::sort(
        line.begin(), line.end(), [](const Word &a, const Word &b) { return a.right > b.right; });
    return line;
}

std::string Shown(const std::vector<Word> &line)
{
    QStringList texts;
    for (const Word &word : line)
        texts << word.text;
    return texts.join(QStringLiteral(" | ")).toStdString();
}

struct PrintedLine
{
    const char *name;
    double y; // [cm]
    // Words that stand once on the line, in the order they stand from its right end.
    std::vector<const char *> fromRight;
};

// Each word found exactly once, every one left of the word before it.
void ExpectReadsFromRight(const std::vector<Word> &words, const PrintedLine &expected)
{
    SCOPED_TRACE(expected.name);
    const std::vector<Word> line = LineAt(words, expected.y);
    SCOPED_TRACE("the line from the right: " + Shown(line));
    std::optional<double> rightOf; // the left edge of the word found before
    for (const char *wanted : expected.fromRight) {
        const QString text = Folded(QString::fromUtf8(wanted));
        const auto matches = std::count_if(
            line.begin(), line.end(), [&](const Word &word) { return word.text == text; });
        ASSERT_EQ(matches, 1) << wanted;
        const Word &found = *std::find_if(
            line.begin(), line.end(), [&](const Word &word) { return word.text == text; });
        if (rightOf) {
            EXPECT_LE(found.right, *rightOf + 0.5) << wanted << " stands right of the word before";
        }
        rightOf = found.left;
    }
}

// No two words of the page drawn over each other.
void ExpectNothingOverlaps(const std::vector<Word> &words)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const Word &a = words[i];
            const Word &b = words[j];
            const bool sameLine = std::abs(a.top - b.top) < 2.0;
            const double common = std::min(a.right, b.right) - std::max(a.left, b.left);
            if (sameLine && common > 0.5)
                ADD_FAILURE() << a.text.toStdString() << " and " << b.text.toStdString()
                              << " overlap at " << a.top / kPointsPerCm << " cm";
        }
    }
}

QString PdfReader()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

// Why the printed words cannot be read back here; empty when they can.
std::string NoReader(const QString &pdftotext)
{
    if (!pdftotext.isEmpty())
        return {};
    if (RunningUnderWine())
        return "under Wine there is no pdftotext for Windows, and Wine gives a Unix program started "
               "from a Windows one no pipes and no handle to wait on, so the host's cannot be used: "
               "the printed word order is not checked";
    return "pdftotext (poppler-utils) is not installed: the printed word order is not checked";
}

} // namespace

// The window shows the calculators' fixed texts, list entries and captions in left-to-right
// paragraph order and a text box's text in its first letter's direction: the C box's Latin
// "C = 0.1042" stands, in that order, left of its Persian label. A factor's caption stands right
// of its value, and the drift note's three boxes read Text7, Text11, Text12 from the right.
TEST(ReportPdf, EmpiricalReportReadsLikeTheWindow)
{
    const QString pdftotext = PdfReader();
    if (const std::string why = NoReader(pdftotext); !why.empty())
        GTEST_SKIP() << why;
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
    if (const std::string why = NoReader(pdftotext); !why.empty())
        GTEST_SKIP() << why;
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
