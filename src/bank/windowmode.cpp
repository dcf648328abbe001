/*
 * Keeps a window mode as text in the Count column of the lowest-ID row of table Recall. stored
 * reads it, store rewrites it or inserts the row when the table is empty, and firstStart inserts a
 * kMax row and then sets the first row to kNormal.
 */
#include "bank/windowmode.h"

namespace bank::windowmode {

namespace {
const QString kFirstRow = QStringLiteral("select ID, Count from Recall order by ID limit 1");
const QString kCount = QStringLiteral("Count");

bool insert(Database& db, const QString& mode)
{
    DatabaseRecord row;
    row.Column(kCount, mode);
    return db.InsertRecord(QStringLiteral("Recall"), row);
}
}  // namespace

QString stored(Database& db)
{
    RecordSetPtr first = db.SQLSelect(kFirstRow);
    return first ? first->field(kCount) : QString();
}

bool store(Database& db, const QString& mode)
{
    RecordSetPtr first = db.SQLSelect(kFirstRow);
    if (!first) return false;
    if (first->eof()) return insert(db, mode);
    first->Edit();
    first->setField(kCount, mode);
    return first->Update();
}

QString firstStart(Database& db, bool* stored)
{
    // The insert comes first so that the select below finds a row even when the table was empty;
    // when rows existed, the new one keeps kMax and only the first row is reset.
    bool ok = insert(db, kMax);
    RecordSetPtr first = db.SQLSelect(kFirstRow);
    if (first && !first->eof()) {
        first->Edit();
        first->setField(kCount, kNormal);
        ok = first->Update() && ok;
    }
    // True only when the insert succeeded, the row could be selected and any update succeeded.
    if (stored) *stored = ok && first;
    return first ? first->field(kCount) : QString();
}

}  // namespace bank::windowmode
