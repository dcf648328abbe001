#include "bank/sessionmarks.h"

#include "bank/words.h"

namespace bank {

bool SessionMarks::topUp(Database& db, qint64 questions)
{
    // The rows carry the IDs 1, 2, 3 ...: the last one tells how far they
    // reach, read at the end of the table's key without counting it.
    bool ok = false;
    const qint64 last = db.scalar(QStringLiteral("select coalesce(max(ID), 0) from Mark"), {}, &ok);
    if (!ok) return false;
    if (last >= questions) return true;
    return db.SQLExecute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                        "INSERT INTO Mark (ID, XX) SELECT i, '' FROM n"),
                         {last + 1, questions});
}

bool SessionMarks::prepare(Database& db, qint64 questions)
{
    const bool ok = topUp(db, questions);
    // No mark of an earlier session survives into this one.
    return clear(db) && ok;
}

bool SessionMarks::clear(Database& db, bool all)
{
    // Every row ends empty; only the rows not empty yet are written (found
    // through the index of the counted ones where the bank has it).
    if (all) return db.SQLExecute(QStringLiteral("update Mark set XX='' where XX IS NOT ''"));
    // With no mark to empty nothing is written, so a bank that cannot be
    // written (or is locked for a while) can still be studied. The marked
    // rows are found through the index of the counted ones where the bank has it.
    bool read = false;
    const qint64 marked = db.scalar(QStringLiteral("select exists (select 1 from Mark where XX IS NOT '')"), {}, &read);
    return (read && marked == 0) || db.SQLExecute(QStringLiteral("update Mark set XX='' where XX IS NOT ''"));
}

// The cursor's row is read when the cursor gets there: a bank of a million
// questions has a million Mark rows, and a session visits few of them.
bool SessionMarks::load(Database& db)
{
    db_ = &db;
    rows_ = db.SQLSelect(QStringLiteral("select ID, Key, XX from Mark order by rowid limit 1"));
    return rows_ != nullptr;
}

void SessionMarks::moveTo(int position)
{
    if (!rows_ || !db_) return;
    // Mark rows carry the IDs 1, 2, 3 ... in row order: the row of a
    // position is the row of that ID.
    if (RecordSetPtr row = db_->SQLSelect(QStringLiteral("select ID, Key, XX from Mark where ID = ?"), {position})) {
        rows_ = row;
        rows_->MoveFirst();
    } else {
        rows_->moveTo(rows_->RecordCount());  // unreadable: on no row
    }
}

bool SessionMarks::onRow() const { return rows_ && !rows_->eof() && !rows_->bof(); }

QString SessionMarks::id() const { return rows_ ? rows_->field(QStringLiteral("ID")) : QString(); }

QString SessionMarks::mark() const { return rows_ ? rows_->field(QStringLiteral("XX")) : QString(); }

bool SessionMarks::markCounted()
{
    if (!onRow() || !db_) return false;
    if (!mark().isEmpty()) return true;  // counted already (as the display reads it): nothing to write
    rows_->Edit();
    rows_->setField(QStringLiteral("XX"), marks::kSet);
    return rows_->Update();
}

}  // namespace bank
