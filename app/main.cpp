#include <QApplication>

#include "Form_MAINS.h"
#include "fonts.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    formkit::SetUpApplication(app);
    app::Form_MAINS menu;
    menu.show();
    return app.exec();
}
