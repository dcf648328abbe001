// The counts the bank keeps of its questions (table QuestionCounts, one row
// per chapter name as stored, kept by triggers that every SQLCipher client
// fires), so that the statistics, the bank's size and a chapter's size cost
// what they show, not a pass over the bank. A bank made before them gets them
// at its first opening; one that cannot take them then (read-only, locked) is
// counted from its rows, as it always was, and so is one whose kept figures
// are found wrong and cannot be counted afresh: a kept figure is never shown
// unless it agrees with the questions.
#pragma once

#include "platform/database.h"

#include <optional>

namespace bank {

struct QuestionTotals {
    qint64 questions = 0;
    qint64 unanswered = 0;  // Remember "R" in any case
    qint64 answered = 0;    // Remember "X"
    qint64 correct = 0;     // answered, X not "X"
    qint64 wrong = 0;       // X "X"
};

// Checks the counts, their triggers and the indexes that go with them (the
// wrongly answered questions, the counted session marks, the bank-wide
// numbers, the names) by the whole SQL the bank holds for each, and makes
// again, in one transaction, what is missing or differs: a table or trigger
// of the counts not as made means all is made and counted afresh; only the
// totals' means the totals are summed from the counts; an index is made
// again alone. Then checks the figures against the questions (the totals
// against a count of the rows, through the smallest index, and against the
// sums of the chapters' counts; every chapter's figures within bounds) and
// counts afresh in one transaction when they disagree. Nothing is waited
// for: a bank that cannot be written now (read-only, locked) and whose kept
// figures cannot be vouched for is counted from its rows. Whether the bank's
// kept counts can be used.
//
// REPLACE: with recursive triggers off (SQLite's default, the stock tool's
// too) a REPLACE deletes the row it replaces without the delete triggers.
// Triggers cannot keep the figures right through it: one that takes the old
// row away BEFORE INSERT counts it twice for a client that turns recursive
// triggers on, once too often for an INSERT OR IGNORE that then stores
// nothing, and no SQL tells those apart. So the bank's triggers only flag it
// (they remove the totals' row, see countschema.h), which the next look of
// any connection of the program sees at the cost of one row; and every such
// silent delete, by whatever road (a conflict on another client's unique
// index, triggers turned off by a C client), leaves the totals above the
// rows' count, which the opening's count sees.
//
// The count of the rows reads the whole table, so it is taken at the first
// opening of a file while the program holds it open: an opening while
// another connection of the program, whose figures were counted so, holds the
// same file skips it (the checks after another connection's commits go on).
bool ensureQuestionCounts(Database& db);
// Whether the bank's kept counts can be used (never on a file known to be
// damaged, whose figures come from the rows; else the table and its three
// triggers as made, their figures checked; the bank's totals, QuestionTotals
// with triggers of their own, are read where they are kept too, else summed
// from the counts). Checked as ensureQuestionCounts does on a connection's
// first use, and again, without the count of the rows, whenever another
// connection has committed since (PRAGMA data_version) or the schema changed.
bool hasQuestionCounts(Database& db);

// The kept totals of the whole bank, or of the chapter names that equal
// `chapter` ignoring letter case the way the program's UPPER does. Nothing
// when the bank keeps no counts or they cannot be read.
std::optional<QuestionTotals> keptTotals(Database& db, const QString* chapter = nullptr);

// The kept totals of the whole bank and of a chapter key ("All": the whole
// bank again), with one look at the schema. Nothing as keptTotals.
struct KeptFigures {
    QuestionTotals bank;
    QuestionTotals key;
};
std::optional<KeptFigures> keptFigures(Database& db, const QString& chapter);

// A select of the stored chapter names that match `names` parameters
// ignoring case, from the kept counts: "SELECT Chapter FROM QuestionCounts WHERE ...".
QString keptChapterNames(int names);

}  // namespace bank
