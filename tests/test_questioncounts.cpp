// The counts the bank keeps (QuestionCounts, kept by triggers) equal a full
// count of the rows after every kind of write: by the program, by SQL on
// another connection, and by the stock sqlcipher command-line tool. A bank
// made before them gets them at its opening; one that cannot take them is
// counted from its rows. Deleting a question leaves the bank-wide numbers
// unique and in order; a new question takes the largest one + 1.
#include "bank/chapters.h"
#include "bank/chapterstats.h"
#include "bank/countschema.h"
#include "bank/questioncounts.h"
#include "bank/questions.h"
#include "bank/sessionmarks.h"
#include "bank/wronglist.h"
#include "contents/frmcontents.h"
#include "fixture_contents.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "shell/bankopen.h"
#include "testsupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace bank;

namespace {

const QStringList kNames = {"Biology", "biology", "ÄRZTE", "ärzte", "Straße", "Trailing ", ""};

// Every name in turns, with every kind of memory value a client may store.
bankmaker::Bank countsBank()
{
    bankmaker::Bank b;
    for (const QString& name : kNames) b.chapters << name;
    const QStringList remember = {"R", "X", "r", "x", "X"};
    const QStringList x = {"", "X", "x", "", "X", "X "};
    for (int n = 0; n < 40; ++n) {
        const QString name = kNames[n % kNames.size()];
        bankmaker::Question q = testing::question(QString("Q%1 %2, it's").arg(n).arg(name), "a", "b", "c", "d", "A", name);
        q.remember = remember[n % remember.size()];
        q.x = x[n % x.size()];
        b.questions << q;
    }
    return b;
}

QStringList probes() { return kNames + QStringList{"BIOLOGY", "ärZTE", "STRASSE", "trailing ", "Nowhere", "All"}; }

// The kept rows, and the same figures counted from the rows with the
// program's UPPER, one line per stored chapter name.
const QString kKept = "SELECT quote(Chapter) || '|' || Questions || '|' || Unanswered || '|' || Answered || '|' || "
                      "Correct || '|' || Wrong FROM QuestionCounts ORDER BY quote(Chapter)";
const QString kRecount =
    "SELECT quote(Chapter) || '|' || count(*) || '|' || sum(coalesce(UPPER(Remember) = 'R', 0)) || '|' || "
    "sum(coalesce(UPPER(Remember) = 'X', 0)) || '|' || "
    "sum(coalesce(UPPER(Remember) = 'X' AND coalesce(UPPER(X), '') <> 'X', 0)) || '|' || "
    "sum(coalesce(UPPER(X), '') = 'X') FROM Questions GROUP BY Chapter ORDER BY quote(Chapter)";

QString fullCounts(Database& db, const QString& key)
{
    const bool all = isAllChapters(key);
    const QString where = all ? QString() : QStringLiteral(" WHERE UPPER(Chapter) = UPPER(?)");
    const QVariantList p = all ? QVariantList() : QVariantList{key};
    RecordSetPtr r = db.SQLSelect(
        "SELECT count(*) || '/' || coalesce(sum(UPPER(Remember) = 'R'), 0) || '/' || coalesce(sum(UPPER(Remember) = 'X'), 0) "
        "|| '/' || coalesce(sum(UPPER(Remember) = 'X' AND coalesce(UPPER(X), '') <> 'X'), 0) AS F FROM Questions" + where,
        p);
    return r ? r->field("F") : "failed";
}

QStringList fullWrong(Database& db, const QString& key)
{
    const bool all = isAllChapters(key);
    RecordSetPtr r = db.SQLSelect(QStringLiteral("SELECT Question FROM Questions WHERE coalesce(UPPER(X), '') = 'X'") +
                                      (all ? QString() : QStringLiteral(" AND UPPER(Chapter) = UPPER(?)")) +
                                      " ORDER BY rowid",
                                  all ? QVariantList() : QVariantList{key});
    QStringList out;
    if (r)
        for (r->MoveFirst(); !r->eof(); r->MoveNext()) out << r->field("Question");
    return out;
}

// The wrongly answered questions of `key` read `page` at a time, to the end.
QStringList paged(Database& db, const QString& key, int page)
{
    WrongList list(db, key);
    QStringList out;
    for (QStringList next; !list.atEnd() && out.size() <= 1000;) {
        next = list.next(page);
        if (next.size() < page && !list.atEnd()) return {"a short page before the end"};
        out += next;
    }
    return out;
}

// The statistics of every probe equal a full count of the rows; their
// wrongly answered questions, read a page at a time, the full list.
void sameAsFullCount(Database& db)
{
    QVERIFY(hasQuestionCounts(db));
    QStringList kept, recount;
    for (RecordSetPtr r = db.SQLSelect(kKept); r && !r->eof(); r->MoveNext()) kept << r->field(r->fieldNames().first());
    for (RecordSetPtr r = db.SQLSelect(kRecount); r && !r->eof(); r->MoveNext()) recount << r->field(r->fieldNames().first());
    QCOMPARE(kept, recount);
    // The bank's kept totals: the same figures of all the rows.
    QCOMPARE(db.scalar("SELECT count(*) FROM QuestionTotals"), 1);
    QCOMPARE(db.SQLSelect("SELECT Questions || '/' || Unanswered || '/' || Answered || '/' || Correct || '/' || Wrong "
                          "AS T FROM QuestionTotals")
                 ->field("T"),
             fullCounts(db, "All") + '/' + QString::number(fullWrong(db, "All").size()));
    const qint64 bankSize = db.scalar("SELECT count(*) FROM Questions");
    for (const QString& name : probes()) {
        const ChapterStats s = ChapterStats::gather(db, name);
        QVERIFY(s.readable);
        QCOMPARE(QString("%1/%2/%3/%4").arg(s.keyQuestions).arg(s.unanswered).arg(s.answered).arg(s.correct),
                 fullCounts(db, name));
        QCOMPARE(s.bankQuestions, bankSize);
        QCOMPARE(s.wrong, fullWrong(db, name));
        QVERIFY(s.wrongListed);
        for (const int page : {1, 2, 5, 100}) QCOMPARE(paged(db, name, page), s.wrong);
        const ChapterStats counts = ChapterStats::gather(db, name, false);
        QCOMPARE(counts.wrongCount, s.wrongCount);
        QVERIFY(counts.wrong.isEmpty() && counts.wrongListed == s.wrong.isEmpty());
        if (!isAllChapters(name)) QCOMPARE(Questions(db).countInChapter(name), s.keyQuestions);
    }
    QCOMPARE(Questions(db).count(), bankSize);
}

// The stock command-line tool, keyed with the bank's key.
bool runTool(const QString& file, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlcipher"), {QStringLiteral("-bail"), file});
    if (!p.waitForStarted()) return false;
    const QString key = Database::bankKey();
    p.write(("PRAGMA key = '" + QString(key).replace('\'', "''") + "';\n" + sql + ";\n").toUtf8());
    p.closeWriteChannel();
    p.waitForFinished();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && p.readAllStandardError().isEmpty();
}

// The program's own tables, triggers and indexes and the questions' table, as the bank holds them.
QStringList ourSchema(const TestBank& tb)
{
    return tb.column("SELECT type || ' ' || name || ': ' || sql FROM sqlite_master WHERE name LIKE 'Question%' OR "
                     "name LIKE 'Chapters%' OR name = 'MarkCounted' ORDER BY name");
}

// The kept figures equal the rows, read without the program.
void keptEqualsRows(const TestBank& tb)
{
    QCOMPARE(tb.column(kKept), tb.column(kRecount));
    QCOMPARE(tb.value("SELECT count(*) || ' ' || Questions FROM QuestionTotals"),
             "1 " + tb.value("SELECT count(*) FROM Questions"));
    QCOMPARE(tb.value("SELECT Unanswered || ' ' || Answered || ' ' || Correct || ' ' || Wrong FROM QuestionTotals"),
             tb.value("SELECT sum(Unanswered) || ' ' || sum(Answered) || ' ' || sum(Correct) || ' ' || sum(Wrong) "
                      "FROM QuestionCounts"));
}

// As made before the bank's totals and the indexes on names: the counts kept, the rest dropped.
void dropTotals(Database& db)
{
    for (const QString& t : schema::kTotalTriggers) QVERIFY(db.SQLExecute("DROP TRIGGER " + t));
    for (const char* sql : {"DROP TABLE QuestionTotals", "DROP INDEX QuestionCountsNoCase",
                            "DROP INDEX QuestionCountsOddNames", "DROP INDEX ChaptersNoCase", "DROP INDEX ChaptersOddNames"})
        QVERIFY(db.SQLExecute(sql));
}

void dropKeptCounts(Database& db)
{
    dropTotals(db);
    for (const QString& t : schema::kCountTriggers) QVERIFY(db.SQLExecute("DROP TRIGGER " + t));
    for (const char* sql : {"DROP TABLE QuestionCounts", "DROP INDEX QuestionsWrong", "DROP INDEX QuestionsWrongRows",
                            "DROP INDEX MarkCounted", "DROP INDEX QuestionsCall"})
        QVERIFY(db.SQLExecute(sql));
    // (Not asked through hasQuestionCounts, which would make them again on this connection.)
    QCOMPARE(db.scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE 'QuestionCount%'"), 0);
}

// Chapter names a client may store, each in the chapter list and on a
// question: letter case, letters whose capitals are ASCII (dotless i, long
// s, sharp s), accents after an ASCII start, control characters, a NUL, a
// number and a blob (written as SQL by another client).
const QStringList kOddNames = {
    "'Philosophy 12'", "'PHILOSOPHY 12'", "'philosophy 12'", "'Français 3'", "'FRANÇAIS 3'", "'ıd'", "'ID'", "'id'",
    "'ſtop'", "'Stop'", "'Straße'", "'STRASSE'", "'Tab' || char(9)", "'TAB' || char(9)", "'ab' || char(0) || 'é'",
    "'AB' || char(0) || 'É'", "'ab' || char(0) || 'x'", "12", "'12'", "x'4d6978'", "'MIX'", "'mix'", "''", "NULL",
    "char(127) || 'z'", "'Épreuve'", "'éPREUVE'", "'Zeta'", "'{eta'", "'{é'", "'`é'", "'[É'", "'mécanique'"};
const QStringList kOddProbes = {"philosophy 12", "Philosophy 12", "français 3", "FRANçAIS 3", "id", "ID", "ıD", "STOP",
                                "ſtop", "strasse", "Straße", "tab\t", "ab", "12", "mix", "MIX", "", "épreuve",
                                "ÉPREUVE", "zeta", "ZETA", "Nowhere", "F", "É", "{É", "`é", "[é", "MÉCANIQUE"};

QString plan(Database& db, const QString& sql, const QVariantList& params = {})
{
    QStringList steps;
    for (RecordSetPtr r = db.SQLSelect("EXPLAIN QUERY PLAN " + sql, params); r && !r->eof(); r->MoveNext())
        steps << r->field("detail");
    return steps.join('\n');
}

}  // namespace

class TestQuestionCounts : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        testing::useRecorders();
        testing::failOnWrongNames();
    }
    void cleanup() { testing::closeAllWindows(); }

    void aNewBankKeepsItsCounts()
    {
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        auto db = tb.open();
        sameAsFullCount(*db);
    }

    // Writes of another connection's SQL, or of the stock tool, are counted.
    void writesOfAnyClient_data()
    {
        QTest::addColumn<bool>("tool");
        QTest::addColumn<QStringList>("sql");
        const QList<QPair<const char*, QStringList>> cases = {
            {"insert", {"INSERT INTO Questions (Question, Chapter, Remember, X) VALUES ('n1', 'biology', 'x', 'x'), "
                        "('n2', 'New', 'R', ''), ('n3', NULL, 'X', 'X'), ('n4', 'BIOLOGY', NULL, NULL)"}},
            {"odd values", {"INSERT INTO Questions (Question, Chapter, Remember, X) VALUES ('b1', x'4e6577', x'78', x'58'), "
                            "('b2', 7, 1, 2), ('b3', 'New', 'xx', ' X')"}},
            {"answer", {"UPDATE Questions SET Remember = 'X', X = 'X' WHERE ID % 3 = 0",
                        "UPDATE Questions SET X = '' WHERE ID % 4 = 0"}},
            {"memories cleared", {"UPDATE Questions SET X = '', Remember = 'R' WHERE UPPER(Chapter) = 'BIOLOGY'"}},
            {"chapter renamed", {"UPDATE Questions SET Chapter = 'Renamed' WHERE Chapter = 'ärzte'",
                                 "UPDATE Questions SET Chapter = 'BIOLOGY' WHERE ID = 2"}},
            {"other columns", {"UPDATE Questions SET Question = Question || '!', Call = ID + 100"}},
            {"delete", {"DELETE FROM Questions WHERE ID % 5 = 1", "DELETE FROM Questions WHERE Chapter = ''"}},
            {"delete all", {"DELETE FROM Questions"}},
            {"delete all, then insert", {"DELETE FROM Questions", "INSERT INTO Questions (Question, Chapter, Remember) "
                                                                  "VALUES ('again', 'Biology', 'R')"}},
        };
        for (const auto& c : cases) {
            QTest::newRow(QByteArray("connection: ") + c.first) << false << c.second;
            QTest::newRow(QByteArray("sqlcipher tool: ") + c.first) << true << c.second;
        }
    }
    void writesOfAnyClient()
    {
        QFETCH(bool, tool);
        QFETCH(QStringList, sql);
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        auto db = tb.open();
        QCOMPARE(ChapterStats::gather(*db, "biology").keyQuestions, 12);  // counted before the writes
        if (tool) {
            if (QStandardPaths::findExecutable("sqlcipher").isEmpty()) QSKIP("the sqlcipher tool is not installed");
            QVERIFY(runTool(tb.bankFile(), sql.join(";\n")));
        } else {
            auto other = tb.open();
            for (const QString& s : sql) QVERIFY2(other->SQLExecute(s), qPrintable(other->ErrorMessage()));
        }
        sameAsFullCount(*db);
    }

    // The program's own writes: answers, new questions, deletes, clears and
    // the chapter tools.
    void writesOfTheProgram()
    {
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        auto db = tb.open();
        Questions q(*db);
        RecordSetPtr set = q.chapter("biology");
        QVERIFY(set && set->RecordCount() > 2);
        set->MoveFirst();
        QVERIFY(q.storeAnswer(*set, bank::Choice::A, bank::Verdict::Wrong));
        sameAsFullCount(*db);
        NewQuestion n;
        n.question = "new";
        n.chapter = "STRASSE";
        n.remember = "R";
        QVERIFY(q.add(n));
        n.chapter = "Brand new";
        QVERIFY(q.add(n));
        sameAsFullCount(*db);
        QVERIFY(q.remove(db->scalar("SELECT min(ID) FROM Questions")));
        QVERIFY(q.clear(Questions::Memory::Wrong, Scope::ofChapter("ÄRZTE")) > 0);
        QVERIFY(q.clear(Questions::Memory::Answered, Scope::bank()) > 0);
        sameAsFullCount(*db);
        Chapters c(*db);
        QVERIFY(c.copy("BIOLOGY", "Trailing "));
        QVERIFY(c.rename(c.named("Straße")->id, "Straße", "Renamed"));
        QVERIFY(c.remove(c.named("Trailing ")->id, "Trailing "));
        sameAsFullCount(*db);
    }

    // A bank made before the kept counts gets them, and the indexes that go
    // with them, at its opening; counted once, they equal a full count.
    void anOpeningAddsTheCounts()
    {
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        {
            auto old = tb.open();
            dropKeptCounts(*old);
            QVERIFY(old->SQLExecute("UPDATE Questions SET X = 'X' WHERE ID < 5"));
        }
        std::unique_ptr<Database> db;
        QVERIFY(openBankOrQuit(db));
        QVERIFY(!db->Error());
        QVERIFY(Ui::recorder().messages.isEmpty());
        QCOMPARE(tb.column("SELECT name FROM sqlite_master WHERE name IN ('QuestionsWrong', 'QuestionsWrongRows', "
                           "'MarkCounted', 'QuestionsCall', 'QuestionCountsChapter') ORDER BY name"),
                 (QStringList{"MarkCounted", "QuestionCountsChapter", "QuestionsCall", "QuestionsWrong",
                              "QuestionsWrongRows"}));
        sameAsFullCount(*db);
        QVERIFY(ensureQuestionCounts(*db));  // once: nothing more to do

        // What the statistics, the session marks and a new question's number go through.
        QVERIFY2(plan(*db, "SELECT Question FROM Questions WHERE " + schema::kWrongMarks + " ORDER BY rowid")
                     .contains("USING INDEX QuestionsWrong"),
                 "wrong");
        // A page of the whole bank's list: only the wrongly answered rows, in table order, no sort.
        const QString page = "SELECT rowid, Question FROM Questions WHERE " + schema::kWrongMarks +
                             " AND X = 'X' AND rowid > 5 ORDER BY rowid LIMIT 10";
        QVERIFY2(plan(*db, page).contains("USING INDEX QuestionsWrongRows") && !plan(*db, page).contains("B-TREE"),
                 qPrintable(plan(*db, page)));
        const QString chapterPage =
            "SELECT rowid, Question FROM Questions WHERE X = 'x' AND Chapter = 'a' AND rowid > 5 ORDER BY rowid LIMIT 10";
        QVERIFY2(plan(*db, chapterPage).contains("USING INDEX QuestionsWrong ") &&
                     !plan(*db, chapterPage).contains("B-TREE"),
                 qPrintable(plan(*db, chapterPage)));
        // The elephant memory's and the unanswered questions, of the bank and of a chapter: their rowids from
        // their index alone.
        for (const auto& [marks, index] : {std::pair{schema::kElephantMarks, QString("QuestionsElephant")},
                                           std::pair{schema::kUnansweredMarks, QString("QuestionsUnanswered")}})
            for (const QString& chapter : {QString(), " AND Chapter IN (" + keptChapterNames(1) + ')'}) {
                const QString rows = "SELECT rowid FROM Questions WHERE " + marks + chapter;
                const QString steps = plan(*db, rows, chapter.isEmpty() ? QVariantList() : QVariantList{"A"});
                QVERIFY2(steps.contains("USING COVERING INDEX " + index) && !steps.contains("SCAN TABLE Questions"),
                         qPrintable(rows + '\n' + steps));
            }
        QVERIFY(plan(*db, "UPDATE Mark SET XX = '' WHERE XX IS NOT ''").contains("MarkCounted"));
        QVERIFY(plan(*db, "SELECT CAST(Call AS INTEGER) FROM Questions ORDER BY CAST(Call AS INTEGER) DESC LIMIT 1")
                    .contains("QuestionsCall"));
    }

    // A bank that cannot take the counts (locked by another program, or
    // read only) opens without a word and is counted from its rows.
    void aBankThatCannotTakeThemIsCountedFromItsRows()
    {
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        auto holder = tb.open();
        dropKeptCounts(*holder);
        QVERIFY(holder->SQLExecute("BEGIN IMMEDIATE"));
        std::unique_ptr<Database> db;
        QVERIFY(openBankOrQuit(db));
        QVERIFY(!hasQuestionCounts(*db));
        QVERIFY(!db->Error());
        QVERIFY(Ui::recorder().messages.isEmpty());
        QVERIFY(holder->SQLExecute("ROLLBACK"));

        auto readOnly = tb.open();
        QVERIFY(readOnly->SQLExecute("PRAGMA query_only = 1"));
        QVERIFY(!ensureQuestionCounts(*readOnly));
        QVERIFY(!readOnly->Error());
        QVERIFY(!hasQuestionCounts(*readOnly));
        for (const QString& name : probes()) {
            const ChapterStats s = ChapterStats::gather(*readOnly, name);
            QVERIFY(s.readable);
            QCOMPARE(QString("%1/%2/%3/%4").arg(s.keyQuestions).arg(s.unanswered).arg(s.answered).arg(s.correct),
                     fullCounts(*readOnly, name));
            QCOMPARE(s.wrong, fullWrong(*readOnly, name));
            QCOMPARE(paged(*readOnly, name, 2), s.wrong);
            QCOMPARE(s.bankQuestions, 40);
        }
        QCOMPARE(Questions(*readOnly).count(), 40);
        QCOMPARE(Questions(*readOnly).countInChapter("BIOLOGY"), 12);
    }

    // Another client's REPLACE of an existing question (the stock tool's:
    // recursive triggers off as it starts) deletes the old row without the
    // delete triggers. A connection that was open sees at its next look that
    // another has written and counts afresh, the table of contents shows the
    // rows' figures, and a bank left so is put right at its opening.
    void replacesOfAnotherClient_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("INSERT OR REPLACE") << "INSERT OR REPLACE INTO Questions (ID, Question, Chapter, Remember, X) "
                                              "VALUES (1, 'r', 'Biology', 'X', 'X')";
        QTest::newRow("REPLACE INTO, rows of several chapters")
            << "REPLACE INTO Questions (ID, Question, Chapter, Remember, X) "
               "SELECT ID, Question || '!', 'biology', 'R', '' FROM Questions WHERE ID % 4 = 0";
        QTest::newRow("UPDATE OR REPLACE") << "UPDATE OR REPLACE Questions SET ID = 2 WHERE ID = 3";
        QTest::newRow("UPDATE OR REPLACE, chapter and marks too")
            << "UPDATE OR REPLACE Questions SET ID = ID - 1, Chapter = 'Biology', Remember = 'X' WHERE ID IN (9, 16)";
        QTest::newRow("recursive triggers on") << "PRAGMA recursive_triggers = ON;\nINSERT OR REPLACE INTO Questions "
                                                  "(ID, Question, Chapter) VALUES (1, 'r', 'Biology')";
        QTest::newRow("INSERT OR IGNORE") << "INSERT OR IGNORE INTO Questions (ID, Question, Chapter) VALUES (1, 'r', 'Biology')";
    }
    void replacesOfAnotherClient()
    {
        QFETCH(QString, sql);
        if (QStandardPaths::findExecutable("sqlcipher").isEmpty()) QSKIP("the sqlcipher tool is not installed");
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        frmContents* w = testing::openContents();
        w->show();
        auto db = tb.open();
        QCOMPARE(ChapterStats::gather(*db, "biology").keyQuestions, 12);  // counted before the write
        QVERIFY(runTool(tb.bankFile(), sql));
        w->setText("txtChapter", "Biology");
        w->setText("txtK", "Biology");
        w->push("cmdGet");
        const QString stats = w->text("staCount");
        QVERIFY2(stats.contains("Biology has " + tb.value("SELECT count(*) FROM Questions WHERE UPPER(Chapter) = 'BIOLOGY'") +
                                " questions."),
                 qPrintable(stats));
        QVERIFY2(stats.contains("There are " + tb.value("SELECT count(*) FROM Questions") + " Questions"), qPrintable(stats));
        QCOMPARE(w->text("txtN"), tb.value("SELECT count(*) FROM Questions WHERE UPPER(Chapter) = 'BIOLOGY' AND UPPER(X) = 'X'"));
        sameAsFullCount(*db);
        testing::closeAllWindows();
        db.reset();

        // Left wrong with no connection of the program open: the opening counts afresh.
        QVERIFY(runTool(tb.bankFile(), sql));
        QVERIFY(openBankOrQuit(db));
        keptEqualsRows(tb);
        sameAsFullCount(*db);
    }

    // Figures written by hand, a trigger of the program's name with another
    // body, the counts' tables without a column, an index of another form or
    // rewritten in the schema: the opening makes again what differs (as a
    // new bank holds it), counts afresh, and answers are stored and counted;
    // the same change made while the program has the bank open is put right
    // at the next look (figures changed alike in a chapter and in the totals,
    // which only the opening's count of the rows sees, at the next opening).
    void wrongStructuresOrFiguresArePutRight_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("seenAtOnce");
        QTest::newRow("a chapter's figure") << "UPDATE QuestionCounts SET Questions = Questions + 1 WHERE Chapter = 'Biology'" << true;
        QTest::newRow("the bank's figure") << "UPDATE QuestionTotals SET Questions = Questions + 2" << true;
        QTest::newRow("alike in both") << "UPDATE QuestionCounts SET Questions = Questions + 2 WHERE Chapter = 'Biology';\n"
                                          "UPDATE QuestionTotals SET Questions = Questions + 2" << false;
        QTest::newRow("out of bounds in both") << "UPDATE QuestionCounts SET Correct = Correct + 50 WHERE Chapter = 'Biology';\n"
                                                  "UPDATE QuestionTotals SET Correct = Correct + 50" << true;
        QTest::newRow("a chapter's row gone") << "DELETE FROM QuestionCounts WHERE Chapter = 'Biology'" << true;
        QTest::newRow("a second row of totals") << "INSERT INTO QuestionTotals (Questions) VALUES (3)" << true;
        QTest::newRow("a counts trigger of another body")
            << "DROP TRIGGER QuestionCountsInsert;\nCREATE TRIGGER QuestionCountsInsert AFTER INSERT ON Questions BEGIN "
               "SELECT 1; END;\nINSERT INTO Questions (Question, Chapter, Remember) VALUES ('n', 'Biology', 'R')" << true;
        QTest::newRow("a totals trigger of another body")
            << "DROP TRIGGER QuestionTotalsUpdate;\nCREATE TRIGGER QuestionTotalsUpdate AFTER UPDATE OF Remember ON "
               "Questions BEGIN SELECT 1; END;\nUPDATE Questions SET Remember = 'X' WHERE ID < 10" << true;
        QTest::newRow("the counts without a column")
            << "CREATE TABLE Short AS SELECT Chapter, Questions, Unanswered, Answered, Correct FROM QuestionCounts;\n"
               "DROP TABLE QuestionCounts;\nALTER TABLE Short RENAME TO QuestionCounts" << true;
        QTest::newRow("the totals without a column")
            << "CREATE TABLE Short AS SELECT Questions, Unanswered, Answered, Correct FROM QuestionTotals;\n"
               "DROP TABLE QuestionTotals;\nALTER TABLE Short RENAME TO QuestionTotals" << true;
        QTest::newRow("an index of another form")
            << "DROP INDEX QuestionCountsNoCase;\nCREATE INDEX QuestionCountsNoCase ON QuestionCounts (Questions)" << true;
        QTest::newRow("an index rewritten in the schema")
            << "PRAGMA writable_schema = ON;\nUPDATE sqlite_master SET sql = replace(sql, 'COLLATE NOCASE', 'COLLATE RTRIM') "
               "WHERE name = 'QuestionCountsNoCase'" << true;
    }
    void wrongStructuresOrFiguresArePutRight()
    {
        QFETCH(QString, sql);
        QFETCH(bool, seenAtOnce);
        if (QStandardPaths::findExecutable("sqlcipher").isEmpty()) QSKIP("the sqlcipher tool is not installed");
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        const QStringList made = ourSchema(tb);
        QVERIFY(runTool(tb.bankFile(), sql));
        QVERIFY(ourSchema(tb) != made || tb.column(kKept) != tb.column(kRecount) ||
                tb.value("SELECT count(*) FROM QuestionTotals") != "1" ||
                tb.value("SELECT Questions FROM QuestionTotals") != tb.value("SELECT count(*) FROM Questions"));
        std::unique_ptr<Database> db;
        QVERIFY(openBankOrQuit(db));
        QVERIFY(Ui::recorder().messages.isEmpty());
        QCOMPARE(ourSchema(tb), made);
        keptEqualsRows(tb);
        Questions q(*db);
        RecordSetPtr set = q.chapter("biology");
        QVERIFY(set && set->RecordCount() > 2);
        set->MoveFirst();
        QVERIFY2(q.storeAnswer(*set, bank::Choice::A, bank::Verdict::Wrong), qPrintable(db->ErrorMessage()));
        sameAsFullCount(*db);

        // The same while the bank is open: put right at the next look, or at the next opening.
        QVERIFY(runTool(tb.bankFile(), sql));
        if (!seenAtOnce) {
            set.reset();
            db.reset();
            QVERIFY(openBankOrQuit(db));
        }
        sameAsFullCount(*db);
        QCOMPARE(ourSchema(tb), made);
        Questions again(*db);
        set = again.chapter("biology");
        QVERIFY(set && set->RecordCount() > 2);
        set->MoveLast();
        QVERIFY2(again.storeAnswer(*set, bank::Choice::A, bank::Verdict::Right), qPrintable(db->ErrorMessage()));
        sameAsFullCount(*db);
    }

    // The count of the rows (the one pass over the whole table) is taken at
    // the first opening while the program holds the bank open, not at every
    // window's: figures changed alike in a chapter and in the totals by
    // another client, which only that count sees, stay as they are through
    // the openings of further windows, also after the first has closed; the
    // first opening after every window has closed counts them afresh.
    void theRowsAreCountedOnceWhileTheBankIsHeldOpen()
    {
        if (QStandardPaths::findExecutable("sqlcipher").isEmpty()) QSKIP("the sqlcipher tool is not installed");
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        std::unique_ptr<Database> first, second, third;
        QVERIFY(openBankOrQuit(first));
        QVERIFY(runTool(tb.bankFile(), "UPDATE QuestionCounts SET Questions = Questions + 2 WHERE Chapter = 'Biology';\n"
                                      "UPDATE QuestionTotals SET Questions = Questions + 2"));
        const QStringList alike = tb.column(kKept);
        QVERIFY(alike != tb.column(kRecount));
        QVERIFY(openBankOrQuit(second));
        QCOMPARE(tb.column(kKept), alike);
        first.reset();
        QVERIFY(openBankOrQuit(third));
        QCOMPARE(tb.column(kKept), alike);
        second.reset();
        third.reset();
        QVERIFY(openBankOrQuit(first));
        keptEqualsRows(tb);
        sameAsFullCount(*first);
    }

    // Deleting leaves the other numbers as they are (unique, in table
    // order); a new question takes the largest + 1, the session marks reach
    // every position, and the marks of a session are found and emptied.
    void numbersAndMarks()
    {
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        auto db = tb.open();
        Questions q(*db);
        QVERIFY(q.remove(3));
        QVERIFY(q.remove(40));
        QStringList calls;
        for (int i = 1; i <= 39; ++i)
            if (i != 3) calls << QString::number(i);
        QCOMPARE(tb.column("SELECT Call FROM Questions ORDER BY rowid"), calls);
        QCOMPARE(q.nextCall(), 40);
        QVERIFY(db->SQLExecute("UPDATE Questions SET Call = '120' WHERE ID = 7"));
        NewQuestion n;
        n.question = "new";
        n.chapter = "Biology";
        const std::optional<AddedQuestion> added = q.add(n);
        QVERIFY(added);
        QCOMPARE(added->call, 121);
        QCOMPARE(tb.value("SELECT Call FROM Questions WHERE ID = ?", {added->id}), QString("121"));

        QVERIFY(db->SQLExecute("DELETE FROM Mark WHERE ID > 30"));
        QVERIFY(SessionMarks::prepare(*db, q.count()));
        QCOMPARE(tb.value("SELECT count(*) || '/' || max(ID) FROM Mark"), QString("39/39"));
        QVERIFY(db->SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID IN (2, 17)"));
        QVERIFY(SessionMarks::clear(*db));
        QCOMPARE(tb.value("SELECT count(*) FROM Mark WHERE XX IS NOT ''"), QString("0"));
        QVERIFY(db->SQLExecute("UPDATE Mark SET XX = NULL WHERE ID = 3"));
        QVERIFY(db->SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID = 4"));
        QVERIFY(SessionMarks::clear(*db, true));
        QCOMPARE(tb.value("SELECT count(*) FROM Mark WHERE XX IS NOT ''"), QString("0"));
    }

    // A bank that keeps its counts but lacks an index that goes with them
    // (made by an earlier copy of the program) gets the index at its
    // opening, its counts as they were.
    void anOpeningAddsAMissingIndex()
    {
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        {
            auto old = tb.open();
            QVERIFY(old->SQLExecute("DROP INDEX QuestionsWrongRows"));
        }
        std::unique_ptr<Database> db;
        QVERIFY(openBankOrQuit(db));
        QCOMPARE(tb.value("SELECT count(*) FROM sqlite_master WHERE name = 'QuestionsWrongRows'"), QString("1"));
        QCOMPARE(db->changesMade(), 0);  // not counted again
        sameAsFullCount(*db);
        QVERIFY(ensureQuestionCounts(*db));
    }

    // An index of ours stored in an earlier form (the counted marks as
    // "XX <> ''") is passed by by the queries of the present one: an
    // opening makes it again, and the marks are then emptied through it.
    void anOpeningRemakesAnIndexOfAnEarlierForm()
    {
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        {
            auto old = tb.open();
            QVERIFY(old->SQLExecute("DROP INDEX MarkCounted"));
            QVERIFY(old->SQLExecute("CREATE INDEX \"MarkCounted\" ON \"Mark\" (\"ID\") WHERE XX <> ''"));
            QVERIFY(!plan(*old, "UPDATE Mark SET XX = '' WHERE XX IS NOT ''").contains("MarkCounted"));
        }
        std::unique_ptr<Database> db;
        QVERIFY(openBankOrQuit(db));
        QVERIFY(plan(*db, "UPDATE Mark SET XX = '' WHERE XX IS NOT ''").contains("MarkCounted"));
        QCOMPARE(tb.value("SELECT count(*) FROM sqlite_master WHERE name = 'MarkCounted'"), QString("1"));
        QVERIFY(ensureQuestionCounts(*db));
        sameAsFullCount(*db);
    }

    // A bank that keeps its counts but was made before the bank's totals and
    // the indexes on names gets them at its opening, the totals summed from
    // the counts (not counted again); then every client's writes keep them.
    void anOpeningAddsTheTotals()
    {
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        {
            auto old = tb.open();
            dropTotals(*old);
            // Without its totals (on a connection that cannot add them) the bank's figures are the sums of the counts.
            QVERIFY(old->SQLExecute("PRAGMA query_only = 1"));
            QVERIFY(hasQuestionCounts(*old));
            QCOMPARE(keptTotals(*old)->questions, 40);
        }
        std::unique_ptr<Database> db;
        QVERIFY(openBankOrQuit(db));
        QCOMPARE(db->changesMade(), 1);  // the totals' one row, summed from the counts: not counted again
        QCOMPARE(tb.value("SELECT count(*) FROM sqlite_master WHERE name IN ('QuestionTotals', 'QuestionTotalsInsert', "
                          "'QuestionTotalsDelete', 'QuestionTotalsUpdate', 'QuestionCountsNoCase', "
                          "'QuestionCountsOddNames', 'ChaptersNoCase', 'ChaptersOddNames')"),
                 QString("8"));
        QCOMPARE(tb.value("SELECT Answered FROM QuestionTotals"), tb.value("SELECT sum(Answered) FROM QuestionCounts"));
        QVERIFY(ensureQuestionCounts(*db));
        sameAsFullCount(*db);
        if (QStandardPaths::findExecutable("sqlcipher").isEmpty()) QSKIP("the sqlcipher tool is not installed");
        QVERIFY(runTool(tb.bankFile(), "INSERT INTO Questions (Question, Chapter, Remember, X) VALUES ('t1', 'biology', "
                                       "'X', 'x'), ('t2', NULL, 'R', NULL);\n"
                                       "UPDATE Questions SET Remember = 'X', X = 'X' WHERE ID % 3 = 0;\n"
                                       "UPDATE Questions SET Chapter = 'Other' WHERE ID % 4 = 0;\n"
                                       "DELETE FROM Questions WHERE ID % 5 = 0"));
        sameAsFullCount(*db);
        // Totals the bank cannot vouch for (a row too many) are summed from the counts.
        QVERIFY(db->SQLExecute("INSERT INTO QuestionTotals (Questions) VALUES (5)"));
        QCOMPARE(keptTotals(*db)->questions, db->scalar("SELECT count(*) FROM Questions"));
        QCOMPARE(ChapterStats::gather(*db, "All").bankQuestions, db->scalar("SELECT count(*) FROM Questions"));
    }

    // Names are found exactly as UPPER(Chapter) = UPPER(?) finds them, in the
    // chapter list and in the kept counts, whatever a client stored; through
    // the indexes on names, without reading either table whole.
    void namesAreFoundAsUpperFindsThem()
    {
        bankmaker::Bank data;
        data.questions << testing::question("seed", "a", "b", "c", "d", "A", "Seed");
        TestBank tb(&data);
        auto writer = tb.open();
        for (const QString& name : kOddNames) {
            QVERIFY(writer->SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES (" + name + ", 'l')"));
            QVERIFY(writer->SQLExecute("INSERT INTO Questions (Question, Chapter, Remember, X) VALUES (" + name +
                                       ", " + name + ", 'X', 'X')"));
        }
        auto db = tb.open();
        QVERIFY(hasQuestionCounts(*db));
        for (QString probe : kOddProbes) {
            probe.replace("\\t", "\t");
            const QString upperIs = " WHERE UPPER(Chapter) = UPPER(?)";
            QCOMPARE(tb.value("SELECT count(*) FROM Chapters" + upperIs, {probe}),
                     tb.value("SELECT count(*) FROM Chapters WHERE ID IN (" +
                                  schema::caseBlindSelect("c.ID", "Chapters", "Chapter", 1) + ")",
                              {probe}));
            const std::optional<Chapter> named = Chapters(*db).named(probe);
            const QString first = tb.value("SELECT ID FROM Chapters" + upperIs + " ORDER BY ID LIMIT 1", {probe});
            QCOMPARE(named ? QString::number(named->id) : QString(), first);
            QStringList kept;
            for (RecordSetPtr r = db->SQLSelect("SELECT quote(Chapter) AS Q FROM QuestionCounts WHERE Chapter IN (" +
                                                    keptChapterNames(1) + ") ORDER BY 1",
                                                {probe});
                 r && !r->eof(); r->MoveNext())
                kept << r->field("Q");
            QCOMPARE(kept, tb.column("SELECT DISTINCT quote(Chapter) FROM Questions" + upperIs + " ORDER BY 1", {probe}));
            QCOMPARE(ChapterStats::gather(*db, probe).keyQuestions,
                     db->scalar("SELECT count(*) FROM Questions" + upperIs, {probe}));
        }
        // Every awkward name but the plain ones is in the odd names' index.
        QCOMPARE(tb.value("SELECT count(*) FROM Chapters WHERE " + schema::oddName("Chapter")), QString("19"));
        // Each table is searched, never scanned: its rows by rowid, its names through the two indexes
        // (a select that stands inside another statement, and one that stands alone).
        for (const QString& table : {QString("Chapters"), QString("QuestionCounts")})
            for (const QString& steps : {plan(*db, schema::caseBlindSelect("c.Chapter", table, "Chapter", 1), {"x"}),
                                         plan(*db, schema::caseBlindStatement("Chapter", table, "Chapter"), {"x"})}) {
                QVERIFY2(steps.contains(table + "NoCase") && steps.contains(table + "OddNames"), qPrintable(steps));
                for (const QString& step : steps.split('\n'))
                    QVERIFY2(!step.contains("SCAN TABLE " + table), qPrintable(steps));
            }
    }

    // A chapter stored under more letter cases than one statement holds
    // selects for (one per mark value and name): its list, a page at a time,
    // is still every wrongly answered question in table order.
    void aChapterOfManyStoredNames()
    {
        bankmaker::Bank data;
        const QString name = "chapters";
        for (int n = 0; n < 3 * 60; ++n) {
            QString variant = name;
            for (int bit = 0; bit < variant.size(); ++bit)
                if ((n % 60) & (1 << bit)) variant[bit] = variant[bit].toUpper();
            bankmaker::Question q = testing::question(QString("Q%1").arg(n), "a", "b", "c", "d", "A", variant);
            q.remember = "X";
            q.x = n % 3 ? "X" : "x";
            data.questions << q;
        }
        TestBank tb(&data);
        auto db = tb.open();
        QCOMPARE(db->scalar("SELECT count(*) FROM QuestionCounts"), 60);
        const QStringList wrong = fullWrong(*db, "CHAPTERS");
        QCOMPARE(wrong.size(), 180);
        for (const int page : {7, 100, 500}) QCOMPARE(paged(*db, "Chapters", page), wrong);
    }

    // The contents window shows the first page of a long list of wrongly
    // answered questions at once and the rest as the list is scrolled down.
    void aLongWrongListComesAsItIsScrolled()
    {
        bankmaker::Bank data;
        data.chapters << "One" << "Two";
        for (int n = 0; n < 5 * frmContents::kWrongPage; ++n) {
            bankmaker::Question q = testing::question(QString("Q%1").arg(n), "a", "b", "c", "d", "A", n % 3 ? "One" : "Two");
            q.remember = "X";
            q.x = n % 2 ? "X" : (n % 5 ? "x" : "");
            data.questions << q;
        }
        TestBank tb(&data);
        QVERIFY(tb.open()->SQLExecute("UPDATE Questions SET X = x'58' WHERE ID % 7 = 0"));
        frmContents* w = testing::openContents();
        w->show();
        w->raise("Reset", "MouseDown", {1, 1});  // "Find All"
        auto* list = w->c<ListBox>("List2");
        const QStringList wrong = fullWrong(*tb.open(), "All");
        QVERIFY(wrong.size() > 2 * frmContents::kWrongPage);
        QCOMPARE(w->text("txtN"), QString::number(wrong.size()));
        QVERIFY(list->rowCount() < 2 * wrong.size());
        QVERIFY(list->feeding());
        for (int i = 0; i < 50 && list->feeding(); ++i) {
            QTest::qWait(1);
            list->scrollToBottom();
        }
        QStringList rows;
        for (const QString& question : wrong) rows << question << QString();
        QCOMPARE(contents_fixture::listRows(w, "List2"), rows);

        // A chapter's list, the same way.
        w->setText("txtK", "two");
        w->push("cmdGet");
        for (int i = 0; i < 50 && list->feeding(); ++i) {
            QTest::qWait(1);
            list->scrollToBottom();
        }
        rows.clear();
        for (const QString& question : fullWrong(*tb.open(), "Two")) rows << question << QString();
        QCOMPARE(contents_fixture::listRows(w, "List2"), rows);
    }

    // "Load All Chapters" steps behind the main window with the counts of
    // the whole bank shown; its list of wrongly answered questions is read
    // when the window shows again.
    void loadAllReadsTheWrongListWhenShownAgain()
    {
        const bankmaker::Bank data = countsBank();
        TestBank tb(&data);
        frmContents* w = testing::openContents();
        w->show();
        auto* list = w->c<ListBox>("List2");
        w->push("cmdLoadAll");
        QVERIFY(!w->isVisible());
        const QStringList wrong = tb.column("SELECT Question FROM Questions WHERE UPPER(X) = 'X' ORDER BY rowid");
        QVERIFY(!wrong.isEmpty());
        QCOMPARE(w->text("txtN"), QString::number(wrong.size()));
        QCOMPARE(list->rowCount(), 0);
        w->show();
        QCOMPARE(list->rowCount(), 2 * wrong.size());
        QCOMPARE(list->cell(0, 0), wrong.first());
    }
};

QTEST_MAIN(TestQuestionCounts)
#include "test_questioncounts.moc"
