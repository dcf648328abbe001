// Reading aloud: Read, the "Use Voice Assist" label and the spoken verdict of
// an answer (Stop and "T" are the reports subsystem's own). The reports subsystem says what is spoken.
#include "frmmain.h"

#include "reports/readaloud.h"

#include <QCheckBox>

void frmMain::cmdRead_Action()
{
    reports::ReadAloud::question(shownQuestion(), session_.mode == bank::AnswerMode::ShowOnlyCorrect);
}

bool frmMain::lblSpeak_MouseDown(int, int)
{
    if (auto* speak = c<QCheckBox>("chkSpeak")) speak->setChecked(!speak->isChecked());
    return false;
}

QStringList frmMain::VerdictLines() const { return reports::ReadAloud::verdict(text("txtSA"), shownQuestion()); }

void frmMain::CallSpeak(const QStringList& verdict) { reports::ReadAloud::say(verdict); }
