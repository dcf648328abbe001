// The main test window's study modes, made at the window's opening.
#pragma once

#include "testwindow/parts.h"

namespace modes {
// The study modes, memories, random tests and saved sessions.
std::unique_ptr<StudyModesPart> makeStudyModes(frmMain& window);
}  // namespace modes
