// The answer grids of the main test window's question set: one short
// numbered line per question, four columns of 25 lines on a page, with the
// title at the top and the firm's name and page number at the foot.
#pragma once

#include "bank/words.h"
#include "printcentre/printlook.h"

class StudyHost;

namespace printcentre {

enum class Grid {
    AnswerKey,      // "1)  B": the correct letter
    AnswerSheet,    // "1)  A   B   C   D"
    CorrectionKey,  // "1)  A   X   C   D": the correct letter crossed out
};

// The line of question `number` whose correct choice is `correct`. No
// correct choice (an answer that is none of A to D) leaves the number with
// nothing after it in the answer key and crosses nothing out in the
// correction key.
QString gridLine(Grid grid, int number, bank::Choice correct);

// Shows the printer dialog and prints the grid (nothing when it is
// cancelled); the host then shows the first question of its set. Returns
// the number of the last page printed, 0 when cancelled.
int printGrid(StudyHost& host, const PrintLook& look, Grid grid);

}  // namespace printcentre
