// "Resume Test" of the table of contents: the last session's counts, its
// chapter (or the whole bank) and the question at which it stopped come back.
#pragma once

#include "testwindow/panelviews.h"

class StudyHost;
class Window;

namespace modes {

class ResumeTest {
public:
    // Binds the hidden button's event on the window.
    ResumeTest(StudyHost& host, Window& window, SessionFieldsView fields);

    // Asks first; No goes back to the table of contents.
    void resume();
    void cmdResume2_Action() { resume(); }

private:
    StudyHost& host_;
    SessionFieldsView fields_;
};

}  // namespace modes
