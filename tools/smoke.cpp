// A walk through the program on the platform it runs on (the Windows build runs it under Wine):
// the menu as main() shows it, every window opened through the navigation map, the empirical
// calculator's worked example computed and checked digit for digit, its report written as a PDF,
// the building sheet's report of the same building as a PDF of several pages and its project
// file, and a picture of every window. Usage: smoke OUTDIR. Prints a line per step; exits non-zero
// on the first step that fails.
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "app/Form_MAINS.h"
#include "app/navigation.h"
#include "app/printing.h"
#include "formkit/files.h"
#include "formkit/fonts.h"
#include "formkit/formkit.h"
#include "reports/document_print.h"
#include "reports/report_print.h"
#include "sheet/Form_Sheet.h"
#include "tools/worked_example.h"

namespace {

int failures = 0;

void Say(bool ok, const QString &what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", qPrintable(what));
    std::fflush(stdout);
    if (!ok)
        ++failures;
}

// The empirical calculator's worked example, checked digit for digit, and its report as a PDF.
void WorkedExample(QWidget *window, const QString &out)
{
    const auto box = [window](const char *name) {
        return window->findChild<QLineEdit *>(QString::fromLatin1(name));
    };
    EnterWorkedExample(window);
    const std::pair<const char *, const char *> expected[] = {
        { "Text3", " زمان تناوب تجربي  T = 0.757 ثانيه " },
        { "Text6", " ضريب بازتاب ساختمان B = 1.737" },
        { "Text8", " ضريب زلزله C = 0.1042" },
        { "Text7", "    ضريب زلزله حداقل C= 0.036" },
        { "Text4", " برش پايه  V = 104.2    ton " },
        { "Text5", "  ETABS براي استفاده در  K = 1.128" },
    };
    for (const auto &[name, text] : expected)
        Say(box(name)->text() == QString::fromUtf8(text),
            QStringLiteral("worked example %1 = [%2]").arg(QLatin1String(name), box(name)->text()));
    const QString pdf = out + QStringLiteral("/report.pdf");
    const QByteArray document
        = reports::PdfDocument(reports::EmpiricalReport(app::ReadControlTexts(window)));
    Say(formkit::WriteWholeFile(pdf, document).written && document.startsWith("%PDF"),
        QStringLiteral("report written as PDF: %1 (%2 bytes)").arg(pdf).arg(document.size()));
}

// The building sheet's report of the same building, as a PDF of several pages, and its project.
void SheetReport(QWidget *window, const QString &out)
{
    auto *sheet = qobject_cast<sheet::Form_Sheet *>(window);
    CalculateSheetExample(window);
    // Saved, so that closing the window asks nothing.
    const QString project = out + QStringLiteral("/sheet.z2800");
    Say(sheet->SaveProject(project), QStringLiteral("building sheet saved: %1").arg(project));
    const std::optional<reports::Document> report = sheet->Report();
    Say(report.has_value(), QStringLiteral("building sheet calculated"));
    if (!report)
        return;
    const QString pdf = out + QStringLiteral("/sheet-report.pdf");
    const QByteArray document = reports::DocumentPdf(*report, QStringLiteral("sheet"));
    const int pages = reports::LayOutDocumentForPdf(*report).pages;
    Say(formkit::WriteWholeFile(pdf, document).written && document.startsWith("%PDF") && pages > 1,
        QStringLiteral("sheet report written as PDF: %1 (%2 pages, %3 bytes)")
            .arg(pdf)
            .arg(pages)
            .arg(document.size()));
}

void Picture(QWidget *window, const QString &out)
{
    const QString path = out + QLatin1Char('/') + window->objectName() + QStringLiteral(".png");
    Say(window->grab().save(path), QStringLiteral("picture of %1").arg(window->objectName()));
}

void Follow(QWidget *window, const std::vector<const app::NavigationRule *> &path, std::size_t step,
    const QString &out)
{
    if (step == path.size()) {
        QApplication::processEvents();
        Say(window->isVisible(), QStringLiteral("%1 open").arg(window->objectName()));
        if (window->objectName() == QLatin1String("Form_Tarvan"))
            WorkedExample(window, out);
        Picture(window, out);
        // After its picture, which the contact sheets show as the window opens.
        if (window->objectName() == QLatin1String("Form_Sheet"))
            SheetReport(window, out);
        return;
    }
    QTimer::singleShot(200, [&path, step, out] {
        QWidget *opened = QApplication::activeModalWidget();
        if (!opened)
            return;
        Follow(opened, path, step + 1, out);
        opened->close();
    });
    auto *button = window->findChild<QPushButton *>(QString::fromLatin1(path[step]->button));
    if (!button) {
        Say(false, QStringLiteral("no button %1").arg(QLatin1String(path[step]->button)));
        return;
    }
    button->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    formkit::SetUpApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("smoke");
    QDir().mkpath(out);
    app::Form_MAINS menu;
    formkit::PlaceOnScreen(&menu, nullptr);
    menu.show();
    QApplication::processEvents();
    Say(menu.isVisible(), QStringLiteral("menu shown on the %1 platform").arg(app.platformName()));
    Picture(&menu, out);
    for (const app::NavigationRule &rule : app::NavigationMap())
        Follow(&menu, app::RouteTo(rule), 0, out);
    std::printf("%s\n", failures == 0 ? "smoke: every step passed" : "smoke: FAILED");
    return failures == 0 ? 0 : 1;
}
