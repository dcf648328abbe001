// The notes panel of the main test window: "Notes" opens and closes it with
// the memory panel; while the chapter is unlocked its "Copy" makes the text
// selected in the notes the question's teaching text and stores the question.
#pragma once

#include "testwindow/editviews.h"

class EditingHost;

namespace editing {

class EditLock;
class QuestionEditor;

class NotesPanel {
public:
    NotesPanel(NotesPanelView& panel, EditFormView& form, const EditLock& lock, QuestionEditor& editor)
        : panel_(panel), form_(form), lock_(lock), editor_(editor)
    {
    }

    // "Notes".
    void toggle();
    // "Copy": nothing without a selection.
    void copyToTeaching();

private:
    NotesPanelView& panel_;
    EditFormView& form_;
    const EditLock& lock_;
    QuestionEditor& editor_;
};

}  // namespace editing
