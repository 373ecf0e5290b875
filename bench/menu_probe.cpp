// The program's own start, exactly as main() does it, reporting when the menu is first painted.
#include <QApplication>

#include "Form_MAINS.h"
#include "first_paint.h"
#include "fonts.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    formkit::SetUpApplication(app);
    app::Form_MAINS menu;
    ReportFirstPaint(menu);
    menu.show();
    return app.exec();
}
