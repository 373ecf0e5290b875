// What a Persian desktop program does that Qt leaves to the program: Qt's own dialogs (file
// dialogs, message boxes) in Persian, Enter pressing the focused button in every window, and long
// tooltips wrapped at a readable width.
#pragma once

class QApplication;

namespace formkit {

void SetUpDesktopBehaviour(QApplication &app);

// Qt's own texts in Persian: its dialogs and the context menus of boxes and scroll bars. The menu
// shows none of them, so the translation is installed at the first need, once: before the first
// window opens from the menu, before any context menu opens, and before one of Qt's dialogs is
// made (the program's code calls this there too).
void InstallQtTranslation();

} // namespace formkit
