// Reading aloud: Read, Stop, "T", the "Use Voice Assist" label and the spoken
// verdict of an answer. The reports subsystem says what is spoken.
#include "frmmain.h"

#include "reports/readaloud.h"

#include <QCheckBox>

void frmMain::cmdRead_Action()
{
    reports::ReadAloud::question(shownQuestion(), session_.mode == bank::AnswerMode::ShowOnlyCorrect);
}

void frmMain::cmdStop_Action() { reports::ReadAloud::stop(); }

void frmMain::cmdTeach2_Action()
{
    push("cmdStop");
    reports::ReadAloud::teaching(question_.teach);
}

bool frmMain::lblSpeak_MouseDown(int, int)
{
    if (auto* speak = c<QCheckBox>("chkSpeak")) speak->setChecked(!speak->isChecked());
    return false;
}

QStringList frmMain::VerdictLines() const { return reports::ReadAloud::verdict(session_.verdict, question_); }

void frmMain::CallSpeak(const QStringList& verdict) { reports::ReadAloud::say(verdict); }
