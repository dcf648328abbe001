// The printouts of the main test window's question set on the page frame:
// the four tests (with or without answers, with or without notes), the
// questions with their correct answers, and the test with pictures.
#pragma once

#include "printcentre/printlook.h"

class StudyHost;

namespace printcentre {

struct TestForm {
    bool answers = false;  // the answer line after the choices
    bool notes = false;    // the notes line last
};

// Each shows the printer dialog and prints nothing when it is cancelled;
// after printing the host shows the first question of its set.
void printTest(StudyHost& host, const PrintLook& look, TestForm form);
void printCorrectAnswers(StudyHost& host, const PrintLook& look);
void printTestWithPictures(StudyHost& host, const PrintLook& look);

}  // namespace printcentre
