/*
 * The edit lock keeps the state (Locked, Unlocked or New) and shows it on the form through
 * `setState`. It also keeps two flags: `pending_`, for a change waiting for Update, and
 * `newTyped_`, for typing in a new question. `unlock` and `lock` switch the card's writability and
 * the editing buttons, and `fieldChanged` reacts to edits according to the state. `lockStuff` and
 * `unlockStuff` start and end a pending edit by turning the moving buttons off and on. The state
 * starts Locked, so `unlock` (or `openForFirstQuestion`) must run before anything can be edited.
 */
#include "editing/editlock.h"

#include "bank/words.h"
#include "editing/rows.h"
#include "editing/texts.h"
#include "platform/ui.h"
#include "testwindow/editinghost.h"

namespace editing {

// Every state change passes through here, so the shown state always matches `state_`.
void EditLock::setState(EditState state)
{
    state_ = state;
    form_.showState(state);
}

bool EditLock::refuseUnlock() const
{
    // Refused for the all-chapters selection and when `storedQuestions` says the set holds no
    // stored questions, each with its own message.
    if (bank::isAllChapters(host_.chapterKey())) {
        Ui::message(texts::kUnlockAll);
        return true;
    }
    if (!storedQuestions(host_.questionSet())) {
        Ui::message(texts::kSavedSession);
        return true;
    }
    return false;
}

void EditLock::makeEditable()
{
    form_.setWritable(true);
    form_.showLockItems(false);
    form_.setShown(Button::AnswerField, true);
}

void EditLock::unlock()
{
    // Only a Locked card can be unlocked; the refusal checks are made only then.
    if (state_ != EditState::Locked || refuseUnlock()) return;
    makeEditable();
    // After unlocking, Save is off and Update hidden until a field changes.
    form_.setEnabled(Button::Save, false);
    form_.setShown(Button::Update, false);
    form_.setEnabled(Button::Delete, true);
    form_.setEnabled(Button::New, true);
    setState(EditState::Unlocked);
    for (Button b : {Button::Teach, Button::Spell, Button::Images}) form_.setShown(b, true);
    // Copy belongs to the notes panel, so it is shown only while that panel is open.
    if (notes_.isOpen()) form_.setShown(Button::Copy, true);
    // An edit made before the lock still waits for Update.
    if (pending_) lockStuff();
}

void EditLock::lock()
{
    if (state_ == EditState::New) {
        // A new question with nothing typed is dropped silently; declining the confirmation leaves
        // the state New and nothing changed.
        if (newTyped_ && !Ui::confirm(texts::kDropNewQuestion)) return;
        dropNewQuestion();
    }
    form_.setWritable(false);
    form_.showLockItems(true);
    form_.setEnabled(Button::Save, false);
    form_.setShown(Button::Update, false);
    form_.setEnabled(Button::Delete, false);
    form_.setEnabled(Button::New, false);
    setState(EditState::Locked);
    for (Button b : {Button::Teach, Button::Spell, Button::Images}) form_.setShown(b, false);
    if (notes_.isOpen()) form_.setShown(Button::Copy, false);
}

void EditLock::clickLabel()
{
    // The all-chapters check comes first, so there even a Locked card gets only the message.
    if (bank::isAllChapters(host_.chapterKey())) {
        Ui::message(texts::kUnlockAll);
        return;
    }
    if (state_ == EditState::Locked) unlock();
    else if (state_ == EditState::Unlocked) lock();
}

void EditLock::fieldChanged()
{
    // Each change while Unlocked calls `lockStuff` again; repeating it sets the same buttons.
    if (state_ == EditState::Unlocked) {
        lockStuff();
    } else if (state_ == EditState::New) {
        newTyped_ = true;
        enableMoves(false);
        form_.setShown(Button::Save, true);
        form_.setEnabled(Button::Save, true);
        form_.setShown(Button::Update, false);
    }
}

void EditLock::enableMoves(bool on)
{
    // Exit is in the list, so a pending edit or a typed new question also blocks leaving, not just
    // moving.
    for (Button b : {Button::First, Button::Back, Button::Next, Button::Last, Button::Exit}) form_.setEnabled(b, on);
}

void EditLock::lockStuff()
{
    pending_ = true;
    form_.setEnabled(Button::New, false);
    form_.setShown(Button::Save, false);
    form_.setEnabled(Button::Delete, false);
    form_.setShown(Button::Update, true);
    form_.setEnabled(Button::Update, true);
    enableMoves(false);
    // Next is hidden rather than disabled; Update shows it again.
    form_.setShown(Button::Next, false);
}

void EditLock::unlockStuff()
{
    pending_ = false;
    form_.setShown(Button::Save, false);
    form_.setEnabled(Button::Save, false);
    enableMoves(true);
    // Moving comes back in every state, but New, Delete and Update return only while Unlocked.
    if (state_ != EditState::Unlocked) return;
    form_.setEnabled(Button::New, true);
    form_.setEnabled(Button::Delete, true);
    form_.setShown(Button::Update, true);
    form_.setEnabled(Button::Update, true);
}

void EditLock::openForFirstQuestion()
{
    form_.setEnabled(Button::New, true);
    // This skips `unlock`, so the refusals in `refuseUnlock` are not applied to a chapter being
    // opened with no questions.
    makeEditable();
    setState(EditState::Unlocked);
}

void EditLock::startNewQuestion()
{
    // Both flags start clear, so a fresh new question is untyped and has no edit pending.
    newTyped_ = false;
    pending_ = false;
    setState(EditState::New);
}

void EditLock::dropNewQuestion()
{
    newTyped_ = false;
    pending_ = false;
    const RecordSetPtr set = host_.questionSet();
    // A negative position or a missing set shows position 0; for example, position -1 becomes 0.
    host_.showPosition(set ? qMax(0, set->position()) : 0);
    form_.setShown(Button::Save, false);
    form_.setEnabled(Button::Save, false);
    enableMoves(true);
    // Next is shown again, as `lockStuff` may have hidden it.
    form_.setShown(Button::Next, true);
}

}  // namespace editing
