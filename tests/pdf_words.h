// A PDF read back as pdftotext -bbox sees it: every word with its box and its page, Persian
// glyphs joined into words, so that a test can look at what is printed where, not at the strings
// handed to the painter.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "formkit/files.h"
#include "tests/fixture.h" // RunningUnderWine()

namespace pdf {

inline constexpr double kPointsPerCm = 72.0 / 2.54;

struct Word
{
    QString text;
    double left; // [pt]
    double right; // [pt]
    double top; // [pt]
    double bottom = 0; // [pt]
    int page = 0; // from 0
};

struct Page
{
    double width; // [pt]
    double height; // [pt]
};

struct Document
{
    std::vector<Page> pages;
    std::vector<Word> words;
};

inline bool IsArabic(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
        [](QChar c) { return c.direction() == QChar::DirAL || c.direction() == QChar::DirR; });
}

// pdftotext hands Persian back in presentation forms, with the Farsi Yeh's shapes where the
// texts have the Arabic Yeh; words compare by their letters.
inline QString Folded(const QString &text)
{
    QString folded = text.normalized(QString::NormalizationForm_KC);
    folded.replace(QChar(0x06CC), QChar(0x064A)); // Farsi Yeh
    folded.replace(QChar(0x0649), QChar(0x064A)); // Alef Maksura
    folded.replace(QChar(0x0643), QChar(0x06A9)); // Arabic Kaf
    folded.remove(QChar(0x200C)); // zero-width non-joiner
    folded.remove(QChar(0x200E)); // left-to-right mark
    folded.remove(QChar(0x200F)); // right-to-left mark
    return folded;
}

// The pages and the boxes pdftotext -bbox finds on them: Latin words whole, Persian one glyph at
// a time.
inline Document Boxes(const QByteArray &xhtml)
{
    Document document;
    QXmlStreamReader reader(xhtml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes box = reader.attributes();
        if (reader.name() == QLatin1String("page")) {
            document.pages.push_back({ box.value(QLatin1String("width")).toDouble(),
                box.value(QLatin1String("height")).toDouble() });
            continue;
        }
        if (reader.name() != QLatin1String("word"))
            continue;
        Word word;
        word.left = box.value(QLatin1String("xMin")).toDouble();
        word.right = box.value(QLatin1String("xMax")).toDouble();
        word.top = box.value(QLatin1String("yMin")).toDouble();
        word.bottom = box.value(QLatin1String("yMax")).toDouble();
        word.page = static_cast<int>(document.pages.size()) - 1;
        word.text = reader.readElementText();
        document.words.push_back(word);
    }
    return document;
}

// Touching Persian glyphs joined into words, read from right to left; a blank or a change of
// script ends a word.
inline std::vector<Word> JoinGlyphs(std::vector<Word> boxes)
{
    std::sort(boxes.begin(), boxes.end(), [](const Word &a, const Word &b) {
        if (a.page != b.page)
            return a.page < b.page;
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    std::vector<Word> words;
    QStringList glyphs; // of the word being joined, left to right
    for (const Word &box : boxes) {
        const bool joins = !words.empty() && words.back().page == box.page
            && std::abs(words.back().top - box.top) < 0.5 && box.left - words.back().right < 1.0
            && IsArabic(box.text) && IsArabic(words.back().text);
        if (joins) {
            words.back().right = box.right;
            words.back().bottom = std::max(words.back().bottom, box.bottom);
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

inline QString Reader()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

// Why Reader() found no pdftotext here.
inline std::string NoReader()
{
    if (RunningUnderWine())
        return "under Wine there is no pdftotext for Windows, and Wine gives a Unix program started "
               "from a Windows one no pipes and no handle to wait on, so the host's cannot be used: "
               "the printed words are not checked";
    return "pdftotext (poppler-utils) is not installed: the printed words are not checked";
}

// The words of a PDF document as pdftotext reads them; nothing when it could not read them.
inline std::optional<Document> Read(const QString &pdftotext, const QByteArray &pdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    if (pdf.isEmpty() || !formkit::WriteWholeFile(path, pdf).written)
        return std::nullopt;
    QProcess reading;
    reading.start(pdftotext,
        { QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
            QStringLiteral("-") });
    if (!reading.waitForFinished(30000) || reading.exitStatus() != QProcess::NormalExit
        || reading.exitCode() != 0)
        return std::nullopt;
    Document document = Boxes(reading.readAllStandardOutput());
    document.words = JoinGlyphs(std::move(document.words));
    return document;
}

// The words whose tops stand at y [cm] on the page, from right to left.
inline std::vector<Word> LineAt(const std::vector<Word> &words, double y, int page = 0)
{
    std::vector<Word> line;
    for (const Word &word : words)
        if (word.page == page && std::abs(word.top - y * kPointsPerCm) < 2.0)
            line.push_back(word);
    std::sort(
        line.begin(), line.end(), [](const Word &a, const Word &b) { return a.right > b.right; });
    return line;
}

inline std::string Shown(const std::vector<Word> &line)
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
inline void ExpectReadsFromRight(const std::vector<Word> &words, const PrintedLine &expected)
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

// No two words of a page drawn over each other.
inline void ExpectNothingOverlaps(const std::vector<Word> &words)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const Word &a = words[i];
            const Word &b = words[j];
            const bool sameLine = a.page == b.page && std::abs(a.top - b.top) < 2.0;
            const double common = std::min(a.right, b.right) - std::max(a.left, b.left);
            if (sameLine && common > 0.5)
                ADD_FAILURE() << a.text.toStdString() << " and " << b.text.toStdString()
                              << " overlap at " << a.top / kPointsPerCm << " cm";
        }
    }
}

} // namespace pdf
