// Messages shared by the study-mode commands of the main test window.
#pragma once

namespace modes {

// The key that confirms a typed number (Return or Enter).
inline const char* const kConfirmKey = "\r";

// A selection that found no question: the questions on screen stay.
inline const char* const kNothingFound =
    "No questions were found for this selection. The questions on screen are kept.";
// A select the store could not run.
inline const char* const kNoRecordSet = "Error: Record Set returns NIL";
// A write the store refused.
inline const char* const kNotWritten = "The question bank could not be changed. Nothing was saved.";
// The closing message of every memory clear.
inline const char* const kExitForChanges = "Please exit out of chapter for changes to take effect.";

}  // namespace modes
