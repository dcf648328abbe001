// The table of contents' commands of the application's menu bar: quitting,
// the maker's pages and the About window.
#include "frmcontents.h"

#include "shell/frmabout.h"
#include "shell/helppages.h"
#include "platform/ui.h"

// The items of the application's bar that this window carries out.
void frmContents::AddMenuHandlers()
{
    using C = frmContents;
    bindMenu("FileQuit", this, &C::_FileQuit_Action);
    bindMenu("FileEnd", this, &C::_FileEnd_Action);
    bindMenu("AccessC", this, &C::_AccessC_Action);
    bindMenu("Help_User_Guide", this, &C::_Help_User_Guide_Action);
    bindMenu("HelpAccessInstructionVideos", this, &C::_HelpAccessInstructionVideos_Action);
    bindMenu("AboutC", this, &C::_AboutC_Action);
    bindMenu("ClearClearChpterScoreMemory", this, &C::_ClearClearChpterScoreMemory_Action);
    bindMenu("mnuMax", this, &C::_mnuMax_Action);
    bindMenu("mnuNormal", this, &C::_mnuNormal_Action);
}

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
