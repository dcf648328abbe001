// The main test window's controls that question editing shows, fills and
// reads, each named once here: the question card as a form, the editing
// buttons and menu items, the state label, the copy panel grpVeltrane and the
// notes panel grpNotes. The window makes these small typed views over itself;
// everything else of it the editing subsystem reaches through EditingHost.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class SpellTextArea;
class Window;

namespace editing {

// The editing state the status bar shows.
enum class EditState { Locked, Unlocked, New };
QString stateText(EditState state);

// The fields of the question card and the window's counters.
enum class Field {
    Question, A, B, C, D, Answer, Notes, Level,  // the eight edit fields
    Chapter, QuestionNumber, BankNumber,         // txtChapter, txtQNUM, txtCall
    Teach, Picture, Video, Remember,             // hidden columns of the shown question
    AnsweredMark,                                // lblX: "X" once counted in this session
    BankCount,                                   // txtSqlCall, "Total Count"
    LastNotes,                                   // txtTemp: the notes stored last
    Remembered,                                  // lblB: the number a reload comes back to
};

// The buttons editing switches.
enum class Button {
    New, Save, Update, Delete, Teach, Spell, Images, Copy,
    First, Back, Next, Last, Exit,
    SpeakTeach,   // "T"
    Picture,      // "P"
    Video,        // "V"
    AnswerField,  // txtAnswer (shown while the correct letter can be typed)
};

class EditFormView {
public:
    explicit EditFormView(Window& window) : w_(window) {}

    QString get(Field field) const;
    void set(Field field, const QString& text);
    void focus(Field field);
    // The eight edit fields writable, or read-only.
    void setWritable(bool on);
    bool isWritable(Field field) const;

    void setShown(Button button, bool on);
    void setEnabled(Button button, bool on);
    bool isShown(Button button) const;
    bool isEnabled(Button button) const;

    void showState(EditState state);
    // The Questions menu: "Unlock Questions" while locked, else "Lock Questions".
    void showLockItems(bool locked);

    // The six spell-checked areas: the question, the four choices, the notes.
    QList<SpellTextArea*> spellAreas() const;
    SpellTextArea* area(Field field) const;
    // Runs `edited` after every change a person makes to one of the eight
    // edit fields other than by a key the field's key handler sees: a paste, a
    // drop, an input method, the spelling dialog.
    void onEdited(const std::function<void()>& edited);
    // The text selected in the notes.
    QString selectedNotes() const;
    // Appends the Edit menu's Copy, Paste and Cut to a contextual menu.
    void appendEditItems(QMenu* menu) const;

private:
    Window& w_;
};

// The copy panel grpVeltrane.
class CopyPanelView {
public:
    enum class Status { ChooseChapter, Ready, Working };

    explicit CopyPanelView(Window& window) : w_(window) {}

    bool isOpen() const;
    void setOpen(bool on);
    // Lists the chapters; none is chosen.
    void listChapters(const QStringList& chapters);
    // The chapter chosen in the list ("" when none).
    QString chosenChapter() const;
    QString target() const;
    void setTarget(const QString& chapter);
    void setTargetCount(const QString& count);
    void setBankCount(const QString& count);
    // The numbers the last copy was given (hidden fields).
    void setCopyNumbers(const QString& qnum, const QString& call);
    void showStatus(Status status);
    void enableAdd(bool on);
    // The status box turns "Ready" again a moment after a copy.
    void startStatusTimer();

private:
    Window& w_;
};

// The notes panel grpNotes with the memory panel grp2.
class NotesPanelView {
public:
    explicit NotesPanelView(Window& window) : w_(window) {}

    bool isOpen() const;
    void setOpen(bool on);

private:
    Window& w_;
};

}  // namespace editing
