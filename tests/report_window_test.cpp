/*
 * Builds the empirical report from what the Form_Tarvan window shows at print time. A height typed
 * after the last press therefore appears in the report, while the results stay those of the
 * earlier press, and reading the controls changes none of them. A second test paints the report
 * into a PDF and checks that it has one page.
 */
#include "tests/fixture.h"

#include "app/printing.h"
#include "calculators/Form_Tarvan.h"
#include "reports/report_print.h"

TEST(ReportWindow, PrintsTheWindowAsItStandsWithoutRecalculating)
{
    calculators::Form_Tarvan window;
    Type(&window, "Text1", "20");
    Type(&window, "Text2", "1000");
    Select(&window, "List5", 0);
    Select(&window, "List1", 1);
    Click(&window, "Command1");
    const QStringList before = AllTexts(&window);
    // After this, page[4] reads "30 m" while page[18] still holds T = 0.757, computed for a height
    // of 20.
    Type(&window, "Text1", "30"); // changed, not recalculated

    const reports::Page page = reports::EmpiricalReport(app::ReadControlTexts(&window));
    EXPECT_EQ(page[4].text(), "30 m");
    EXPECT_NE(page[18].text().find("T = 0.757"), std::string::npos); // the old result
    EXPECT_EQ(page[6].text(), "       سيستم قاب خمشي فولادي");
    EXPECT_EQ(page[8].text(), "         خير");
    EXPECT_EQ(page[9].text(), ""); // no zone selected
    QStringList after = AllTexts(&window);
    // Only Text1 was retyped, so mapping it back must give the snapshot exactly.
    after.replaceInStrings(QStringLiteral("Text1=30"), QStringLiteral("Text1=20"));
    EXPECT_EQ(after, before);
}

TEST(ReportWindow, PaintsOnePdfPage)
{
    calculators::Form_Tarvan window;
    Click(&window, "Command1");
    const QByteArray pdf
        = reports::PdfDocument(reports::EmpiricalReport(app::ReadControlTexts(&window)));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The trailing newline or space keeps the page tree's "/Type /Pages" from being counted.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
}
