// The statistics of a chapter key shown in the table of contents: read from
// the bank's kept counts (questioncounts.h) and the wrongly answered
// questions through their index, or, in a bank that keeps no counts, gathered
// in one pass over the key's questions (a chapter's through the index on
// Questions(Chapter)); then written as text by a pure function.
#pragma once

#include "platform/database.h"

#include <QStringList>

#include <optional>

namespace bank {

struct ChapterStats {
    bool all = false;          // the key is the whole bank
    qint64 bankQuestions = 0;  // questions in the bank
    qint64 keyQuestions = 0;   // questions of the key's chapter
    qint64 unanswered = 0;     // of the key: never answered
    qint64 answered = 0;       // of the key: answered
    qint64 correct = 0;        // of the key: answered and not marked wrong
    qint64 wrongCount = 0;     // of the key: marked wrong
    QStringList wrong;         // of the key: the texts of the questions marked wrong (when read)
    bool wrongListed = false;  // `wrong` holds every one of them (else none: see wronglist.h)
    bool readable = true;      // false: the counts could not be read (all zero)
    bool damaged = false;      // not readable, for the bank is known to be damaged

    // Reads the counts of a chapter key ("All": the whole bank). The bank's
    // count is handed to the connection's table counts for later openings.
    // Without `wrongTexts` the texts of the wrongly answered questions are
    // left unread where the bank keeps its counts (a WrongList reads them a
    // page at a time).
    static ChapterStats gather(Database& db, const QString& key, bool wrongTexts = true);
    static std::optional<ChapterStats> fromKeptCounts(Database& db, const QString& key, bool wrongTexts);
    // Gives the connection its page cache: four megabytes, which hold a
    // chapter's rows and the index pages that lead to them. The statistics
    // of the whole bank read it from the file each time, so their cost per
    // question is the same for a bank of any size and the memory stays small.
    static void sizeCache(Database& db);

    // The share of answered questions not marked wrong, in whole percent
    // rounded half up; "" when nothing was answered.
    QString percentCorrect() const;
    // The statistics text for the chapter shown as `name`; for counts that
    // could not be read, that they could not.
    QString text(const QString& name) const;
};

}  // namespace bank
