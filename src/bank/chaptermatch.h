// Finding the questions of a chapter by its name, ignoring letter case the
// way the program's UPPER does, through the index on Questions(Chapter).
//
// The index is a plain one on the column, so the bank stays readable and
// writable by any SQLCipher client. A match does not upper-case every row:
// it compares the chapter names the bank holds with UPPER (from the kept
// counts, see questioncounts.h, or else by walking the index, one seek per
// name), and selects the rows of the names that match through the index. The rows are exactly those of
// UPPER(Chapter) = UPPER(?); a bank without the index is matched that way.
//
// An index entry is compared whole, so a name of a million characters
// (another program may store one) would be read once for every question of
// its chapter. A bank that holds a name longer than kLongName characters
// gets a second index, of the names' first characters (QuestionsChapterHead),
// and such a name is found through it: the rows whose name begins as a
// matching stored name does are those of the matching names as long as no
// other stored name begins that way, which the kept counts tell; where one
// does, those rows are compared whole. Without that index, or without the
// kept counts, a long name is matched as any other.
#pragma once

#include "platform/database.h"

namespace bank {

// Adds the index to a bank that lacks it. A bank that cannot take it now
// (read-only, or locked by another program) is left as it is and still
// works; false then.
bool ensureChapterIndex(Database& db);
bool hasChapterIndex(Database& db);

// Names longer than this are found through the index of their first characters.
constexpr int kLongName = 1000;
// Adds the index of the names' first characters to a bank that keeps its
// counts and holds a name longer than kLongName, when it lacks it (reading
// every question's name once). A bank that needs none, or cannot take it
// now, is left as it is; false then.
bool ensureHeadIndex(Database& db);
bool hasHeadIndex(Database& db);

// A condition on Questions with one parameter, a chapter name: true for
// the questions whose Chapter equals it ignoring letter case. `name` is the
// name the caller binds to it, which tells how its rows are found.
QString chapterMatch(Database& db, const QString& name);
// The same for any of `names`: as many parameters, bound in their order.
QString chaptersMatch(Database& db, const QStringList& names);
// Where one of `names` is found through the index of the names' first
// characters: a select of the rowids of their questions (as many
// parameters), for a statement that finds its rows through another index
// and keeps those of the chapter ("+rowid IN (...)": the rowids then only
// filter). "" where the names are matched as any other.
QString longChapterRows(Database& db, const QStringList& names);
// The same condition (one parameter) decided in the table's own rows,
// without any index: for a damaged bank, whose indexes may have lost rows
// (a page of one unreadable, or its root page pointing nowhere).
QString chapterMatchInRows();

}  // namespace bank
