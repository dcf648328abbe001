// Saved test sessions (table Clone): a session is the question set with the
// session's counts, start and position, stored as rows sharing one number
// (Bookmark). Bookmarks that differ only in letter case are one session.
#pragma once

#include "platform/database.h"

#include <QVector>
#include <optional>

namespace bank {

struct SessionHeader {
    QString right, wrong, date, time, score;
    QString lastCall;  // MarkLast: the bank number of the question shown at the save
};

struct SessionSummary {
    QString bookmark, time, date, chapter, score;
};

class SavedSessions {
public:
    explicit SavedSessions(Database& db) : db_(db) {}

    // One more than the highest session number in use, compared as numbers.
    qint64 nextNumber();
    // Stores every row of `set` as session `bookmark`, all or nothing. The
    // set's position is kept.
    bool save(const QString& bookmark, const SessionHeader& header, RecordSet& set);
    // One summary per session, in the order they were saved, each from its
    // first row; nothing when the table cannot be read.
    std::optional<QVector<SessionSummary>> list();
    // The bookmark of the last stored row ("" when none).
    QString lastBookmark();
    // The rows of a session in stored order (null when unreadable).
    RecordSetPtr load(const QString& bookmark);
    // The counts, start and position a session keeps with every row, as the
    // row the set stands on holds them.
    static SessionHeader headerOf(const RecordSet& session);
    bool remove(const QString& bookmark);
    bool removeAll();

private:
    Database& db_;
};

}  // namespace bank
