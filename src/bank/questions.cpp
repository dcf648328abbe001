#include "bank/questions.h"

#include "bank/chaptermatch.h"
#include "bank/columns.h"
#include "bank/countschema.h"
#include "bank/questioncounts.h"
#include "bank/sessionmarks.h"
#include "bank/transaction.h"
#include "bank/words.h"

namespace bank {

namespace {

const QString kQnum = QStringLiteral("QNUM");
const QString kCall = QStringLiteral("Call");

// The memories' marks by their stored values (the rows UPPER(column) = the
// letter finds), so that their indexes serve the select.
QString condition(Questions::Filter f)
{
    switch (f) {
    case Questions::Filter::Everything: return QString();
    case Questions::Filter::Wrong: return schema::kWrongMarks;
    case Questions::Filter::Elephant: return schema::kElephantMarks;
    case Questions::Filter::Unanswered: return schema::kUnansweredMarks;
    case Questions::Filter::Level1: return QStringLiteral("UPPER(FF) = '1'");
    case Questions::Filter::Level2: return QStringLiteral("UPPER(FF) = '2'");
    }
    return QString();
}

const char* clearing(Questions::Memory m)
{
    switch (m) {
    case Questions::Memory::Wrong: return "update Questions set X='', Remember='R'";
    case Questions::Memory::Elephant: return "update Questions set Elephant=''";
    case Questions::Memory::Snoop: return "update Questions set Snoop=''";
    case Questions::Memory::Answered: return "update Questions set Remember='R'";
    }
    return "";
}

}  // namespace

RecordSetPtr Questions::select(const QString& sql, const QVariantList& params) { return db_.SQLSelect(sql, params); }

namespace {
const QString kQuestions = QStringLiteral("Questions");

// The rowids of the questions meeting every one of `conditions` (no condition: the whole bank).
QString rowIdsWhere(const QStringList& conditions)
{
    QString sql = QStringLiteral("SELECT rowid FROM Questions");
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return sql;
}
}  // namespace

// The bank's rowids come from its smallest index (each index covers the
// rowid; SQLite scans the smallest one for them), sorted here into table
// order; its rows are read a stretch at a time as the window reaches them.
RecordSetPtr Questions::wholeBank()
{
    return db_.SQLSelectByRowId(kQuestions,
                                QStringLiteral("ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, "
                                               "picbox, X, Memo, FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, "
                                               "Remember, XX"),
                                QStringLiteral("SELECT rowid FROM Questions"), {}, Database::RowIdOrder::Ascending);
}

// A chapter's rowids come from the chapter index alone (it covers them: a
// few pages for a thousand questions); its rows are read the same way.
// On a damaged bank a chapter the index finds empty, or cannot read, is
// looked for in the table's own rows; null when those cannot be read.
RecordSetPtr Questions::chapter(const QString& name)
{
    const auto select = [&](const QString& match) {
        return db_.SQLSelectByRowId(kQuestions, QStringLiteral("*"),
                                    QStringLiteral("SELECT rowid FROM Questions WHERE ") + match +
                                        QStringLiteral(" ORDER BY rowid"),
                                    {name});
    };
    RecordSetPtr set = select(chapterMatch(db_, name));
    if (db_.damaged() && (!set || set->RecordCount() == 0)) set = select(chapterMatchInRows());
    return set;
}

RecordSetPtr Questions::chapterSet(const QString& key) { return isAllChapters(key) ? wholeBank() : chapter(key); }

Scope Scope::of(const QString& key) { return isAllChapters(key) ? bank() : ofChapter(key); }

// A memory's or level's rowids only (a memory's through the index on its
// mark, a chapter's through the chapter index), in table order or shuffled; its rows
// are read as they are reached, as a chapter's are.
RecordSetPtr Questions::members(Filter filter, const Scope& scope, Order order)
{
    QStringList conditions;
    QVariantList params;
    if (const QString cond = condition(filter); !cond.isEmpty()) conditions << cond;
    if (!scope.wholeBank) {
        conditions << chapterMatch(db_, scope.chapter);
        params << scope.chapter;
    }
    QString rowIds = rowIdsWhere(conditions);
    if (order == Order::Random) rowIds += QStringLiteral(" ORDER BY random()");
    return db_.SQLSelectByRowId(kQuestions, QStringLiteral("*"), rowIds, params,
                                order == Order::Random ? Database::RowIdOrder::AsSelected
                                                       : Database::RowIdOrder::Ascending);
}

// A draw takes rowids only (the whole bank's from its smallest index, a
// chapter's from the chapter index) and reads the drawn rows as they are
// reached, not every row of the scope.
RecordSetPtr Questions::random(const Scope& scope, int count)
{
    if (scope.wholeBank) return drawn({}, {}, count);
    return drawn({chapterMatch(db_, scope.chapter)}, {scope.chapter}, count);
}

RecordSetPtr Questions::random(const QStringList& chapters, int count)
{
    QVariantList params;
    for (const QString& name : chapters) params << name;
    return drawn({chaptersMatch(db_, chapters)}, params, count);
}

RecordSetPtr Questions::drawn(const QStringList& conditions, QVariantList params, int count)
{
    params << count;
    return db_.SQLSelectByRowId(kQuestions, QStringLiteral("*"),
                                rowIdsWhere(conditions) + QStringLiteral(" ORDER BY random() LIMIT ?"), params);
}

RecordSetPtr Questions::search(const QString& text)
{
    const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
    return select(QStringLiteral("SELECT * FROM Questions WHERE Question Like ? Or A Like ? Or B Like ? Or C Like ? "
                                 "Or D Like ? Or Memo Like ?"),
                  {pattern, pattern, pattern, pattern, pattern, pattern});
}

RecordSetPtr Questions::flagged(const QString& marker)
{
    return select(QStringLiteral("SELECT * FROM Questions WHERE Memo Like ?"), {QLatin1Char('%') + marker + QLatin1Char('%')});
}

qint64 Questions::count(bool* ok)
{
    if (const std::optional<QuestionTotals> kept = keptTotals(db_)) {
        if (ok) *ok = true;
        return kept->questions;
    }
    return db_.tableCount(QStringLiteral("Questions"), ok);
}

qint64 Questions::countInChapter(const QString& name, bool* ok)
{
    if (const std::optional<QuestionTotals> kept = keptTotals(db_, &name)) {
        if (ok) *ok = true;
        return kept->questions;
    }
    bool counted = false;
    qint64 n = db_.scalar(QStringLiteral("select count(*) from Questions where ") + chapterMatch(db_, name), {name}, &counted);
    // A damaged bank's chapter the index finds empty, or cannot count, is counted in the table's own rows.
    if (db_.damaged() && (!counted || n == 0))
        n = db_.scalar(QStringLiteral("select count(*) from Questions where ") + chapterMatchInRows(), {name}, &counted);
    if (ok) *ok = counted;
    return n;
}

qint64 Questions::nextCall(bool* ok)
{
    // Through the index on the number where the bank has it.
    return db_.scalar(QStringLiteral("SELECT coalesce((SELECT CAST(Call AS INTEGER) FROM Questions "
                                     "ORDER BY CAST(Call AS INTEGER) DESC LIMIT 1), 0) + 1"),
                      {}, ok);
}

bool Questions::storeAnswer(RecordSet& set, Choice letter, Verdict verdict)
{
    if (set.eof() || set.bof()) return false;
    set.Edit();
    set.setField(columns::kRemember, marks::kAnswered);
    if (letter != Choice::None) {
        set.setField(columns::kSnoop, letterOf(letter));
        if (verdict == Verdict::Right) {
            set.setField(columns::kWrong, QString());
        } else {
            for (const QString& memory : {columns::kWrong, columns::kElephant, columns::kE})
                set.setField(memory, marks::kSet);
        }
    }
    return set.Update();
}

bool Questions::storeEditedRow(RecordSet& set)
{
    return set.Update() && db_.changedOneRow();
}

bool Questions::storeEdit(RecordSet& set, const Question& q, Edit edit)
{
    if (set.eof() || set.bof()) return false;
    using F = QString Question::*;
    static const F kCard[] = {&Question::question, &Question::answer, &Question::qnum, &Question::call,
                              &Question::a,        &Question::b,      &Question::c,    &Question::d,
                              &Question::chapter,  &Question::notes};
    static const F kUpdate[] = {&Question::teach, &Question::answeredMark, &Question::picture, &Question::level};
    static const F kHidden[] = {&Question::remember};
    const auto put = [&](F field) {
        for (const QuestionColumn& c : kQuestionColumns)
            if (c.field == field) set.setField(c.name, q.*field);
    };
    set.Edit();
    for (F field : kCard) put(field);
    if (edit == Edit::Hidden)
        for (F field : kHidden) put(field);
    else
        for (F field : kUpdate) put(field);
    return storeEditedRow(set);
}

bool Questions::storeAttachment(RecordSet& set, Attachment kind, const QString& name)
{
    if (set.eof() || set.bof()) return false;
    set.Edit();
    set.setField(kind == Attachment::Picture ? columns::kPicture : columns::kVideo, name);
    return storeEditedRow(set);
}

std::optional<AddedQuestion> Questions::add(const NewQuestion& q)
{
    Transaction t(db_);
    if (!t.began()) return std::nullopt;
    bool inChapter = false, numbered = false;
    AddedQuestion added;
    added.qnum = countInChapter(q.chapter, &inChapter) + 1;
    added.call = nextCall(&numbered);
    if (!inChapter || !numbered) return std::nullopt;

    DatabaseRecord row;
    row.Column(QStringLiteral("Question"), q.question);
    row.Column(QStringLiteral("Answer"), q.answer);
    row.Column(QStringLiteral("QNUM"), QString::number(added.qnum));
    row.Column(QStringLiteral("Call"), QString::number(added.call));
    row.Column(QStringLiteral("A"), q.a);
    row.Column(QStringLiteral("B"), q.b);
    row.Column(QStringLiteral("C"), q.c);
    row.Column(QStringLiteral("D"), q.d);
    row.Column(QStringLiteral("Chapter"), q.chapter);
    row.Column(QStringLiteral("Memo"), q.memo);
    row.Column(QStringLiteral("FF"), q.level);
    if (q.teach) row.Column(QStringLiteral("Teach"), *q.teach);
    row.Column(QStringLiteral("Remember"), q.remember);
    if (!db_.InsertRecord(QStringLiteral("Questions"), row)) return std::nullopt;
    bool ok = false;
    added.id = db_.scalar(QStringLiteral("select last_insert_rowid()"), {}, &ok);
    bool counted = false;
    const qint64 questions = count(&counted);
    if (!ok || !counted || !SessionMarks::topUp(db_, questions) || !t.commit()) return std::nullopt;
    return added;
}

bool Questions::number(const QString& column, const Scope& scope)
{
    const QString within = scope.wholeBank ? QString() : chapterMatch(db_, scope.chapter);
    const QVariantList params = scope.wholeBank ? QVariantList() : QVariantList{scope.chapter};
    const RecordSetPtr rows =
        select(QStringLiteral("SELECT ID, ") + column + QStringLiteral(" FROM Questions") +
                   (within.isEmpty() ? QString() : QStringLiteral(" WHERE ") + within) + QStringLiteral(" ORDER BY rowid"),
               params);
    if (!rows) return false;
    // The rows whose number is not yet their place.
    QVector<QPair<QString, QString>> changes;
    bool shifted = true;  // they are the rows from one on, each one too high
    int n = 0;
    for (rows->MoveFirst(); !rows->eof(); rows->MoveNext()) {
        const QString wanted = QString::number(++n);
        const QString stored = rows->field(column);
        if (stored == wanted) {
            shifted = shifted && changes.isEmpty();
            continue;
        }
        shifted = shifted && stored == QString::number(n + 1);
        changes.append({rows->field(QStringLiteral("ID")), wanted});
    }
    if (changes.isEmpty()) return true;
    // Behind a deleted question: one statement moves them all down.
    if (shifted)
        return db_.SQLExecute(QStringLiteral("UPDATE Questions SET ") + column + QStringLiteral(" = CAST(") + column +
                                  QStringLiteral(" AS INTEGER) - 1 WHERE ID >= ?") +
                                  (within.isEmpty() ? QString() : QStringLiteral(" AND ") + within),
                              QVariantList{changes.first().first} + params);
    const QString update = QStringLiteral("UPDATE Questions SET ") + column + QStringLiteral(" = ? WHERE ID = ?");
    for (const auto& change : changes)
        if (!db_.SQLExecute(update, {change.second, change.first})) return false;
    return true;
}

bool Questions::remove(qint64 id)
{
    Transaction t(db_);
    if (!t.began()) return false;
    RecordSetPtr row = select(QStringLiteral("SELECT Chapter FROM Questions WHERE ID = ?"), {id});
    if (!row || row->eof()) return false;
    // The bank-wide numbers keep their order and stay unique; the gap stays
    // (closing it would write every later row of the bank).
    return db_.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE ID = ?"), {id}) &&
           number(kQnum, Scope::ofChapter(row->field(QStringLiteral("Chapter")))) && t.commit();
}

bool Questions::renumberChapter(const QString& name)
{
    Transaction t(db_);
    return t.began() && number(kQnum, Scope::ofChapter(name)) && t.commit();
}

bool Questions::renumberBank()
{
    Transaction t(db_);
    return t.began() && number(kCall, Scope::bank()) && t.commit();
}

int Questions::clear(Memory memory, const Scope& scope)
{
    QString sql = QString::fromLatin1(clearing(memory));
    QVariantList params;
    if (!scope.wholeBank) {
        sql += QStringLiteral(" where ") + chapterMatch(db_, scope.chapter);
        params << scope.chapter;
    }
    if (!db_.SQLExecute(sql, params)) return -1;
    return int(db_.scalar(QStringLiteral("select changes()")));
}

}  // namespace bank
