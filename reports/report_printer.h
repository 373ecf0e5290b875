// A report, the one page or a document, on the system's default printer, through Qt Print
// Support. Where Qt is shared, this lives in a module of its own (zarib2800-printer) that the
// program loads on the first print, so that Qt Print Support is not loaded at every start; see
// reports/CMakeLists.txt.
#pragma once

#include "reports/report_print.h"

namespace reports {

PrintResult PrintWithQtPrintSupport(const Page &page);
PrintResult PrintDocumentWithQtPrintSupport(const Document &document, const QString &title);

} // namespace reports

// The module's entry points: a PrintResult as an int.
extern "C" int zarib2800_print_page(const reports::Page *page);
extern "C" int zarib2800_print_document(const reports::Document *document, const QString *title);
