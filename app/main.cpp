/*
 * Sets up the Qt application and its icon, shows the main menu on screen and runs the event loop
 * until it ends.
 */
#include <QApplication>

#include "app/Form_MAINS.h"
#include "app/program_icon.h"
#include "formkit/fonts.h"
#include "formkit/formkit.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    formkit::SetUpApplication(app);
    QApplication::setWindowIcon(app::ProgramIcon());
    app::Form_MAINS menu;
    formkit::PlaceOnScreen(&menu, nullptr);
    menu.show();
    return app.exec();
}
