// Messages of question editing.
#pragma once

#include <QString>

namespace editing::texts {

inline const char* const kUnlockAll =
    "You can not unlock the questions when displaying all the questions in the database.  Please select a single "
    "chapter to edit add or delete questions.";
// remove() shows this when the shown set holds a saved session's rows.
inline const char* const kSavedSession =
    "The questions of a saved session can not be edited.  Please load the chapter to edit its questions.";
inline const char* const kDropNewQuestion = "The new question has not been saved.  Lock the questions and give it up?";
inline const char* const kNoLetter = "Please enter a letter answer in the answer box.";
// levelAccepted shows this when the level does not parse as a number, for example "x" or an empty
// field.
inline const char* const kLevelNotANumber = "You must enter either 1 or 2";
// This one is shown instead when the level is a number other than 1 or 2, for example "3" or
// "1.5".
inline const char* const kLevelOutOfRange = "You must enter a level of either 1 or 2.";
inline const char* const kConfirmDelete = "Do you really want to delete this question? ";
inline const char* const kRenumberAll = "Please select a single chapter to renumber its questions.";
// Both renumber commands show this while a new question or a pending edit is on the card.
inline const char* const kStoreFirst = "Please save or update the question you are writing first.";
// canStore(true) shows this while the card holds a new question not yet saved.
inline const char* const kSaveNewFirst = "Please save the new question first.";
inline const char* const kNoTarget = "Please choose the chapter to copy the question to.";
inline const char* const kTeachMovedOn =
    "The test window shows another question now.  Go back to the question this teaching text was written for, or "
    "open Teach again.";

// "<what> (<the database's reason>)", or only <what> when it gave none.
QString failed(const QString& what, const QString& reason);

}  // namespace editing::texts
