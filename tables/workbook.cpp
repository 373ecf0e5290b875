#include "tables/workbook.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include <QBuffer>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QtGui/private/qzipreader_p.h>

#include <zlib.h>

namespace tables {
namespace {

WorkbookRefusal Refused(const char *why)
{
    return { QString::fromUtf8(why) };
}

const char kTooLarge[]
    = "این کارپوشه اکسل بزرگ‌تر از آن است که از یک ساختمان صادر شده باشد و "
      "خوانده نشد.";
const char kNotAWorkbook[]
    = "این فایل کارپوشه اکسل (xlsx) خوانا نیست یا آسیب دیده است؛ جدولی از آن خوانده نشد.";

quint32 Le(const QByteArray &bytes, qsizetype at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<uchar>(bytes[at + i]);
    return value;
}

// How many bytes a part unpacks to, counted without keeping them, up to one past `limit`;
// nothing when its entry cannot be found or its data is not a whole deflate stream. Qt's zip
// reader trusts the size the container states and, where the data unpacks to more, doubles its
// buffer until it holds all of it: a small file that states a small size can unpack to gigabytes.
// The count, from the same directory entry Qt reads, lets a part be read only where the stated
// size is its true size and within the limit.
std::optional<qint64> UnpackedSize(const QByteArray &zip, const QString &name, qint64 limit)
{
    // The end of the central directory: 22 bytes and a comment of at most 65535.
    const qsizetype from = std::max<qsizetype>(0, zip.size() - 22 - 65535);
    qsizetype end = zip.size() - 22;
    while (end >= from && Le(zip, end, 4) != 0x06054b50)
        --end;
    if (end < from)
        return std::nullopt;
    const quint32 entries = Le(zip, end + 10, 2);
    qsizetype at = Le(zip, end + 16, 4);
    const QByteArray wanted = name.toUtf8();
    for (quint32 entry = 0; entry < entries; ++entry) {
        if (at < 0 || at + 46 > zip.size() || Le(zip, at, 4) != 0x02014b50)
            return std::nullopt;
        const quint32 method = Le(zip, at + 10, 2);
        const qint64 packed = Le(zip, at + 20, 4);
        const qsizetype nameLength = Le(zip, at + 28, 2);
        const qsizetype local = Le(zip, at + 42, 4);
        if (at + 46 + nameLength > zip.size())
            return std::nullopt;
        const bool found = zip.mid(at + 46, nameLength) == wanted;
        at += 46 + nameLength + Le(zip, at + 30, 2) + Le(zip, at + 32, 2);
        if (!found)
            continue;
        if (local + 30 > zip.size() || Le(zip, local, 4) != 0x04034b50)
            return std::nullopt;
        const qint64 start = local + 30 + Le(zip, local + 26, 2) + Le(zip, local + 28, 2);
        if (start + packed > zip.size())
            return std::nullopt;
        if (method == 0)
            return packed;
        if (method != 8)
            return std::nullopt;
        z_stream stream {};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return std::nullopt;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zip.constData() + start));
        stream.avail_in = static_cast<uInt>(packed);
        unsigned char chunk[64 * 1024];
        qint64 count = 0;
        int result = Z_OK;
        while (result == Z_OK && count <= limit) {
            stream.next_out = chunk;
            stream.avail_out = sizeof chunk;
            result = inflate(&stream, Z_NO_FLUSH);
            count += static_cast<qint64>(sizeof chunk - stream.avail_out);
        }
        inflateEnd(&stream);
        if (result == Z_STREAM_END || count > limit)
            return count;
        return std::nullopt;
    }
    return std::nullopt;
}

