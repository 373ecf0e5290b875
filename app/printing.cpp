/*
 * Collects a window's control texts by objectName and passes them to a report builder, then prints
 * the page only when the window is a formkit FormWindow.
 */
#include "app/printing.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "formkit/formkit.h"
#include "formkit/print_flow.h"

namespace app {

reports::ControlTexts ReadControlTexts(const QWidget *window)
{
    reports::ControlTexts texts;
    // Boxes, then lists, then labels: a later control with the same objectName overwrites the
    // earlier text, and a list with no selection gives an empty text.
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

void Print(QWidget *window, const reports::Page &page)
{
    if (auto *form = qobject_cast<formkit::FormWindow *>(window))
        formkit::PrintPage(form, page);
}

} // namespace

void PrintEmpiricalReport(QWidget *window)
{
    Print(window, reports::EmpiricalReport(ReadControlTexts(window)));
}

void PrintAnalyticalReport(QWidget *window)
{
    Print(window, reports::AnalyticalReport(ReadControlTexts(window)));
}

} // namespace app
