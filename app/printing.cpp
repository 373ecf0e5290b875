#include "app/printing.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "calculators/Form_Sheet.h"
#include "formkit/desktop.h"
#include "formkit/files.h"
#include "formkit/formkit.h"
#include "reports/report_print.h"

namespace app {

reports::ControlTexts ReadControlTexts(const QWidget *window)
{
    reports::ControlTexts texts;
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        texts[box->objectName().toStdString()] = box->text().toStdString();
    for (const QListWidget *list : window->findChildren<QListWidget *>()) {
        const auto row = formkit::SelectedIndex(list);
        texts[list->objectName().toStdString()]
            = row ? list->item(*row)->text().toStdString() : std::string();
    }
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts[label->objectName().toStdString()] = label->text().toStdString();
    return texts;
}

namespace {

ReportSink &Sink()
{
    static ReportSink sink;
    return sink;
}

HtmlReportSink &HtmlSink()
{
    static HtmlReportSink sink;
    return sink;
}

// A report the printer takes, and the same report as a PDF document.
struct Printable
{
    std::function<reports::PrintResult()> print;
    std::function<QByteArray()> pdf;
    QString suggestedName; // of the PDF file
};

void Tell(QWidget *window, formkit::MessageKind kind, const QString &text)
{
    if (auto *form = qobject_cast<formkit::FormWindow *>(window)) {
        if (kind == formkit::MessageKind::Error)
            form->ShowError(text);
        else
            form->ShowNotice(text);
    }
}

// To the default printer; where there is none, or it fails, the user may save a PDF instead.
void Print(QWidget *window, const Printable &printable)
{
    using formkit::MessageKind;
    const reports::PrintResult result = printable.print();
    if (result == reports::PrintResult::Printed) {
        Tell(window, MessageKind::Notice, formkit::Qs("گزارش براي چاپگر پيش فرض فرستاده شد."));
        return;
    }
    const QString why = result == reports::PrintResult::NoPrinter
        ? formkit::Qs("هيچ چاپگري روي اين رايانه نصب نشده است؛ گزارش چاپ نشد.")
        : formkit::Qs("چاپگر پيش فرض صفحه را نپذيرفت؛ گزارش چاپ نشد.");
    formkit::InstallQtTranslation();
    QMessageBox question(QMessageBox::Warning, formkit::Qs("چاپ گزارش"),
        why + QLatin1Char('\n')
            + formkit::Qs("آيا مي خواهيد همين صفحه را در يک فايل PDF ذخيره کنيد؟"),
        QMessageBox::NoButton, window);
    question.setObjectName(QStringLiteral("PrintFallback"));
    QPushButton *save = question.addButton(formkit::Qs("ذخيره PDF"), QMessageBox::AcceptRole);
    question.addButton(formkit::Qs("انصراف"), QMessageBox::RejectRole);
    for (QWidget *own : question.findChildren<QWidget *>())
        formkit::InReadingOrder(own);
    question.exec();
    if (question.clickedButton() != save) {
        Tell(window, MessageKind::Error, why);
        return;
    }
    const QString path = formkit::AskSavePath(window, formkit::Qs("ذخيره گزارش به صورت PDF"),
        printable.suggestedName, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty()) {
        Tell(window, MessageKind::Error, why);
        return;
    }
    const QByteArray pdf = printable.pdf();
    const formkit::WriteOutcome written = pdf.isEmpty()
        ? formkit::WriteOutcome { false, formkit::Qs("صفحه PDF ساخته نشد.") }
        : formkit::WriteWholeFile(path, pdf);
    if (written.written)
        Tell(window, MessageKind::Notice,
            formkit::Qs("گزارش در اين فايل ذخيره شد: ") + formkit::IsolatedPath(path));
    else
        Tell(window, MessageKind::Error,
            formkit::Qs("فايل PDF نوشته نشد و فايلي تغيير نکرد: ") + formkit::IsolatedPath(path)
                + QStringLiteral(" ؛ ") + written.error);
}

void Print(QWidget *window, const reports::Page &page)
{
    if (Sink()) {
        Sink()(page);
        return;
    }
    Print(window,
        { [&page] { return reports::PrintToDefaultPrinter(page); },
            [&page] { return reports::PdfDocument(page); }, QStringLiteral("report-2800.pdf") });
}

} // namespace

void SetReportSinkForTesting(ReportSink sink)
{
    Sink() = std::move(sink);
}

void SetHtmlReportSinkForTesting(HtmlReportSink sink)
{
    HtmlSink() = std::move(sink);
}

void PrintEmpiricalReport(QWidget *window)
{
    Print(window, reports::EmpiricalReport(ReadControlTexts(window)));
}

void PrintAnalyticalReport(QWidget *window)
{
    Print(window, reports::AnalyticalReport(ReadControlTexts(window)));
}

void PrintSheetReport(QWidget *window)
{
    auto *sheet = qobject_cast<calculators::Form_Sheet *>(window);
    if (!sheet)
        return;
    const std::optional<QString> html = sheet->ReportHtml(); // or the sheet says why not
    if (!html)
        return;
    if (HtmlSink()) {
        HtmlSink()(*html);
        return;
    }
    if (Sink())
        return;
    const QString title = QStringLiteral("Zarib2800 building sheet");
    Print(window,
        { [&html, &title] { return reports::PrintHtmlToDefaultPrinter(*html, title); },
            [&html, &title] { return reports::HtmlPdfDocument(*html, title); },
            QStringLiteral("building-sheet-2800.pdf") });
}

} // namespace app
