/*
 * Finds the system's default printer, sets it to high resolution and A4 portrait, and paints
 * either one page or a whole document on it. The extern "C" entry points pass each result on as an
 * int for a module loaded when needed.
 */
#include "reports/report_printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "reports/document_print.h"

namespace reports {

PrintResult PrintWithQtPrintSupport(const Page &page)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Without a default printer, no QPrinter is built and nothing is painted.
    if (info.isNull())
        return PrintResult::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageLayout(A4Portrait());
    printer.setDocName(QStringLiteral("Zarib2800 report"));
    return PaintPage(page, printer) ? PrintResult::Printed : PrintResult::PrinterFailed;
}

PrintResult PrintDocumentWithQtPrintSupport(const Document &document, const QString &title)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintResult::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageLayout(A4Portrait());
    printer.setDocName(title);
    // Printed only when painting succeeded and the printer reports no error state afterwards.
    return PaintDocument(document, printer) && printer.printerState() != QPrinter::Error
        ? PrintResult::Printed
        : PrintResult::PrinterFailed;
}

} // namespace reports

extern "C" Q_DECL_EXPORT int zarib2800_print_page(const reports::Page *page)
{
    // The int follows the enum's order: 0 Printed, 1 NoPrinter, 2 PrinterFailed.
    return static_cast<int>(reports::PrintWithQtPrintSupport(*page));
}

extern "C" Q_DECL_EXPORT int zarib2800_print_document(
    const reports::Document *document, const QString *title)
{
    return static_cast<int>(reports::PrintDocumentWithQtPrintSupport(*document, *title));
}
