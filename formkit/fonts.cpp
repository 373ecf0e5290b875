#include "fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace formkit {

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
}

} // namespace formkit
