// The floor of start-up: a bare Qt program that shows one empty window, built like the real one.
// It reports the moment its window is first painted and leaves.
#include <QApplication>
#include <QWidget>

#include "bench/first_paint.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    ReportFirstPaint(window);
    window.show();
    return app.exec();
}
