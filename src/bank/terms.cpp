/*
 * Implements Terms and Vocab on two tables of the same shape by keeping each table's statements in
 * a Table and sharing free helpers. listOf and namedIn read rows through rowOf, while writeOne and
 * addTo wrap writes in a Transaction. Rows are read by column position rather than by name, which
 * works because every select lists ID, word, definition and extra in that order. Each write
 * commits only after checking its effect, so a false or 0 result means nothing was kept.
 */
#include "bank/terms.h"

#include "bank/transaction.h"

namespace bank {

namespace {

// The two tables' statements; only the names differ.
struct Table {
    QString list, named, insert, remove;
};

const Table kTerms{
    QStringLiteral("select ID, terms, def, chapter from Terms"),
    QStringLiteral("SELECT ID, terms, def, chapter FROM Terms WHERE UPPER(terms) = UPPER(?) ORDER BY ID LIMIT 1"),
    QStringLiteral("INSERT INTO Terms (Terms, Def) VALUES (?, ?)"),
    QStringLiteral("DELETE FROM Terms WHERE ID = ?"),
};

const Table kVocab{
    QStringLiteral("select ID, Terms, Def, Extra from Vocab"),
    QStringLiteral("SELECT ID, Terms, Def, Extra FROM Vocab WHERE UPPER(Terms) = UPPER(?) ORDER BY ID LIMIT 1"),
    QStringLiteral("INSERT INTO Vocab (Terms, Def) VALUES (?, ?)"),
    QStringLiteral("DELETE FROM Vocab WHERE ID = ?"),
};

// The current row; both tables' columns come in the order ID, word, definition, extra.
Term rowOf(const RecordSet& rs)
{
    // Names are taken from the record set, so the same code reads Terms' lower-case and Vocab's
    // capitalised columns; value() yields an empty name when fewer than four columns come back.
    const QStringList names = rs.fieldNames();
    return {rs.field(names.value(0)).toLongLong(), rs.field(names.value(1)), rs.field(names.value(2)),
            rs.field(names.value(3))};
}

std::optional<QVector<Term>> listOf(Database& db, const QString& sql, const QVariantList& params = {})
{
    RecordSetPtr rs = db.SQLSelect(sql, params);
    if (!rs) return std::nullopt;
    QVector<Term> out;
    out.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) out << rowOf(*rs);
    return out;
}

std::optional<Term> namedIn(Database& db, const Table& t, const QString& text, bool* ok)
{
    RecordSetPtr rs = db.SQLSelect(t.named, {text});
    // ok is set before the empty check: a readable table with no match gives nullopt with ok true,
    // and an unreadable one gives nullopt with ok false.
    if (ok) *ok = rs != nullptr;
    if (!rs || rs->eof()) return std::nullopt;
    return rowOf(*rs);
}

// Runs `sql` in a transaction that commits only when it changed exactly one row.
bool writeOne(Database& db, const QString& sql, const QVariantList& params)
{
    Transaction t(db);
    // An ID that matches no row leaves changedOneRow false, so commit is skipped, the transaction
    // rolls back and false is returned.
    return t.began() && db.SQLExecute(sql, params) && db.changedOneRow() &&
           t.commit();
}

qint64 addTo(Database& db, const Table& t, const QString& term, const QString& definition)
{
    Transaction tr(db);
    if (!tr.began() || !db.SQLExecute(t.insert, {term, definition})) return 0;
    bool ok = false;
    // Read on the same connection inside the same transaction, so the ID is the row this insert
    // just added.
    const qint64 id = db.scalar(QStringLiteral("SELECT last_insert_rowid()"), {}, &ok);
    // An ID of 0 or less, or a failed commit, returns 0, the value callers take as not stored;
    // without the commit the destructor rolls the insert back.
    return ok && id > 0 && tr.commit() ? id : 0;
}

}  // namespace

std::optional<QVector<Term>> Terms::list() { return listOf(db_, kTerms.list); }

std::optional<QVector<Term>> Terms::sortedByTerm()
{
    return listOf(db_, kTerms.list + QStringLiteral(" order by terms"));
}

std::optional<QVector<Term>> Terms::random(int count)
{
    // count is bound as the LIMIT; with fewer terms than count, all of them come back in random
    // order.
    return listOf(db_, kTerms.list + QStringLiteral(" order by random() limit ?"), {count});
}

std::optional<Term> Terms::named(const QString& text, bool* ok) { return namedIn(db_, kTerms, text, ok); }

qint64 Terms::add(const QString& term, const QString& definition) { return addTo(db_, kTerms, term, definition); }

bool Terms::update(qint64 id, const QString& term, const QString& definition)
{
    return writeOne(db_, QStringLiteral("UPDATE Terms SET terms = ?, def = ? WHERE ID = ?"), {term, definition, id});
}

bool Terms::remove(qint64 id) { return writeOne(db_, kTerms.remove, {id}); }

qint64 Terms::count(bool* ok) { return db_.tableCount(QStringLiteral("Terms"), ok); }

std::optional<QVector<Term>> Vocab::list() { return listOf(db_, kVocab.list); }

std::optional<Term> Vocab::named(const QString& text, bool* ok) { return namedIn(db_, kVocab, text, ok); }

qint64 Vocab::add(const QString& term, const QString& definition) { return addTo(db_, kVocab, term, definition); }

bool Vocab::remove(qint64 id) { return writeOne(db_, kVocab.remove, {id}); }

bool Vocab::clear()
{
    Transaction t(db_);
    // A failed begin or delete skips the commit, and the destructor rolls back, so the words stay.
    return t.began() && db_.SQLExecute(QStringLiteral("DELETE FROM Vocab")) && t.commit();
}

}  // namespace bank
