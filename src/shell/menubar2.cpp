/*
 * Defines the main test window's menu table and a bar built from it, one per window. Most items
 * are only carried here and are handled on the window. The constructor wires Undo, Cut, Copy,
 * Paste and Delete straight to standardEdit, which acts on whichever widget has focus when the
 * item fires. standardEdit only acts on a QLineEdit or QTextEdit; for any other widget it returns
 * false and nothing happens.
 */
#include "menubar2.h"

#include "platform/controls.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>

// Names here are the keys the window's handlers and the constructor's item() lookups use, so
// renaming an entry breaks those bindings.
const QList<MenuEntry>& MenuBar2::entries()
{
    // "Select All" gives its key to "Create Random Test - Entire Test Bank":
    // two items on one key would leave the key doing nothing, and a focused
    // text field still selects all of its text with it.
    static const QList<MenuEntry> table = {
        {"FileMenu", "", "&File", ""},
        {"FileExit", "FileMenu", "Exit", ""},

        {"EditMenu", "", "&Edit", ""},
        {"EditUndo", "EditMenu", "&Undo", "Cmd+Z"},
        {"UntitledMenu1", "EditMenu", "-", ""},
        {"EditCut", "EditMenu", "Cu&t", "Cmd+X"},
        {"EditCopy", "EditMenu", "&Copy", "Cmd+C"},
        {"EditPaste", "EditMenu", "&Paste", "Cmd+V"},
        {"EditClear", "EditMenu", "&Delete", ""},
        {"UntitledMenu0", "EditMenu", "-", ""},
        {"EditSelectAll", "EditMenu", "Select &All", ""},
        {"UntitledSeparator10", "EditMenu", "-", ""},
        {"SpellCheck", "EditMenu", "Spell Check", "Cmd+K"},
        {"UntitledSeparator11", "EditMenu", "-", ""},
        {"RenumberDatabase", "EditMenu", "Renumber Database", ""},
        {"RenumberQuestions", "EditMenu", "Renumber Question Numbers", ""},

        {"mnuOptions", "", "Options", ""},
        {"mnuUserAnswerButton", "mnuOptions", "Use Answer Button", ""},
        {"mnuBipassAnswerButton", "mnuOptions", "Bypass Answer Button", ""},
        {"OptionsTurboAnswer", "mnuOptions", "Turbo-Answer", ""},
        {"OptionsDontTell", "mnuOptions", "Don't Tell Me How I'm Doing", ""},
        {"OptionShowCorrect", "mnuOptions", "Show Only Correct Answers", ""},
        {"bar3", "mnuOptions", "-", ""},
        {"OptionsReviewMode", "mnuOptions", "Review Chapter", ""},
        {"UntitledSeparator3", "mnuOptions", "-", ""},
        {"ChangeType", "mnuOptions", "Change Type Face", ""},
        {"UntitledSeparator12", "mnuOptions", "-", ""},
        {"OptionsStartStopwatch", "mnuOptions", "Start Stopwatch", ""},
        {"OptionsStopStopwatch", "mnuOptions", "Stop Stopwatch", ""},
        {"OptionsResetStopwatch", "mnuOptions", "Reset Stopwatch", ""},

        {"mnuQuestions", "", "Questions", ""},
        {"QuestionsLockQuestions", "mnuQuestions", "Lock Questions", "Cmd+L"},
        {"QuestionsUnlockQuestions", "mnuQuestions", "Unlock Questions", "Cmd+U"},
        {"UntitledSeparator", "mnuQuestions", "-", ""},
        {"QuestionsDisplayLevel1QuestionsOnly", "mnuQuestions", "Display Level 1 Questions Only", ""},
        {"QuestionsDisplayLevel2QuestionsOnly", "mnuQuestions", "Display Level 2 Questions Only", ""},
        {"QuestionsResetToDisplayBothLevels", "mnuQuestions", "Reset To Display Both Levels", ""},
        {"UntitledSeparator0", "mnuQuestions", "-", ""},
        {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "mnuQuestions",
         "Display Incorrectly Answered Questions - This Chapter", "Cmd+I"},
        {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", "mnuQuestions",
         "Display All Incorrectly Answered Questions", ""},
        {"UntitledSeparator1", "mnuQuestions", "-", ""},
        {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", "mnuQuestions",
         "Clear Memory Of All Incorrectly Answered Questions - This Chapter", ""},
        {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase", "mnuQuestions",
         "Clear Memory Of All Incorrectly  Answered Questions", ""},
        {"UntitledSeparator2", "mnuQuestions", "-", ""},
        {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", "mnuQuestions",
         "Drill Questions Saved In Elephant Mode - Current Chapter", ""},
        {"QuestionsAllElephant", "mnuQuestions", "Drill All Questions Saved In Elephant Mode", "Cmd+E"},
        {"UntitledSeparator4", "mnuQuestions", "-", ""},
        {"ClearElephantChapter", "mnuQuestions", "Clear Elephant Memory - This Chapter", ""},
        {"ClearAllElephantMemory", "mnuQuestions", "Clear All Elephant Memory", ""},
        {"UntitledSeparator5", "mnuQuestions", "-", ""},
        {"RandomFromCurrent", "mnuQuestions", "Create Random Test - Current Chapter", "Cmd+R"},
        {"RandomMultiple", "mnuQuestions", "Create Random Test - Multiple Chapters", "Cmd+M"},
        {"RandomAll", "mnuQuestions", "Create Random Test - Entire Test Bank", "Cmd+A"},
        {"UntitledSeparator6", "mnuQuestions", "-", ""},
        {"QuestionsOrderQuestions", "mnuQuestions", "Order Questions", ""},
        {"QuestionsRamdomizeQuestions", "mnuQuestions", "Ramdomize Questions", ""},
        {"UntitledSeparator9", "mnuQuestions", "-", ""},
        {"ClearMarkers", "mnuQuestions", "Clear Question Markers", ""},

        {"mnuHelp", "", "Help", ""},
        {"HelpQuillfenWebsite", "mnuHelp", "Access Quillfen Website", ""},
        {"HelpDownloadQuillfenUserGuide", "mnuHelp", "Download Quillfen User Guide", ""},
        {"Help_Videos", "mnuHelp", "Access Instruction Videos", ""},
        {"UntitledSeparator7", "mnuHelp", "-", ""},
        {"HelpAboutZarvel102", "mnuHelp", "About Quillfen Veltrane 5.0", ""},
    };
    return table;
}

