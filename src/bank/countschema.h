// The bank's kept counts and the indexes behind the statistics, the session
// marks and the numbering of new questions, as SQL statements: shared by the program, which adds them to
// a bank that lacks them, and the bank maker, which makes every new bank with
// them. Plain SQL only (no function of the program), so any SQLCipher client
// keeps the counts right: the triggers fire in the stock command-line tool too.
//
// QuestionCounts holds one row per Chapter value as stored (letter case and
// all; NULL too): its questions, the unanswered (Remember "R" in any case),
// the answered (Remember "X"), the correct (answered, X not "X") and the
// wrong (X "X"), exactly as the program's UPPER counts them. QuestionTotals
// holds the same figures of the whole bank in its one row, kept by triggers
// of its own (a bank that keeps the counts gets them without a recount).
//
// Names are found ignoring case without the program's UPPER in any index:
// for a name of printable ASCII text the program's UPPER is SQLite's own
// NOCASE folding, so an index of those names with that collation finds it;
// every other name (non-ASCII, control characters, a NUL, not text at all)
// is in an index of its own by its first letter, a short list compared with UPPER. Both indexes
// are partial and plain SQL, the same for any client.
#pragma once

#include <QStringList>

namespace bank::schema {

inline const QString kCounts = QStringLiteral("QuestionCounts");
inline const QStringList kCountTriggers = {QStringLiteral("QuestionCountsInsert"), QStringLiteral("QuestionCountsDelete"),
                                           QStringLiteral("QuestionCountsUpdate")};
inline const QString kTotals = QStringLiteral("QuestionTotals");
inline const QStringList kTotalTriggers = {QStringLiteral("QuestionTotalsInsert"), QStringLiteral("QuestionTotalsDelete"),
                                           QStringLiteral("QuestionTotalsUpdate"), QStringLiteral("QuestionTotalsReplace"),
                                           QStringLiteral("QuestionTotalsRenumber")};

namespace detail {

// 1 or 0 for a row's memory columns, whatever type a client stored.
inline QString is(const QString& column, const char* upper, const char* lower)
{
    return QStringLiteral("coalesce(CAST(%1 AS TEXT) IN ('%2', '%3'), 0)").arg(column, QLatin1String(upper), QLatin1String(lower));
}
inline QString unanswered(const QString& row) { return is(row + QStringLiteral("Remember"), "R", "r"); }
inline QString answered(const QString& row) { return is(row + QStringLiteral("Remember"), "X", "x"); }
inline QString wrong(const QString& row) { return is(row + QStringLiteral("X"), "X", "x"); }
inline QString correct(const QString& row) { return answered(row) + QStringLiteral(" * (1 - ") + wrong(row) + ')'; }

// Adds (sign "+") or takes away (sign "-") the row NEW or OLD.
inline QString apply(const QString& row, const QString& sign)
{
    const QString r = row + '.';
    QString sql;
    if (sign == QLatin1String("+"))
        sql += QStringLiteral("INSERT INTO QuestionCounts (Chapter) SELECT %1Chapter WHERE NOT EXISTS "
                              "(SELECT 1 FROM QuestionCounts WHERE Chapter IS %1Chapter); ")
                   .arg(r);
    sql += QStringLiteral("UPDATE QuestionCounts SET Questions = Questions %1 1, Unanswered = Unanswered %1 %2, "
                          "Answered = Answered %1 %3, Correct = Correct %1 %4, Wrong = Wrong %1 %5 "
                          "WHERE Chapter IS %6Chapter; ")
               .arg(sign, unanswered(r), answered(r), correct(r), wrong(r), r);
    if (sign == QLatin1String("-"))
        sql += QStringLiteral("DELETE FROM QuestionCounts WHERE Chapter IS %1Chapter AND Questions <= 0; ").arg(r);
    return sql;
}

// The same for the bank's totals; `questions`: whether the row is added or taken away (not only changed).
inline QString applyTotals(const QString& row, const QString& sign, bool questions)
{
    const QString r = row + '.';
    return QStringLiteral("UPDATE QuestionTotals SET %1Unanswered = Unanswered %2 %3, Answered = Answered %2 %4, "
                          "Correct = Correct %2 %5, Wrong = Wrong %2 %6; ")
        .arg(questions ? QStringLiteral("Questions = Questions %1 1, ").arg(sign) : QString(), sign, unanswered(r),
             answered(r), correct(r), wrong(r));
}

inline QString figures() { return QStringLiteral("Questions, Unanswered, Answered, Correct, Wrong"); }
inline QString figureColumns()
{
    return QStringLiteral("\"Questions\" INTEGER NOT NULL DEFAULT 0, \"Unanswered\" INTEGER NOT NULL DEFAULT 0, "
                          "\"Answered\" INTEGER NOT NULL DEFAULT 0, \"Correct\" INTEGER NOT NULL DEFAULT 0, "
                          "\"Wrong\" INTEGER NOT NULL DEFAULT 0");
}

}  // namespace detail

// The values of X that mark a question wrong, as SQL literals: the letter in
// either case, as text or as the same bytes stored as a blob by another client.
inline const QStringList kWrongMarkValues = {QStringLiteral("'X'"), QStringLiteral("'x'"), QStringLiteral("x'58'"),
                                             QStringLiteral("x'78'")};
// The values of X that mark a question wrong, for a condition the indexes serve.
inline const QString kWrongMarks = QStringLiteral("X IN (") + kWrongMarkValues.join(QStringLiteral(", ")) + ')';
// The same for the elephant memory's mark (the same letter in Elephant) and
// for an unanswered question (R in Remember): the rows UPPER(column) = the
// letter finds, for a condition their indexes serve.
inline const QString kElephantMarks = QStringLiteral("Elephant IN ('X', 'x', x'58', x'78')");
inline const QString kUnansweredMarks = QStringLiteral("Remember IN ('R', 'r', x'52', x'72')");

// True for a name that NOCASE cannot stand for the program's UPPER on: not
// text, or not printable ASCII to its end (GLOB stops at a NUL, length() too).
inline QString oddName(const QString& column)
{
    return QStringLiteral("(typeof(%1) <> 'text' OR length(CAST(%1 AS BLOB)) <> length(%1) OR %1 GLOB '*[^ -~]*')")
        .arg(column);
}

// The key of an odd name in its index: the code of its first character,
// upper-cased, where that is printable ASCII, else 0. The program's UPPER,
// which upper-cases character by character, gives such a name a first
// character of that code, so only the names of the key's code and of 0 can
// match it.
inline QString firstLetter(const QString& column)
{
    return QStringLiteral("(CASE WHEN typeof(%1) = 'text' AND unicode(%1) BETWEEN 32 AND 126 THEN "
                          "unicode(%1) - (unicode(%1) BETWEEN 97 AND 122) * 32 ELSE 0 END)")
        .arg(column);
}

// A select of `columns` of the rows of `table` (named c) whose `column`
// equals one of `names` parameters ignoring case the way the program's UPPER
// does: the plain rows that NOCASE finds and the odd ones of the key's first
// letter (or of none) that UPPER finds, each compared with UPPER once more
// (through the two indexes where the bank has them, the odd names read from
// their index alone; exact without them too).
// Each parameter appears once, so the select may stand inside any statement.
inline QString caseBlindSelect(const QString& columns, const QString& table, const QString& column, int names)
{
    QStringList keys;
    for (int i = 0; i < names; ++i) keys << QStringLiteral("SELECT UPPER(?) AS K");
    if (keys.isEmpty()) keys << QStringLiteral("SELECT NULL AS K");
    return QStringLiteral("SELECT %1 FROM (%2) AS k, \"%3\" AS c WHERE c.rowid IN (SELECT rowid FROM \"%3\" WHERE %4 = k.K "
                          "COLLATE NOCASE AND NOT %5 UNION ALL SELECT rowid FROM \"%3\" WHERE %5 AND %6 IN (unicode(k.K), 0) AND "
                          "UPPER(%4) = k.K) AND UPPER(c.%4) = k.K")
        .arg(columns, keys.join(QStringLiteral(" UNION ALL ")), table, column, oddName(column), firstLetter(column));
}

// The same as a statement of its own, shorter to prepare: the name is ?1.
inline QString caseBlindStatement(const QString& columns, const QString& table, const QString& column)
{
    return QStringLiteral("SELECT %1 FROM \"%2\" WHERE %3 = UPPER(?1) COLLATE NOCASE AND NOT %4 AND UPPER(%3) = UPPER(?1) "
                          "UNION ALL SELECT %1 FROM \"%2\" WHERE %4 AND %5 IN (unicode(UPPER(?1)), 0) AND UPPER(%3) = UPPER(?1)")
        .arg(columns, table, column, oddName(column), firstLetter(column));
}

// The indexes alone (a bank that keeps its counts but lacks one of them gets it without a recount).
inline QStringList indexStatements()
{
    return {
        // The wrongly answered questions, found by their mark (and chapter).
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionsWrong\" ON \"Questions\" (\"X\", \"Chapter\")"),
        // The same questions of the whole bank in table order, a few at a
        // time: only the wrongly answered rows, by their mark (then rowid).
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionsWrongRows\" ON \"Questions\" (\"X\") WHERE ") + kWrongMarks,
        // The questions of the elephant memory and the unanswered ones, of
        // the whole bank or of a chapter: only those rows, by mark and chapter.
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionsElephant\" ON \"Questions\" (\"Elephant\", \"Chapter\") WHERE ") +
            kElephantMarks,
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionsUnanswered\" ON \"Questions\" (\"Remember\", \"Chapter\") WHERE ") +
            kUnansweredMarks,
        // The session's counted positions, the few rows a new set empties.
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"MarkCounted\" ON \"Mark\" (\"ID\") WHERE XX IS NOT ''"),
        // The largest bank-wide number, which a new question's follows.
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionsCall\" ON \"Questions\" (CAST(\"Call\" AS INTEGER))"),
        // The kept counts' and the chapter list's names, found ignoring case
        // (caseBlindSelect): both partial, so that no select of the names
        // without that condition reads them in another order than the table's.
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionCountsNoCase\" ON \"QuestionCounts\" (\"Chapter\" COLLATE NOCASE) WHERE NOT ") +
            oddName(QStringLiteral("Chapter")),
        QStringLiteral("DROP INDEX IF EXISTS \"QuestionCountsOdd\""),  // an earlier form of the next
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionCountsOddNames\" ON \"QuestionCounts\" (") + firstLetter(QStringLiteral("Chapter")) +
            QStringLiteral(", \"Chapter\") WHERE ") + oddName(QStringLiteral("Chapter")),
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"ChaptersNoCase\" ON \"Chapters\" (\"Chapter\" COLLATE NOCASE) WHERE NOT ") +
            oddName(QStringLiteral("Chapter")),
        QStringLiteral("DROP INDEX IF EXISTS \"ChaptersOdd\""),  // an earlier form of the next
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"ChaptersOddNames\" ON \"Chapters\" (") + firstLetter(QStringLiteral("Chapter")) +
            QStringLiteral(", \"Chapter\") WHERE ") + oddName(QStringLiteral("Chapter")),
    };
}

