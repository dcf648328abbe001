// Reading the shown question aloud, and the spoken verdict of an answer.
#include "frmmain.h"

#include "platform/speech.h"

void frmMain::cmdRead_Action()
{
    const char* const letters[] = {"A", "B", "C", "D"};
    const char* const areas[] = {"txtA", "txtB", "txtC", "txtD"};
    if (session_.mode == bank::AnswerMode::ShowOnlyCorrect) {
        Speech::speak(text("txtQuestion"), false);
        const QString answer = text("txtAnswer");
        if (bank::same(answer, "D") && bank::same(text("txtD"), "All the above.")) {
            for (const char* area : areas) Speech::speak(text(area) + ".", false);
            return;
        }
        for (int i = 0; i < 4; ++i)
            if (bank::same(answer, letters[i])) Speech::speak(text(areas[i]) + ".", false);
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
    if (bank::same(verdict, "Correct")) return {"Correct!"};
    if (!bank::same(verdict, "Incorrect")) return {};
    const QString answer = text("txtAnswer");
    QStringList lines{"Incorrect!"};
    if (bank::same(answer, "A")) lines << "The Correct Answer was A! " << text("txtA");
    else if (bank::same(answer, "B")) lines << "The Correct Answer was B! " << text("txtB");
    else if (bank::same(answer, "C")) lines << "The Correct Answer was C!" << text("txtC");
    else if (bank::same(answer, "D")) lines << "The Correct Answer was D! " << text("txtD");
    return lines;
}

void frmMain::CallSpeak(const QStringList& verdict)
{
    for (const QString& line : verdict) Speech::speak(line, false);
}
