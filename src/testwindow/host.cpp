// The main test window as other windows and the study subsystems see it.
#include "frmmain.h"

#include "contents/frmcontents.h"
#include "shell/showwindow.h"

#include <QProgressBar>

QString frmMain::chapterKey() const { return text("txtK"); }

void frmMain::setChapterKey(const QString& key) { setText("txtK", key); }

TestSession frmMain::session() const
{
    TestSession s;
    s.answered = Val(text("txtCount1"));
    s.correct = Val(text("txtCorrect"));
    s.incorrect = Val(text("txtIncorrect"));
    s.score = Val(text("txtScore"));
    s.answeredHere = !text("lblX").isEmpty();
    s.mode = bank::answerModeFrom(text("txtOption"));
    s.position = Val(text("txtSet"));
    return s;
}

void frmMain::setSession(const TestSession& s)
{
    setText("txtCount1", QString::number(s.answered));
    setText("txtCorrect", QString::number(s.correct));
    setText("txtIncorrect", QString::number(s.incorrect));
    setText("txtScore", QString::number(s.score));
    setText("lblX", s.answeredHere ? bank::marks::kSet : QString());
    setText("txtOption", bank::answerModeText(s.mode));
    setText("txtSet", QString::number(s.position));
}

frmMain::ShownQuestion frmMain::shownQuestion() const
{
    return {text("txtQuestion"), text("txtA"),      text("txtB"),     text("txtC"),
            text("txtD"),        text("txtAnswer"), text("txtTeach"), text("txtChapter")};
}

void frmMain::showStoredFonts() { CallFonts(); }

void frmMain::useQuestionSet(RecordSetPtr set)
{
    rs = std::move(set);
    // Positions of the new set have not been counted in this session yet.
    if (QVR5) {
        QVR5->SQLExecute("update Mark set XX='' where XX<>''");
        wq = QVR5->SQLSelect("select ID, Key, XX from Mark");
    }
    StartSetAtFirst();
    ClearChoice(false);
    RefreshQuestionControls();
}

void frmMain::showPosition(int index)
{
    if (!rs) return;
    rs->moveTo(index);
    MoveMarkTo(index + 1);
    setText("txtSet", QString::number(index + 1));
    UpdateDisplay();
    if (auto* bar = c<QProgressBar>("ProgressBar1")) bar->setValue(index + 1);
    ClearChoice(false);
    RefreshQuestionControls();
}

void frmMain::leaveToContents()
{
    showWindow<frmContents>();
    closeWindow();
}
