// Putting a report page on paper or into a PDF file.
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "reports/document.h"
#include "reports/report_page.h"

class QPageLayout;
class QPagedPaintDevice;

namespace reports {

// Paints the page on any paged device (printer, PDF writer): each line's left edge at x and its
// top at y from the top-left of the printable area. False when the device cannot be painted on.
bool PaintPage(const Page &page, QPagedPaintDevice &device);

// A4, portrait, no margins: the page places its lines from the printable area's corner.
QPageLayout A4Portrait();
// The resolution a report is painted into a PDF file at [dots per inch].
inline constexpr int kPdfResolution = 300;

enum class PrintResult { Printed, NoPrinter, PrinterFailed };

// Sends the page to the system's default printer, A4 portrait, with no dialog. Where printing
// lives in its own module and that cannot be loaded, the printer failed.
PrintResult PrintToDefaultPrinter(const Page &page);

// An A4 PDF document painted in memory by `paint` (false when it could not paint), titled `title`
// unless that is empty; empty when it could not be painted or did not come out whole.
QByteArray PaintedPdf(const QString &title, const std::function<bool(QPagedPaintDevice &)> &paint);

// The page as a one-page A4 PDF document, painted in memory; empty when it could not be painted.
QByteArray PdfDocument(const Page &page);

// A report of several pages (reports/document_print.h), on the default printer or as a PDF
// document in memory; `title` names the print job and the PDF document. The PDF is empty when it
// could not be painted.
PrintResult PrintDocumentToDefaultPrinter(const Document &document, const QString &title);
QByteArray DocumentPdf(const Document &document, const QString &title);

} // namespace reports