// A part of the container, unpacked; nothing when it is missing, too large or unreadable.
std::optional<QByteArray> Part(const QZipReader &zip, const QByteArray &bytes, const QString &name)
{
    for (const QZipReader::FileInfo &info : zip.fileInfoList()) {
        if (info.filePath != name || !info.isFile)
            continue;
        if (info.size < 0 || info.size > kWorkbookMaxPartBytes)
            return std::nullopt;
        // Read only a part that unpacks to the size it states, so that Qt's buffer is never
        // enlarged beyond it.
        if (UnpackedSize(bytes, name, kWorkbookMaxPartBytes) != info.size)
            return std::nullopt;
        try {
            const QByteArray data = zip.fileData(name);
            if (data.size() > kWorkbookMaxPartBytes)
                return std::nullopt;
            return data;
        } catch (const std::bad_alloc &) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The text of every <t> inside the element the reader stands on (a shared string, an inline
// string), without the phonetic runs <rPh>; the reader is left on the element's end.
QString StringItem(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    int phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("t") && phonetic == 0) {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                continue; // the reader stands on </t>
            }
            ++depth;
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
        }
    }
    return text;
}

std::optional<std::vector<QString>> SharedStrings(const QByteArray &part)
{
    std::vector<QString> strings;
    QXmlStreamReader xml(part);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings.push_back(StringItem(xml));
    }
    if (xml.hasError())
        return std::nullopt;
    return strings;
}

// The zero-based column of a cell reference ("C12" is 2); nothing for a reference without letters.
std::optional<int> ColumnOf(QStringView reference)
{
    int column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            column = column * 26 + (c.unicode() - 'A' + 1);
            if (++letters > 3) // XFD, the last column, has three
                return std::nullopt;
        } else {
            break;
        }
    }
    if (letters == 0)
        return std::nullopt;
    return column - 1;
}

std::optional<long long> RowOf(QStringView reference)
{
    qsizetype at = 0;
    while (at < reference.size() && reference[at].isLetter())
        ++at;
    bool ok = false;
    const long long row = reference.mid(at).toLongLong(&ok);
    return ok && row > 0 ? std::optional(row) : std::nullopt;
}

// A cell's text as a table cell: tabs and line breaks inside it become blanks. A text without
// them stays shared with the string it came from.
QString CellText(QString text)
{
    const auto breaks = [](QChar c) {
        return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    };
    if (std::any_of(text.cbegin(), text.cend(), breaks))
        std::replace_if(text.begin(), text.end(), breaks, QLatin1Char(' '));
    return text;
}

enum class SheetProblem { Damaged, TooLarge };

// One worksheet's rows as lines of tab-separated cells; empty rows between rows as one blank line.
// `room` is how long the text may grow: beyond it the sheet is too large, found before its cells
// are joined.
std::variant<QString, SheetProblem> SheetText(
    const QByteArray &part, const std::vector<QString> &shared, qsizetype room)
{
    QString out;
    QXmlStreamReader xml(part);
    long long lastRow = 0;
    std::vector<QString> cells;
    qsizetype rowChars = 0; // of the cells of the row being read, a tab each
    const auto flush = [&out, &cells, &rowChars] {
        while (!cells.empty() && cells.back().isEmpty())
            cells.pop_back();
        for (std::size_t i = 0; i < cells.size(); ++i)
            out += (i == 0 ? QString() : QStringLiteral("\t")) + cells[i];
        out += QLatin1Char('\n');
        cells.clear();
        rowChars = 0;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            const auto number = RowOf(xml.attributes().value(QLatin1String("r")));
            const long long row = number ? *number : lastRow + 1;
            if (lastRow > 0 && row > lastRow + 1)
                out += QLatin1Char('\n'); // empty rows end a table
            lastRow = row;
            int next = 0;
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("c")) {
                    xml.skipCurrentElement();
                    continue;
                }
                const auto attributes = xml.attributes();
                const auto column = ColumnOf(attributes.value(QLatin1String("r")));
                const int at = column ? *column : next;
                next = at + 1;
                const QStringView type = attributes.value(QLatin1String("t"));
                QString value;
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("v")) {
                        value = xml.readElementText();
                    } else if (xml.name() == QLatin1String("is")) {
                        value = StringItem(xml);
                    } else {
                        xml.skipCurrentElement();
                    }
                }
                if (type == QLatin1String("s")) {
                    bool ok = false;
                    const qulonglong index = value.toULongLong(&ok);
                    if (!ok || index >= shared.size())
                        return SheetProblem::Damaged;
                    value = shared[static_cast<std::size_t>(index)];
                } else if (type == QLatin1String("e")) {
                    value.clear(); // #DIV/0! and the like: no value
                }
                rowChars += value.size() + 1;
                if (out.size() + std::max<qsizetype>(rowChars, at) > room)
                    return SheetProblem::TooLarge;
                if (static_cast<std::size_t>(at) >= cells.size())
                    cells.resize(static_cast<std::size_t>(at) + 1);
                cells[static_cast<std::size_t>(at)] = CellText(value);
            }
            flush();
            if (out.size() > room)
                return SheetProblem::TooLarge;
        }
    }
    if (xml.hasError())
        return SheetProblem::Damaged;
    return out;
}

