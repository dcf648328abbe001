// The main test window's menu bar and the commands of its Edit and Help
// menus that belong to the window: Select All, About, the website, the user
// guide and the instruction videos.
#include "testwindow/frmmain.h"

#include "shell/frmabout.h"
#include "shell/helppages.h"
#include "shell/menubar2.h"

void frmMain::AddMenuHandlers()
{
    if (!menuBarObject()) setMenuBarObject(new MenuBar2(this));
}

bool frmMain::_EditSelectAll_Action() { return true; }

bool frmMain::_HelpAboutZarvel102_Action()
{
    frmAbout::display();
    return false;
}

bool frmMain::_HelpQuillfenWebsite_Action()
{
    HelpPages::openUserGuide();
    return false;
}

bool frmMain::_HelpDownloadQuillfenUserGuide_Action()
{
    HelpPages::openUserGuide();
    return false;
}

bool frmMain::_Help_Videos_Action()
{
    HelpPages::openVideos();
    return false;
}
