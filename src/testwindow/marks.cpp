// Session position marks: one Mark row per position of the question set;
// XX holds "X" once the question at that position was counted in this
// session, so that a second answer there is not counted again.
#include "testwindow/frmmain.h"

bool frmMain::UpDateMark()
{
    // The Mark cursor moves with the position only; standing on no row (a
    // position beyond the Mark rows) it marks nothing.
    setText("txtIDKey", marks_.id());
    if (marks_.onRow() && !marks_.markCounted()) return false;
    session_.answeredHere = true;
    forgetUncounted();
    showSession();
    return true;
}
