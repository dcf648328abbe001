// The main test window's editing handlers: the window owns one object of each
// editing subsystem, made at its opening, and every handler forwards to it.
#include "editing/copypanel.h"
#include "editing/editlock.h"
#include "testwindow/editviews.h"
#include "editing/frmimage.h"
#include "editing/frmteach.h"
#include "editing/notespanel.h"
#include "editing/questioneditor.h"
#include "platform/spell.h"
#include "testwindow/frmmain.h"

using editing::EditState;
using Store = editing::QuestionEditor::Store;

struct frmMain::Editing {
    explicit Editing(frmMain& w)
        : form(w),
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
    }

    editing::EditFormView form;
    editing::CopyPanelView copyView;
    editing::NotesPanelView notesView;
    editing::EditLock lock;
    editing::QuestionEditor editor;
    editing::CopyPanel copy;
    editing::NotesPanel notes;
};

void frmMain::EditingDeleter::operator()(Editing* editing) const { delete editing; }

frmMain::Editing& frmMain::editing()
{
    if (!editing_) editing_.reset(new Editing(*this));
    return *editing_;
}

editing::QuestionEditor& frmMain::questionEditor() { return editing().editor; }

bool frmMain::writingNewQuestion() const { return editing_ && editing_->lock.state() == EditState::New; }

void frmMain::startFirstQuestion()
{
    editing().lock.openForFirstQuestion();
    editing().editor.newQuestion();
}

bool frmMain::storeAnsweredQuestion() { return editing().editor.update(Store::Update); }

// --- the edit lock ---------------------------------------------------------------------

bool frmMain::lblState_MouseDown(int, int)
{
    editing().lock.clickLabel();
    return false;
}

bool frmMain::_QuestionsUnlockQuestions_Action()
{
    editing().lock.unlock();
    return false;
}

bool frmMain::_QuestionsLockQuestions_Action()
{
    editing().lock.lock();
    return false;
}

// A key in one of the eight edit fields; the field takes it as usual.
static bool keyInEditField(frmMain::Editing& editing)
{
    editing.lock.fieldChanged();
    return false;
}

bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString&) { return keyInEditField(editing()); }
bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString&) { return keyInEditField(editing()); }
bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString&) { return keyInEditField(editing()); }
bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString&) { return keyInEditField(editing()); }
bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString&) { return keyInEditField(editing()); }
bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString&) { return keyInEditField(editing()); }
bool frmMain::txtAnswer_KeyDown(const QString&) { return keyInEditField(editing()); }
bool frmMain::txtLevel_KeyDown(const QString&) { return keyInEditField(editing()); }

void frmMain::LockStuff() { editing().lock.lockStuff(); }
void frmMain::UnlockStuff() { editing().lock.unlockStuff(); }

// --- the level field and spelling ----------------------------------------------------

void frmMain::txtLevel_KeyUp(const QString&) { editing().editor.checkLevel(); }

void frmMain::cmdSpell_Action() { checkSpelling(editing().form.spellAreas()); }

bool frmMain::_SpellCheck_Action()
{
    cmdSpell_Action();
    return false;
}

// Marks the misspelt words of an area as it gets the focus.
static void highlight(frmMain::Editing& editing, editing::Field field)
{
    if (SpellTextArea* area = editing.form.area(field)) area->hiliteErrors();
}

void frmMain::txtQuestion_GotFocus() { highlight(editing(), editing::Field::Question); }
void frmMain::txtA_GotFocus() { highlight(editing(), editing::Field::A); }
void frmMain::txtB_GotFocus() { highlight(editing(), editing::Field::B); }
void frmMain::txtC_GotFocus() { highlight(editing(), editing::Field::C); }
void frmMain::txtD_GotFocus() { highlight(editing(), editing::Field::D); }

bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(QMenu* menu, int, int)
{
    editing().form.appendEditItems(menu);
    return true;
}

// --- new, save, update, delete, renumbering ------------------------------------------

void frmMain::cmdNew_Action() { editing().editor.newQuestion(); }
void frmMain::cmdSave_Action() { editing().editor.save(); }
void frmMain::cmdSave2_Action() { editing().editor.update(Store::Update); }
void frmMain::cmdUpdateDatabase_Action() { editing().editor.update(Store::UpdateDatabase); }
void frmMain::cmdUpdate_Action() { editing().editor.update(Store::Hidden); }
void frmMain::cmdDelete_Action() { editing().editor.remove(); }

bool frmMain::_RenumberQuestions_Action()
{
    editing().editor.renumberChapter();
    return false;
}

bool frmMain::_RenumberDatabase_Action()
{
    editing().editor.renumberBank();
    return false;
}

// --- the copy panel and the notes panel ------------------------------------------------

void frmMain::cmdTransfer_Action() { editing().copy.transport(); }
void frmMain::List1_Change() { editing().copy.chooseChapter(); }
void frmMain::cmdAdd_Action() { editing().copy.add(); }
void frmMain::cmdCancel_Action() { editing().copy.close(); }
void frmMain::Timer2_Action() { editing().copy.statusTimerFired(); }
void frmMain::cmdNotes_Action() { editing().notes.toggle(); }
void frmMain::cmdCopy_Action() { editing().notes.copyToTeaching(); }

// --- the teaching-text and attachment windows ------------------------------------------

void frmMain::cmdTeach_Action() { frmTeach::openFor(editing().editor); }

void frmMain::cmdImage_Action()
{
    frmImage* w = frmImage::openFor(editing().editor);
    connect(this, &frmMain::questionShown, w, &frmImage::followShownQuestion, Qt::UniqueConnection);
}
