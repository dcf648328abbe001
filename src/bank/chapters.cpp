/*
 * Runs the chapter tools on the Chapters table and the questions filed under each chapter's name.
 * Each tool that writes opens a Transaction and chains its steps with &&, so commit() is reached
 * only when every step before it succeeded. Questions are picked with chapterMatch, which ignores
 * letter case, so rename, merge and remove first ask twinned whether another chapter row bears the
 * same name in another case. Chapter rows are found by name through the case-blind selects of
 * countschema.h.
 */
#include "bank/chapters.h"

#include "bank/chaptermatch.h"
#include "bank/countschema.h"
#include "bank/transaction.h"

namespace bank {

namespace {
// Moves the questions of a chapter (the second parameter, `source`, any
// letter case) into the chapter named by the first.
QString moveQuestions(Database& db, const QString& source)
{
    // The condition's one parameter comes after the SET value, so callers bind {dest, source} in
    // that order.
    return QStringLiteral("UPDATE Questions SET Chapter = ? WHERE ") + chapterMatch(db, source);
}

// The chapter list's rows named as one parameter, ignoring case as UPPER does.
QString namedRows()
{
    // The name binds to the select's one UPPER(?), ahead of any parameter a caller appends after
    // it.
    return schema::caseBlindSelect(QStringLiteral("c.ID AS ID, c.Chapter AS Chapter, c.Line AS Line"),
                                   QStringLiteral("Chapters"), QStringLiteral("Chapter"), 1);
}

Chapter rowOf(const RecordSet& rs)
{
    return {rs.field(QStringLiteral("ID")).toLongLong(), rs.field(QStringLiteral("Chapter")), rs.field(QStringLiteral("Line"))};
}
}  // namespace

std::optional<QVector<Chapter>> Chapters::list()
{
    RecordSetPtr rs = db_.SQLSelect(QStringLiteral("select ID, Chapter, Line from Chapters"));
    if (!rs) return std::nullopt;
    QVector<Chapter> out;
    out.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) out << rowOf(*rs);
    return out;
}

std::optional<Chapter> Chapters::named(const QString& name, bool* ok)
{
    // The statement is a UNION ALL, and ORDER BY ID LIMIT 1 applies to the whole of it: with rows
    // 3 "biology" and 7 "Biology", row 3 is returned.
    RecordSetPtr rs = db_.SQLSelect(
        schema::caseBlindStatement(QStringLiteral("ID, Chapter, Line"), QStringLiteral("Chapters"), QStringLiteral("Chapter")) +
            QStringLiteral(" ORDER BY ID LIMIT 1"),
        {name});
    if (ok) *ok = rs != nullptr;
    if (!rs || rs->eof()) return std::nullopt;
    return rowOf(*rs);
}

std::optional<Chapter> Chapters::caseTwin(qint64 id, const QString& name, bool* ok)
{
    RecordSetPtr rs = db_.SQLSelect(
        namedRows() + QStringLiteral(" AND c.ID <> ? ORDER BY c.rowid"), {name, id});
    if (ok) *ok = rs != nullptr;
    if (!rs || rs->eof()) return std::nullopt;
    return rowOf(*rs);
}

bool Chapters::twinned(qint64 id, const QString& name)
{
    bool read = false;
    const bool twin = caseTwin(id, name, &read).has_value();
    // A failed read answers true, so callers refuse to act rather than touch questions another
    // chapter may share.
    return !read || twin;
}

qint64 Chapters::create(const QString& name)
{
    DatabaseRecord row;
    row.Column(QStringLiteral("Chapter"), name);
    bool ok = false;
    // last_insert_rowid is read only after a successful insert; otherwise ok stays false and 0 is
    // returned.
    const qint64 id = db_.InsertRecord(QStringLiteral("Chapters"), row)
                          ? db_.scalar(QStringLiteral("SELECT last_insert_rowid()"), {}, &ok)
                          : 0;
    return ok ? id : 0;
}

bool Chapters::rename(qint64 id, const QString& source, const QString& dest)
{
    Transaction t(db_);
    // changedOneRow fails the chain when no chapter has `id`, so the questions already moved are
    // not committed.
    return t.began() && !twinned(id, source) && db_.SQLExecute(moveQuestions(db_, source), {dest, source}) &&
           db_.SQLExecute(QStringLiteral("UPDATE Chapters SET Chapter = ? WHERE ID = ?"), {dest, id}) &&
           db_.changedOneRow() && t.commit();
}

bool Chapters::merge(const QString& source, const QString& dest)
{
    Transaction t(db_);
    if (!t.began()) return false;
    const std::optional<Chapter> row = named(source);
    // With no row named `source`, id 0 excludes no chapter from the twin check.
    return !twinned(row ? row->id : 0, source) && db_.SQLExecute(moveQuestions(db_, source), {dest, source}) && t.commit();
}

bool Chapters::copy(const QString& source, const QString& dest)
{
    Transaction t(db_);
    // The dest ? in the select list comes before chapterMatch's, hence {dest, source}; coalesce
    // stores '' for NULL columns, and ORDER BY ID adds the copies in the source's order.
    return t.began() &&
           db_.SQLExecute(
               QStringLiteral(
                   "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Memo, Remember, Teach, FF) "
                   "SELECT coalesce(Question, ''), coalesce(Answer, ''), coalesce(QNUM, ''), coalesce(Call, ''), "
                   "coalesce(A, ''), coalesce(B, ''), coalesce(C, ''), coalesce(D, ''), ?, coalesce(Memo, ''), "
                   "coalesce(Remember, ''), coalesce(Teach, ''), coalesce(FF, '') "
                   "FROM Questions WHERE ") + chapterMatch(db_, source) + QStringLiteral(" ORDER BY ID"),
               {dest, source}) &&
           t.commit();
}

bool Chapters::remove(qint64 id, const QString& name)
{
    Transaction t(db_);
    // The questions are deleted before the chapter row; changedOneRow refuses when `id` named no
    // row.
    return t.began() && !twinned(id, name) &&
           db_.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE ") + chapterMatch(db_, name), {name}) &&
           db_.SQLExecute(QStringLiteral("DELETE FROM Chapters WHERE ID = ?"), {id}) &&
           db_.changedOneRow() && t.commit();
}

bool Chapters::storeHighScore(const QString& name, const QString& score)
{
    const std::optional<Chapter> row = named(name);
    // With case twins, the score goes to the lowest-ID row, the one named returns.
    return row && db_.SQLExecute(QStringLiteral("UPDATE Chapters SET Line = ? WHERE ID = ?"), {score, row->id}) &&
           db_.changedOneRow();
}

bool Chapters::clearHighScores()
{
    return db_.SQLExecute(QStringLiteral("update Chapters set Line=''"));
}

}  // namespace bank
