#include "bank/chaptermatch.h"

#include "bank/countschema.h"
#include "bank/questioncounts.h"

#include <QStringList>

#include <algorithm>

namespace bank {

namespace {

const QString kIndex = QStringLiteral("QuestionsChapter");
const QString kHeadIndex = QStringLiteral("QuestionsChapterHead");
// The first characters of a chapter name, as the index of the names' heads
// keeps them (a name of up to 100 characters whole).
QString headOf(const QString& column) { return QStringLiteral("substr(%1, 1, 100)").arg(column); }
// The index as SQLite keeps its statement ("IF NOT EXISTS" left out).
QString headIndexSql()
{
    return QStringLiteral("CREATE INDEX \"") + kHeadIndex + QStringLiteral("\" ON \"Questions\" (") +
           headOf(QStringLiteral("\"Chapter\"")) + ')';
}

// The chapter names the bank holds, each once, in the index's order: from
// the least name on, each next one is the least name greater than the last.
const QString kChapterNames = QStringLiteral(
    "WITH RECURSIVE ChapterNames(Name) AS (SELECT min(Chapter) FROM Questions UNION ALL "
    "SELECT (SELECT Chapter FROM Questions WHERE Chapter > ChapterNames.Name ORDER BY Chapter LIMIT 1) "
    "FROM ChapterNames WHERE ChapterNames.Name IS NOT NULL) ");

// `marks` parameters, upper-cased: "UPPER(?), UPPER(?)".
QString upperMarks(int marks)
{
    QStringList m;
    for (int i = 0; i < marks; ++i) m << QStringLiteral("UPPER(?)");
    return m.join(QStringLiteral(", "));
}

// Whether the bank has the index `name` on Questions (made by `sql`, when given).
bool hasIndex(Database& db, const QString& name, const QString& sql = QString())
{
    QString query =
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ? AND tbl_name = 'Questions'");
    QVariantList params{name};
    if (!sql.isEmpty()) {
        query += QStringLiteral(" AND sql = ?");
        params << sql;
    }
    bool ok = false;
    const qint64 n = db.scalar(query, params, &ok);
    return ok && n > 0;
}

// A select of the rowids of the questions of the stored names that match
// `names` parameters (from the kept counts), found by their first
// characters. The stored names are the statement's Named, so each parameter
// appears once; the test whether another stored name begins as one of them
// is made once for the statement.
QString headRows(int names)
{
    const QString head = headOf(QStringLiteral("Chapter"));
    const QString heads = QStringLiteral("(SELECT ") + headOf(QStringLiteral("Name")) + QStringLiteral(" FROM Named)");
    return QStringLiteral("WITH Named(Name) AS (") + keptChapterNames(names) +
           QStringLiteral(") SELECT rowid FROM Questions WHERE ") + head + QStringLiteral(" IN ") + heads +
           QStringLiteral(" AND (NOT EXISTS (SELECT 1 FROM \"") + schema::kCounts + QStringLiteral("\" WHERE ") + head +
           QStringLiteral(" IN ") + heads +
           QStringLiteral(" AND Chapter NOT IN (SELECT Name FROM Named)) OR Chapter IN (SELECT Name FROM Named))");
}

bool anyLong(const QStringList& names)
{
    return std::any_of(names.cbegin(), names.cend(), [](const QString& name) { return name.size() > kLongName; });
}

// longChapterRows on a bank known to have the chapter index and the kept counts.
QString headRowsWhereLong(Database& db, const QStringList& names)
{
    return anyLong(names) && hasHeadIndex(db) ? headRows(int(names.size())) : QString();
}

}  // namespace

bool hasChapterIndex(Database& db) { return hasIndex(db, kIndex); }

bool hasHeadIndex(Database& db) { return hasIndex(db, kHeadIndex, headIndexSql()); }

bool ensureHeadIndex(Database& db)
{
    if (hasHeadIndex(db)) return true;
    if (!hasQuestionCounts(db)) return false;
    bool ok = false;
    const qint64 longNames = db.scalar(
        QStringLiteral("SELECT count(*) FROM \"") + schema::kCounts + QStringLiteral("\" WHERE length(Chapter) > ?"),
        {kLongName}, &ok);
    if (!ok || longNames == 0) return false;
    // An index of that name in another form would not serve the match.
    return db.tryExecute(QStringLiteral("DROP INDEX IF EXISTS \"") + kHeadIndex + '"') &&
           db.tryExecute(headIndexSql());
}

bool ensureChapterIndex(Database& db)
{
    return hasChapterIndex(db) ||
           db.tryExecute(QStringLiteral("CREATE INDEX IF NOT EXISTS \"") + kIndex +
                         QStringLiteral("\" ON \"Questions\" (\"Chapter\")"));
}

QString chaptersMatch(Database& db, const QStringList& names)
{
    const int n = int(names.size());
    if (n <= 0) return QStringLiteral("0");
    const QString among = n == 1 ? QStringLiteral(" = UPPER(?)") : QStringLiteral(" IN (") + upperMarks(n) + ')';
    // Without the index each step of the walk would read the whole table.
    if (!hasChapterIndex(db)) return QStringLiteral("UPPER(Chapter)") + among;
    // The bank's kept counts hold every stored name once: a short list to compare.
    if (hasQuestionCounts(db)) {
        if (const QString rows = headRowsWhereLong(db, names); !rows.isEmpty())
            return QStringLiteral("rowid IN (") + rows + ')';
        return QStringLiteral("Chapter IN (") + keptChapterNames(n) + ')';
    }
    return QStringLiteral("Chapter IN (") + kChapterNames +
           QStringLiteral("SELECT Name FROM ChapterNames WHERE UPPER(Name)") + among + ')';
}

QString chapterMatch(Database& db, const QString& name) { return chaptersMatch(db, {name}); }

QString longChapterRows(Database& db, const QStringList& names)
{
    if (!anyLong(names) || !hasChapterIndex(db) || !hasQuestionCounts(db)) return QString();
    return headRowsWhereLong(db, names);
}

QString chapterMatchInRows()
{
    return QStringLiteral("rowid IN (SELECT rowid FROM Questions NOT INDEXED WHERE UPPER(Chapter) = UPPER(?))");
}

}  // namespace bank
