#include "reports/report_print.h"
#include "reports/report_faces.h"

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

#ifdef ZARIB_PRINTER_MODULE
namespace {

// The printing module's entry point of that name, loaded once: from lib/zarib2800 beside the
// program's bin, or where the environment says (the tests' build tree). Null when it cannot be
// loaded.
QFunctionPointer PrinterEntry(const char *symbol)
{
    static QLibrary *const module = []() -> QLibrary * {
        const QString name = QStringLiteral(ZARIB_PRINTER_MODULE);
        QStringList places
            = { QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/zarib2800") };
        if (const QString given = qEnvironmentVariable("ZARIB2800_PRINTER_DIR"); !given.isEmpty())
            places.prepend(given);
        for (const QString &place : places) {
            auto *library = new QLibrary(place + QLatin1Char('/') + name);
            if (library->load())
                return library; // kept for the rest of the run
            delete library;
        }
        return nullptr;
    }();
    return module ? module->resolve(symbol) : nullptr;
}

} // namespace
#endif

PrintResult PrintToDefaultPrinter(const Page &page)
{
#ifdef ZARIB_PRINTER_MODULE
    using Print = int (*)(const Page *);
    const auto print = reinterpret_cast<Print>(PrinterEntry("zarib2800_print_page"));
    return print ? static_cast<PrintResult>(print(&page)) : PrintResult::PrinterFailed;
#else
    return PrintWithQtPrintSupport(page);
#endif
}

PrintResult PrintDocumentToDefaultPrinter(const Document &document, const QString &title)
{
#ifdef ZARIB_PRINTER_MODULE
    using Print = int (*)(const Document *, const QString *);
    const auto print = reinterpret_cast<Print>(PrinterEntry("zarib2800_print_document"));
    return print ? static_cast<PrintResult>(print(&document, &title)) : PrintResult::PrinterFailed;
#else
    return PrintDocumentWithQtPrintSupport(document, title);
#endif
}

QByteArray PaintedPdf(const QString &title, const std::function<bool(QPagedPaintDevice &)> &paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(A4Portrait());
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("Zarib2800"));
        if (!title.isEmpty())
            writer.setTitle(title);
        painted = paint(writer);
    } // the writer finishes the document when it goes
    const QByteArray document = buffer.data();
    if (!painted || !document.startsWith("%PDF") || !document.trimmed().endsWith("%%EOF"))
        return {};
    return document;
}

QByteArray PdfDocument(const Page &page)
{
    return PaintedPdf({}, [&page](QPagedPaintDevice &device) { return PaintPage(page, device); });
}

} // namespace reports
