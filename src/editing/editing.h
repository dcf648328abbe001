// The main test window's question editing, made at the window's opening.
#pragma once

#include "testwindow/parts.h"

namespace editing {
// New, save, update, delete, the copy and notes panels, the edit lock.
std::unique_ptr<EditingPart> makeQuestionEditing(frmMain& window);
}  // namespace editing
