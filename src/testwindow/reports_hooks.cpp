// The main test window's hidden Report buttons, which the table of contents
// runs for "Print Test Results" and for printing the wrongly answered questions.
#include "frmmain.h"

// Printed by the reports; nothing yet.
void frmMain::cmdReport_Action() {}

// Printed by the reports; nothing yet.
void frmMain::cmdReport2_Action() {}
