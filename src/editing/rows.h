// The shown row of a question set, as question editing looks at it.
#pragma once

#include "platform/database.h"

namespace editing {

// The set stands on a row.
bool hasRow(const RecordSetPtr& set);
// The set holds questions of the bank (rows of Questions), not the copies a
// saved session keeps; an empty or missing set counts as questions.
bool storedQuestions(const RecordSetPtr& set);
// The ID of the set's current row (0 when none).
qint64 rowId(const RecordSetPtr& set);
// Where in `set` the row with `id` stands (-1 when it is not there).
int indexOfId(const RecordSetPtr& set, qint64 id);

}  // namespace editing
