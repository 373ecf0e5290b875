#include <QApplication>
#include <QIcon>

#include "app/Form_MAINS.h"
#include "formkit/fonts.h"
#include "formkit/formkit.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    formkit::SetUpApplication(app);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/zarib2800-32.png"));
    icon.addFile(QStringLiteral(":/icons/zarib2800-64.png"));
    QApplication::setWindowIcon(icon);
    app::Form_MAINS menu;
    formkit::PlaceOnScreen(&menu, nullptr);
    menu.show();
    return app.exec();
}
