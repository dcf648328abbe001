// "Resume Test" of the table of contents: the last session's counts, its
// chapter (or the whole bank) and the question at which it stopped come back.
#pragma once

#include "testwindow/panelviews.h"

class StudyHost;

namespace modes {

class ResumeTest {
public:
    ResumeTest(StudyHost& host, SessionFieldsView fields) : host_(host), fields_(fields) {}

    // Asks first; No goes back to the table of contents.
    void resume();

private:
    StudyHost& host_;
    SessionFieldsView fields_;
};

}  // namespace modes
