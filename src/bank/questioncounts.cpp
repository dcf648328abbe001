#include "bank/questioncounts.h"

#include "bank/countschema.h"
#include "bank/words.h"

#include <QHash>

namespace bank {

namespace {

// Which of `names` the bank's schema holds.
QStringList present(Database& db, const QStringList& names)
{
    QStringList marks;
    QVariantList params;
    for (const QString& name : names) {
        marks << QStringLiteral("?");
        params << name;
    }
    RecordSetPtr rs = db.SQLSelect(QStringLiteral("SELECT name FROM sqlite_master WHERE name IN (") +
                                       marks.join(QStringLiteral(", ")) +
                                       QStringLiteral(") AND (type <> 'trigger' OR tbl_name = 'Questions')"),
                                   params);
    QStringList out;
    if (rs)
        for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) out << rs->field(QStringLiteral("name"));
    return out;
}

QStringList countParts() { return QStringList{schema::kCounts} + schema::kCountTriggers; }
QStringList totalParts() { return QStringList{schema::kTotals} + schema::kTotalTriggers; }

bool holdsAll(const QStringList& have, const QStringList& parts)
{
    for (const QString& part : parts)
        if (!have.contains(part)) return false;
    return true;
}

// What the bank keeps: nothing, the counts, or the counts and the totals.
enum class Kept { Nothing, Counts, Totals };
Kept kept(Database& db)
{
    const QStringList have = present(db, countParts() + totalParts());
    if (!holdsAll(have, countParts())) return Kept::Nothing;
    return holdsAll(have, totalParts()) ? Kept::Totals : Kept::Counts;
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

const QString kSums = QStringLiteral(
    "SELECT coalesce(sum(Questions), 0) AS H, coalesce(sum(Unanswered), 0) AS U, coalesce(sum(Answered), 0) AS A, "
    "coalesce(sum(Correct), 0) AS C, coalesce(sum(Wrong), 0) AS W");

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

namespace {

// The indexes' statements by name, each as the bank stores its definition
// (SQLite keeps "CREATE INDEX" and the text from the name on).
QHash<QString, QString> indexDefinitions()
{
    QHash<QString, QString> out;
    const QString ifNew = QStringLiteral("CREATE INDEX IF NOT EXISTS ");
    for (const QString& sql : schema::indexStatements()) {
        const qsizetype from = sql.indexOf(QLatin1Char('"')) + 1;
        out.insert(sql.mid(from, sql.indexOf(QLatin1Char('"'), from) - from),
                   sql.startsWith(ifNew) ? QStringLiteral("CREATE INDEX ") + sql.mid(ifNew.size()) : sql);
    }
    return out;
}

// Our indexes as the bank holds them: whether one is missing (or the schema
// cannot be read), and which it holds in another form than the program
// makes them (an earlier one), which a query written for the present form
// would pass by, reading the whole table.
struct IndexCheck {
    bool missing = true;
    QStringList otherForms;
};
IndexCheck checkIndexes(Database& db)
{
    const QHash<QString, QString> wanted = indexDefinitions();
    QStringList marks;
    QVariantList params;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        marks << QStringLiteral("?");
        params << it.key();
    }
    RecordSetPtr rs = db.SQLSelect(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND name IN (") +
                                       marks.join(QStringLiteral(", ")) + ')',
                                   params);
    IndexCheck out;
    if (!rs) return out;
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext())
        if (rs->field(QStringLiteral("sql")) != wanted.value(rs->field(QStringLiteral("name"))))
            out.otherForms << rs->field(QStringLiteral("name"));
    out.missing = rs->RecordCount() < wanted.size();
    return out;
}

}  // namespace

bool ensureQuestionCounts(Database& db)
{
    const Kept before = kept(db);
    const bool counted = before != Kept::Nothing;
    const IndexCheck indexes = checkIndexes(db);
    if (before == Kept::Totals && !indexes.missing && indexes.otherForms.isEmpty()) return true;
    // Without waiting for a lock and without touching the connection's
    // error state: a bank that cannot be written now is counted from its rows
    // (one that keeps its counts but lacks an index or the totals still uses them).
    if (!db.tryExecute(QStringLiteral("BEGIN IMMEDIATE"))) return counted;
    QStringList statements;
    // An index of an earlier form is made again.
    for (const QString& name : indexes.otherForms) statements << QStringLiteral("DROP INDEX IF EXISTS \"%1\"").arg(name);
    statements += !counted                  ? schema::statements()
                  : before == Kept::Counts ? schema::totalsStatements() + schema::indexStatements()
                                           : schema::indexStatements();
    for (const QString& sql : statements)
        if (!db.tryExecute(sql)) {
            db.tryExecute(QStringLiteral("ROLLBACK"));
            return counted;
        }
    if (db.tryExecute(QStringLiteral("COMMIT"))) return true;
    db.tryExecute(QStringLiteral("ROLLBACK"));
    return counted;
}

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
