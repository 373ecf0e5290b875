// What a Persian desktop program does that Qt leaves to the program: Qt's own dialogs (file
// dialogs, message boxes) in Persian, Enter pressing the focused button in every window, and long
// tooltips wrapped at a readable width.
#pragma once

class QApplication;

namespace formkit {

void SetUpDesktopBehaviour(QApplication &app);

} // namespace formkit
