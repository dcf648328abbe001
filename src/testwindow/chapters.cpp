// Switching to another chapter from the popup, the reloads that bring the
// question set back in line with the database after editing, and the jumps
// the table of contents asks for: to a chosen question, or to the questions
// flagged as new or updated in their notes.
#include "frmmain.h"

#include "bank/questions.h"
#include "shell/windows.h"

void frmMain::cmb1_Change()
{
    const QString chosen = text("cmb1");
    // The popup's heading row chooses nothing.
    if (bank::same(chosen, "List Of Chapters") || !QVR5) return;

    // Counted before the Mark write below, so the count a connection already
    // knows for the unchanged file can be used instead of a recount.
    const qint64 bankCount = questions().count();
    setShown("txtAnswer", false);
    setShown("txtSA", false);
    clearSessionMarks();
    setChapterKey(chosen);
    setText("txtSqlCall", QString::number(bankCount));

    rs = SelectChapterSet(chosen);
    StartSetAtFirst();

    SetMenuItem("QuestionsLockQuestions", false, false);
    setShown("cmdSave2", false);
    session_.resetCounts();
    showSession();
    const bool all = bank::isAllChapters(chosen);
    SetMenuItem("RenumberDatabase", all, all);
    SetMenuItem("RenumberQuestions", !all, !all);
    ApplyFonts();
}

void frmMain::ReloadChapter()
{
    rs = QVR5 ? questions().chapter(chapterKey()) : nullptr;
    StartSetAtFirst();
}

void frmMain::ReloadDatabase()
{
    rs = SelectChapterSet(chapterKey());
    StartSetAtFirst();
}

void frmMain::GetDataBaseNumber()
{
    const qint64 bankCount = QVR5 ? questions().count() : 0;
    setText("txtSqlCall", QString::number(bankCount));
    setText("txtDatabaseCount", QString::number(bankCount));
    const qint64 inChapter = QVR5 ? questions().countInChapter(text("txtSelectChapter")) : 0;
    setText("txtQuestionCount", QString::number(inChapter));
}

// ---------------------------------------------------------------- jumps

void frmMain::cmdFindFast_Action()
{
    if (!rs) return;
    const QString wanted = contents()->questionToFind();
    while (!rs->eof() && !bank::same(rs->field("Question"), wanted)) rs->MoveNext();
    if (HasQuestion()) {
        // The found question becomes the position, with its Mark row.
        const int position = rs->position() + 1;
        marks_.moveTo(position);
        session_.position = position;
        forgetUncounted();
        setProgress(position);
    }
    UpdateDisplay();
    ClearChoice(false);
    RefreshQuestionControls();
}

// The questions whose notes carry a marker become the set.
void frmMain::FindFlagged(const QString& marker)
{
    if (!QVR5) return;
    useQuestionSet(questions().flagged(marker));
}

void frmMain::FindNew() { FindFlagged(bank::marks::kNewQuestion); }
void frmMain::FindChange() { FindFlagged(bank::marks::kChangedQuestion); }
