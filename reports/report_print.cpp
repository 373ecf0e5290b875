#include "report_print.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace reports {
namespace {

QPageLayout A4Portrait()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

bool PaintPage(const Page &page, QPagedPaintDevice &device)
{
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
        const QPointF origin(line.x * dotsPerCm, line.y * dotsPerCm + metrics.ascent());
        // The text starts at x in either direction.
        const QString text = QString::fromStdString(line.text);
        const bool rightToLeft = !line.asWritten && text.isRightToLeft();
        painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        painter.drawText(origin, text);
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

} // namespace reports
