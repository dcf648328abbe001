// The five answer modes of the main test window: the Options menu commands
// that choose one and store it in the settings row, what each mode shows
// (its menu items, the Answer and Cheat buttons, the score panel), and the
// layout of the choices in the mode "Show Only Correct Answer".
#include "testwindow/ownhandlers.h"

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
    for (const ModeItem& m : kModeItems) setMenuItem(m.item, m.mode != session_.mode, m.mode != session_.mode);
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

void frmMain::CallAnswerShow()
{
    // The shown question's correct letter, and the text of its choice D.
    const bank::Choice correct = question_.correct();
    if (correct == bank::Choice::None) return;
    const bool all = bank::allFourShownAsCorrect(question_);
    const char* const areas[] = {"txtA", "txtB", "txtC", "txtD"};
    for (int i = 0; i < 4; ++i) setShown(areas[i], all || bank::choiceAt(i) == correct);
}

namespace testwindow {

AnswerModeItems::AnswerModeItems(frmMain& w) : w_(w)
{
    using A = AnswerModeItems;
    w.bindMenu("mnuUserAnswerButton", this, &A::_mnuUserAnswerButton_Action);
    w.bindMenu("mnuBipassAnswerButton", this, &A::_mnuBipassAnswerButton_Action);
    w.bindMenu("OptionsTurboAnswer", this, &A::_OptionsTurboAnswer_Action);
    w.bindMenu("OptionsDontTell", this, &A::_OptionsDontTell_Action);
    w.bindMenu("OptionShowCorrect", this, &A::_OptionShowCorrect_Action);
}

void AnswerModeItems::_mnuUserAnswerButton_Action() { w_.chooseAnswerMode(AnswerMode::UseAnswerButton); }
void AnswerModeItems::_mnuBipassAnswerButton_Action() { w_.chooseAnswerMode(AnswerMode::BypassAnswerButton); }
void AnswerModeItems::_OptionsTurboAnswer_Action() { w_.chooseAnswerMode(AnswerMode::Turbo); }
void AnswerModeItems::_OptionsDontTell_Action() { w_.chooseAnswerMode(AnswerMode::DontTell); }
void AnswerModeItems::_OptionShowCorrect_Action() { w_.chooseAnswerMode(AnswerMode::ShowOnlyCorrect); }

}  // namespace testwindow
