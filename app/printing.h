// The print buttons of the two single-system calculators: the window's current texts become the
// report page, which goes to the default printer or, where there is none, into a PDF file that
// the user names. The window's contents are never changed.
#pragma once

#include <functional>

#include "reports/report_page.h"

class QString;
class QWidget;

namespace app {

// The current texts of the window's boxes, selected list entries and labels, by objectName.
reports::ControlTexts ReadControlTexts(const QWidget *window);

void PrintEmpiricalReport(QWidget *window);
void PrintAnalyticalReport(QWidget *window);
// The building sheet's report of several pages, as last calculated.
void PrintSheetReport(QWidget *window);

// Tests only: while a sink is set, a print button hands its page to the sink instead of the
// printer, silently. An empty function restores the printer.
using ReportSink = std::function<void(const reports::Page &)>;
void SetReportSinkForTesting(ReportSink sink);
// The same for reports written as HTML. While only a page sink is set, such a report is dropped
// silently: a test that walks every window never reaches the printer.
using HtmlReportSink = std::function<void(const QString &)>;
void SetHtmlReportSinkForTesting(HtmlReportSink sink);

} // namespace app
