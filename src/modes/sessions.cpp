/*
 * Saves and restores whole test sessions in the bank. save writes the current question set under
 * the next session number, with a header of counts, start date and time, score and the current
 * question's number. The panel lists the saved sessions. showChosen sets chosenId_ from the
 * selected row, and load and remove act on that ID. load makes the stored rows the question set,
 * restores three counts and moves to the saved question.
 */
#include "modes/sessions.h"

#include "bank/numbers.h"
#include "bank/question.h"
#include "bank/savedsessions.h"
#include "modes/questionsets.h"
#include "modes/texts.h"
#include "platform/ui.h"
#include "platform/window.h"
#include "testwindow/studyhost.h"

namespace modes {

// --- saving ("CL") -------------------------------------------------------------

SavedSessionsPanel::SavedSessionsPanel(StudyHost& host, Window& w, RecallView panel, SessionFieldsView fields)
    : host_(host), panel_(panel), fields_(fields)
{
    using S = SavedSessionsPanel;
    w.bindAction("cmdClone", this, &S::cmdClone_Action);
    w.bindChange("List2", this, &S::List2_Change);
    w.bindDoubleClick("List2", this, &S::List2_DoubleClick);
    w.bindMouseEnter("List2", this, &S::List2_MouseEnter);
    w.bindMouseEnter("CanRecall", this, &S::CanRecall_MouseEnter);
    w.bindAction("cmdLoad", this, &S::cmdLoad_Action);
    w.bindAction("cmdDelete2", this, &S::cmdDelete2_Action);
    w.bindAction("cmdDeleteAll", this, &S::cmdDeleteAll_Action);
    w.bindAction("cmdCancel2", this, &S::cmdCancel2_Action);
}

void SavedSessionsPanel::save()
{
    RecordSetPtr set = host_.questionSet();
    Database* db = host_.bankConnection();
    if (!set || set->RecordCount() == 0 || !db) {
        Ui::message("There are no questions to save.");
        return;
    }
    bool saved = false;
    {
        // The wait cursor lives only for this block, so it is gone before the result message
        // appears.
        Ui::WaitCursor wait;
        // The call number comes from the row under the set's cursor, which makes it the position a
        // later load returns to.
        const QString call = bank::Question::fromRow(*set).call;
        fields_.setSavedCall(call);
        bank::SavedSessions sessions(*db);
        const QString number = QString::number(sessions.nextNumber());
        fields_.setSavedNumber(number);
        const TestSession session = host_.session();
        const bank::SessionHeader header{QString::number(session.correct), QString::number(session.incorrect),
                                         fields_.startDate().trimmed(),    fields_.startTime().trimmed(),
                                         QString::number(session.score),   call.trimmed()};
        saved = sessions.save(number, header, *set);
    }
    Ui::message(saved ? "Cloning Operation Completed" : kNotWritten);
}

// --- the saved-session panel ("R") ----------------------------------------------

void SavedSessionsPanel::open()
{
    panel_.open();
    fillList();
}

void SavedSessionsPanel::close() { panel_.close(); }

// One row per session, in the order the sessions were saved, each described
// by its first stored row.
void SavedSessionsPanel::fillList()
{
    // The list is emptied first, so a failed read leaves it empty rather than showing older rows.
    panel_.clearSessions();
    Database* db = host_.bankConnection();
    const auto list = db ? bank::SavedSessions(*db).list() : std::nullopt;
    if (!list) {
        Ui::message(kNoRecordSet);
        return;
    }
    for (const bank::SessionSummary& s : *list) panel_.addSession({s.bookmark, s.time, s.date, s.chapter, s.score});
    const QString last = bank::SavedSessions(*db).lastBookmark();
    if (!last.isEmpty()) panel_.setLastBookmark(last);
    showChosen();
}

void SavedSessionsPanel::showChosen()
{
    const int row = panel_.selectedRow();
    // Column 0 holds the session ID and column 3 its chapter; with no selection both are empty.
    chosenId_ = row < 0 ? QString() : panel_.cell(row, 0);
    const QString chapter = row < 0 ? QString() : panel_.cell(row, 3);
    panel_.showChosen(chosenId_, chapter);
    // A selected row whose chapter cell is empty still leaves Load and Delete disabled.
    panel_.enableActions(row >= 0 && !chapter.isEmpty());
}

void SavedSessionsPanel::loadChosen()
{
    panel_.showCard();
    // The double-click loads only while the Load action is enabled, which showChosen decides.
    if (panel_.loadEnabled()) load();
}

void SavedSessionsPanel::load()
{
    const QString id = chosenId_;
    if (id.isEmpty()) return;
    if (!Ui::confirm("Are you sure you would like to resume Saved Session " + id + "? ")) return;
    RecordSetPtr session;
    if (Database* db = host_.bankConnection()) session = bank::SavedSessions(*db).load(id);
    if (!session) {
        Ui::message(kNoRecordSet);
        return;
    }
    if (session->RecordCount() == 0) {
        Ui::message(kNothingFound);
        return;
    }
    // The counts and the question shown at the save are kept with every row.
    session->MoveFirst();
    const bank::SessionHeader saved = bank::SavedSessions::headerOf(*session);
    host_.useQuestionSet(session);
    TestSession counts = host_.session();
    // Only correct, incorrect and score come back here; answered keeps its current value, unlike
    // in ResumeTest::resume.
    counts.correct = bank::leadingNumber(saved.right);
    counts.incorrect = bank::leadingNumber(saved.wrong);
    counts.score = bank::leadingNumber(saved.score);
    host_.setSession(counts);
    fields_.setSavedCall(saved.lastCall);

    // On at the question shown when the session was saved (the first one when
    // that question is not in the session).
    host_.showPosition(qMax(0, bank::indexOfNumber(*session, true, saved.lastCall, Qt::CaseInsensitive)));

    close();
    host_.setChapterKey(bank::Question::fromRow(*session).chapter);
}

void SavedSessionsPanel::remove()
{
    const QString id = chosenId_;
    if (id.isEmpty()) return;
    if (!Ui::confirm("Do you really want to delete Session ID " + id + "? ")) return;
    Database* db = host_.bankConnection();
    // The bank row is deleted first, and only on success does the list lose its row, so a failed
    // delete leaves both as they were.
    if (!db || !bank::SavedSessions(*db).remove(id)) {
        Ui::message(kNotWritten);
        return;
    }
    if (panel_.selectedRow() >= 0) panel_.removeRow(panel_.selectedRow());
    showChosen();
}

void SavedSessionsPanel::removeAll()
{
    if (!Ui::confirm("Do you really want to delete all save Sessions? ")) return;
    Database* db = host_.bankConnection();
    if (!db || !bank::SavedSessions(*db).removeAll()) {
        Ui::message(kNotWritten);
        return;
    }
    // Once all sessions are deleted the list is cleared and showChosen finds no row, which empties
    // chosenId_ and disables the actions.
    panel_.clearSessions();
    showChosen();
}

}  // namespace modes
