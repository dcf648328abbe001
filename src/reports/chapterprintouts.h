// The main test window's three hidden print buttons, each printing the
// questions of the window's chapter with their choices: on plain pages
// ("Print", cmdPrint2), on framed pages with the notes ("Print Nootes",
// PushButton2), and as one text in blocks ("Print", cmdPrint). None prints the
// whole bank.
#pragma once

class ReportHost;

namespace reports {

// The chapter selected afresh, numbered questions on pages without heading
// or page number, a page begun whenever a question leaves fewer than five
// free lines below its first line.
void printChapterQuestions(ReportHost& main);
// The window's set, each question with its notes, on framed pages headed
// with the question's chapter.
void printQuestionsWithNotes(ReportHost& main);
// The chapter selected afresh, printed as one text in blocks of 540 points.
void printChapterText(ReportHost& main);

}  // namespace reports
