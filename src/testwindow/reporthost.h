// What the printouts and the chapter review (src/reports/) need of the main
// test window beyond the study subsystems' part: the question on screen, the
// walk over the set that printing and reviewing make, a printout's running
// counters and the resumed session's fields. The window implements it; the
// reports see nothing else of it.
#pragma once

#include "bank/question.h"
#include "testwindow/studyhost.h"

class ReportHost : public virtual StudyHost {
public:
    // The question on screen, as its row was read.
    virtual const bank::Question& shownQuestion() const = 0;
    // Shows the set's first question again, with the position, the session
    // marks, the progress bar and the question's controls in step.
    virtual void showFirstOfSet() = 0;
    // Steps the set to its next row and shows it (the fields empty past the
    // last row); the progress bar follows the question number shown.
    virtual void showNextOfSet() = 0;
    // The running counters of a printout: the item's number and, unless 0,
    // the number of the page it is printed on.
    virtual void showPrintCounters(int item, int page = 0) = 0;
    // The position and chapter of the resumed last test.
    virtual void showResumed(const QString& position, const QString& chapter) = 0;
};

namespace testwindow {

// The main test window while it is open and not closing; null otherwise.
// Never makes one: a new main window would start a new session.
ReportHost* openMainWindow();
// Shows the main test window and brings it to the front.
void showMainWindow();

}  // namespace testwindow
