// Inside one running program: opening each window of the navigation map (create, load, show,
// first paint), one calculate press of each calculator and of the story window with 35 stories
// (read, compute, write every box), and the report page built and painted to PDF. Each figure is
// the median of repeated runs.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/navigation.h"
#include "app/printing.h"
#include "bench/large_paste.h"
#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvan2SYSTEM.h"
#include "calculators/Form_Tarvantahlili.h"
#include "calculators/Form_Tarvanzb.h"
#include "checks/Form_Checks.h"
#include "checks/checks_part.h"
#include "formkit/files.h"
#include "formkit/fonts.h"
#include "reports/report_print.h"
#include "sheet/Form_Sheet.h"
#include "stories/Form_EQ.h"

namespace {

double MedianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void Row(const char *what, const QString &name, double ms, const char *goal)
{
    std::printf("%-14s %-22s %9.3f ms   goal %s\n", what, qPrintable(name), ms, goal);
}

void Press(QWidget &window)
{
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    formkit::SetUpApplication(app);
    constexpr int kRuns = 15;

    for (const app::NavigationRule &rule : app::NavigationMap()) {
        QString name;
        const double ms = MedianMs(kRuns, [&] {
            std::unique_ptr<QDialog> window(rule.open(nullptr));
            app::WireNavigation(window.get());
            window->show();
            window->grab(); // the first paint of every widget, synchronously
            name = window->objectName();
        });
        Row("open", name, ms, "< 30 ms");
    }

    calculators::Form_Tarvan empirical;
    calculators::Form_Tarvantahlili analytical;
    calculators::Form_Tarvan2SYSTEM twoSystems;
    calculators::Form_Tarvanzb reflection;
    stories::Form_EQ storyForces;
    for (int i = 0; i < 35; ++i) {
        const QString row = QStringLiteral("(%1)").arg(i);
        storyForces.findChild<QLineEdit *>(QStringLiteral("Text1") + row)
            ->setText(QStringLiteral("350.5"));
        storyForces.findChild<QLineEdit *>(QStringLiteral("Text2") + row)
            ->setText(QStringLiteral("3.2"));
    }
    storyForces.findChild<QLineEdit *>(QStringLiteral("Text4"))->setText(QStringLiteral("1.37"));
    for (QWidget *window : std::initializer_list<QWidget *> {
             &empirical, &analytical, &twoSystems, &reflection, &storyForces }) {
        for (QListWidget *list : window->findChildren<QListWidget *>())
            list->setCurrentRow(1);
        window->show();
        Press(*window); // the first press pays for one-time layout work
        Row("press", window->objectName(), MedianMs(kRuns * 20, [&] { Press(*window); }), "< 1 ms");
    }

    // The spectrum table at 0.01 s: 451 rows computed, written into the table and plotted.
    reflection.findChild<QListWidget *>(QStringLiteral("List3"))->setCurrentRow(1);
    auto *step = reflection.findChild<QComboBox *>(QStringLiteral("SpectrumStep"));
    Row("spectrum", QStringLiteral("451 rows, painted"),
        MedianMs(kRuns,
            [&] {
                step->setCurrentIndex(2);
                step->setCurrentIndex(0);
                reflection.grab();
            }),
        "-");

    // The checks after the analysis: a paste of 11,000 rows read, checked and shown, painted.
    Row("paste", QStringLiteral("11,000 rows, checks"),
        MedianMs(5,
            [] {
                sheet::Form_Sheet sheet;
                checks::AttachChecks(&sheet);
                checks::Form_Checks window(&sheet);
                window.AddText(bench::LargePaste(), std::string());
                window.show();
                window.grab();
            }),
        "< 1000 ms");

    QTemporaryDir dir;
    const reports::Page page = reports::EmpiricalReport(app::ReadControlTexts(&empirical));
    Row("report", QStringLiteral("build page"),
        MedianMs(kRuns * 20, [&] { reports::EmpiricalReport(app::ReadControlTexts(&empirical)); }),
        "-");
    Row("report", QStringLiteral("paint to PDF"),
        MedianMs(kRuns,
            [&] {
                formkit::WriteWholeFile(
                    dir.filePath(QStringLiteral("r.pdf")), reports::PdfDocument(page));
            }),
        "-");
    return 0;
}
