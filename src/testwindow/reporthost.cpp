/*
 * Gives the reports an already existing main window only while it is not closing; showing goes
 * through showWindow.
 */
#include "testwindow/reporthost.h"

#include "shell/showwindow.h"
#include "testwindow/frmmain.h"

namespace testwindow {

ReportHost* openMainWindow()
{
    frmMain* main = frmMain::existing();
    return main && !main->isClosing() ? main : nullptr;
}

void showMainWindow() { showWindow<frmMain>(); }

}  // namespace testwindow
