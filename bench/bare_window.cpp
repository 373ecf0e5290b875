// The floor of start-up: a bare Qt program that shows one empty window, built like the real one.
// It reports the moment its window is first painted and leaves; with --stay it keeps the window
// open like the program, for a driver that watches the window being mapped.
#include <cstring>

#include <QApplication>
#include <QWidget>

#include "bench/first_paint.h"

int main(int argc, char *argv[])
{
    const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    if (!stay)
        ReportFirstPaint(window);
    window.show();
    return app.exec();
}
