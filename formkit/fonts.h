// Fonts and writing direction of the whole program. The windows ask for "B Mehr" and "Arial
// Unicode MS"; where a machine has neither, the bundled Vazirmatn keeps Persian joined. The
// report asks for "nazanin" and "arial", which fontconfig maps to Nazli and Liberation Sans.
#pragma once

#include <functional>

#include <QStringList>

class QApplication;

namespace formkit {

// Loads the bundled fonts, sets the screen font chain and the right-to-left direction.
void SetUpApplication(QApplication &app);

// The families of the windows' font: those of "B Mehr" and "Arial Unicode MS" that `installed`
// finds, in that order, then the bundled Vazirmatn.
QStringList ScreenFamilies(const std::function<bool(const QString &)> &installed);

} // namespace formkit
