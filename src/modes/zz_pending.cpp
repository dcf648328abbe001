/*
 * Sets the window's question set, starting at its first record, and moves to positions in it.
 */
#include "testwindow/frmmain.h"
void frmMain::useQuestionSet(RecordSetPtr set) { rs = set; rs->MoveFirst(); }
void frmMain::showPosition(int index) { rs->moveTo(index); }
