// The session's position marks (table Mark): one row per position of the
// question set, IDs 1, 2, 3 ... in row order; XX holds "X" once the question
// at that position was counted in this session, so a second answer there is
// not counted again. A cursor follows the shown position.
#pragma once

#include "platform/database.h"

namespace bank {

class SessionMarks {
public:
    SessionMarks() = default;

    // Adds Mark rows so that every position of a bank of `questions` has one,
    // with the IDs that follow the last row, and empties the marks of the last
    // session. False when a write failed.
    static bool prepare(Database& db, qint64 questions);
    // Adds the missing Mark rows only; the marks of this session stay.
    static bool topUp(Database& db, qint64 questions);
    // Empties every mark: the positions of a new set are not counted yet.
    // Without `all` nothing is written when no row is marked; `all`: the
    // statement runs (and takes the write lock) also when none is, as at exit.
    static bool clear(Database& db, bool all = false);

    // Reads the rows afresh; the cursor stands on the first.
    bool load(Database& db);
    // Puts the cursor on the row of a 1-based position (no row: past the end).
    void moveTo(int position);
    // The cursor's row: its ID and its mark ("" when the cursor is on no row).
    bool onRow() const;
    QString id() const;
    QString mark() const;
    // Marks the cursor's row counted (a row marked already is not written
    // again); false when the write failed or there is no row.
    bool markCounted();

private:
    Database* db_ = nullptr;
    RecordSetPtr rows_;
};

}  // namespace bank
