#include "bank/chaptermatch.h"

#include "bank/questioncounts.h"

#include <QStringList>

namespace bank {

namespace {

const QString kIndex = QStringLiteral("QuestionsChapter");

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

}  // namespace

bool hasChapterIndex(Database& db)
{
    bool ok = false;
    const qint64 n = db.scalar(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ? AND tbl_name = 'Questions'"),
        {kIndex}, &ok);
    return ok && n > 0;
}

bool ensureChapterIndex(Database& db)
{
    return hasChapterIndex(db) ||
           db.tryExecute(QStringLiteral("CREATE INDEX IF NOT EXISTS \"") + kIndex +
                         QStringLiteral("\" ON \"Questions\" (\"Chapter\")"));
}

QString chaptersMatch(Database& db, int names)
{
    if (names <= 0) return QStringLiteral("0");
    const QString among = names == 1 ? QStringLiteral(" = UPPER(?)") : QStringLiteral(" IN (") + upperMarks(names) + ')';
    // Without the index each step of the walk would read the whole table.
    if (!hasChapterIndex(db)) return QStringLiteral("UPPER(Chapter)") + among;
    // The bank's kept counts hold every stored name once: a short list to compare.
    if (hasQuestionCounts(db)) return QStringLiteral("Chapter IN (") + keptChapterNames(names) + ')';
    return QStringLiteral("Chapter IN (") + kChapterNames +
           QStringLiteral("SELECT Name FROM ChapterNames WHERE UPPER(Name)") + among + ')';
}

QString chapterMatch(Database& db) { return chaptersMatch(db, 1); }

QString chapterMatchInRows()
{
    return QStringLiteral("rowid IN (SELECT rowid FROM Questions NOT INDEXED WHERE UPPER(Chapter) = UPPER(?))");
}

}  // namespace bank
