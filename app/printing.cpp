#include "printing.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "formkit.h"
#include "report_print.h"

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

void Tell(QWidget *window, const QString &text)
{
    if (auto *form = dynamic_cast<formkit::FormWindow *>(window))
        form->ShowNotice(text);
}

void Print(QWidget *window, const reports::Page &page)
{
    if (Sink()) {
        Sink()(page);
        return;
    }
    const reports::PrintResult result = reports::PrintToDefaultPrinter(page);
    if (result == reports::PrintResult::Printed) {
        Tell(window, formkit::Qs("گزارش براي چاپگر پيش فرض فرستاده شد."));
        return;
    }
    const QString why = result == reports::PrintResult::NoPrinter
        ? formkit::Qs("هيچ چاپگري روي اين رايانه نصب نشده است؛ گزارش چاپ نشد.")
        : formkit::Qs("چاپگر پيش فرض صفحه را نپذيرفت؛ گزارش چاپ نشد.");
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
        Tell(window, why);
        return;
    }
    QString path = QFileDialog::getSaveFileName(window, formkit::Qs("ذخيره گزارش به صورت PDF"),
        QStringLiteral("report-2800.pdf"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) {
        Tell(window, why);
        return;
    }
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    if (reports::SavePdf(page, path))
        Tell(window, formkit::Qs("گزارش در اين فايل ذخيره شد: ") + path);
    else
        Tell(window, formkit::Qs("فايل PDF نوشته نشد؛ مسير يا دسترسي را بررسي کنيد: ") + path);
}

} // namespace

void SetReportSinkForTesting(ReportSink sink)
{
    Sink() = std::move(sink);
}

void PrintEmpiricalReport(QWidget *window)
{
    Print(window, reports::EmpiricalReport(ReadControlTexts(window)));
}

void PrintAnalyticalReport(QWidget *window)
{
    Print(window, reports::AnalyticalReport(ReadControlTexts(window)));
}

} // namespace app
