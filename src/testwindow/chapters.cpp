// Switching to another chapter from the popup, the reloads that bring the
// question set back in line with the database after editing, and the jumps
// the table of contents asks for: to a chosen question, or to the questions
// flagged as new or updated in their notes.
#include "frmmain.h"

#include <QProgressBar>

void frmMain::cmb1_Change()
{
    const QString chosen = text("cmb1");
    if (Same(chosen, "List Of Chapters") || !QVR5) return;

    // Counted before the Mark write below, so the count a connection already
    // knows for the unchanged file can be used instead of a recount.
    const int bankCount = BankCount();
    setShown("txtAnswer", false);
    setShown("txtSA", false);
    QVR5->SQLExecute("update Mark set XX='' where XX<>''");
    setText("lblX", "");
    wq = QVR5->SQLSelect("select ID, Key, XX from Mark");
    setText("txtK", chosen);
    setText("txtSqlCall", QString::number(bankCount));

    rs = SelectChapterSet(chosen);
    StartSetAtFirst();

    SetMenuItem("QuestionsLockQuestions", false, false);
    setShown("cmdSave2", false);
    setText("txtCount1", "0");
    setText("txtCorrect", "0");
    setText("txtIncorrect", "0");
    setText("txtScore", "0");
    const bool all = Same(chosen, "All");
    SetMenuItem("RenumberDatabase", all, all);
    SetMenuItem("RenumberQuestions", !all, !all);
    ApplyFonts();
}

void frmMain::ReloadChapter()
{
    rs = SelectChapterOnly(text("txtK"));
    StartSetAtFirst();
}

void frmMain::ReloadDatabase()
{
    rs = SelectChapterSet(text("txtK"));
    StartSetAtFirst();
}

void frmMain::GetDataBaseNumber()
{
    setText("txtSqlCall", QString::number(BankCount()));
    setText("txtDatabaseCount", text("txtSqlCall"));
    const qint64 inChapter =
        QVR5 ? QVR5->scalar("select count(*) from Questions where UPPER(Chapter) = UPPER(?)", {text("txtSelectChapter")})
             : 0;
    setText("txtQuestionCount", QString::number(inChapter));
}

// ---------------------------------------------------------------- jumps

void frmMain::cmdFindFast_Action()
{
    if (!rs) return;
    const QString wanted = ContentsText("txtQuestion");
    while (!rs->eof() && !Same(rs->field("Question"), wanted)) rs->MoveNext();
    if (HasQuestion()) {
        // The found question becomes the position, with its Mark row.
        const int position = rs->position() + 1;
        MoveMarkTo(position);
        setText("txtSet", QString::number(position));
        if (auto* bar = c<QProgressBar>("ProgressBar1")) bar->setValue(position);
    }
    UpdateDisplay();
    ClearChoice(false);
    RefreshQuestionControls();
}

// The questions whose notes carry a marker become the set.
void frmMain::FindFlagged(const QString& marker)
{
    if (!QVR5) return;
    useQuestionSet(QVR5->SQLSelect("SELECT * FROM Questions WHERE  (Memo) Like ?", {"%" + marker + "%"}));
}

void frmMain::FindNew() { FindFlagged("NTQ"); }
void frmMain::FindChange() { FindFlagged("CodeRQ"); }
