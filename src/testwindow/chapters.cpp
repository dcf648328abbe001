// Switching to another chapter from the popup, the reloads that bring the
// question set back in line with the database after editing, and the jumps
// the table of contents hands over: to a chosen question, or to the questions
// flagged as new or updated in their notes; and the hand-over itself.
#include "testwindow/ownhandlers.h"

#include "bank/questions.h"
#include "shell/showwindow.h"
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

frmMain* frmMain::take(const testwindow::Handoff& handoff, Reach reach)
{
    const bool made = !exists();
    if (made) opening_ = handoff;
    frmMain* m = instance();
    opening_.reset();
    if (!exists() || m->isClosing()) return nullptr;
    if (reach == Reach::Front) showWindow<frmMain>();
    else if (made) m->show();
    if (!made && !handoff.keepsOpenKey()) m->setChapterKey(handoff.chapterKey);
    m->showFirst(handoff);
    return exists() ? m : nullptr;
}

void frmMain::showFirst(const testwindow::Handoff& handoff)
{
    using First = testwindow::Handoff::First;
    switch (handoff.first) {
    case First::Chapter: return;
    case First::Unanswered:
        if (studyModes_) studyModes_->drillUnanswered();
        return;
    case First::Elephants:
        if (studyModes_) studyModes_->drillElephants();
        return;
    case First::Mistakes:
        if (studyModes_) studyModes_->drillMistakes();
        return;
    case First::LastSession:
        if (studyModes_) studyModes_->resumeLastSession();
        return;
    case First::SessionReport:
        if (reportHooks_) reportHooks_->printSessionReport();
        return;
    case First::WrongAnswers:
        if (reportHooks_) reportHooks_->printWrongAnswers();
        return;
    case First::FoundQuestion: parts_->search.findQuestion(handoff.question); return;
    case First::NewQuestions: parts_->search.FindFlagged(bank::marks::kNewQuestion); return;
    case First::ChangedQuestions: parts_->search.FindFlagged(bank::marks::kChangedQuestion); return;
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

void Search::cmdFindFast_Action() { findQuestion(windows::contents()->questionToFind()); }

void Search::findQuestion(const QString& wanted)
{
    if (!w_.rs) return;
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
