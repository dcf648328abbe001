// Finding a chapter's questions through the index on Questions(Chapter)
// gives exactly the rows, and in the same order, of the match by
// UPPER(Chapter) = UPPER(?): letter-case twins, letters beyond ASCII, names
// with quotes and trailing blanks, names too long to compare whole (found
// by their first characters). A bank without the index gets it when a
// window opens it; one that cannot take it still works.
#include "bank/chaptermatch.h"
#include "bank/chapters.h"
#include "bank/chapterstats.h"
#include "bank/questions.h"
#include "bank/wronglist.h"
#include "platform/ui.h"
#include "shell/bankopen.h"
#include "testsupport.h"

#include <QFile>
#include <QtTest>

using namespace bank;

namespace {

// Names longer than the chapter index compares whole (chaptermatch.h): one
// whose first characters no other name shares; two that share them, one of
// them also in capitals; one of letters beyond ASCII, also in capitals; and
// a name that is the first characters of another long one.
const QString kBotany = "Botany " + QString("leaves and roots ").repeated(80);
const QString kGeology = "Geology " + QString("of the long name ").repeated(80);
const QString kGeologyToo = kGeology.left(500) + " and another ending";
const QString kDoctors = "Ärzte " + QString("für alle Straßen ").repeated(80);
const QString kZoology = "Zoology " + QString("of many animals ").repeated(80);

// Chapter names that the program's UPPER makes equal in groups, and some
// that only look alike.
const QStringList kNames = {
    "Biology", "biology", "BIOLOGY", "Ärzte", "ärzte", "ÄRZTE", "Arzte", "straße", "STRASSE", "Strasse",
    "strasse", "Pilot's Notes", "pilot's notes", "Pilot\"s Notes", "Trailing", "Trailing ", "trailing  ",
    " Trailing", "", "ωmega", "ΩMEGA", "istanbul", "İstanbul", "file", "ﬁle", "Zürich", "ZÜRICH", "zurich",
    kBotany, kGeology, kGeology.toUpper(), kGeologyToo, kDoctors, kDoctors.toUpper(), kZoology, kZoology.left(100)};

// The questions of every name in turns, so that a name's rows are spread
// over the table; every third one is marked wrong, every other one answered.
bankmaker::Bank trickyBank()
{
    bankmaker::Bank b;
    for (const QString& name : kNames) b.chapters << name;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < kNames.size(); ++i) {
            const int n = round * int(kNames.size()) + i;
            bankmaker::Question q =
                testing::question(QString("Q%1 %2 'it's' \"so\", 1,2").arg(n).arg(kNames[i]), "a", "b", "c", "d", "A", kNames[i]);
            q.remember = n % 2 ? "X" : "R";
            q.x = n % 3 ? "" : (n % 2 ? "x" : "X");
            b.questions << q;
        }
    return b;
}

// The names a test looks for: each stored name and other spellings.
QStringList probes()
{
    return kNames + QStringList{"STRAßE", "ARZTE", "PILOT'S NOTES", "trailing", "TRAILING ", "Ωmega", "ISTANBUL",
                                "FILE", "zÜrich", "Nowhere", "%", "_iology", kBotany.toLower(), kBotany + " ",
                                kGeologyToo.toUpper(), kDoctors.toLower(), kZoology.left(101), kZoology + "s"};
}

QStringList ids(RecordSetPtr rs)
{
    QStringList out;
    if (!rs) return {"failed"};
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) out << rs->field("ID");
    return out;
}

// The IDs the match by UPPER gives, in table order.
QStringList upperMatch(Database& db, const QString& name, const QString& also = QString())
{
    return ids(db.SQLSelect(QStringLiteral("SELECT ID FROM Questions WHERE UPPER(Chapter) = UPPER(?) ") + also +
                                QStringLiteral(" ORDER BY rowid"),
                            {name}));
}

}  // namespace

