/*
 * Maps the editing subsystem's Field and Button values to the window's control names and
 * implements the three views as thin calls on the Window they were built over. Each view method
 * looks its control up by name on every call, and several return early or give an empty or false
 * result when the control is not there. The fixed lists kEditFields and kSpellFields decide which
 * fields setWritable and onEdited reach and which areas spell checking gets.
 */
#include "testwindow/editviews.h"

#include "bank/words.h"
#include "platform/menubar.h"
#include "platform/spell.h"
#include "platform/window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QTextDocumentFragment>

namespace editing {

namespace {

// One control name per Field; the return after the switch covers only a value outside the
// enumerators.
const char* fieldName(Field field)
{
    switch (field) {
    case Field::Question: return "txtQuestion";
    case Field::A: return "txtA";
    case Field::B: return "txtB";
    case Field::C: return "txtC";
    case Field::D: return "txtD";
    case Field::Answer: return "txtAnswer";
    case Field::Notes: return "txtNotes";
    case Field::Level: return "txtLevel";
    case Field::Chapter: return "txtChapter";
    case Field::QuestionNumber: return "txtQNUM";
    case Field::BankNumber: return "txtCall";
    case Field::Teach: return "txtTeach";
    case Field::Picture: return "txtImage";
    case Field::Video: return "txtVideo";
    case Field::Remember: return "txtRemember";
    case Field::AnsweredMark: return "lblX";
    case Field::BankCount: return "txtSqlCall";
    case Field::LastNotes: return "txtTemp";
    case Field::Remembered: return "lblB";
    }
    return "";
}

// AnswerField names the text field txtAnswer rather than a button, so setShown and setEnabled on
// it act on that field.
const char* buttonName(Button button)
{
    switch (button) {
    case Button::New: return "cmdNew";
    case Button::Save: return "cmdSave";
    case Button::Update: return "cmdSave2";
    case Button::Delete: return "cmdDelete";
    case Button::Teach: return "cmdTeach";
    case Button::Spell: return "cmdSpell";
    case Button::Images: return "cmdImage";
    case Button::Copy: return "cmdCopy";
    case Button::First: return "cmdFirst";
    case Button::Back: return "cmdPrevious";
    case Button::Next: return "cmdNext";
    case Button::Last: return "cmdLast";
    case Button::Exit: return "cmdExit";
    case Button::SpeakTeach: return "cmdTeach2";
    case Button::Picture: return "cmdPicture";
    case Button::Video: return "cmdVideo";
    case Button::AnswerField: return "txtAnswer";
    }
    return "";
}

// The eight fields that setWritable and onEdited act on; Chapter, the numbers and the hidden
// columns stay outside, so unlocking never makes them writable.
const Field kEditFields[] = {Field::Question, Field::A,     Field::B,     Field::C,
                             Field::D,        Field::Answer, Field::Notes, Field::Level};
// The areas spellAreas returns, in this order; Answer and Level are not spell-checked.
const Field kSpellFields[] = {Field::Question, Field::A, Field::B, Field::C, Field::D, Field::Notes};

}  // namespace

// The words the status bar's lblState shows; a value outside the enumerators gives an empty text.
QString stateText(EditState state)
{
    switch (state) {
    case EditState::Locked: return QStringLiteral("Locked");
    case EditState::Unlocked: return QStringLiteral("Unlocked");
    case EditState::New: return QStringLiteral("New");
    }
    return {};
}

// --- the question card -------------------------------------------------------------

QString EditFormView::get(Field field) const { return w_.text(fieldName(field)); }

void EditFormView::set(Field field, const QString& text) { w_.setText(fieldName(field), text); }

void EditFormView::focus(Field field)
{
    if (QWidget* w = w_.c(fieldName(field))) w->setFocus();
}

// Each field is tried as a SpellTextArea first, then as a QLineEdit; a field that is neither is
// skipped.
void EditFormView::setWritable(bool on)
{
    for (Field field : kEditFields) {
        if (SpellTextArea* a = area(field)) a->setReadOnly(!on);
        else if (auto* e = w_.c<QLineEdit>(fieldName(field))) e->setReadOnly(!on);
    }
}

// A field with no control of either kind reports false.
bool EditFormView::isWritable(Field field) const
{
    if (SpellTextArea* a = area(field)) return !a->isReadOnly();
    auto* e = w_.c<QLineEdit>(fieldName(field));
    return e && !e->isReadOnly();
}

void EditFormView::setShown(Button button, bool on) { w_.setShown(buttonName(button), on); }
void EditFormView::setEnabled(Button button, bool on) { w_.setEnabledOf(buttonName(button), on); }
bool EditFormView::isShown(Button button) const { return w_.shown(buttonName(button)); }
bool EditFormView::isEnabled(Button button) const { return w_.enabledOf(buttonName(button)); }

void EditFormView::showState(EditState state) { w_.setText("lblState", stateText(state)); }

// The two items always end in opposite states; a missing item is skipped, and the other is still
// set.
void EditFormView::showLockItems(bool locked)
{
    MenuBar* bar = w_.menuBarObject();
    if (!bar) return;
    const struct {
        const char* item;
        bool on;
    } items[] = {{"QuestionsUnlockQuestions", locked}, {"QuestionsLockQuestions", !locked}};
    for (const auto& i : items) {
        if (!bar->item(i.item)) continue;
        bar->setVisible(i.item, i.on);
        bar->item(i.item)->setEnabled(i.on);
    }
}

SpellTextArea* EditFormView::area(Field field) const { return w_.c<SpellTextArea>(fieldName(field)); }

// A missing area is appended as a null pointer, so the list keeps six entries in kSpellFields
// order.
QList<SpellTextArea*> EditFormView::spellAreas() const
{
    QList<SpellTextArea*> areas;
    for (Field field : kSpellFields) areas << area(field);
    return areas;
}

// The window is the connection's context, so the connection ends with it; for line edits
// textEdited fires on a person's edits, not on setText. Calling this twice connects twice and runs
// `edited` twice per change.
void EditFormView::onEdited(const std::function<void()>& edited)
{
    for (Field field : kEditFields) {
        if (SpellTextArea* a = area(field)) QObject::connect(a, &SpellTextArea::edited, &w_, edited);
        else if (auto* e = w_.c<QLineEdit>(fieldName(field)))
            QObject::connect(e, &QLineEdit::textEdited, &w_, [edited](const QString&) { edited(); });
    }
}

QString EditFormView::selectedNotes() const
{
    SpellTextArea* notes = area(Field::Notes);
    // The selection as plain text, its paragraph separators as line breaks.
    return notes ? notes->textCursor().selection().toPlainText() : QString();
}

void EditFormView::appendEditItems(QMenu* menu) const
{
    if (!menu) return;
    for (const char* item : {"EditCopy", "EditPaste", "EditCut"})
        if (QAction* action = w_.menuItem(item)) menu->addAction(action);
}

// --- the copy panel -------------------------------------------------------------------

bool CopyPanelView::isOpen() const { return w_.shown("grpVeltrane"); }
void CopyPanelView::setOpen(bool on) { w_.setShown("grpVeltrane", on); }

// Rows are cleared before adding, so a second call does not append to the first list; chapters
// keep the given order.
void CopyPanelView::listChapters(const QStringList& chapters)
{
    auto* list = w_.c<ListBox>("List1");
    if (!list) return;
    list->deleteAllRows();
    for (const QString& chapter : chapters) list->addRow(chapter);
}

// A listIndex below 0 means no row is chosen; the chapter is read from column 0.
QString CopyPanelView::chosenChapter() const
{
    auto* list = w_.c<ListBox>("List1");
    return list && list->listIndex() >= 0 ? list->cell(list->listIndex(), 0) : QString();
}

QString CopyPanelView::target() const { return w_.text("txtSelectChapter"); }
void CopyPanelView::setTarget(const QString& chapter) { w_.setText("txtSelectChapter", chapter); }
void CopyPanelView::setTargetCount(const QString& count) { w_.setText("txtQuestionCount", count); }
void CopyPanelView::setBankCount(const QString& count) { w_.setText("txtDatabaseCount", count); }

void CopyPanelView::setCopyNumbers(const QString& qnum, const QString& call)
{
    w_.setText("txtAddChapter", qnum);
    w_.setText("txtAddData", call);
}

// The look is picked by the Status value as an index, so the table's order must match the enum:
// ChooseChapter is red, Ready green, Working blue. For example, Status::Ready gives index 1,
// "Ready" on (64,128,0); the text is white in every case.
void CopyPanelView::showStatus(Status status)
{
    auto* box = w_.c("txtMessage");
    if (!box) return;
    static const struct {
        const char* text;
        QColor colour;
    } looks[] = {{"Choose Chapter", QColor(255, 0, 0)}, {"Ready", QColor(64, 128, 0)}, {"Working", QColor(0, 128, 255)}};
    const auto& look = looks[int(status)];
    w_.setText("txtMessage", look.text);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, look.colour);
    p.setColor(QPalette::Text, Qt::white);
    box->setPalette(p);
}

void CopyPanelView::enableAdd(bool on) { w_.setEnabledOf("cmdAdd", on); }

// Only the timer's mode is set here; without a Timer2 the call does nothing.
void CopyPanelView::startStatusTimer()
{
    if (Timer* t = w_.timer("Timer2")) t->setMode(Timer::Single);
}

// --- the notes panel ------------------------------------------------------------------

bool NotesPanelView::isOpen() const { return w_.shown("grpNotes"); }

// The notes panel and the memory panel grp2 open and close together, though isOpen looks only at
// grpNotes.
void NotesPanelView::setOpen(bool on)
{
    w_.setShown("grpNotes", on);
    w_.setShown("grp2", on);
}

}  // namespace editing
