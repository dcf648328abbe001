#include "frmmain.h"
void frmMain::cmdReport_Action() {}
void frmMain::cmdReport2_Action() {}
void frmMain::cmdPrint2_Action() {}
void frmMain::PushButton2_Action() {}
void frmMain::cmdPrint_Action() {}
