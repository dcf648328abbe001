#include "bank/questioncounts.h"

#include "bank/countschema.h"
#include "bank/words.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>

namespace bank {

namespace {

// ---------------------------------------------------------------- the structures

// One of the program's own tables, indexes and triggers as the bank should
// hold it: SQLite keeps a CREATE statement as "CREATE <kind> " and its text
// from the name on ("IF NOT EXISTS" left out), so that text is compared whole.
struct Part {
    QString kind;  // "table", "index" or "trigger"
    QString name;
    QString sql;
    QString create;  // the program's statement
    enum Group { Counts, Totals, Index } group;
};

const QList<Part>& wantedParts()
{
    static const QList<Part> parts = [] {
        static const QRegularExpression create(QStringLiteral("^CREATE (TABLE|INDEX|TRIGGER) (IF NOT EXISTS )?"));
        const QStringList totals = QStringList{schema::kTotals} + schema::kTotalTriggers;
        QList<Part> out;
        for (const QString& sql : schema::statements()) {
            const QRegularExpressionMatch m = create.match(sql);
            if (!m.hasMatch()) continue;
            const qsizetype from = sql.indexOf(QLatin1Char('"'), m.capturedLength()) + 1;
            Part part;
            part.kind = m.captured(1).toLower();
            part.name = sql.mid(from, sql.indexOf(QLatin1Char('"'), from) - from);
            part.sql = QStringLiteral("CREATE ") + m.captured(1) + QLatin1Char(' ') + sql.mid(m.capturedLength());
            part.create = sql;
            part.group = part.kind == QLatin1String("index") ? Part::Index
                         : totals.contains(part.name)         ? Part::Totals
                                                              : Part::Counts;
            out << part;
        }
        return out;
    }();
    return parts;
}

// The program's structures as the bank holds them: which groups are all there
// in the form the program makes them, and the statements that remove the ones
// held in another form (another body, other columns, another kind of object
// of the same name) or in an earlier form of an index.
struct Structures {
    bool readable = false;
    bool counts = false;  // QuestionCounts and its triggers
    bool totals = false;  // QuestionTotals and its triggers
    bool indexes = false;
    bool otherIndex = false;  // an index of ours is held in another form
    QStringList drops;
};
// The indexes of earlier forms under names the program no longer uses, which
// its statements remove ("DROP INDEX IF EXISTS").
QStringList earlierIndexes()
{
    static const QRegularExpression drop(QStringLiteral("^DROP INDEX IF EXISTS \"([^\"]+)\"$"));
    QStringList out;
    for (const QString& sql : schema::indexStatements())
        if (const QRegularExpressionMatch m = drop.match(sql); m.hasMatch()) out << m.captured(1);
    return out;
}

Structures readStructures(Database& db)
{
    const QList<Part>& wanted = wantedParts();
    const QStringList earlier = earlierIndexes();
    QStringList marks;
    QVariantList params;
    for (const Part& part : wanted) {
        marks << QStringLiteral("?");
        params << part.name.toLower();
    }
    for (const QString& name : earlier) {
        marks << QStringLiteral("?");
        params << name.toLower();
    }
    RecordSetPtr rs = db.SQLSelect(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE lower(name) IN (") +
                                       marks.join(QStringLiteral(", ")) + ')',
                                   params);
    Structures out;
    if (!rs) return out;
    QHash<QString, QPair<QString, QString>> held;  // lower-cased name -> type, sql
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext())
        held.insert(rs->field(QStringLiteral("name")).toLower(),
                    {rs->field(QStringLiteral("type")), rs->field(QStringLiteral("sql"))});
    out.readable = true;
    out.counts = out.totals = out.indexes = true;
    for (const Part& part : wanted) {
        const auto it = held.constFind(part.name.toLower());
        const bool same = it != held.constEnd() && it->first == part.kind && it->second == part.sql;
        if (same) continue;
        (part.group == Part::Counts ? out.counts : part.group == Part::Totals ? out.totals : out.indexes) = false;
        if (it == held.constEnd()) continue;
        if (part.group == Part::Index) out.otherIndex = true;
        out.drops << QStringLiteral("DROP %1 IF EXISTS \"%2\"").arg(it->first.toUpper(), part.name);
    }
    for (const QString& name : earlier)
        if (held.value(name.toLower()).first == QLatin1String("index")) out.indexes = false;  // its statements drop it
    return out;
}

// What the bank keeps: nothing, the counts, or the counts and the totals.
enum class Kept { Nothing, Counts, Totals };

// Makes again what differs or is missing, in one transaction, without
// waiting for a lock: the counts counted afresh when their table or a
// trigger of theirs was not as made (their figures may have gone wrong under
// it); the totals summed from the counts when only theirs was not; an index
// made again alone. What the bank keeps afterwards, as far as it can vouch
// for it (not yet its figures).
Kept remake(Database& db, const Structures& s)
{
    // Without the change: what is as made, unless an index is held in another
    // form (its entries may not be what a query through it expects). A
    // missing index costs time only.
    const Kept unchanged = !s.counts || s.otherIndex ? Kept::Nothing : s.totals ? Kept::Totals : Kept::Counts;
    if (s.counts && s.totals && s.indexes) return Kept::Totals;
    if (!db.tryExecute(QStringLiteral("BEGIN IMMEDIATE"))) return unchanged;
    QStringList statements = s.drops;
    if (!s.counts) {
        // Whatever is left of the counts and the totals goes; all is made and counted afresh.
        for (const Part& part : wantedParts())
            if (part.group != Part::Index)
                statements << QStringLiteral("DROP %1 IF EXISTS \"%2\"").arg(part.kind.toUpper(), part.name);
        statements += schema::statements();
    } else {
        if (!s.totals) statements += schema::totalsStatements();
        statements += schema::indexStatements();
        for (const Part& part : wantedParts())
            if (part.group == Part::Index) statements << part.create;  // the counts' own index too
    }
    for (const QString& sql : statements)
        if (!db.tryExecute(sql)) {
            db.tryExecute(QStringLiteral("ROLLBACK"));
            return unchanged;
        }
    if (db.tryExecute(QStringLiteral("COMMIT"))) return Kept::Totals;
    db.tryExecute(QStringLiteral("ROLLBACK"));
    return unchanged;
}

// ---------------------------------------------------------------- the figures

const QString kSums = QStringLiteral(
    "SELECT coalesce(sum(Questions), 0) AS H, coalesce(sum(Unanswered), 0) AS U, coalesce(sum(Answered), 0) AS A, "
    "coalesce(sum(Correct), 0) AS C, coalesce(sum(Wrong), 0) AS W");

// Whether the kept figures agree with the questions: the totals are one row
// (a REPLACE removes it, see countschema.h) and equal the sums of the counts
// (a row per chapter), every chapter's figures lie between nothing and its
// questions, and, with `countRows`, the totals count every row (SQLite counts
// the table through its smallest index: the one pass over the bank). A row
// deleted without the delete triggers by any road leaves the totals above
// that count; figures written by hand break one of the sums or the bounds.
// Nothing when they cannot be read.
std::optional<bool> figuresAgree(Database& db, Kept k, bool countRows)
{
    const QString sums = kSums + QStringLiteral(
        ", coalesce(sum(NOT (Questions > 0 AND Unanswered BETWEEN 0 AND Questions AND Answered BETWEEN 0 AND Questions "
        "AND Wrong BETWEEN 0 AND Questions AND Correct BETWEEN 0 AND Answered AND Unanswered + Answered <= Questions)), "
        "0) AS B");
    const QString totals = k == Kept::Totals
                               ? QStringLiteral("(SELECT count(*) AS N, sum(Questions) AS H, sum(Unanswered) AS U, "
                                                "sum(Answered) AS A, sum(Correct) AS C, sum(Wrong) AS W FROM QuestionTotals)")
                               : QStringLiteral("(SELECT 1 AS N, NULL AS H, NULL AS U, NULL AS A, NULL AS C, NULL AS W)");
    RecordSetPtr row = db.SQLSelect(
        QStringLiteral("SELECT %2 AS Q, s.B AS B, t.N = 1 AND coalesce(t.H = s.H AND "
                       "t.U = s.U AND t.A = s.A AND t.C = s.C AND t.W = s.W, %1) AS T, s.H AS H FROM (")
                .arg(k == Kept::Totals ? 0 : 1)
                .arg(countRows ? QStringLiteral("(SELECT count(*) FROM Questions)") : QStringLiteral("s.H")) +
            sums + QStringLiteral(" FROM QuestionCounts) AS s, ") + totals + QStringLiteral(" AS t"));
    if (!row || row->eof()) return std::nullopt;
    auto number = [&](const char* name) { return row->field(QLatin1String(name)).toLongLong(); };
    return number("B") == 0 && number("T") == 1 && number("H") == number("Q");
}

// Counts the bank afresh in one transaction, without waiting for a lock.
bool recount(Database& db, Kept k)
{
    if (!db.tryExecute(QStringLiteral("BEGIN IMMEDIATE"))) return false;
    const QStringList statements = k == Kept::Totals ? schema::recountStatements() : schema::detail::countRows();
    for (const QString& sql : statements)
        if (!db.tryExecute(sql)) {
            db.tryExecute(QStringLiteral("ROLLBACK"));
            return false;
        }
    if (db.tryExecute(QStringLiteral("COMMIT"))) return true;
    db.tryExecute(QStringLiteral("ROLLBACK"));
    return false;
}

// The structures checked and made again where they differ, then the figures
// checked and counted afresh where they disagree. What the bank keeps that
// can be trusted: nothing (its statistics are then counted from the rows)
// when the structures or the figures are wrong and cannot be put right now
// (a lock, a read-only bank) or cannot be read.
Kept check(Database& db, bool countRows)
{
    const Structures s = readStructures(db);
    if (!s.readable) return Kept::Nothing;
    const Kept k = remake(db, s);
    if (k == Kept::Nothing) return k;
    const std::optional<bool> agree = figuresAgree(db, k, countRows);
    if (!agree) return Kept::Nothing;
    return *agree || recount(db, k) ? k : Kept::Nothing;
}

// Each connection's last check and where the file stood then. A connection's
// own writes keep the figures right (the program writes no REPLACE); another
// connection's commit (PRAGMA data_version) or a change of the schema calls
// for the check again, without the count of the rows: a connection's first
// check (its opening) counts them, unless the program holds the file open
// already on a connection that vouches for them (below).
//
// By the connection's address: a connection opened later at the same address
// tells itself apart by its own changes, which it starts again from none,
// and its data version; its opening checks it in full anyway.
struct Checked {
    qint64 dataVersion = -1;
    qint64 schemaVersion = -1;
    qint64 changes = -1;  // the connection's own, which only grow
    Kept kept = Kept::Nothing;
};
QMutex g_checkedLock;
QHash<const Database*, Checked> g_checked;

// The count of the rows reads the whole table (60 to 90 ms of processor time
// on a million questions), so it is taken once while the program holds a
// file open, not at every window's opening: the connections that vouch for a
// file's figures, by the file's identity, are the open ones whose opening
// counted its rows or found another vouching, and whose checks since found
// the figures right. The cheaper checks after another connection's commits
// go on on each of them; when the program has held the file open on none,
// the next opening counts again.
struct Voucher {
    std::weak_ptr<const void> alive;
    const Database* db = nullptr;
};
QHash<QString, QVector<Voucher>> g_vouchers;  // under g_checkedLock

// Whether a connection other than `db` vouches for the figures of `file`;
// forgets the ones that went or hold another file now.
bool vouchedFor(const Database& db, const QString& file)
{
    const auto it = g_vouchers.find(file);
    if (it == g_vouchers.end()) return false;
    it->erase(std::remove_if(it->begin(), it->end(),
                             [&file](const Voucher& v) { return v.alive.expired() || v.db->fileIdentity() != file; }),
              it->end());
    const bool other = std::any_of(it->cbegin(), it->cend(), [&db](const Voucher& v) { return v.db != &db; });
    if (it->isEmpty()) g_vouchers.erase(it);
    return other;
}

// Notes a check of `db`'s figures: right after a count of the rows (or with
// another vouching), it vouches; found wrong, it no longer does.
void vouch(const Database& db, const QString& file, bool right, bool counted)
{
    QVector<Voucher>& vouchers = g_vouchers[file];
    const auto it = std::find_if(vouchers.begin(), vouchers.end(), [&db](const Voucher& v) { return v.db == &db; });
    if (right && counted && it == vouchers.end()) vouchers.push_back({db.lifetime(), &db});
    if (!right && it != vouchers.end()) vouchers.erase(it);
    if (vouchers.isEmpty()) g_vouchers.remove(file);
}

Kept checkNow(Database& db, bool countRows)
{
    if (db.damaged()) return Kept::Nothing;
    const QString file = db.fileIdentity();
    const bool opening = countRows;
    if (opening && !file.isEmpty()) {
        QMutexLocker lock(&g_checkedLock);
        countRows = !vouchedFor(db, file);
    }
    const Database::ChangeMark before = db.changeMark();
    const Kept k = check(db, countRows);
    // The data version of before the check: a commit of another connection
    // during it is checked at the next look. The schema version of after it:
    // the check's own changes are no reason for another.
    const Database::ChangeMark after = db.changeMark();
    if (before.valid() && after.valid()) {
        QMutexLocker lock(&g_checkedLock);
        if (g_checked.size() > 4096) g_checked.clear();  // connections long closed
        g_checked.insert(&db, {before.dataVersion, after.schemaVersion, after.totalChanges, k});
        if (!file.isEmpty()) vouch(db, file, k != Kept::Nothing, opening);
    }
    return k;
}

Kept kept(Database& db)
{
    // A damaged file's structures may answer wrongly without an error (an
    // index whose root page points nowhere reads as empty): its figures come
    // from the questions' rows.
    if (db.damaged()) return Kept::Nothing;
    const Database::ChangeMark now = db.changeMark();
    if (!now.valid()) return Kept::Nothing;
    bool checkedBefore = false;
    {
        QMutexLocker lock(&g_checkedLock);
        const auto it = g_checked.constFind(&db);
        checkedBefore = it != g_checked.constEnd() && it->changes <= now.totalChanges;
        if (checkedBefore && it->dataVersion == now.dataVersion && it->schemaVersion == now.schemaVersion)
            return it->kept;
    }
    return checkNow(db, !checkedBefore);
}

QuestionTotals totalsOf(const RecordSet& row)
{
    auto count = [&](const char* name) { return row.field(QLatin1String(name)).toLongLong(); };
    QuestionTotals t;
    t.questions = count("H");
    t.unanswered = count("U");
    t.answered = count("A");
    t.correct = count("C");
    t.wrong = count("W");
    return t;
}

// The bank's totals: its one kept row where it keeps them (and has exactly
// one), else the sum of the chapters' counts.
std::optional<QuestionTotals> bankTotals(Database& db, Kept k)
{
    if (k == Kept::Totals) {
        RecordSetPtr rows = db.SQLSelect(QStringLiteral("SELECT Questions AS H, Unanswered AS U, Answered AS A, Correct AS C, "
                                                        "Wrong AS W FROM QuestionTotals LIMIT 2"));
        if (!rows) return std::nullopt;
        if (rows->RecordCount() == 1) {
            rows->MoveFirst();
            return totalsOf(*rows);
        }
    }
    RecordSetPtr row = db.SQLSelect(kSums + QStringLiteral(" FROM QuestionCounts"));
    if (!row || row->eof()) return std::nullopt;
    return totalsOf(*row);
}

std::optional<QuestionTotals> chapterTotals(Database& db, const QString& chapter)
{
    RecordSetPtr row = db.SQLSelect(kSums + QStringLiteral(" FROM (") +
                                        schema::caseBlindStatement(schema::detail::figures(), schema::kCounts,
                                                                   QStringLiteral("Chapter")) +
                                        ')',
                                    {chapter});
    if (!row || row->eof()) return std::nullopt;
    return totalsOf(*row);
}

}  // namespace

bool hasQuestionCounts(Database& db) { return kept(db) != Kept::Nothing; }

bool ensureQuestionCounts(Database& db) { return checkNow(db, true) != Kept::Nothing; }

QString keptChapterNames(int names)
{
    return schema::caseBlindSelect(QStringLiteral("c.Chapter"), schema::kCounts, QStringLiteral("Chapter"), names);
}

std::optional<QuestionTotals> keptTotals(Database& db, const QString* chapter)
{
    const Kept k = kept(db);
    if (k == Kept::Nothing) return std::nullopt;
    return chapter ? chapterTotals(db, *chapter) : bankTotals(db, k);
}

std::optional<KeptFigures> keptFigures(Database& db, const QString& chapter)
{
    const Kept k = kept(db);
    if (k == Kept::Nothing) return std::nullopt;
    const std::optional<QuestionTotals> bank = bankTotals(db, k);
    if (!bank) return std::nullopt;
    const std::optional<QuestionTotals> ofChapter = isAllChapters(chapter) ? bank : chapterTotals(db, chapter);
    if (!ofChapter) return std::nullopt;
    return KeptFigures{*bank, *ofChapter};
}

}  // namespace bank
