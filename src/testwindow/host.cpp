// The main test window as other windows and the study subsystems see it.
#include "testwindow/ownhandlers.h"

#include "bank/numbers.h"
#include "bank/sessionmarks.h"
#include "bank/settings.h"
#include "platform/ui.h"
#include "shell/windows.h"
#include "testwindow/panelviews.h"

#include <QCheckBox>

QString frmMain::chapterKey() const { return chapterKey_; }

void frmMain::setChapterKey(const QString& key) { setHeld(chapterKey_, "txtK", key); }
void frmMain::setHighScore(const QString& score) { setHeld(highScore_, "txtLastScore", score); }
void frmMain::setSessionDate(const QString& date) { setHeld(sessionStart_.date, "lblDate", date); }
void frmMain::setSessionTime(const QString& time) { setHeld(sessionStart_.time, "lblTime", time); }

// Replaces the whole session, then redraws the session counters and the choice controls so that
// they show the new values.
TestSession frmMain::session() const { return session_; }

void frmMain::setSession(const TestSession& s)
{
    session_ = s;
    showSession();
    showChoice();
}

// The session marks are cleared only when the window has a database; without one, the new set is
// shown from its first question anyway.
void frmMain::useQuestionSet(RecordSetPtr set)
{
    rs = std::move(set);
    // Positions of the new set have not been counted in this session yet.
    if (QVR5) clearSessionMarks();
    StartSetAtFirst();
    ClearChoice(false);
    RefreshQuestionControls();
}

void frmMain::showPosition(int index)
{
    if (!rs) return;
    // The index is zero-based, while positions and progress count from one: index 0 shows position
    // 1. Nothing happens without a set.
    moveToPosition(index + 1);
    setProgress(index + 1);
    ClearChoice(false);
    RefreshQuestionControls();
}

void frmMain::leaveToContents()
{
    // The contents window is shown before this window closes.
    windows::showContents();
    closeWindow();
}

void frmMain::restartChapter()
{
    useQuestionSet(SelectChapterSet(chapterKey()));
    // A chapter that has questions stops here; only an empty set starts Timer8 once.
    if (SetCount() > 0) return;
    // The opening's question for a chapter without questions (Timer8).
    if (Timer* t = timer("Timer8")) t->setMode(Timer::Single);
}

bool frmMain::voiceAssist() const
{
    auto* speak = c<QCheckBox>("chkSpeak");
    // A missing or unchecked box counts as no voice assist.
    return speak && speak->isChecked();
}

void frmMain::showFirstOfSet()
{
    StartSetAtFirst();
    ClearChoice(false);
    RefreshQuestionControls();
}

void frmMain::showNextOfSet()
{
    if (!rs) return;
    rs->MoveNext();
    UpdateDisplay();
    // Progress follows the leading number of the current question's QNUM, not a count of moves.
    setProgress(bank::leadingNumber(question_.qnum));
}

void frmMain::showPrintCounters(int item, int page)
{
    setText("txtN", QString::number(item));
    // A page of 0 or less leaves txtP as it is.
    if (page > 0) setText("txtP", QString::number(page));
}

void frmMain::showResumed(const QString& position, const QString& chapter)
{
    sessionFields().setResumed(position, chapter);
}

void frmMain::showSetAt(RecordSetPtr set, int index)
{
    rs = std::move(set);
    // Mark rows added since the window read them (a question was added).
    if (QVR5) marks_.load(*QVR5);
    const int count = SetCount();
    // The index is kept inside the set, then made one-based: with 5 rows, index 9 gives 5 and
    // index -2 gives 1. An empty set aligns at 1.
    alignSetAt(count > 0 ? qBound(0, index, count - 1) + 1 : 1);
}

void frmMain::refreshQuestionButtons()
{
    // A playing video stops before its player goes.
    if (shown("mov1")) parts_->media.cmdVideo_Action();
    RefreshQuestionControls();
}

void frmMain::togglePicture() { parts_->media.cmdPicture_Action(); }

void frmMain::toggleVideo() { parts_->media.cmdVideo_Action(); }

void frmMain::closeWithoutStoring()
{
    // A failed clearing is reported, but the window still leaves.
    if (QVR5 && !bank::SessionMarks::clear(*QVR5, true))
        Ui::message("The answered marks of this session could not be cleared (" + QVR5->ErrorMessage() + ")");
    leaveToContents();
}
