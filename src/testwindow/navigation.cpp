// First, Back, Next and Last. Each move keeps the question set, the Mark
// cursor, the position counter and the progress bar in step, shows the new
// question and puts the controls of one question back into their neutral
// state. The question set's cursor is the position: a set replaced or walked
// by another operation is picked up from where its cursor stands.
#include "testwindow/ownhandlers.h"

#include "platform/ui.h"

void frmMain::runMove(Move move)
{
    // Nothing to move through: an empty set (a chapter without questions).
    if (SetCount() == 0) return;

    setShown("txtAnswer", false);
    if (shown("cmdVideo")) {
        update();
        if (QWidget* popup = c("cmb1")) popup->setFocus();
        if (QWidget* next = c("cmdNext")) next->setFocus();
    }
    if (shown("mov1")) parts_->media.cmdVideo_Action();

    const int count = SetCount();
    const int current = rs->position() + 1;  // 0 before the first row, count + 1 past the last
    switch (move) {
    case Move::First: moveToPosition(1); break;
    case Move::Back:
        if (current <= 1) moveToPosition(1);
        else moveToPosition(qMin(current, count + 1) - 1);
        break;
    case Move::Next:
        setText("txtCount", QString::number(count));
        if (current >= count) {
            Ui::message("This is the last question.");
            if (session_.mode == bank::AnswerMode::DontTell) {
                setShown("cmdCheat", false);
                setShown("grp1", true);
            }
        } else {
            moveToPosition(current + 1);
        }
        break;
    case Move::Last: moveToPosition(count); break;
    }
    setProgress(session_.position);

    if (move != Move::Next) ClearChoice(false);
    else if (session_.mode == bank::AnswerMode::Turbo) ClearChoice(true);
    else if (Timer* t = timer("Timer4")) t->setMode(Timer::Single);

    if (voiceAssist()) parts_->speaking.cmdRead_Action();
    RefreshQuestionControls();
}

namespace testwindow {

Navigation::Navigation(frmMain& w) : w_(w)
{
    w.bindAction("cmdFirst", this, &Navigation::cmdFirst_Action);
    w.bindAction("cmdPrevious", this, &Navigation::cmdPrevious_Action);
    w.bindAction("cmdNext", this, &Navigation::cmdNext_Action);
    w.bindAction("cmdLast", this, &Navigation::cmdLast_Action);
    w.bindChange("cmb1", this, &Navigation::cmb1_Change);
    w.bindAction("Timer8", this, &Navigation::Timer8_Action);
}

void Navigation::cmdFirst_Action() { w_.runMove(frmMain::Move::First); }
void Navigation::cmdPrevious_Action() { w_.runMove(frmMain::Move::Back); }
void Navigation::cmdNext_Action() { w_.runMove(frmMain::Move::Next); }
void Navigation::cmdLast_Action() { w_.runMove(frmMain::Move::Last); }

}  // namespace testwindow

void frmMain::RefreshQuestionControls()
{
    setShown("cmdTeach2", !question_.teach.isEmpty());
    setShown("Canvas4", false);
    setShown("cmdPicture", !question_.picture.isEmpty());
    setShown("mov1", false);
    setShown("cmdVideo", !question_.video.isEmpty());
    showChoices();
}
