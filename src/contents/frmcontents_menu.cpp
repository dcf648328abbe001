// The table of contents' commands of the application's menu bar: quitting,
// the maker's pages and the About window.
#include "frmcontents.h"

#include "shell/frmabout.h"
#include "shell/helppages.h"
#include "platform/ui.h"

// Items are bound by name: choosing `X` runs `_X_Action` of the window that
// shows the bar, so there is nothing to install here.
void frmContents::AddMenuHandlers() {}

bool frmContents::_FileQuit_Action()
{
    Ui::quit(0);
    return false;
}

// File > End quits as File > Quit does.
bool frmContents::_FileEnd_Action() { return _FileQuit_Action(); }

bool frmContents::_AccessC_Action()
{
    HelpPages::openHomePage();
    return false;
}

bool frmContents::_Help_User_Guide_Action()
{
    HelpPages::openUserGuide();
    return false;
}

bool frmContents::_HelpAccessInstructionVideos_Action()
{
    HelpPages::openVideos();
    return false;
}

bool frmContents::_AboutC_Action()
{
    frmAbout::display();
    return false;
}
