#include "reports/document_pieces.h"

namespace reports::layout {
namespace {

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

} // namespace

QFont FontOf(const Style &style, bool latin, bool bold)
{
    QFont font(latin ? QStringLiteral("arial") : QStringLiteral("nazanin"));
    font.setPointSizeF(latin ? style.latin : style.persian);
    font.setBold(bold || style.bold);
    return font;
}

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

} // namespace reports::layout
