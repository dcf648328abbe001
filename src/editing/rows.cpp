#include "editing/rows.h"

#include "bank/words.h"

namespace editing {

bool hasRow(const RecordSetPtr& set) { return set && !set->eof() && !set->bof(); }

bool storedQuestions(const RecordSetPtr& set)
{
    return !set || set->table().isEmpty() || bank::same(set->table(), QStringLiteral("Questions"));
}

qint64 rowId(const RecordSetPtr& set) { return hasRow(set) ? set->field(QStringLiteral("ID")).toLongLong() : 0; }

int indexOfId(const RecordSetPtr& set, qint64 id)
{
    if (!set || id <= 0) return -1;
    const int here = set->position();
    int found = -1;
    for (set->MoveFirst(); !set->eof(); set->MoveNext())
        if (set->field(QStringLiteral("ID")).toLongLong() == id) {
            found = set->position();
            break;
        }
    set->moveTo(here);
    return found;
}

}  // namespace editing
