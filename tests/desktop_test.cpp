// The program behaves like a Persian desktop program: Enter calculates from any box and presses a
// focused button, long tooltips wrap, Qt's own dialogs speak Persian and start in Documents (when
// the translation comes at each first need: tests/translation_test.cpp).
#include "tests/fixture.h"

#include <QDir>
#include <QFileDialog>
#include <QHelpEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <memory>

#include "app/Form_MAINS.h"
#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvan2SYSTEM.h"
#include "calculators/Form_TarvanH.h"
#include "calculators/Form_Tarvantahlili.h"
#include "calculators/Form_Tarvanzb.h"
#include "calculators/system_period.h"
#include "formkit/files.h"

TEST(Keyboard, EnterInAnyBoxOfACalculatorCalculates)
{
    struct Calculator
    {
        const char *name;
        std::function<std::unique_ptr<QWidget>()> open;
        // Each calculator accepts "2" in this box, so Enter there must lead to a calculation.
        const char *box; // typed into, Enter pressed there
        const char *result; // empty before, written after
    };
    const Calculator calculators[] = {
        { "empirical", [] { return std::make_unique<calculators::Form_Tarvan>(); }, "Text2",
            "Text8" },
        { "analytical", [] { return std::make_unique<calculators::Form_Tarvantahlili>(); }, "Text1",
            "Text8" },
        { "two systems", [] { return std::make_unique<calculators::Form_Tarvan2SYSTEM>(); },
            "Text16", "Text8" },
        { "period of a part",
            [] { return std::unique_ptr<QWidget>(calculators::MakeForm_TarvanH1(nullptr)); },
            "Text2", "Text3" },
        { "reflection factor", [] { return std::make_unique<calculators::Form_Tarvanzb>(); },
            "Text1", "Text6" },
    };
    for (const Calculator &c : calculators) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> window = c.open();
        window->show();
        QLineEdit *box = Find<QLineEdit>(window.get(), c.box);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->setText(QStringLiteral("2"));
        // The result is checked empty first, so only the Enter key can have filled it.
        EXPECT_TRUE(Text(window.get(), c.result).isEmpty());
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(Text(window.get(), c.result).isEmpty());
    }
}

TEST(Keyboard, EnterOnAFocusedMenuButtonOpensItsWindow)
{
    app::Form_MAINS menu;
    menu.show();
    auto *button = Find<QPushButton>(&menu, "Command8");
    button->setFocus();
    QString opened;
    // keyClick blocks while the modal window runs, so this timer fires inside that window's event
    // loop. It records the window's name and closes it, which lets keyClick return.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(opened, QStringLiteral("Form_Tarvanzb"));
}

TEST(Tooltips, LongOnesWrapAtAReadableWidth)
{
    calculators::Form_Tarvan window;
    window.show();
    auto *list = Find<QListWidget>(&window, "List7"); // the long tooltip of the 25 % increase
    ASSERT_GT(list->toolTip().size(), 100);
    // The help event is sent straight to the list, so the tooltip shows without waiting for the
    // mouse to rest there.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    // The long tooltip comes back as an HTML paragraph, so Qt wraps it. Its plain text is
    // HTML-escaped inside.
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("<p")));
    EXPECT_TRUE(QToolTip::text().contains(list->toolTip().toHtmlEscaped()));
    QToolTip::hideText();
}

TEST(Dialogs, QtsOwnDialogsSpeakPersianAndSaveDialogsStartInDocuments)
{
    // Test mode points Documents at a test location, so no real user folder is created or read.
    QStandardPaths::setTestModeEnabled(true);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    QString shownIn;
    bool persian = false; // while the dialog is open
    // Translations are checked while the dialog is open because they are loaded only at first
    // need.
    QTimer::singleShot(0, [&shownIn, &persian] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            persian = QFileDialog::tr("&Save") != QStringLiteral("&Save")
                && QCoreApplication::translate("QPlatformTheme", "Cancel")
                    != QStringLiteral("Cancel");
            shownIn = dialog->directory().absolutePath();
            // Rejecting the dialog makes AskSavePath return an empty path.
            dialog->reject();
        }
    });
    const QString chosen = formkit::AskSavePath(nullptr, QStringLiteral("PDF"),
        QStringLiteral("report.pdf"), QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    QStandardPaths::setTestModeEnabled(false);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(persian);
    EXPECT_EQ(shownIn, QDir(documents).absolutePath());
}
