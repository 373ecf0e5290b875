// Putting a report on paper from a window: to the default printer, without a dialog; where there
// is no printer, or it refuses the report, the window asks whether to save the same report as a
// PDF file instead. What happened is said in the window's status line: sent, saved, or why not.
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "reports/document.h"
#include "reports/report_page.h"
#include "reports/report_print.h"

namespace formkit {

class FormWindow;

// A report as the printer takes it and as a PDF document.
struct Printable
{
    std::function<reports::PrintResult()> print;
    std::function<QByteArray()> pdf; // empty when it could not be made
    QString suggestedName; // of the PDF file
    // How many pages it takes; where more than one, the window speaks of the report rather
    // than the page. None: one page.
    std::function<int()> pages {};
};

void PrintOrOfferPdf(FormWindow *window, const Printable &printable);

// The one-page report of a calculator.
void PrintPage(FormWindow *window, const reports::Page &page);
// A report document of any number of pages; `title` names the print job and the PDF.
void PrintDocument(FormWindow *window, const reports::Document &document, const QString &title,
    const QString &suggestedName);

// Tests only: while a sink is set, a report is handed to it instead of the printer, silently. An
// empty function restores the printer. While only the page sink is set, a report document is
// dropped silently: a test that walks every window never reaches the printer.
using ReportSink = std::function<void(const reports::Page &)>;
void SetReportSinkForTesting(ReportSink sink);
using DocumentSink = std::function<void(const reports::Document &)>;
void SetDocumentSinkForTesting(DocumentSink sink);

} // namespace formkit
