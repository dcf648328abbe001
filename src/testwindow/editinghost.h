// What question editing needs of the main test window beyond what the study
// subsystems use: showing a set that was read again at one of its rows, the
// moves to the first and last question, the picture and video of the shown
// question, and leaving without storing the session. The window implements
// it; the editing subsystem sees nothing else of it (its controls it reaches
// through the views of src/testwindow/editviews.h).
#pragma once

#include "testwindow/studyhost.h"

class EditingHost : public virtual StudyHost {
public:
    // Makes `set` the question set with its row at the 0-based `index` shown
    // (the first row when there is none), the position, the Mark cursor and
    // the progress bar in step. The session's marks stay; Mark rows added
    // since they were read are read along.
    virtual void showSetAt(RecordSetPtr set, int index) = 0;
    // "First" and "Last".
    virtual void moveToFirst() = 0;
    virtual void moveToLast() = 0;
    // "P" and "V": the shown question's picture or video on or off.
    virtual void togglePicture() = 0;
    virtual void toggleVideo() = 0;
    // The buttons of one question ("P", "V", "T") after it changed.
    virtual void refreshQuestionButtons() = 0;
    // The question typeface, size and colour on the card again.
    virtual void applyQuestionFonts() = 0;
    // Counts the bank and the copy panel's target chapter afresh.
    virtual void countBankAndTarget() = 0;
    // Closes the window for the table of contents without storing the
    // session's results; the session's marks are emptied.
    virtual void closeWithoutStoring() = 0;
};
