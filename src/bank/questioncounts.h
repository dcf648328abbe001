// The counts the bank keeps of its questions (table QuestionCounts, one row
// per chapter name as stored, kept by triggers that every SQLCipher client
// fires), so that the statistics, the bank's size and a chapter's size cost
// what they show, not a pass over the bank. A bank made before them gets them
// at its first opening; one that cannot take them then (read-only, locked) is
// counted from its rows, as it always was.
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

// Adds the counts, their triggers and the indexes that go with them (the
// wrongly answered questions, the counted session marks, the bank-wide
// numbers) in one transaction, counting the bank once; a bank that keeps its
// counts but lacks the totals or one of the indexes gets those alone. A bank that has
// them all is left alone; one that cannot take them now stays as it is: false
// then, unless it keeps its counts already.
bool ensureQuestionCounts(Database& db);
// Whether the bank keeps its counts (the table and its three triggers; the
// bank's totals, QuestionTotals with three triggers of their own, are read
// where they are kept too, else summed from the counts).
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
