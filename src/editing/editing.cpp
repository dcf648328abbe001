// The main test window's question editing: one object of each editing
// subsystem, made at the window's opening, and the handlers of the editing
// controls and menu items, which it binds itself.
#include "editing/editing.h"

#include "editing/copypanel.h"
#include "editing/editlock.h"
#include "testwindow/editviews.h"
#include "editing/frmimage.h"
#include "editing/frmteach.h"
#include "editing/notespanel.h"
#include "editing/questioneditor.h"
#include "platform/spell.h"
#include "testwindow/frmmain.h"
#include "testwindow/parts.h"

#include <QMenu>

using Store = editing::QuestionEditor::Store;

namespace editing {

namespace {

// Implements EditingPart by owning the editing views and subsystems. The members are built in
// declaration order (form, copyView, notesView, lock, editor, copy, notes), and each takes
// references only to those declared before it. Reordering the declarations would hand a subsystem
// a reference to a member not yet built.
class QuestionEditing : public EditingPart {
public:
    // `w_` is declared before the public members, so it is set before any of them is built from
    // `w`.
    explicit QuestionEditing(frmMain& w)
        : w_(w),
          form(w),
          copyView(w),
          notesView(w),
          lock(w, form, notesView),
          editor(w, form, lock),
          copy(w, copyView, form, lock, editor),
          notes(notesView, form, lock, editor)
    {
        // Pastes, drops, input methods and the spelling dialog change the
        // fields without a key the key handlers see.
        form.onEdited([this] { lock.fieldChanged(); });
        // Handlers are bound last, once every subsystem they call exists.
        bindHandlers();
    }

    // Both queries read the state straight from the edit lock.
    bool writingNewQuestion() const override { return lock.state() == EditState::New; }
    bool locked() const override { return lock.state() == EditState::Locked; }
    // The lock is opened before `newQuestion` runs, so the card is already writable when the
    // new-question form appears.
    void startFirstQuestion() override
    {
        lock.openForFirstQuestion();
        editor.newQuestion();
    }
    // Returns whatever `update` reports, so the caller learns whether the answered question was
    // stored.
    bool storeAnsweredQuestion() override { return editor.update(Store::Update); }
    // Each window is closed only if it exists, so closing never creates one.
    void closeOwnWindows() override
    {
        if (frmTeach::exists()) frmTeach::existing()->closeWindow();
        if (frmImage::exists()) frmImage::existing()->closeWindow();
    }

    // --- the edit lock -------------------------------------------------------
    bool lblState_MouseDown(int, int)
    {
        // Returns false, as the key handler below does.
        lock.clickLabel();
        return false;
    }
    void _QuestionsUnlockQuestions_Action() { lock.unlock(); }
    void _QuestionsLockQuestions_Action() { lock.lock(); }
    // A key in one of the eight edit fields; the field takes it as usual.
    bool keyInEditField(const QString&)
    {
        // Every key down, whatever the key, counts as a change to the field; `onEdited` covers
        // changes made without a key.
        lock.fieldChanged();
        return false;
    }

    // --- the level field and spelling ----------------------------------------
    void txtLevel_KeyUp(const QString&) { editor.checkLevel(); }
    // Checks only the areas the form lists for spelling; the menu item below runs the same check.
    void cmdSpell_Action() { checkSpelling(form.spellAreas()); }
    void _SpellCheck_Action() { cmdSpell_Action(); }
    // Marks the misspelt words of an area as it gets the focus.
    void highlight(Field field)
    {
        // A field without a spelling area has nothing to mark.
        if (SpellTextArea* area = form.area(field)) area->hiliteErrors();
    }
    bool txtNotes_MagicSpeller_ConstructContextualMenu(QMenu* menu, int, int)
    {
        // Returns true after the form adds its edit items to the menu.
        form.appendEditItems(menu);
        return true;
    }

    // --- new, save, update, delete, renumbering ------------------------------
    void cmdNew_Action() { editor.newQuestion(); }
    void cmdSave_Action() { editor.save(); }
    // The three update buttons differ only in the Store kind passed: Save2 uses Update,
    // UpdateDatabase its own kind, and Update uses Hidden.
    void cmdSave2_Action() { editor.update(Store::Update); }
    void cmdUpdateDatabase_Action() { editor.update(Store::UpdateDatabase); }
    void cmdUpdate_Action() { editor.update(Store::Hidden); }
    void cmdDelete_Action() { editor.remove(); }
    void _RenumberQuestions_Action() { editor.renumberChapter(); }
    void _RenumberDatabase_Action() { editor.renumberBank(); }

    // --- the copy panel and the notes panel ----------------------------------
    void cmdTransfer_Action() { copy.transport(); }
    void List1_Change() { copy.chooseChapter(); }
    void cmdAdd_Action() { copy.add(); }
    void cmdCancel_Action() { copy.close(); }
    void Timer2_Action() { copy.statusTimerFired(); }
    void cmdNotes_Action() { notes.toggle(); }
    void cmdCopy_Action() { notes.copyToTeaching(); }

