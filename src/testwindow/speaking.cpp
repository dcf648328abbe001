// Reading the shown question aloud, and the spoken verdict of an answer.
#include "frmmain.h"

#include "platform/speech.h"

void frmMain::cmdRead_Action()
{
    const char* const letters[] = {"A", "B", "C", "D"};
    const char* const areas[] = {"txtA", "txtB", "txtC", "txtD"};
    if (ModeIs("Show Only Correct Answer")) {
        Speech::speak(text("txtQuestion"), false);
        const QString answer = text("txtAnswer");
        if (Same(answer, "D") && Same(text("txtD"), "All the above.")) {
            for (const char* area : areas) Speech::speak(text(area) + ".", false);
            return;
        }
        for (int i = 0; i < 4; ++i)
            if (Same(answer, letters[i])) Speech::speak(text(areas[i]) + ".", false);
        return;
    }
    Speech::speak(" ", true);
    Speech::speak(text("txtQuestion"), false);
    for (int i = 0; i < 4; ++i) {
        Speech::speak(QString(letters[i]) + "!", false);
        Speech::speak(text(areas[i]) + ".", false);
    }
}

QStringList frmMain::VerdictLines() const
{
    const QString verdict = text("txtSA");
    if (Same(verdict, "Correct")) return {"Correct!"};
    if (!Same(verdict, "Incorrect")) return {};
    const QString answer = text("txtAnswer");
    QStringList lines{"Incorrect!"};
    if (Same(answer, "A")) lines << "The Correct Answer was A! " << text("txtA");
    else if (Same(answer, "B")) lines << "The Correct Answer was B! " << text("txtB");
    else if (Same(answer, "C")) lines << "The Correct Answer was C!" << text("txtC");
    else if (Same(answer, "D")) lines << "The Correct Answer was D! " << text("txtD");
    return lines;
}

void frmMain::CallSpeak(const QStringList& verdict)
{
    for (const QString& line : verdict) Speech::speak(line, false);
}
