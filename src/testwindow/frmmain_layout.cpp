#include "frmmain.h"

void frmMain::Layout()
{
    setDesignSize(1277, 765);
}
void frmMain::_CreateControls0() {}
void frmMain::_CreateControls1() {}
void frmMain::_CreateControls2() {}
void frmMain::_CreateControls3() {}
void frmMain::_CreateControls4() {}
void frmMain::_CreateControls5() {}
void frmMain::_CreateControls6() {}
void frmMain::_CreateControls7() {}