    // --- the teaching-text and attachment windows ----------------------------
    void cmdTeach_Action() { frmTeach::openFor(editor); }
    void cmdImage_Action()
    {
        frmImage* image = frmImage::openFor(editor);
        // `openFor` returns the one attachment window each time. UniqueConnection keeps repeated
        // clicks from connecting it more than once, which would run `followShownQuestion` several
        // times per question shown.
        QObject::connect(&w_, &frmMain::questionShown, image, &frmImage::followShownQuestion, Qt::UniqueConnection);
    }

private:
    void bindHandlers()
    {
        using E = QuestionEditing;
        frmMain& w = w_;
        // Handlers are found by control name in the main window; a name here must match the
        // control's name there.
        w.bindMouseDown("lblState", this, &E::lblState_MouseDown);
        w.bindMenu("QuestionsUnlockQuestions", this, &E::_QuestionsUnlockQuestions_Action);
        w.bindMenu("QuestionsLockQuestions", this, &E::_QuestionsLockQuestions_Action);
        // All eight edit fields share one key handler, which matches the eight fields
        // `fieldChanged` is documented for.
        w.bindKeyDown("txtQuestion", this, &E::keyInEditField);
        w.bindKeyDown("txtA", this, &E::keyInEditField);
        w.bindKeyDown("txtB", this, &E::keyInEditField);
        w.bindKeyDown("txtC", this, &E::keyInEditField);
        w.bindKeyDown("txtD", this, &E::keyInEditField);
        w.bindKeyDown("txtNotes", this, &E::keyInEditField);
        w.bindKeyDown("txtAnswer", this, &E::keyInEditField);
        w.bindKeyDown("txtLevel", this, &E::keyInEditField);
        // The level check runs on key up, after the key has reached the field, so it sees the new
        // text.
        w.bindKeyUp("txtLevel", [this](const QString& key) { txtLevel_KeyUp(key); });
        w.bindAction("cmdSpell", this, &E::cmdSpell_Action);
        w.bindMenu("SpellCheck", this, &E::_SpellCheck_Action);
        // Misspellings are marked only in the question and the four answer fields; notes, answer
        // and level get no focus handler.
        w.bindGotFocus("txtQuestion", [this] { highlight(Field::Question); });
        w.bindGotFocus("txtA", [this] { highlight(Field::A); });
        w.bindGotFocus("txtB", [this] { highlight(Field::B); });
        w.bindGotFocus("txtC", [this] { highlight(Field::C); });
        w.bindGotFocus("txtD", [this] { highlight(Field::D); });
        // The lambda passes the menu and position on and returns the handler's result.
        w.bindContextMenu("txtNotes", [this](QMenu* menu, int x, int y) {
            return txtNotes_MagicSpeller_ConstructContextualMenu(menu, x, y);
        });
        w.bindAction("cmdNew", this, &E::cmdNew_Action);
        w.bindAction("cmdSave", this, &E::cmdSave_Action);
        w.bindAction("cmdSave2", this, &E::cmdSave2_Action);
        w.bindAction("cmdUpdateDatabase", this, &E::cmdUpdateDatabase_Action);
        w.bindAction("cmdUpdate", this, &E::cmdUpdate_Action);
        w.bindAction("cmdDelete", this, &E::cmdDelete_Action);
        w.bindMenu("RenumberQuestions", this, &E::_RenumberQuestions_Action);
        w.bindMenu("RenumberDatabase", this, &E::_RenumberDatabase_Action);
        w.bindAction("cmdTransfer", this, &E::cmdTransfer_Action);
        w.bindChange("List1", this, &E::List1_Change);
        w.bindAction("cmdAdd", this, &E::cmdAdd_Action);
        w.bindAction("cmdCancel", this, &E::cmdCancel_Action);
        // Timer2 is bound with `bindAction` like the buttons; its firing ends the copy panel's
        // "Working" status.
        w.bindAction("Timer2", this, &E::Timer2_Action);
        w.bindAction("cmdNotes", this, &E::cmdNotes_Action);
        w.bindAction("cmdCopy", this, &E::cmdCopy_Action);
        w.bindAction("cmdTeach", this, &E::cmdTeach_Action);
        w.bindAction("cmdImage", this, &E::cmdImage_Action);
    }

    frmMain& w_;

public:
    // These are built in this order; see the class comment.
    EditFormView form;
    CopyPanelView copyView;
    NotesPanelView notesView;
    EditLock lock;
    QuestionEditor editor;
    CopyPanel copy;
    NotesPanel notes;
};

}  // namespace

// Building the object also binds all its handlers to `window`.
std::unique_ptr<EditingPart> makeQuestionEditing(frmMain& window) { return std::make_unique<QuestionEditing>(window); }

}  // namespace editing