// The workbook's sheets in order, each as the path of its part inside the container.
std::optional<std::vector<QString>> SheetParts(const QByteArray &workbook, const QByteArray &rels)
{
    std::vector<std::pair<QString, QString>> targets; // id, target
    QXmlStreamReader relations(rels);
    while (!relations.atEnd()) {
        relations.readNext();
        if (relations.isStartElement() && relations.name() == QLatin1String("Relationship")) {
            const auto attributes = relations.attributes();
            targets.emplace_back(attributes.value(QLatin1String("Id")).toString(),
                attributes.value(QLatin1String("Target")).toString());
        }
    }
    if (relations.hasError())
        return std::nullopt;

    std::vector<QString> parts;
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("sheet"))
            continue;
        QString id;
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            if (attribute.name() == QLatin1String("id"))
                id = attribute.value().toString(); // r:id, whatever the prefix
        for (const auto &[relation, target] : targets) {
            if (relation != id)
                continue;
            // Relative to xl/, or absolute from the container's root.
            parts.push_back(target.startsWith(QLatin1Char('/')) ? target.mid(1)
                                                                : QStringLiteral("xl/") + target);
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return parts;
}

} // namespace

bool LooksLikeWorkbook(const QByteArray &start)
{
    return start.startsWith("PK\x03\x04");
}

std::variant<std::string, WorkbookRefusal> TableFileText(const QByteArray &bytes)
{
    if (LooksLikeWorkbook(bytes))
        return WorkbookText(bytes);
    QStringDecoder decode(
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    return QString(decode(bytes)).toStdString();
}

std::variant<std::string, WorkbookRefusal> WorkbookText(const QByteArray &bytes)
{
    if (bytes.size() > kWorkbookMaxBytes)
        return Refused(kTooLarge);
    if (!LooksLikeWorkbook(bytes))
        return Refused(kNotAWorkbook);
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const QZipReader zip(&buffer);
    if (!zip.isReadable() || zip.status() != QZipReader::NoError)
        return Refused(kNotAWorkbook);

    const auto workbook = Part(zip, bytes, QStringLiteral("xl/workbook.xml"));
    const auto rels = Part(zip, bytes, QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !rels)
        return Refused(kNotAWorkbook);
    std::vector<QString> shared;
    if (const auto strings = Part(zip, bytes, QStringLiteral("xl/sharedStrings.xml"))) {
        auto read = SharedStrings(*strings);
        if (!read)
            return Refused(kNotAWorkbook);
        shared = std::move(*read);
    }
    const auto sheets = SheetParts(*workbook, *rels);
    if (!sheets || sheets->empty())
        return Refused(kNotAWorkbook);

    QString text;
    for (const QString &name : *sheets) {
        const auto part = Part(zip, bytes, name);
        if (!part)
            return Refused(kNotAWorkbook);
        const auto sheet = SheetText(*part, shared, kWorkbookMaxTextChars - text.size());
        if (const auto *problem = std::get_if<SheetProblem>(&sheet))
            return Refused(*problem == SheetProblem::TooLarge ? kTooLarge : kNotAWorkbook);
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += std::get<QString>(sheet);
    }
    return text.toStdString();
}

} // namespace tables
