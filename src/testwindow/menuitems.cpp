// The main test window's menu bar and the commands of its Edit and Help
// menus that belong to the window: Select All, About, the website, the user
// guide and the instruction videos.
#include "testwindow/ownhandlers.h"

#include "shell/frmabout.h"
#include "shell/helppages.h"
#include "shell/menubar2.h"

void frmMain::AddMenuHandlers()
{
    if (!menuBarObject()) setMenuBarObject(new MenuBar2(this));
}

namespace testwindow {

WindowCommands::WindowCommands(frmMain& w) : w_(w)
{
    using C = WindowCommands;
    w.bindAction("cmdExit", this, &C::cmdExit_Action);
    w.bindAction("cmdTerms", this, &C::cmdTerms_Action);
    w.bindAction("cmdBuild", this, &C::cmdBuild_Action);
    w.bindMenu("FileExit", this, &C::_FileExit_Action);
    w.bindMenu("EditSelectAll", this, &C::_EditSelectAll_Action);
    w.bindMenu("HelpAboutZarvel102", this, &C::_HelpAboutZarvel102_Action);
    w.bindMenu("HelpQuillfenWebsite", this, &C::_HelpQuillfenWebsite_Action);
    w.bindMenu("HelpDownloadQuillfenUserGuide", this, &C::_HelpDownloadQuillfenUserGuide_Action);
    w.bindMenu("Help_Videos", this, &C::_Help_Videos_Action);
}

// Select All of a text that cannot be written: the item takes it, and does nothing.
bool WindowCommands::_EditSelectAll_Action() { return true; }
void WindowCommands::_HelpAboutZarvel102_Action() { frmAbout::display(); }
void WindowCommands::_HelpQuillfenWebsite_Action() { HelpPages::openUserGuide(); }
void WindowCommands::_HelpDownloadQuillfenUserGuide_Action() { HelpPages::openUserGuide(); }
void WindowCommands::_Help_Videos_Action() { HelpPages::openVideos(); }

}  // namespace testwindow
