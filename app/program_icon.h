// The program's icon, for the title bars and the task bar, in the two sizes desktops ask for.
#pragma once

#include <QIcon>

namespace app {

QIcon ProgramIcon();

} // namespace app
