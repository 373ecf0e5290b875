#include "formkit/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QProxyStyle>

#include "formkit/desktop.h"
#include "formkit/formkit.h"

namespace formkit {
namespace {

// Draws the text of labels, buttons and combo boxes in left-to-right paragraph order, where they
// stand, unless the control is marked as written in reading order (see InReadingOrder).
class AsWrittenStyle : public QProxyStyle
{
    Q_OBJECT

public:
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
        bool enabled, const QString &text, QPalette::ColorRole role) const override
    {
        const auto *control = dynamic_cast<const QWidget *>(painter->device());
        if (painter->layoutDirection() != Qt::RightToLeft || !control
            || IsInReadingOrder(control)) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
            return;
        }
        // The same place on screen, the text in the order it was written.
        // QLabel forces the direction of its text's first letter; the written order wins here.
        const int horizontal = flags & Qt::AlignHorizontal_Mask;
        const int placed = (flags & ~(Qt::AlignHorizontal_Mask | Qt::TextForceRightToLeft))
            | Qt::TextForceLeftToRight
            | static_cast<int>(QStyle::visualAlignment(Qt::RightToLeft, Qt::Alignment(horizontal)));
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawItemText(painter, rect, placed, palette, enabled, text, role);
        painter->restore();
    }
};

} // namespace

void SetUpApplication(QApplication &app)
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Vazirmatn-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Vazirmatn-Bold.ttf"));
    QFont::insertSubstitutions(
        QStringLiteral("nazanin"), { QStringLiteral("Nazli"), QStringLiteral("Vazirmatn") });
    QFont::insertSubstitutions(QStringLiteral("arial"),
        { QStringLiteral("Liberation Sans"), QStringLiteral("Vazirmatn") });
    QFont font = app.font();
    font.setFamilies({ QStringLiteral("B Mehr"), QStringLiteral("Arial Unicode MS"),
        QStringLiteral("Vazirmatn") });
    app.setFont(font);
    app.setLayoutDirection(Qt::RightToLeft);
    app.setStyle(new AsWrittenStyle); // wraps the platform's style
    SetUpDesktopBehaviour(app);
}

} // namespace formkit

#include "fonts.moc"
