// Printing goes through its own module where Qt is shared: the program finds it and reaches the
// system's printers through it (here: none, which the fallback to a PDF file then says).
#include "tests/fixture.h"

#include <QPrinterInfo>

#include "reports/report_print.h"

TEST(Printer, TheReportReachesTheSystemsPrintersThroughThePrintingCode)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer: nothing is sent to it from a test";
    const reports::Page page = reports::EmpiricalReport({});
    EXPECT_EQ(reports::PrintToDefaultPrinter(page), reports::PrintResult::NoPrinter);
    // Found once, used again.
    EXPECT_EQ(reports::PrintToDefaultPrinter(page), reports::PrintResult::NoPrinter);
}
