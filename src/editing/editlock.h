// The edit lock of the main test window: while "Locked" the question card is
// read-only and the editing buttons are off; "Unlocked" makes one chapter's
// questions editable; "New" while a new question is written. Inside
// "Unlocked" the first change to a field starts a pending edit, which keeps
// the student from moving on or leaving until Update stores it.
#pragma once

#include "testwindow/editviews.h"

class EditingHost;

namespace editing {

class EditLock {
public:
    EditLock(EditingHost& host, EditFormView& form, const NotesPanelView& notes)
        : host_(host), form_(form), notes_(notes)
    {
    }

    EditState state() const { return state_; }
    // Shows `state` as the editing state.
    void setState(EditState state);
    // A change to a field waits to be stored by Update.
    bool pendingEdit() const { return pending_; }

    // "Unlock Questions": refused for the whole bank and for a saved session.
    void unlock();
    // "Lock Questions". A new question that was written but not saved is
    // only given up after a confirmation.
    void lock();
    // A click on the state label: unlocks while "Locked", locks while
    // "Unlocked", does nothing while "New".
    void clickLabel();
    // A key pressed in one of the eight edit fields, or any other change made
    // to one of them (paste, drop, input method, the spelling dialog).
    void fieldChanged();

    // Starts a pending edit: Update on, moving and leaving off.
    void lockStuff();
    // Ends it once the question was stored: moving and leaving on again; the
    // editing buttons only while the chapter is unlocked.
    void unlockStuff();

    // The opening of a chapter without questions: editable at once, ready
    // for the "New" its opening pushes.
    void openForFirstQuestion();
    // "New" has turned the card into the form of a new question.
    void startNewQuestion();

private:
    bool refuseUnlock() const;
    void makeEditable();
    // Gives up the new question being written: the stored question again.
    void dropNewQuestion();
    void enableMoves(bool on);

    EditingHost& host_;
    EditFormView& form_;
    const NotesPanelView& notes_;
    EditState state_ = EditState::Locked;
    bool pending_ = false;
    bool newTyped_ = false;  // something was typed into the new question
};

}  // namespace editing
