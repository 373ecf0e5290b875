// The print buttons of the two single-system calculators: the window's current texts become the
// report page, which goes through the print flow (the default printer, or a PDF file the user
// names). The window's contents are never changed.
#pragma once

#include "reports/report_page.h"

class QWidget;

namespace app {

// The current texts of the window's boxes, selected list entries and labels, by objectName.
reports::ControlTexts ReadControlTexts(const QWidget *window);

void PrintEmpiricalReport(QWidget *window);
void PrintAnalyticalReport(QWidget *window);

} // namespace app
