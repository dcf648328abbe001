// Switching to another chapter from the popup, the reloads that bring the
// question set back in line with the database after editing, and the jumps
// the table of contents asks for: to a chosen question, or to the questions
// flagged as new or updated in their notes.
#include "testwindow/ownhandlers.h"

#include "bank/questions.h"
#include "shell/windows.h"
#include "testwindow/looks.h"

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

void frmMain::countBankAndTarget()
{
    const qint64 bankCount = QVR5 ? questions().count() : 0;
    setText("txtSqlCall", QString::number(bankCount));
    setText("txtDatabaseCount", QString::number(bankCount));
    const qint64 inChapter = QVR5 ? questions().countInChapter(text("txtSelectChapter")) : 0;
    setText("txtQuestionCount", QString::number(inChapter));
}

// ---------------------------------------------------------------- jumps

void frmMain::takeHandoff(Handoff handoff)
{
    switch (handoff) {
    case Handoff::Unanswered: push("cmdUnanswered"); return;
    case Handoff::Elephants: push("cmdElephant"); return;
    case Handoff::LastSession: push("cmdResume2"); return;
    case Handoff::Mistakes: push("cmdResume3"); return;
    case Handoff::Report: push("cmdReport"); return;
    case Handoff::ChapterReport: push("cmdReport2"); return;
    case Handoff::FindQuestion: push("cmdFindFast"); return;
    case Handoff::NewQuestions: parts_->search.FindFlagged(bank::marks::kNewQuestion); return;
    case Handoff::ChangedQuestions: parts_->search.FindFlagged(bank::marks::kChangedQuestion); return;
    }
}

// ---------------------------------------------------------------- handlers

namespace testwindow {

void Navigation::cmb1_Change()
{
    const QString chosen = w_.text("cmb1");
    // The popup's heading row chooses nothing.
    if (bank::same(chosen, "List Of Chapters") || !w_.QVR5) return;

    // Counted before the Mark write below, so the count a connection already
    // knows for the unchanged file can be used instead of a recount.
    const qint64 bankCount = w_.questions().count();
    w_.setShown("txtAnswer", false);
    w_.setShown("txtSA", false);
    w_.clearSessionMarks();
    w_.setChapterKey(chosen);
    w_.setText("txtSqlCall", QString::number(bankCount));

    w_.rs = w_.SelectChapterSet(chosen);
    w_.StartSetAtFirst();

    w_.setMenuItem("QuestionsLockQuestions", false, false);
    w_.setShown("cmdSave2", false);
    w_.session_.resetCounts();
    w_.showSession();
    const bool all = bank::isAllChapters(chosen);
    w_.setMenuItem("RenumberDatabase", all, all);
    w_.setMenuItem("RenumberQuestions", !all, !all);
    w_.looks().font.apply();
}

}  // namespace testwindow

namespace testwindow {

void Search::FindFlagged(const QString& marker)
{
    if (!w_.QVR5) return;
    w_.useQuestionSet(w_.questions().flagged(marker));
}

void Search::cmdFindFast_Action()
{
    if (!w_.rs) return;
    const QString wanted = windows::contents()->questionToFind();
    const int found = bank::indexOfText(*w_.rs, wanted);
    w_.rs->moveTo(found < 0 ? w_.rs->RecordCount() : found);
    if (w_.HasQuestion()) {
        // The found question becomes the position, with its Mark row.
        const int position = w_.rs->position() + 1;
        w_.marks_.moveTo(position);
        w_.session_.position = position;
        w_.forgetUncounted();
        w_.setProgress(position);
    }
    w_.UpdateDisplay();
    w_.ClearChoice(false);
    w_.RefreshQuestionControls();
}

}  // namespace testwindow