// The parent passed in owns the bar's lifetime; entries() supplies the same static table to every
// bar.
MenuBar2::MenuBar2(QObject* parent) : MenuBar(entries(), parent)
{
    // Only these five items are wired here; every other item waits for a handler bound on the
    // window.
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"}) {
        // The name is copied per item so that each lambda captures the one item it serves.
        const QString item = QString::fromLatin1(name);
        connect(this->item(item), &QAction::triggered, this, [this, item] {
            // The owner window's focus widget is used when the bar has an owner, since the
            // application-wide focus widget may lie elsewhere; without an owner, the application's
            // focus widget is used. The lambda ignores standardEdit's result.
            QWidget* focus = owner() ? owner()->focusWidget() : QApplication::focusWidget();
            standardEdit(focus, item);
        });
    }
}

// Returns true when the widget is a text field or area, even if a read-only guard or an empty
// paste means nothing changed.
bool MenuBar2::standardEdit(QWidget* w, const QString& item)
{
    // A paste that brings no text changes nothing (not even a selection).
    if (item == "EditPaste" && pasting::clipboardText().isEmpty())
        return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w);
    // Copy comes before the read-only test, so it still works on a read-only field. For example,
    // Cut on a read-only QLineEdit returns true without touching the text.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (item == "EditCopy") e->copy();
        else if (e->isReadOnly()) return true;
        else if (item == "EditUndo") e->undo();
        else if (item == "EditCut") e->cut();
        else if (item == "EditPaste") e->paste();
        else if (item == "EditClear") e->del();
        else return false;
        // Reached only after one of the five items acted; an unknown item has already returned
        // false.
        return true;
    }
    // Text areas follow the same order. Delete goes through the text cursor because QTextEdit has
    // no del(), and it removes only the selection.
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        if (item == "EditCopy") t->copy();
        else if (t->isReadOnly()) return true;
        else if (item == "EditUndo") t->undo();
        else if (item == "EditCut") t->cut();
        else if (item == "EditPaste") t->paste();
        else if (item == "EditClear") t->textCursor().removeSelectedText();
        else return false;
        return true;
    }
    // Any other widget, including null, leaves everything as it was.
    return false;
}
