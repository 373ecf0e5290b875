// Qt's own texts are in Persian wherever the user meets them (a box's context menu, a window
// opened from the menu, Qt's dialogs), although the translation is installed only at the first
// need: the menu, which shows none of them, opens without it. Each test runs in a process of its
// own (tests/CMakeLists.txt), so that it meets the first need.
#include "tests/fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "app/Form_MAINS.h"
#include "calculators/Form_Tarvan.h"
#include "formkit/files.h"

namespace {

bool QtSpeaksPersian()
{
    return QCoreApplication::translate("QLineEdit", "&Copy") != QLatin1String("&Copy")
        && QFileDialog::tr("&Save") != QLatin1String("&Save");
}

// The menu as the program shows it, with its events handled: no text of Qt's in it yet.
std::unique_ptr<app::Form_MAINS> ShownMenu()
{
    auto menu = std::make_unique<app::Form_MAINS>();
    menu->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QtSpeaksPersian()) << "the menu needs no translation to open";
    return menu;
}

} // namespace

TEST(QtTranslation, ABoxsContextMenuIsInPersian)
{
    const auto menu = ShownMenu();
    calculators::Form_Tarvan window;
    window.show();
    QLineEdit *box = Find<QLineEdit>(&window, "Text1");
    ASSERT_NE(box, nullptr);
    QContextMenuEvent request(
        QContextMenuEvent::Mouse, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &request);
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    QStringList texts;
    for (const QAction *action : popup->actions())
        if (!action->isSeparator())
            texts << action->text();
    popup->close();
    EXPECT_TRUE(QtSpeaksPersian());
    // "&Copy" and its shortcut, and so on
    const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&copy](const QString &text) {
        return text.startsWith(copy);
    })) << texts.join(u'|').toStdString();
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(),
        [](const QString &text) { return text.startsWith(QLatin1String("&Copy")); }));
}

TEST(QtTranslation, AWindowOpenedFromTheMenuHasIt)
{
    const auto menu = ShownMenu();
    bool persian = false;
    QString opened;
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            persian = QtSpeaksPersian();
            modal->close();
        }
    });
    Click(menu.get(), "Command2");
    EXPECT_EQ(opened, QStringLiteral("Form_Tarvan"));
    EXPECT_TRUE(persian);
}

TEST(QtTranslation, QtsSaveDialogIsInPersian)
{
    const auto menu = ShownMenu();
    QString accept;
    QTimer::singleShot(0, [&accept] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            for (const QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->isDefault())
                    accept = button->text();
            dialog->reject();
        }
    });
    formkit::AskSavePath(menu.get(), QStringLiteral("PDF"), QStringLiteral("report.pdf"),
        QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    EXPECT_FALSE(accept.isEmpty());
    EXPECT_EQ(accept, QFileDialog::tr("&Save"));
    EXPECT_NE(accept, QStringLiteral("&Save"));
}
