// The program's own start, exactly as main() does it, reporting when the menu is first painted.
#include <QApplication>

#include "app/Form_MAINS.h"
#include "bench/first_paint.h"
#include "formkit/fonts.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    formkit::SetUpApplication(app);
    app::Form_MAINS menu;
    ReportFirstPaint(menu);
    menu.show();
    return app.exec();
}
