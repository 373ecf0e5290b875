/*
 * Sends a report page or a report document to paper from a window. While a test sink is set, the
 * report goes to that sink instead and nothing is shown. Otherwise both paths build a Printable
 * whose lambdas capture the caller's report by reference, and pass it to PrintOrOfferPdf. That
 * function tries the default printer first. If that fails, it asks whether to save a PDF, asks for
 * a path, builds the PDF, writes it, and reports the outcome through the window's notice or error
 * line. The two sinks are function-local statics shared by the setters and the print paths.
 */
#include "formkit/print_flow.h"

#include <QMessageBox>
#include <QPushButton>

#include "formkit/desktop.h"
#include "formkit/files.h"
#include "formkit/formkit.h"
#include "reports/document_print.h"

namespace formkit {
namespace {

// A function-local static, so the sink exists on first use; it starts empty, which means print for
// real.
ReportSink &Sink()
{
    static ReportSink sink;
    return sink;
}

DocumentSink &DocumentSinkSet()
{
    static DocumentSink sink;
    return sink;
}

} // namespace

void SetReportSinkForTesting(ReportSink sink)
{
    Sink() = std::move(sink);
}

void SetDocumentSinkForTesting(DocumentSink sink)
{
    DocumentSinkSet() = std::move(sink);
}

void PrintOrOfferPdf(FormWindow *window, const Printable &printable)
{
    // Only Printed ends early. Every other result falls through to the PDF offer.
    const reports::PrintResult result = printable.print();
    if (result == reports::PrintResult::Printed) {
        window->ShowNotice(Qs("گزارش براي چاپگر پيش فرض فرستاده شد."));
        return;
    }
    // A report of one page is "the page", as the calculators have always said; one of several
    // is "the report".
    const QString what = printable.pages && printable.pages() > 1 ? Qs("گزارش") : Qs("صفحه");
    // NoPrinter has its own reason. Any other failed result is worded as the default printer
    // refusing the report.
    const QString why = result == reports::PrintResult::NoPrinter
        ? Qs("هيچ چاپگري روي اين رايانه نصب نشده است؛ گزارش چاپ نشد.")
        : Qs("چاپگر پيش فرض ") + what + Qs(" را نپذيرفت؛ گزارش چاپ نشد.");
    InstallQtTranslation();
    QMessageBox question(QMessageBox::Warning, Qs("چاپ گزارش"),
        why + QLatin1Char('\n') + Qs("آيا مي خواهيد همين ") + what
            + Qs(" را در يک فايل PDF ذخيره کنيد؟"),
        QMessageBox::NoButton, window);
    question.setObjectName(QStringLiteral("PrintFallback"));
    QPushButton *save = question.addButton(Qs("ذخيره PDF"), QMessageBox::AcceptRole);
    question.addButton(Qs("انصراف"), QMessageBox::RejectRole);
    for (QWidget *own : question.findChildren<QWidget *>())
        InReadingOrder(own);
    question.exec();
    // Cancelling or closing the box leaves clickedButton different from save, so the window shows
    // the original reason as an error.
    if (question.clickedButton() != save) {
        window->ShowError(why);
        return;
    }
    const QString path = AskSavePath(window, Qs("ذخيره گزارش به صورت PDF"), printable.suggestedName,
        QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty path means the save dialog was dismissed; this ends the same way as declining.
    if (path.isEmpty()) {
        window->ShowError(why);
        return;
    }
    // The PDF is built only after a path is chosen. If it comes back empty, a failed WriteOutcome
    // is made directly and no file is touched.
    const QByteArray pdf = printable.pdf();
    const WriteOutcome written = pdf.isEmpty()
        ? WriteOutcome { false, what + Qs(" PDF ساخته نشد.") }
        : WriteWholeFile(path, pdf);
    if (written.written)
        window->ShowNotice(Qs("گزارش در اين فايل ذخيره شد: ") + IsolatedPath(path));
    else
        window->ShowError(Qs("فايل PDF نوشته نشد و فايلي تغيير نکرد: ") + IsolatedPath(path)
            + QStringLiteral(" ؛ ") + written.error);
}

void PrintPage(FormWindow *window, const reports::Page &page)
{
    // With the page sink set, the page goes only to the sink: no printer and no dialog.
    if (Sink()) {
        Sink()(page);
        return;
    }
    // The lambdas hold references to page, which stay valid because PrintOrOfferPdf runs and
    // returns within this call. No pages function is given, so the wording always speaks of the
    // page.
    PrintOrOfferPdf(window,
        { [&page] { return reports::PrintToDefaultPrinter(page); },
            [&page] { return reports::PdfDocument(page); }, QStringLiteral("report-2800.pdf") });
}

void PrintDocument(FormWindow *window, const reports::Document &document, const QString &title,
    const QString &suggestedName)
{
    if (DocumentSinkSet()) {
        DocumentSinkSet()(document);
        return;
    }
    // With only the page sink set, a document is dropped, so a test that sets just that sink never
    // reaches the printer.
    if (Sink())
        return;
    // The pages function lays out the document for PDF only to count its pages, which picks
    // "report" over "page" in the messages.
    PrintOrOfferPdf(window,
        { [&document, &title] { return reports::PrintDocumentToDefaultPrinter(document, title); },
            [&document, &title] { return reports::DocumentPdf(document, title); }, suggestedName,
            [&document] { return reports::LayOutDocumentForPdf(document).pages; } });
}

} // namespace formkit
