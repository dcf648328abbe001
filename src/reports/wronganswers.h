// The printout of wrongly answered questions (the table of contents' "Print"
// under the question-bank information): every question of the window's
// chapter key, or of the whole bank, whose last answer was wrong, then a page
// with the key's question-bank statistics.
#pragma once

class ReportHost;

namespace reports {

// Makes the wrongly answered questions of the window's chapter key its set
// and prints them. A cancelled printer dialog prints nothing.
void printWrongAnswers(ReportHost& main);

}  // namespace reports
