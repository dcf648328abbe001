// The main test window's printouts: the hidden Report buttons, which the
// table of contents runs for "Print Test Results" and for printing the
// wrongly answered questions, and the three hidden print buttons.
#include "frmmain.h"

#include "reports/chapterprintouts.h"
#include "reports/sessionreport.h"
#include "reports/wronganswers.h"

void frmMain::cmdReport_Action() { reports::printSessionReport(*this); }

void frmMain::cmdReport2_Action() { reports::printWrongAnswers(*this); }

void frmMain::cmdPrint2_Action() { reports::printChapterQuestions(*this); }

void frmMain::PushButton2_Action() { reports::printQuestionsWithNotes(*this); }

void frmMain::cmdPrint_Action() { reports::printChapterText(*this); }
