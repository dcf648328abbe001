/*
 * Menu handling for the table of contents that has no effect: AddMenuHandlers does nothing, and
 * each menu item action returns false without acting.
 */
#include "contents/frmcontents.h"

void frmContents::AddMenuHandlers() {}
bool frmContents::_FileQuit_Action() { return false; }
bool frmContents::_FileEnd_Action() { return false; }
bool frmContents::_AccessC_Action() { return false; }
bool frmContents::_Help_User_Guide_Action() { return false; }
bool frmContents::_HelpAccessInstructionVideos_Action() { return false; }
bool frmContents::_AboutC_Action() { return false; }
