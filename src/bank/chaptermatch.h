// Finding the questions of a chapter by its name, ignoring letter case the
// way the program's UPPER does, through the index on Questions(Chapter).
//
// The index is a plain one on the column, so the bank stays readable and
// writable by any SQLCipher client. A match does not upper-case every row:
// it compares the chapter names the bank holds with UPPER (from the kept
// counts, see questioncounts.h, or else by walking the index, one seek per
// name), and selects the rows of the names that match through the index. The rows are exactly those of
// UPPER(Chapter) = UPPER(?); a bank without the index is matched that way.
#pragma once

#include "platform/database.h"

namespace bank {

// Adds the index to a bank that lacks it. A bank that cannot take it now
// (read-only, or locked by another program) is left as it is and still
// works; false then.
bool ensureChapterIndex(Database& db);
bool hasChapterIndex(Database& db);

// A condition on Questions with one parameter, a chapter name: true for
// the questions whose Chapter equals it ignoring letter case.
QString chapterMatch(Database& db);
// The same for any of `names` names: `names` parameters.
QString chaptersMatch(Database& db, int names);
// The same condition (one parameter) decided in the table's own rows,
// without any index: for a damaged bank, whose indexes may have lost rows
// (a page of one unreadable, or its root page pointing nowhere).
QString chapterMatchInRows();

}  // namespace bank
