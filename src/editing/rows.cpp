/*
 * Wraps a possibly null RecordSetPtr for question editing, so null or off-row sets give false, 0
 * or -1 instead of reaching the bank calls.
 */
#include "editing/rows.h"

#include "bank/question.h"

namespace editing {

bool hasRow(const RecordSetPtr& set) { return set && !set->eof() && !set->bof(); }

bool storedQuestions(const RecordSetPtr& set) { return !set || bank::holdsBankQuestions(*set); }

qint64 rowId(const RecordSetPtr& set) { return set ? bank::questionId(*set) : 0; }

int indexOfId(const RecordSetPtr& set, qint64 id) { return set ? bank::indexOfQuestion(*set, id) : -1; }

}  // namespace editing
