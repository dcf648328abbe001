// The bank's kept counts and the indexes behind the statistics, the session
// marks and the numbering of new questions, as SQL statements: shared by the program, which adds them to
// a bank that lacks them, and the bank maker, which makes every new bank with
// them. Plain SQL only (no function of the program), so any SQLCipher client
// keeps the counts right: the triggers fire in the stock command-line tool too.
//
// QuestionCounts holds one row per Chapter value as stored (letter case and
// all; NULL too): its questions, the unanswered (Remember "R" in any case),
// the answered (Remember "X"), the correct (answered, X not "X") and the
// wrong (X "X"), exactly as the program's UPPER counts them.
#pragma once

#include <QStringList>

namespace bank::schema {

inline const QString kCounts = QStringLiteral("QuestionCounts");
inline const QStringList kCountTriggers = {QStringLiteral("QuestionCountsInsert"), QStringLiteral("QuestionCountsDelete"),
                                           QStringLiteral("QuestionCountsUpdate")};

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

}  // namespace detail

// The values of X that mark a question wrong, as SQL literals: the letter in
// either case, as text or as the same bytes stored as a blob by another client.
inline const QStringList kWrongMarkValues = {QStringLiteral("'X'"), QStringLiteral("'x'"), QStringLiteral("x'58'"),
                                             QStringLiteral("x'78'")};
// The values of X that mark a question wrong, for a condition the indexes serve.
inline const QString kWrongMarks = QStringLiteral("X IN (") + kWrongMarkValues.join(QStringLiteral(", ")) + ')';

// The indexes that go with the counts, by name.
inline const QStringList kCountIndexes = {QStringLiteral("QuestionsWrong"), QStringLiteral("QuestionsWrongRows"),
                                          QStringLiteral("MarkCounted"), QStringLiteral("QuestionsCall")};

// The indexes alone (a bank that keeps its counts but lacks one of them gets it without a recount).
inline QStringList indexStatements()
{
    return {
        // The wrongly answered questions, found by their mark (and chapter).
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionsWrong\" ON \"Questions\" (\"X\", \"Chapter\")"),
        // The same questions of the whole bank in table order, a few at a
        // time: only the wrongly answered rows, by their mark (then rowid).
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionsWrongRows\" ON \"Questions\" (\"X\") WHERE ") + kWrongMarks,
        // The session's counted positions, the few rows a new set empties.
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"MarkCounted\" ON \"Mark\" (\"ID\") WHERE XX IS NOT ''"),
        // The largest bank-wide number, which a new question's follows.
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionsCall\" ON \"Questions\" (CAST(\"Call\" AS INTEGER))"),
    };
}

// Every statement, in order, to be run in one transaction. Run again on a
// bank that has some of them, they count the bank afresh and add what is missing.
inline QStringList statements()
{
    using namespace detail;
    return QStringList{
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"QuestionCounts\" (\"Chapter\", "
                       "\"Questions\" INTEGER NOT NULL DEFAULT 0, \"Unanswered\" INTEGER NOT NULL DEFAULT 0, "
                       "\"Answered\" INTEGER NOT NULL DEFAULT 0, \"Correct\" INTEGER NOT NULL DEFAULT 0, "
                       "\"Wrong\" INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"QuestionCountsChapter\" ON \"QuestionCounts\" (\"Chapter\")"),
        QStringLiteral("DELETE FROM \"QuestionCounts\""),
        QStringLiteral("INSERT INTO QuestionCounts (Chapter, Questions, Unanswered, Answered, Correct, Wrong) "
                       "SELECT Chapter, count(*), sum(%1), sum(%2), sum(%3), sum(%4) FROM Questions GROUP BY Chapter")
            .arg(unanswered(QString()), answered(QString()), correct(QString()), wrong(QString())),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"QuestionCountsInsert\" AFTER INSERT ON \"Questions\" BEGIN ") +
            apply(QStringLiteral("NEW"), QStringLiteral("+")) + QStringLiteral("END"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"QuestionCountsDelete\" AFTER DELETE ON \"Questions\" BEGIN ") +
            apply(QStringLiteral("OLD"), QStringLiteral("-")) + QStringLiteral("END"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"QuestionCountsUpdate\" AFTER UPDATE OF \"Chapter\", \"Remember\", "
                       "\"X\" ON \"Questions\" BEGIN ") +
            apply(QStringLiteral("OLD"), QStringLiteral("-")) + apply(QStringLiteral("NEW"), QStringLiteral("+")) +
            QStringLiteral("END"),
    } + indexStatements();
}

}  // namespace bank::schema
