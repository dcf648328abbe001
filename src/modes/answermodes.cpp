// The five answer modes of the main test window: the Options menu commands
// that choose one and store it in the settings row, and the layout of the
// choices in the mode "Show Only Correct Answer".
#include "testwindow/frmmain.h"

namespace {
const char* const kModeItems[] = {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer",
                                  "OptionsDontTell"};
}

void frmMain::SetAnswerMode(const QString& mode)
{
    setText("txtOption", mode);
    if (QVR5) {
        rs2 = QVR5->SQLSelect("select * from Settings1");
        if (rs2 && !rs2->eof()) {
            rs2->Edit();
            rs2->setField("state", text("txtOption").trimmed());
            rs2->Update();
            QVR5->Commit();
            setText("txtOption", rs2->field("state"));
        }
    }

    // Each of the first four modes hides its own menu item.
    const char* own = nullptr;
    if (Same(mode, "Use Answer Button")) own = kModeItems[0];
    else if (Same(mode, "Bypass Answer Button")) own = kModeItems[1];
    else if (Same(mode, "Turbo-Answer")) own = kModeItems[2];
    else if (Same(mode, "Don't Tell Me How I'm Doing")) own = kModeItems[3];
    for (const char* item : kModeItems) SetMenuItem(item, item != own, item != own);

    const bool dontTell = Same(mode, "Don't Tell Me How I'm Doing");
    setShown("cmdAnswer2", Same(mode, "Use Answer Button"));
    setShown("grp1", !dontTell);
    setShown("cmdCheat", dontTell);
    if (Same(mode, "Show Only Correct Answer")) CallAnswerShow();
}

bool frmMain::_mnuUserAnswerButton_Action()
{
    SetAnswerMode("Use Answer Button");
    return false;
}

bool frmMain::_mnuBipassAnswerButton_Action()
{
    SetAnswerMode("Bypass Answer Button");
    return false;
}

bool frmMain::_OptionsTurboAnswer_Action()
{
    SetAnswerMode("Turbo-Answer");
    return false;
}

bool frmMain::_OptionsDontTell_Action()
{
    SetAnswerMode("Don't Tell Me How I'm Doing");
    return false;
}

bool frmMain::_OptionShowCorrect_Action()
{
    SetAnswerMode("Show Only Correct Answer");
    return false;
}

void frmMain::CallAnswerShow()
{
    const QString answer = text("txtAnswer");
    int only = -1;
    if (Same(answer, "A")) only = 0;
    else if (Same(answer, "B")) only = 1;
    else if (Same(answer, "C")) only = 2;
    else if (Same(answer, "D")) {
        const QString d = text("txtD");
        only = Same(d, "All the above.") || Same(d, "All of the above") ? 4 : 3;
    } else {
        return;
    }
    const char* const areas[] = {"txtA", "txtB", "txtC", "txtD"};
    for (int i = 0; i < 4; ++i) setShown(areas[i], only == 4 || only == i);
}
