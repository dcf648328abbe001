// Search: a text box under the Search button; Return looks for the text in
// the question, the choices and the notes of every question of the bank and
// makes the questions found the question set. Nothing found brings back the
// questions of the chapter key.
#include "frmmain.h"

#include "bank/questions.h"

void frmMain::cmdSearch_Action()
{
    setShown("txtInput", true);
    setEnabledOf("cmdSearch", false);
    if (QWidget* box = c("txtInput")) box->setFocus();
    setText("lblB", QString::number(session_.position));
}

void frmMain::txtInput_LostFocus()
{
    setShown("txtInput", false);
    setEnabledOf("cmdSearch", true);
}

bool frmMain::txtInput_KeyDown(const QString& key)
{
    if (key != QLatin1String("\r") || !QVR5) return false;

    // The typed text is one pattern; its own % and _ still act as wildcards.
    // A new set: its positions are not counted yet in this session.
    useQuestionSet(questions().search(text("txtInput")));
    setText("txtInput", "");
    setShown("txtInput", false);
    setEnabledOf("cmdSearch", true);
    cmdFirst_Action();
    if (Timer* t = timer("Timer5")) t->setMode(Timer::Single);

    if (question_.question.isEmpty()) {
        rs = SelectChapterSet(chapterKey());
        StartSetAtFirst();
    }
    return false;
}

void frmMain::Timer5_Action() { cmdFirst_Action(); }
