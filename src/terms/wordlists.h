// What the terminology and vocabulary windows share: their messages and the
// handling of their word lists.
#pragma once

#include "bank/terms.h"

class ListBox;

namespace terms {

// The library or the test could not be read.
inline const char* const kNotRead = "The terminology library could not be read.";
// A write the store refused: nothing changed.
inline const char* const kNotWritten = "The terminology library could not be changed. Nothing was saved.";
inline const char* const kVocabNotWritten = "The vocabulary test could not be changed. Nothing was saved.";

// The words' texts in alphabetical order (letter case ignored).
QStringList sortedWords(const QVector<bank::Term>& words);
// The row showing `text`: the selected row when it does, else the first
// that does; -1 when none does.
int rowShowing(const ListBox* list, const QString& text);

}  // namespace terms
