#include "reports/report_print.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLibrary>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#ifndef ZARIB_PRINTER_MODULE
#include "reports/report_printer.h"
#endif

namespace reports {

QPageLayout A4Portrait()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

namespace {

// The report asks for "nazanin": on Windows that face is usually installed as "B Nazanin", or not
// at all; the Windows program carries Nazli, which Debian's font configuration also maps it to.
// Its width matters: the title at 25 pt must end inside the page.
void EnsureReportFaces()
{
    static const bool done = [] {
        for (const char *face : { ":/fonts/Nazli.ttf", ":/fonts/Nazli-Bold.ttf" })
            if (QFile::exists(QLatin1String(face)))
                QFontDatabase::addApplicationFont(QLatin1String(face));
        const QString nazanin = QStringLiteral("nazanin");
        const QStringList others = QFont::substitutes(nazanin);
        QFont::removeSubstitutions(nazanin);
        QFont::insertSubstitutions(nazanin, QStringList { QStringLiteral("B Nazanin") } + others);
        return true;
    }();
    (void)done;
}

} // namespace

bool PaintPage(const Page &page, QPagedPaintDevice &device)
{
    EnsureReportFaces();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double dotsPerCm = device.logicalDpiX() / 2.54;
    for (const PageLine &line : page) {
        // " arial" names the same face as "arial"; the page keeps the layout's own spelling.
        QFont font(QString::fromStdString(line.font).trimmed());
        font.setPointSize(line.size);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &device);
        // Each run is laid out on its own and starts where the one before it ended, so that one
        // run's words never mix with its neighbour's; drawText puts a run's left edge at the
        // point in either direction.
        QPointF point(line.x * dotsPerCm, line.y * dotsPerCm + metrics.ascent());
        for (const Run &run : line.runs) {
            const QString text = QString::fromStdString(run.text);
            const bool rightToLeft = run.direction == Direction::RightToLeft
                || (run.direction == Direction::OfFirstLetter && text.isRightToLeft());
            QTextOption option;
            option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            painter.setLayoutDirection(option.textDirection());
            painter.drawText(point, text);
            point.rx() += metrics.horizontalAdvance(text, option);
        }
    }
    return painter.end();
}

PrintResult PrintToDefaultPrinter(const Page &page)
{
#ifdef ZARIB_PRINTER_MODULE
    // Installed beside the program's other files (lib/zarib2800 next to bin), or where the
    // environment says (the tests' build tree).
    using Print = int (*)(const Page *);
    static const Print print = []() -> Print {
        const QString name = QStringLiteral(ZARIB_PRINTER_MODULE);
        QStringList places
            = { QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/zarib2800") };
        if (const QString given = qEnvironmentVariable("ZARIB2800_PRINTER_DIR"); !given.isEmpty())
            places.prepend(given);
        for (const QString &place : places) {
            QLibrary module(place + QLatin1Char('/') + name);
            if (module.load())
                return reinterpret_cast<Print>(module.resolve("zarib2800_print_page"));
        }
        return nullptr;
    }();
    return print ? static_cast<PrintResult>(print(&page)) : PrintResult::PrinterFailed;
#else
    return PrintWithQtPrintSupport(page);
#endif
}

QByteArray PdfDocument(const Page &page)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(A4Portrait());
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Zarib2800"));
        painted = PaintPage(page, writer);
    } // the writer finishes the document when it goes
    const QByteArray document = buffer.data();
    if (!painted || !document.startsWith("%PDF") || !document.trimmed().endsWith("%%EOF"))
        return {};
    return document;
}

} // namespace reports
