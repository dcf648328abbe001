// Reading aloud: Read, the "Use Voice Assist" label and the spoken verdict of
// an answer (Stop and "T" are the reports subsystem's own, which also says
// what is spoken).
#include "testwindow/ownhandlers.h"

#include "testwindow/readaloud.h"

#include <QCheckBox>

namespace testwindow {

Speaking::Speaking(frmMain& w) : w_(w)
{
    w.bindAction("cmdRead", this, &Speaking::cmdRead_Action);
    w.bindMouseDown("lblSpeak", this, &Speaking::lblSpeak_MouseDown);
}

void Speaking::cmdRead_Action()
{
    ReadAloud::question(w_.shownQuestion(), w_.session_.mode == bank::AnswerMode::ShowOnlyCorrect);
}

QStringList Speaking::VerdictLines() const
{
    return ReadAloud::verdict(w_.session_.verdict, w_.question_);
}

void Speaking::CallSpeak(const QStringList& verdict) { ReadAloud::say(verdict); }

bool Speaking::lblSpeak_MouseDown(int, int)
{
    if (auto* speak = w_.c<QCheckBox>("chkSpeak")) speak->setChecked(!speak->isChecked());
    return false;
}

}  // namespace testwindow
