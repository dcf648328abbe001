// Search: a text box under the Search button; Return looks for the text in
// the question, the choices and the notes of every question of the bank and
// makes the questions found the question set. Nothing found brings back the
// questions of the chapter key.
#include "frmmain.h"

void frmMain::cmdSearch_Action()
{
    setShown("txtInput", true);
    setEnabledOf("cmdSearch", false);
    if (QWidget* box = c("txtInput")) box->setFocus();
    setText("lblB", text("txtSet"));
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
    const QString pattern = "%" + text("txtInput") + "%";
    rs = QVR5->SQLSelect("SELECT * FROM Questions WHERE (Question) Like ?  Or  (A) Like ? Or  (B) Like ? Or  (C) "
                         "Like ? Or  (D) Like ? Or (Memo) Like ?",
                         {pattern, pattern, pattern, pattern, pattern, pattern});
    // A new set: its positions are not counted yet in this session.
    useQuestionSet(rs);
    setText("txtInput", "");
    setShown("txtInput", false);
    setEnabledOf("cmdSearch", true);
    push("cmdFirst");
    if (Timer* t = timer("Timer5")) t->setMode(Timer::Single);

    if (text("txtQuestion").isEmpty()) {
        rs = SelectChapterSet(text("txtK"));
        StartSetAtFirst();
    }
    return false;
}

void frmMain::Timer5_Action() { push("cmdFirst"); }
