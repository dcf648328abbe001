#include "bank/questioncounts.h"

#include "bank/countschema.h"

namespace bank {

bool hasQuestionCounts(Database& db)
{
    bool ok = false;
    const qint64 n = db.scalar(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE (type = 'table' AND name = ?) OR "
                       "(type = 'trigger' AND tbl_name = 'Questions' AND name IN (?, ?, ?))"),
        {schema::kCounts, schema::kCountTriggers[0], schema::kCountTriggers[1], schema::kCountTriggers[2]}, &ok);
    return ok && n == 4;
}

namespace {
bool hasCountIndexes(Database& db)
{
    bool ok = false;
    const QStringList& names = schema::kCountIndexes;
    const qint64 n = db.scalar(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN (?, ?, ?, ?)"),
        {names[0], names[1], names[2], names[3]}, &ok);
    return ok && n == names.size();
}
}  // namespace

bool ensureQuestionCounts(Database& db)
{
    const bool counted = hasQuestionCounts(db);
    if (counted && hasCountIndexes(db)) return true;
    // Without waiting for a lock and without touching the connection's
    // error state: a bank that cannot be written now is counted from its rows
    // (one that keeps its counts but lacks an index of theirs still uses them).
    if (!db.tryExecute(QStringLiteral("BEGIN IMMEDIATE"))) return counted;
    for (const QString& sql : counted ? schema::indexStatements() : schema::statements())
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
    QString sql = QStringLiteral("SELECT Chapter FROM QuestionCounts WHERE UPPER(Chapter)");
    if (names == 1) return sql + QStringLiteral(" = UPPER(?)");
    sql += QStringLiteral(" IN (");
    for (int i = 0; i < names; ++i) sql += i ? QStringLiteral(", UPPER(?)") : QStringLiteral("UPPER(?)");
    return sql + QLatin1Char(')');
}

std::optional<QuestionTotals> keptTotals(Database& db, const QString* chapter)
{
    if (!hasQuestionCounts(db)) return std::nullopt;
    RecordSetPtr row = db.SQLSelect(
        QStringLiteral("SELECT coalesce(sum(Questions), 0) AS H, coalesce(sum(Unanswered), 0) AS U, "
                       "coalesce(sum(Answered), 0) AS A, coalesce(sum(Correct), 0) AS C, coalesce(sum(Wrong), 0) AS W "
                       "FROM QuestionCounts") +
            (chapter ? QStringLiteral(" WHERE UPPER(Chapter) = UPPER(?)") : QString()),
        chapter ? QVariantList{*chapter} : QVariantList());
    if (!row || row->eof()) return std::nullopt;
    auto count = [&](const char* name) { return row->field(QLatin1String(name)).toLongLong(); };
    QuestionTotals t;
    t.questions = count("H");
    t.unanswered = count("U");
    t.answered = count("A");
    t.correct = count("C");
    t.wrong = count("W");
    return t;
}

}  // namespace bank
