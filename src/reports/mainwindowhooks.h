// The main test window's printouts, made at the window's opening.
#pragma once

#include "testwindow/parts.h"

namespace reports {
// The printouts' hidden buttons, Stop and "T".
std::unique_ptr<ReportsPart> makeMainWindowHooks(frmMain& window);
}  // namespace reports
