// The Questions table: the question sets the windows study (record sets;
// a chapter's, the bank's and a memory's rows read as they are reached), the counts, the answer's write-back and the clearing of
// the memories. Every value is bound; the conditions are fixed texts.
#pragma once

#include "bank/question.h"
#include "platform/database.h"

#include <optional>

namespace bank {

// A question as its author writes it, for a new row of Questions. The values
// are stored as given.
struct NewQuestion {
    QString question, answer, a, b, c, d, chapter, memo, level, remember;
    std::optional<QString> teach;  // no value: the row gets no teaching text
};

// The numbers a new question was given and the row it went into.
struct AddedQuestion {
    qint64 id = 0;
    qint64 qnum = 0;  // its number within its chapter
    qint64 call = 0;  // its number across the bank
};

// Which questions a select or a clear covers: the whole bank, or the
// questions whose chapter matches a name ignoring case. A chapter named "All"
// matches only questions of that name; Scope::of() reads a chapter key, where
// "All" stands for the whole bank.
struct Scope {
    bool wholeBank = true;
    QString chapter;
    static Scope bank() { return {}; }
    static Scope ofChapter(const QString& name) { return {false, name}; }
    static Scope of(const QString& key);
};

class Questions {
public:
    explicit Questions(Database& db) : db_(db) {}

    // The questions of a chapter key: "All" (any case) is the whole bank.
    // The whole bank and a chapter come in table order. Both sets find their
    // rowids through an index and read their rows as they are reached
    // (Database::SQLSelectByRowId).
    RecordSetPtr chapterSet(const QString& key);
    RecordSetPtr wholeBank();
    RecordSetPtr chapter(const QString& name);

    // The memories and levels a set can be drawn from.
    enum class Filter { Everything, Wrong, Elephant, Unanswered, Level1, Level2 };
    enum class Order { Stored, Random };
    // The questions of `scope` meeting `filter`, in table order or shuffled;
    // read as they are reached, as a chapter's.
    RecordSetPtr members(Filter filter, const Scope& scope, Order order = Order::Stored);
    // Up to `count` questions of `scope` drawn at random; read as they are
    // reached, as a chapter's.
    RecordSetPtr random(const Scope& scope, int count);
    // Up to `count` questions drawn at random from the chapters named (each
    // matched ignoring case); nothing when no chapter is named.
    RecordSetPtr random(const QStringList& chapters, int count);
    // The questions whose text, choices or notes contain `text` (its own % and
    // _ still act as wildcards).
    RecordSetPtr search(const QString& text);
    // The questions whose notes carry `marker`.
    RecordSetPtr flagged(const QString& marker);

    // The bank's question count and a chapter's: from the bank's kept counts,
    // or else counted (see Database::tableCount).
    qint64 count(bool* ok = nullptr);
    qint64 countInChapter(const QString& name, bool* ok = nullptr);
    // The bank-wide number Call a new question gets: the largest one + 1.
    qint64 nextCall(bool* ok = nullptr);

    // Writes an answer into the set's current row, in one statement into the
    // table the set was read from: the answered flag, and with a chosen
    // letter the letter and the memories of its verdict (a wrong answer
    // marks X, Elephant and E, a right one clears X). False when the write
    // failed; the row is then as it was.
    bool storeAnswer(RecordSet& set, Choice letter, Verdict verdict);

    // What an edit of the question card writes: always its texts, answer,
    // numbers, chapter and notes; then with Update its teaching text,
    // answered mark, picture and level, or with the hidden Update its
    // answered flag.
    enum class Edit { Update, Hidden };
    // Writes `question`'s edited columns into the set's current row, by that
    // row's ID, into the table the set was read from; false unless exactly
    // that row was written (a row deleted meanwhile is not written).
    bool storeEdit(RecordSet& set, const Question& question, Edit edit);
    // Writes the name of the current row's picture or video the same way.
    enum class Attachment { Picture, Video };
    bool storeAttachment(RecordSet& set, Attachment kind, const QString& name);

    // Adds `question` as the last of its chapter: QNUM is the chapter's count
    // + 1 and Call the largest Call + 1, both read in the same transaction,
    // and the session's Mark rows are topped up to the bank's new size.
    // Nothing when any step failed (the bank is then as it was).
    std::optional<AddedQuestion> add(const NewQuestion& question);
    // Deletes question `id`, then numbers QNUM 1..n again over the deleted
    // question's chapter in table order; Call is left as it is (still unique
    // and in table order, with a gap). One transaction; false (nothing
    // changed) when the row is gone or a step failed.
    bool remove(qint64 id);
    // QNUM 1..n over the questions of chapter `name` in table order.
    bool renumberChapter(const QString& name);
    // Call 1..n over the whole bank in table order.
    bool renumberBank();

    // The memories a clear can empty.
    enum class Memory { Wrong, Elephant, Snoop, Answered };
    // Clears a memory of the questions of `scope`; returns the rows written,
    // -1 when the write failed.
    int clear(Memory memory, const Scope& scope);

    Database& db() const { return db_; }

private:
    RecordSetPtr select(const QString& sql, const QVariantList& params = {});
    // Up to `count` rows meeting `conditions` (none: every row) drawn at random, read as reached.
    RecordSetPtr drawn(const QStringList& conditions, QVariantList params, int count);
    // Numbers `column` (QNUM or Call) of the questions of `scope` 1..n in
    // table order where it differs; inside the caller's transaction.
    bool number(const QString& column, const Scope& scope);
    // Writes the set's current row's edits by ID; exactly that row.
    bool storeEditedRow(RecordSet& set);
    Database& db_;
};

}  // namespace bank
