// The Chapters table: the chapter list, the high scores kept in each row's
// Line, and the chapter tools (create, rename, merge, copy, delete), each a
// single transaction that leaves the bank as it was when any step fails.
#pragma once

#include "platform/database.h"

#include <QVector>
#include <optional>

namespace bank {

struct Chapter {
    qint64 id = 0;
    QString name;       // Chapter
    QString highScore;  // Line
};

class Chapters {
public:
    explicit Chapters(Database& db) : db_(db) {}

    // Every chapter in table order; nothing when the table cannot be read.
    std::optional<QVector<Chapter>> list();
    // The chapter named `name` ignoring case. `ok` false: the table could not be read.
    std::optional<Chapter> named(const QString& name, bool* ok = nullptr);
    // A chapter other than `id` whose name equals `name` ignoring letter case
    // (banks made elsewhere may hold "Biology" beside "biology": the questions
    // of the two cannot be told apart). `ok` false: the table could not be read.
    std::optional<Chapter> caseTwin(qint64 id, const QString& name, bool* ok = nullptr);

    // Adds a chapter; its ID, or 0 when it could not be added.
    qint64 create(const QString& name);
    // Renames chapter `id` (named `source`) and moves its questions along.
    // Refused (false) while the chapter has a case twin.
    bool rename(qint64 id, const QString& source, const QString& dest);
    // Moves the questions of chapter `source` into chapter `dest`. Refused
    // while more than one chapter bears the source's name ignoring case.
    bool merge(const QString& source, const QString& dest);
    // Copies the questions of `source` into `dest`: the question, its choices
    // and answer, its numbers, notes, unanswered mark, teaching text and
    // level; no media and no memories.
    bool copy(const QString& source, const QString& dest);
    // Deletes chapter `id` (named `name`) with its questions. Refused while
    // the chapter has a case twin, whose questions would go too.
    bool remove(qint64 id, const QString& name);

    // Stores `score` as the high score of chapter `name`; false when the
    // chapter has no row or the write failed.
    bool storeHighScore(const QString& name, const QString& score);
    bool clearHighScores();

private:
    // Whether another chapter than `id` bears `name` ignoring case; true also
    // when that cannot be read.
    bool twinned(qint64 id, const QString& name);
    Database& db_;
};

}  // namespace bank
