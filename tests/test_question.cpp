// The question as a value: the verdict on a letter (judge), when a correct
// D stands for all four choices, the question read from a question set's row,
// an answer written in one statement, and no column name of the bank spelt
// above the bank layer.
#include "bank/question.h"
#include "bank/questions.h"
#include "testsupport.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

using namespace bank;

// Registering Choice and Verdict as metatypes lets them be columns of the data-driven tests below;
// addColumn and QFETCH on these enum types need it.
Q_DECLARE_METATYPE(bank::Choice)
Q_DECLARE_METATYPE(bank::Verdict)

class TestQuestion : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, and once for each data row of the data-driven
    // ones.
    void init() { testing::failOnWrongNames(); }

    void judging_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bank::Choice>("letter");
        QTest::addColumn<bank::Verdict>("verdict");
        // The rows fix the verdict rule: the stored answer must be exactly one letter, A to D, in
        // either case, and equal the chosen letter. "d" against D is Right. A trailing blank ("A
        // "), two letters ("AB"), an empty answer or an E are Wrong for any letter, and
        // Choice::None is never Right.
        QTest::newRow("A for A") << "A" << Choice::A << Verdict::Right;
        QTest::newRow("B for A") << "A" << Choice::B << Verdict::Wrong;
        QTest::newRow("C for C") << "C" << Choice::C << Verdict::Right;
        QTest::newRow("D for d") << "d" << Choice::D << Verdict::Right;
        QTest::newRow("b for B") << "b" << Choice::B << Verdict::Right;
        QTest::newRow("D for B") << "B" << Choice::D << Verdict::Wrong;
        QTest::newRow("no letter") << "A" << Choice::None << Verdict::Wrong;
        QTest::newRow("answer E") << "E" << Choice::A << Verdict::Wrong;
        QTest::newRow("empty answer") << "" << Choice::A << Verdict::Wrong;
        QTest::newRow("answer with a blank") << "A " << Choice::A << Verdict::Wrong;
        QTest::newRow("two letters") << "AB" << Choice::A << Verdict::Wrong;
    }
    void judging()
    {
        QFETCH(QString, answer);
        QFETCH(bank::Choice, letter);
        QFETCH(bank::Verdict, verdict);
        // Only answer is set, so the verdict can rest on nothing but the answer text and the
        // chosen letter.
        Question q;
        q.answer = answer;
        QCOMPARE(judge(q, letter), verdict);
    }

    void letters()
    {
        // Each index 0 to 3 makes a round trip, and choiceFrom is fed the lower-case letter, so
        // reading a letter ignores case.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(indexOf(choiceAt(i)), i);
            QCOMPARE(choiceFrom(letterOf(choiceAt(i)).toLower()), choiceAt(i));
        }
        // Index 4 falls outside the four choices and gives None. None has no letter, and an
        // unknown letter such as "E" maps back to None.
        QCOMPARE(choiceAt(4), Choice::None);
        QCOMPARE(letterOf(Choice::None), QString());
        QCOMPARE(choiceFrom("E"), Choice::None);
    }

    // Whether a correct choice D stands for all four choices: on screen in
    // "Show Only Correct Answer", read aloud or printed with the correct
    // answers, and in the chapter review. Each place reads the D text its own
    // way; letter case never matters.
    void allTheAbove_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("d");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("spokenOrPrinted");
        QTest::addColumn<bool>("reviewed");
        // The three readings differ only in which D texts they accept. The screen takes "All the
        // above." and "All of the above" with no full stop. Speech and print take only "All the
        // above.". The review takes "All the above." and "All of the above.". None of them trims
        // blanks, and all need the answer D in either case.
        QTest::newRow("All the above.") << "D" << "All the above." << true << true << true;
        QTest::newRow("in other capitals, answer d") << "d" << "aLL THE above." << true << true << true;
        QTest::newRow("All of the above") << "D" << "All of the above" << true << false << false;
        QTest::newRow("All of the above.") << "D" << "All of the above." << false << false << true;
        QTest::newRow("All the above, no full stop") << "D" << "All the above" << false << false << false;
        QTest::newRow("a blank before") << "D" << " All the above." << false << false << false;
        QTest::newRow("a blank after") << "D" << "All the above. " << false << false << false;
        QTest::newRow("other words") << "D" << "None of the above." << false << false << false;
        QTest::newRow("answer C") << "C" << "All the above." << false << false << false;
        QTest::newRow("no letter") << "" << "All the above." << false << false << false;
    }
    void allTheAbove()
    {
        QFETCH(QString, answer);
        QFETCH(QString, d);
        QFETCH(bool, shown);
        QFETCH(bool, spokenOrPrinted);
        QFETCH(bool, reviewed);
        Question q;
        q.answer = answer;
        q.d = d;
        QCOMPARE(allFourShownAsCorrect(q), shown);
        QCOMPARE(allFourSpokenOrPrintedAsCorrect(q), spokenOrPrinted);
        QCOMPARE(allFourReviewedAsCorrect(q), reviewed);
    }

    void readFromARow()
    {
        // The memo and picture are set in the bank data before it is built, so they come in
        // through the bank's own columns rather than through the update below.
        bankmaker::Bank data = testing::smallBank();
        data.questions[1].memo = "Think red";
        data.questions[1].picture = "mars.png";
        TestBank tb(&data);
        auto db = tb.open();
        // The update fills the columns the small bank leaves empty. Snoop holds 'A' so its mapping
        // can be told apart from the four columns that hold 'X'.
        QVERIFY(db->SQLExecute("update Questions set X='X', Elephant='X', E='X', Snoop='A', Remember='X', "
                               "Teach='Iron oxide', Video='mars.ogv' where ID=2"));
        RecordSetPtr set = Questions(*db).chapter("Alpha");
        QVERIFY(set);
        // Position 1 is the chapter's second row, the one with ID 2, as q.id confirms below.
        set->moveTo(1);
        const Question q = Question::fromRow(*set);
        QCOMPARE(q.id, qint64(2));
        QCOMPARE(q.question, QString("Which planet is known as the red planet?"));
        QCOMPARE(QStringList({q.a, q.b, q.c, q.d}), QStringList({"Venus", "Jupiter", "Mars", "Saturn"}));
        QCOMPARE(q.answer, QString("C"));
        QCOMPARE(q.correct(), Choice::C);
        QCOMPARE(q.choice(Choice::C), QString("Mars"));
        QCOMPARE(q.chapter, QString("Alpha"));
        QCOMPARE(q.qnum, QString("2"));
        QCOMPARE(q.call, QString("2"));
        QCOMPARE(q.level, QString("2"));
        QCOMPARE(q.notes, QString("Think red"));
        QCOMPARE(q.picture, QString("mars.png"));
        QCOMPARE(q.video, QString("mars.ogv"));
        QCOMPARE(q.teach, QString("Iron oxide"));
        QCOMPARE(QStringList({q.wrong, q.elephant, q.e, q.snoop, q.remember}),
                 QStringList({"X", "X", "X", "A", "X"}));
        // questionId reads the same row's ID. Neither it nor fromRow moves the cursor, so the
        // position is still 1.
        QCOMPARE(questionId(*set), qint64(2));
        QCOMPARE(set->position(), 1);

        // Past the last row: an empty question.
        set->moveTo(set->RecordCount());
        // RecordCount is one past the last zero-based position. fromRow there returns a default
        // Question, with id 0 and empty text, instead of failing.
        QCOMPARE(Question::fromRow(*set).id, qint64(0));
        QVERIFY(Question::fromRow(*set).question.isEmpty());
    }

    // An answer's columns go into the row in one statement: the letter, the
    // verdict's memories and the answered flag.
    void answerWrittenInOneStatement_data()
    {
        QTest::addColumn<bank::Choice>("letter");
        QTest::addColumn<QStringList>("memories");  // X, Elephant, E, Snoop, Remember
        // Question 1's answer is B. Choosing B (Right) leaves X, Elephant and E empty and records
        // B in Snoop. Choosing D (Wrong) gives X|X|X|D|X. No letter records nothing but Remember.
        QTest::newRow("right") << Choice::B << QStringList{"", "", "", "B", "X"};
        QTest::newRow("wrong") << Choice::D << QStringList{"X", "X", "X", "D", "X"};
        QTest::newRow("no letter") << Choice::None << QStringList{"", "", "", "", "X"};
    }
    void answerWrittenInOneStatement()
    {
        QFETCH(bank::Choice, letter);
        QFETCH(QStringList, memories);
        const bankmaker::Bank data = testing::smallBank();
        TestBank tb(&data);
        auto db = tb.open();
        // SQLite triggers fire once per updated row. A count of 1 in Writes therefore shows that a
        // single UPDATE touched only row 1; writing the columns in separate statements would leave
        // a higher count.
        QVERIFY(db->SQLExecute("create table Writes (n)"));
        QVERIFY(db->SQLExecute("create trigger counted after update on Questions begin "
                               "insert into Writes values (1); end"));
        RecordSetPtr set = Questions(*db).chapter("Alpha");
        const Question q = Question::fromRow(*set);  // "What is 2 + 2?", B
        // The verdict passed in comes from judge itself, so each row stores what a real answer
        // would.
        QVERIFY(Questions(*db).storeAnswer(*set, letter, judge(q, letter)));
        QCOMPARE(tb.column("select X || '|' || Elephant || '|' || E || '|' || Snoop || '|' || Remember "
                           "from Questions where ID=1"),
                 QStringList{memories.join('|')});
        QCOMPARE(tb.value("select count(*) from Writes"), QString("1"));
        // The set holds what the row holds.
        const Question now = Question::fromRow(*set);
        // The set is read again without a requery, so storeAnswer must also update the set's
        // current record, not only the table.
        QCOMPARE(QStringList({now.wrong, now.elephant, now.e, now.snoop, now.remember}), memories);
    }

    // Above the bank layer no code spells a column of the bank's question
    // rows or reads a row's field by name.
    void noColumnNamesAboveTheBank()
    {
        // The pattern matches a listed column name in double quotes, a call to field( after "." or
        // "->", or a call to setField(.
        static const QRegularExpression named(
            QStringLiteral("\"(QNUM|Memo|FF|Elephant|Snoop|Remember|XX|picbox|Photo|D_Strip1|MarkLast|Bookmark|"
                           "Right|Wrong)\"|[.>]field\\(|setField\\("));
        QStringList found;
        // QT_TESTCASE_SOURCEDIR is this test's source folder, so the walk covers every .cpp and .h
        // file under the sibling src folder, including subfolders.
        QDirIterator it(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src"), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Only the bank and platform folders and files ending in _layout.cpp may name columns;
            // every other file is scanned.
            if (path.contains("/src/bank/") || path.contains("/src/platform/") || path.endsWith("_layout.cpp"))
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Lines are counted from 1, so each match is reported as path:line, relative to src.
            int n = 0;
            for (const QByteArray& line : f.readAll().split('\n')) {
                ++n;
                const QString text = QString::fromUtf8(line);
                // Only lines that begin with // after trimming are skipped. A match after code on
                // the same line, or inside a block comment, still counts.
                if (text.trimmed().startsWith("//")) continue;
                if (named.match(text).hasMatch()) found << path.section("/src/", 1) + ":" + QString::number(n);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }
};

QTEST_MAIN(TestQuestion)
#include "test_question.moc"
