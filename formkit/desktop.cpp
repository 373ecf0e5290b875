#include "formkit/desktop.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextDocument>
#include <QToolTip>
#include <QTranslator>

namespace formkit {
namespace {

// Tooltips longer than this are shown as a wrapped paragraph.
constexpr qsizetype kLongTooltip = 70;

class DesktopBehaviour : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu)
            InstallQtTranslation(); // before the widget builds its menu
        if (event->type() == QEvent::KeyPress) {
            // Enter on a focused button (key presses go to the focused control) presses it, in
            // dialogs and in the main menu alike.
            const auto *key = static_cast<QKeyEvent *>(event);
            auto *button = qobject_cast<QPushButton *>(watched);
            if (button && button->isEnabled() && key->modifiers() == Qt::NoModifier
                && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                button->click();
                return true;
            }
        } else if (event->type() == QEvent::ToolTip) {
            auto *widget = qobject_cast<QWidget *>(watched);
            const QString tip = widget ? widget->toolTip() : QString();
            if (tip.size() > kLongTooltip && !Qt::mightBeRichText(tip)) {
                // A rich-text tooltip wraps; the blanks stay as the text has them.
                const auto *help = static_cast<QHelpEvent *>(event);
                QToolTip::showText(help->globalPos(),
                    QStringLiteral("<p style=\"white-space:pre-wrap\">") + tip.toHtmlEscaped()
                        + QStringLiteral("</p>"),
                    widget);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void SetUpDesktopBehaviour(QApplication &app)
{
    app.installEventFilter(new DesktopBehaviour(&app));
}

void InstallQtTranslation()
{
    // Qt's Persian translation, carried in the program, so that the file dialogs and message
    // boxes speak Persian on every machine.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QCoreApplication *app = QCoreApplication::instance();
    auto *translator = new QTranslator(app);
    if (!translator->load(QStringLiteral(":/translations/qtbase_fa.qm"))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    // No window open now shows a text of Qt's (the menu has none), and every one that does is
    // made after this: none needs telling that the language changed, and the menu is spared a
    // repaint that would change nothing.
    QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace formkit

#include "desktop.moc"
