// The terminology library (table Terms) and the custom vocabulary test drawn
// from it (table Vocab). Both tables hold a word and its definition; a word
// is found by its text ignoring letter case (the database's Unicode UPPER on
// both sides), the first row in stored order when several match, and every
// write names its row by ID. A write reports success only once it is
// committed.
#pragma once

#include "platform/database.h"

#include <QVector>
#include <optional>

namespace bank {

// A row of Terms (terms, def, chapter) or of Vocab (Terms, Def, Extra).
struct Term {
    qint64 id = 0;
    QString term;
    QString definition;
    QString extra;  // Terms.chapter or Vocab.Extra: read, never written
};

class Terms {
public:
    explicit Terms(Database& db) : db_(db) {}
    // Every term in stored order; nothing when the table cannot be read.
    std::optional<QVector<Term>> list();
    // Every term sorted by its text.
    std::optional<QVector<Term>> sortedByTerm();
    // Up to `count` terms drawn at random.
    std::optional<QVector<Term>> random(int count);
    // The first term whose text equals `text` ignoring case. `ok` false: the
    // table could not be read.
    std::optional<Term> named(const QString& text, bool* ok = nullptr);
    // Stores a new term; its ID, or 0 when it was not stored.
    qint64 add(const QString& term, const QString& definition);
    // Rewrites term `id`; false when that row was not changed.
    bool update(qint64 id, const QString& term, const QString& definition);
    // Deletes term `id`; false when that row was not deleted.
    bool remove(qint64 id);
    // The number of terms (see Database::tableCount).
    qint64 count(bool* ok = nullptr);

private:
    Database& db_;
};

// The custom vocabulary test: its words in the order they were added.
class Vocab {
public:
    explicit Vocab(Database& db) : db_(db) {}
    std::optional<QVector<Term>> list();
    std::optional<Term> named(const QString& text, bool* ok = nullptr);
    qint64 add(const QString& term, const QString& definition);
    bool remove(qint64 id);
    // Deletes every word in one transaction; false when the test was not emptied.
    bool clear();

private:
    Database& db_;
};

}  // namespace bank
