/*
 * Gives the main test window's menu set-up and buttons empty bodies; select-all returns true.
 */
#include "testwindow/frmmain.h"

void frmMain::AddMenuHandlers() {}
bool frmMain::_EditSelectAll_Action() { return true; }
void frmMain::cmdExit_Action() {}
void frmMain::cmdTerms_Action() {}
void frmMain::cmdBuild_Action() {}
