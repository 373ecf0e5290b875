#include "reports/report_print.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextOption>

namespace reports {
namespace {

QPageLayout A4Portrait()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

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

// Lays the HTML out for the device and prints it page by page. The document takes the device's
// page layout: A4 without margins of its own, so that the text layout's 2 cm are all there is.
void PrintHtml(const QString &html, QPagedPaintDevice &device)
{
    EnsureReportFaces();
    QTextDocument document;
    QFont font(QStringLiteral("nazanin"));
    font.setPointSize(11);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    document.setDefaultTextOption(option);
    document.setHtml(html);
    document.print(&device);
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
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintResult::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageLayout(A4Portrait());
    printer.setDocName(QStringLiteral("Zarib2800 report"));
    return PaintPage(page, printer) ? PrintResult::Printed : PrintResult::PrinterFailed;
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

PrintResult PrintHtmlToDefaultPrinter(const QString &html, const QString &title)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintResult::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageLayout(A4Portrait());
    printer.setDocName(title);
    PrintHtml(html, printer);
    return printer.printerState() == QPrinter::Error ? PrintResult::PrinterFailed
                                                     : PrintResult::Printed;
}

QByteArray HtmlPdfDocument(const QString &html, const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(A4Portrait());
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Zarib2800"));
        writer.setTitle(title);
        PrintHtml(html, writer);
    } // the writer finishes the document when it goes
    const QByteArray document = buffer.data();
    if (!document.startsWith("%PDF") || !document.trimmed().endsWith("%%EOF"))
        return {};
    return document;
}

} // namespace reports