namespace detail {

// QuestionCounts counted afresh from the rows.
inline QStringList countRows()
{
    return {
        QStringLiteral("DELETE FROM \"QuestionCounts\""),
        QStringLiteral("INSERT INTO QuestionCounts (Chapter, %1) "
                       "SELECT Chapter, count(*), sum(%2), sum(%3), sum(%4), sum(%5) FROM Questions GROUP BY Chapter")
            .arg(figures(), unanswered(QString()), answered(QString()), correct(QString()), wrong(QString())),
    };
}

// QuestionTotals summed from QuestionCounts.
inline QStringList totalRows()
{
    return {
        QStringLiteral("DELETE FROM \"QuestionTotals\""),
        QStringLiteral("INSERT INTO QuestionTotals (%1) SELECT coalesce(sum(Questions), 0), coalesce(sum(Unanswered), 0), "
                       "coalesce(sum(Answered), 0), coalesce(sum(Correct), 0), coalesce(sum(Wrong), 0) FROM QuestionCounts")
            .arg(figures()),
    };
}

}  // namespace detail

// The counts and the totals of a bank that has both tables, counted afresh
// from the rows; to be run in one transaction.
inline QStringList recountStatements() { return detail::countRows() + detail::totalRows(); }

// The bank's totals and their triggers, counted from QuestionCounts (which
// must be right: made just before, or kept by its triggers).
inline QStringList totalsStatements()
{
    using namespace detail;
    return QStringList{QStringLiteral("CREATE TABLE IF NOT EXISTS \"QuestionTotals\" (") + figureColumns() + ')'} +
           totalRows() + QStringList{
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"QuestionTotalsInsert\" AFTER INSERT ON \"Questions\" BEGIN ") +
            applyTotals(QStringLiteral("NEW"), QStringLiteral("+"), true) + QStringLiteral("END"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"QuestionTotalsDelete\" AFTER DELETE ON \"Questions\" BEGIN ") +
            applyTotals(QStringLiteral("OLD"), QStringLiteral("-"), true) + QStringLiteral("END"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"QuestionTotalsUpdate\" AFTER UPDATE OF \"Remember\", \"X\" ON "
                       "\"Questions\" BEGIN ") +
            applyTotals(QStringLiteral("OLD"), QStringLiteral("-"), false) +
            applyTotals(QStringLiteral("NEW"), QStringLiteral("+"), false) + QStringLiteral("END"),
        // A row about to be put in the place of another (a REPLACE, or an
        // update of its number onto another's): with recursive triggers off,
        // as SQLite starts, the row replaced goes without the delete
        // triggers, so the totals are removed, which tells the program to
        // count afresh at its next look. (A statement that then stores
        // nothing, INSERT OR IGNORE, costs a needless count; one that fails
        // takes the removal back with it.)
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"QuestionTotalsReplace\" BEFORE INSERT ON \"Questions\" WHEN "
                       "EXISTS (SELECT 1 FROM \"Questions\" WHERE rowid = NEW.rowid) BEGIN DELETE FROM QuestionTotals; END"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"QuestionTotalsRenumber\" BEFORE UPDATE OF \"ID\" ON \"Questions\" "
                       "WHEN NEW.rowid IS NOT OLD.rowid AND EXISTS (SELECT 1 FROM \"Questions\" WHERE rowid = NEW.rowid) "
                       "BEGIN DELETE FROM QuestionTotals; END"),
    };
}

// Every statement, in order, to be run in one transaction. Run again on a
// bank that has some of them, they count the bank afresh and add what is missing.
inline QStringList statements()
{
    using namespace detail;
    return QStringList{
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"QuestionCounts\" (\"Chapter\", ") + figureColumns() + ')',
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionCountsChapter\" ON \"QuestionCounts\" (\"Chapter\")"),
    } + countRows() + QStringList{
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"QuestionCountsInsert\" AFTER INSERT ON \"Questions\" BEGIN ") +
            apply(QStringLiteral("NEW"), QStringLiteral("+")) + QStringLiteral("END"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"QuestionCountsDelete\" AFTER DELETE ON \"Questions\" BEGIN ") +
            apply(QStringLiteral("OLD"), QStringLiteral("-")) + QStringLiteral("END"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"QuestionCountsUpdate\" AFTER UPDATE OF \"Chapter\", \"Remember\", "
                       "\"X\" ON \"Questions\" BEGIN ") +
            apply(QStringLiteral("OLD"), QStringLiteral("-")) + apply(QStringLiteral("NEW"), QStringLiteral("+")) +
            QStringLiteral("END"),
    } + totalsStatements() + indexStatements();
}

}  // namespace bank::schema
