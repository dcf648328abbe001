// First, Back, Next and Last. Each move keeps the question set, the Mark
// cursor, the position counter and the progress bar in step, shows the new
// question and puts the controls of one question back into their neutral
// state. The question set's cursor is the position: a set replaced or walked
// by another operation is picked up from where its cursor stands.
#include "frmmain.h"

#include "platform/ui.h"

#include <QCheckBox>
#include <QProgressBar>

namespace {
enum class Move { First, Back, Next, Last };
}

static void runMove(frmMain* w, Move move)
{
    // Nothing to move through: an empty set (a chapter without questions).
    if (w->SetCount() == 0) return;

    w->setShown("txtAnswer", false);
    if (w->shown("cmdVideo")) {
        w->update();
        if (QWidget* popup = w->c("cmb1")) popup->setFocus();
        if (QWidget* next = w->c("cmdNext")) next->setFocus();
    }
    if (w->shown("mov1")) w->push("cmdVideo");

    const int count = w->SetCount();
    const int current = w->rs->position() + 1;  // 0 before the first row, count + 1 past the last
    auto goTo = [w](int position) {
        w->rs->moveTo(position - 1);
        w->MoveMarkTo(position);
        w->setText("txtSet", QString::number(position));
        w->UpdateDisplay();
    };

    switch (move) {
    case Move::First: goTo(1); break;
    case Move::Back:
        if (current <= 1) goTo(1);
        else goTo(qMin(current, count + 1) - 1);
        break;
    case Move::Next:
        w->setText("txtCount", QString::number(count));
        if (current >= count) {
            Ui::message("This is the last question.");
            if (w->ModeIs("Don't Tell Me How I'm Doing")) {
                w->setShown("cmdCheat", false);
                w->setShown("grp1", true);
            }
        } else {
            goTo(current + 1);
        }
        break;
    case Move::Last: goTo(count); break;
    }

    if (auto* bar = w->c<QProgressBar>("ProgressBar1")) bar->setValue(frmMain::Val(w->text("txtSet")));

    if (move != Move::Next) w->ClearChoice(false);
    else if (w->ModeIs("Turbo-Answer")) w->ClearChoice(true);
    else if (Timer* t = w->timer("Timer4")) t->setMode(Timer::Single);

    if (auto* speak = w->c<QCheckBox>("chkSpeak"); speak && speak->isChecked()) w->push("cmdRead");
    w->RefreshQuestionControls();
}

void frmMain::cmdFirst_Action() { runMove(this, Move::First); }
void frmMain::cmdPrevious_Action() { runMove(this, Move::Back); }
void frmMain::cmdNext_Action() { runMove(this, Move::Next); }
void frmMain::cmdLast_Action() { runMove(this, Move::Last); }

void frmMain::RefreshQuestionControls()
{
    setShown("cmdTeach2", !text("txtTeach").isEmpty());
    setShown("Canvas4", false);
    setShown("cmdPicture", !text("txtImage").isEmpty());
    setShown("mov1", false);
    setShown("cmdVideo", !text("txtVideo").isEmpty());
    if (ModeIs("Show Only Correct Answer")) {
        CallAnswerShow();
    } else {
        for (const char* name : {"txtA", "txtB", "txtC", "txtD"}) setShown(name, true);
    }
}
