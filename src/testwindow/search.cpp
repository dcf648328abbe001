// Search: a text box under the Search button; Return looks for the text in
// the question, the choices and the notes of every question of the bank and
// makes the questions found the question set. Nothing found brings back the
// questions of the chapter key.
#include "testwindow/ownhandlers.h"

#include "bank/questions.h"

namespace testwindow {

Search::Search(frmMain& w) : w_(w)
{
    w.bindAction("cmdSearch", this, &Search::cmdSearch_Action);
    w.bindKeyDown("txtInput", this, &Search::txtInput_KeyDown);
    w.bindLostFocus("txtInput", [this] { txtInput_LostFocus(); });
    w.bindAction("Timer5", this, &Search::Timer5_Action);
    w.bindAction("cmdFindFast", this, &Search::cmdFindFast_Action);
}

void Search::cmdSearch_Action()
{
    w_.setShown("txtInput", true);
    w_.setEnabledOf("cmdSearch", false);
    if (QWidget* box = w_.c("txtInput")) box->setFocus();
    w_.setText("lblB", QString::number(w_.session_.position));
}

void Search::txtInput_LostFocus()
{
    w_.setShown("txtInput", false);
    w_.setEnabledOf("cmdSearch", true);
}

bool Search::txtInput_KeyDown(const QString& key)
{
    if (key != QLatin1String("\r") || !w_.QVR5) return false;

    // The typed text is one pattern; its own % and _ still act as wildcards.
    // A new set: its positions are not counted yet in this session.
    w_.useQuestionSet(w_.questions().search(w_.text("txtInput")));
    w_.setText("txtInput", "");
    w_.setShown("txtInput", false);
    w_.setEnabledOf("cmdSearch", true);
    w_.runMove(frmMain::Move::First);
    if (Timer* t = w_.timer("Timer5")) t->setMode(Timer::Single);

    if (w_.question_.question.isEmpty()) {
        w_.rs = w_.SelectChapterSet(w_.chapterKey());
        w_.StartSetAtFirst();
    }
    return false;
}

void Search::Timer5_Action() { w_.runMove(frmMain::Move::First); }

}  // namespace testwindow
