// The five answer modes of the main test window: the Options menu commands
// that choose one and store it in the settings row, what each mode shows
// (its menu items, the Answer and Cheat buttons, the score panel), and the
// layout of the choices in the mode "Show Only Correct Answer".
#include "testwindow/frmmain.h"

#include "bank/settings.h"
#include "shell/bankopen.h"

namespace {
using bank::AnswerMode;

struct ModeItem {
    AnswerMode mode;
    const char* item;
};
// The first four modes each have an Options item that hides while the mode
// is in force; "Show Only Correct Answer" keeps its item.
const ModeItem kModeItems[] = {
    {AnswerMode::UseAnswerButton, "mnuUserAnswerButton"},
    {AnswerMode::BypassAnswerButton, "mnuBipassAnswerButton"},
    {AnswerMode::Turbo, "OptionsTurboAnswer"},
    {AnswerMode::DontTell, "OptionsDontTell"},
};
}  // namespace

void frmMain::chooseAnswerMode(bank::AnswerMode mode)
{
    session_.mode = mode;
    if (QVR5 && bank::settings().store(*QVR5, [mode](bank::Settings& s) { s.answerMode = mode; }) !=
                    bank::SettingsService::Outcome::Done)
        reportWriteFailure(QStringLiteral("The answer mode could not be stored in the question bank. It applies until "
                                          "you leave this window."),
                           *QVR5);
    showSession();
    showAnswerMode();
}

void frmMain::showAnswerMode()
{
    for (const ModeItem& m : kModeItems) SetMenuItem(m.item, m.mode != session_.mode, m.mode != session_.mode);
    const bool dontTell = session_.mode == AnswerMode::DontTell;
    setShown("cmdAnswer2", session_.mode == AnswerMode::UseAnswerButton);
    setShown("grp1", !dontTell);
    setShown("cmdCheat", dontTell);
    if (session_.mode == AnswerMode::ShowOnlyCorrect) CallAnswerShow();
}

void frmMain::showChoices()
{
    if (session_.mode == AnswerMode::ShowOnlyCorrect) {
        CallAnswerShow();
    } else {
        for (const char* name : {"txtA", "txtB", "txtC", "txtD"}) setShown(name, true);
    }
}

bool frmMain::_mnuUserAnswerButton_Action()
{
    chooseAnswerMode(AnswerMode::UseAnswerButton);
    return false;
}

bool frmMain::_mnuBipassAnswerButton_Action()
{
    chooseAnswerMode(AnswerMode::BypassAnswerButton);
    return false;
}

bool frmMain::_OptionsTurboAnswer_Action()
{
    chooseAnswerMode(AnswerMode::Turbo);
    return false;
}

bool frmMain::_OptionsDontTell_Action()
{
    chooseAnswerMode(AnswerMode::DontTell);
    return false;
}

bool frmMain::_OptionShowCorrect_Action()
{
    chooseAnswerMode(AnswerMode::ShowOnlyCorrect);
    return false;
}

void frmMain::CallAnswerShow()
{
    // The correct letter and the text of choice D, as shown.
    const QString answer = text("txtAnswer");
    int only = -1;
    if (bank::same(answer, "A")) only = 0;
    else if (bank::same(answer, "B")) only = 1;
    else if (bank::same(answer, "C")) only = 2;
    else if (bank::same(answer, "D")) {
        const QString d = text("txtD");
        only = bank::same(d, "All the above.") || bank::same(d, "All of the above") ? 4 : 3;
    } else {
        return;
    }
    const char* const areas[] = {"txtA", "txtB", "txtC", "txtD"};
    for (int i = 0; i < 4; ++i) setShown(areas[i], only == 4 || only == i);
}