class TestChapterMatch : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        testing::useRecorders();
        testing::failOnWrongNames();
    }

    // Every way of selecting a chapter's questions agrees with UPPER, rows
    // and order, for every tricky name; the chapter's rows come through the index.
    void theIndexGivesTheRowsOfUpper()
    {
        const bankmaker::Bank data = trickyBank();
        TestBank tb(&data);
        auto db = tb.open();
        QVERIFY(hasChapterIndex(*db));
        QVERIFY(ensureHeadIndex(*db));
        Questions q(*db);
        for (const QString& name : probes()) {
            const QStringList expected = upperMatch(*db, name);
            QCOMPARE(ids(q.chapter(name)), expected);
            QCOMPARE(ids(q.members(Questions::Filter::Everything, Scope::ofChapter(name))), expected);
            QCOMPARE(ids(q.members(Questions::Filter::Wrong, Scope::ofChapter(name))),
                     upperMatch(*db, name, "AND UPPER(X) = 'X'"));
            QCOMPARE(q.countInChapter(name), qint64(expected.size()));
            QStringList drawn = ids(q.random(Scope::ofChapter(name), 1000));
            drawn.sort();
            QStringList sorted = expected;
            sorted.sort();
            QCOMPARE(drawn, sorted);

            const ChapterStats s = ChapterStats::gather(*db, name);
            QVERIFY(s.readable);
            QCOMPARE(s.keyQuestions, qint64(expected.size()));
            QCOMPARE(s.bankQuestions, qint64(data.questions.size()));
            QCOMPARE(s.answered, db->scalar("SELECT count(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?) AND "
                                            "UPPER(Remember) = 'X'",
                                            {name}));
            QCOMPARE(s.wrong, tb.column("SELECT Question FROM Questions WHERE UPPER(Chapter) = UPPER(?) AND "
                                        "UPPER(X) = 'X' ORDER BY rowid",
                                        {name}));
            QCOMPARE(WrongList(*db, name).next(1000), s.wrong);
        }
        const QStringList two{"STRASSE", "ärzte"};
        QStringList drawn = ids(q.random(two, 1000));
        drawn.sort();
        QStringList expected = ids(db->SQLSelect(
            "SELECT ID FROM Questions WHERE UPPER(Chapter) IN (UPPER(?), UPPER(?)) ORDER BY ID", {two[0], two[1]}));
        expected.sort();
        QCOMPARE(drawn, expected);

        const ChapterStats all = ChapterStats::gather(*db, "All");
        QCOMPARE(all.wrong, tb.column("SELECT Question FROM Questions WHERE UPPER(X) = 'X' ORDER BY rowid"));
        QCOMPARE(all.keyQuestions, qint64(data.questions.size()));

        // A name the index compares whole, and one too long for that,
        // found through the index of the names' first characters.
        for (const auto& [name, index] : {std::pair{QString("biology"), QString("QuestionsChapter \\(Chapter=\\?\\)")},
                                          {kBotany.toLower(), QString("QuestionsChapterHead \\(<expr>=\\?\\)")}}) {
            RecordSetPtr plan = db->SQLSelect(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM Questions WHERE ") +
                                                  chapterMatch(*db, name) + QStringLiteral(" ORDER BY rowid"),
                                              {name});
            QVERIFY(plan);
            QStringList steps;
            for (plan->MoveFirst(); !plan->eof(); plan->MoveNext()) steps << plan->field("detail");
            QVERIFY2(steps.join('\n').contains(QRegularExpression("SEARCH.*Questions USING INDEX " + index)),
                     qPrintable(steps.join('\n')));
        }
    }

    // The chapter tools move, copy and delete the rows UPPER matches: a bank
    // with the index ends as one without it (which matches by UPPER).
    void toolsChangeTheRowsOfUpper()
    {
        const bankmaker::Bank data = trickyBank();
        TestBank indexed(&data);
        TestBank plain(&data);
        auto a = indexed.open();
        auto b = plain.open();
        QVERIFY(b->SQLExecute("DROP INDEX QuestionsChapter"));
        QVERIFY(!hasChapterIndex(*b));
        QVERIFY(ensureHeadIndex(*a));
        for (Database* db : {a.get(), b.get()}) {
            Chapters c(*db);
            QVERIFY(c.copy("STRASSE", "Copied"));
            QVERIFY(c.copy("FILE", "Copied"));
            QVERIFY(!c.merge("ÄRZTE", "Merged"));  // case twins
            QVERIFY(c.merge("ARZTE", "Merged"));
            QVERIFY(c.rename(c.named("istanbul")->id, "istanbul", "Renamed"));
            QVERIFY(c.remove(c.named("Pilot\"s Notes")->id, "Pilot\"s Notes"));
            QVERIFY(Questions(*db).clear(Questions::Memory::Wrong, Scope::ofChapter("TRAILING ")) >= 0);
            QVERIFY(Questions(*db).renumberChapter("ωMEGA"));
            QVERIFY(c.copy(kBotany.toUpper(), "Copied"));
            QVERIFY(c.copy(kZoology, "Copied"));
            QVERIFY(c.merge(kGeologyToo, "Merged"));
            QVERIFY(!c.merge(kGeology, "Merged"));  // case twins
            QVERIFY(c.rename(c.named(kZoology.left(100))->id, kZoology.left(100), "Renamed too"));
            QVERIFY(Questions(*db).clear(Questions::Memory::Wrong, Scope::ofChapter(kBotany)) >= 0);
            QVERIFY(c.remove(c.named(kBotany)->id, kBotany));
        }
        const QString rows = "SELECT ID || '|' || Chapter || '|' || QNUM || '|' || coalesce(X, '') || '|' || Question "
                             "FROM Questions ORDER BY ID";
        QCOMPARE(indexed.column(rows), plain.column(rows));
        QVERIFY(indexed.value("SELECT count(*) FROM Questions WHERE Chapter = 'Copied'").toInt() > 0);
    }

    // A bank made without the index gets it, a plain one, when a window opens it.
    void anOpeningAddsTheIndex()
    {
        const bankmaker::Bank data = trickyBank();
        TestBank tb(&data);
        QVERIFY(tb.open()->SQLExecute("DROP INDEX QuestionsChapter"));
        std::unique_ptr<Database> db;
        QVERIFY(openBankOrQuit(db));
        QVERIFY(hasChapterIndex(*db));
        QCOMPARE(tb.value("SELECT sql FROM sqlite_master WHERE name = 'QuestionsChapter'"),
                 QString("CREATE INDEX \"QuestionsChapter\" ON \"Questions\" (\"Chapter\")"));
        QVERIFY(!db->Error());
        QVERIFY(Ui::recorder().messages.isEmpty());
    }

    // An opening adds the index of the names' first characters to a bank
    // that holds a name too long to compare whole, and only to such a bank.
    void anOpeningAddsTheHeadIndexWhereANameIsLong_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("indexed");
        QTest::newRow("the longest name compared whole") << kLongName << false;
        QTest::newRow("one character more") << kLongName + 1 << true;
    }
    void anOpeningAddsTheHeadIndexWhereANameIsLong()
    {
        QFETCH(int, length);
        QFETCH(bool, indexed);
        const QString name = QString("Long name ").repeated(length / 10 + 1).left(length);
        bankmaker::Bank data;
        data.chapters = {"Short", name};
        data.questions = {testing::question("In the short one", "a", "b", "c", "d", "A", "Short"),
                          testing::question("In the long one", "a", "b", "c", "d", "A", name)};
        TestBank tb(&data);
        QVERIFY(!hasHeadIndex(*tb.open()));
        std::unique_ptr<Database> db;
        QVERIFY(openBankOrQuit(db));
        QCOMPARE(hasHeadIndex(*db), indexed);
        QCOMPARE(ids(Questions(*db).chapter(name.toUpper())), QStringList{"2"});
        QVERIFY(Ui::recorder().messages.isEmpty());
    }

    // A bank that cannot take the index (locked by another program, or not
    // writable) opens at once and matches without it.
    void aBankThatCannotTakeTheIndexWorksWithout()
    {
        const bankmaker::Bank data = trickyBank();
        TestBank tb(&data);
        auto holder = tb.open();
        QVERIFY(holder->SQLExecute("DROP INDEX QuestionsChapter"));
        QVERIFY(holder->SQLExecute("BEGIN IMMEDIATE"));  // another program writes
        std::unique_ptr<Database> db;
        QVERIFY(openBankOrQuit(db));
        QVERIFY(!hasChapterIndex(*db));
        QVERIFY(!db->Error());
        QVERIFY(Ui::recorder().messages.isEmpty());
        QCOMPARE(ids(Questions(*db).chapter("strasse")), upperMatch(*db, "strasse"));
        QVERIFY(holder->SQLExecute("ROLLBACK"));

        // Read only: the connection refuses every write.
        auto readOnly = tb.open();
        QVERIFY(readOnly->SQLExecute("PRAGMA query_only = 1"));
        QVERIFY(!ensureChapterIndex(*readOnly));
        QVERIFY(!readOnly->Error());
        QCOMPARE(ids(Questions(*readOnly).chapter("ÄRZTE")), upperMatch(*readOnly, "ÄRZTE"));
        QCOMPARE(ChapterStats::gather(*readOnly, "biology").keyQuestions, 9);
        QVERIFY(!hasChapterIndex(*readOnly));
    }
};

QTEST_MAIN(TestChapterMatch)
#include "test_chaptermatch.moc"
