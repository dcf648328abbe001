// The question-bank layer on a real encrypted bank: the settings row saved
// column by column, the statistics text, the chapter tools' transactions,
// the selections' scopes, the session marks and the saved sessions.
#include "bank/chapters.h"
#include "bank/chapterstats.h"
#include "bank/question.h"
#include "bank/questions.h"
#include "bank/savedsessions.h"
#include "bank/sessionmarks.h"
#include "bank/settings.h"
#include "bank/words.h"
#include "testsupport.h"

#include <QtTest>

#include <limits>
#include <numeric>

using namespace bank;

namespace {

// A bank whose chapters hold `sizes` questions each ("C<size>"), their rows
// interleaved with one another's and with a chapter "Other", so that no
// chapter's rows stand together in the table; some teaching texts are NULL.
bankmaker::Bank interleavedBank(const QList<int>& sizes)
{
    bankmaker::Bank b;
    b.chapters << "Other";
    int most = 0;
    for (int n : sizes) {
        b.chapters << QStringLiteral("C%1").arg(n);
        most = qMax(most, n);
    }
    for (int i = 0; i < most; ++i) {
        b.questions << testing::question(QStringLiteral("Other %1").arg(i), "a", "b", "c", "d", "A", "Other");
        for (int n : sizes)
            if (i < n) {
                bankmaker::Question q = testing::question(QStringLiteral("C%1 question %2").arg(n).arg(i),
                                                          QStringLiteral("a%1").arg(i), "b", "c", "d", "B",
                                                          QStringLiteral("C%1").arg(n));
                q.teach = QStringLiteral("teach %1").arg(i);
                b.questions << q;
            }
    }
    return b;
}

// The chapter's rows as a set read whole, in table order.
RecordSetPtr wholeChapter(Database& db, const QString& name)
{
    return db.SQLSelect("SELECT * FROM Questions WHERE Chapter = ? ORDER BY rowid", {name});
}

// The two sets stand on the same position and show the same row there,
// field by field, NULL apart from "".
void compareHere(const RecordSet& lazy, const RecordSet& whole)
{
    QCOMPARE(lazy.position(), whole.position());
    QCOMPARE(lazy.eof(), whole.eof());
    QCOMPARE(lazy.bof(), whole.bof());
    for (const QString& name : whole.fieldNames()) {
        const QString want = whole.field(name);
        QCOMPARE(lazy.field(name), want);
        QCOMPARE(lazy.field(name).isNull(), want.isNull());
        QCOMPARE(lazy.utf8(name), whole.utf8(name));
    }
}

// Every position of both sets, in one navigation order.
void compareInOrder(RecordSet& lazy, RecordSet& whole, const QString& order)
{
    const int n = whole.RecordCount();
    if (order == "forward") {
        for (lazy.MoveFirst(), whole.MoveFirst(); !whole.eof(); lazy.MoveNext(), whole.MoveNext())
            compareHere(lazy, whole);
    } else if (order == "backward") {
        for (lazy.MoveLast(), whole.MoveLast(); !whole.bof(); lazy.MovePrevious(), whole.MovePrevious())
            compareHere(lazy, whole);
    } else if (order == "jumps") {
        // 37 shares no factor with any size here: every position once, scattered.
        for (int i = 0; i < n; ++i) {
            lazy.moveTo(i * 37 % n);
            whole.moveTo(i * 37 % n);
            compareHere(lazy, whole);
        }
    } else {  // "last, then to and fro": the last stretch first, then each row twice
        lazy.MoveLast();
        whole.MoveLast();
        compareHere(lazy, whole);
        for (int i = 0; i < n; ++i) {
            lazy.moveTo(i);
            whole.moveTo(i);
            compareHere(lazy, whole);
            lazy.MovePrevious();
            whole.MovePrevious();
            compareHere(lazy, whole);
            lazy.MoveNext();
            whole.MoveNext();
            compareHere(lazy, whole);
        }
    }
    compareHere(lazy, whole);
}

}  // namespace

class TestBankLayer : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::failOnWrongNames(); }

    void answerModesReadTheirOwnTexts()
    {
        for (AnswerMode m : {AnswerMode::UseAnswerButton, AnswerMode::BypassAnswerButton, AnswerMode::Turbo,
                             AnswerMode::DontTell, AnswerMode::ShowOnlyCorrect}) {
            QCOMPARE(answerModeFrom(answerModeText(m)), m);
            QCOMPARE(answerModeFrom(answerModeText(m).toUpper()), m);
        }
        QCOMPARE(answerModeFrom("Turbo"), AnswerMode::None);
        QCOMPARE(answerModeText(AnswerMode::None), QString());
        QVERIFY(isAllChapters("aLL"));
        QVERIFY(!isAllChapters(" All"));
    }

    // A store writes only what its change changed: a column another
    // connection wrote since the last read survives.
    void settingsStoreOnlyTheChangedColumns()
    {
        const bankmaker::Bank data = testing::smallBank();
        TestBank tb(&data);
        auto db = tb.open();
        QCOMPARE(settings().load(*db), SettingsService::Outcome::Done);
        QVERIFY(tb.open()->SQLExecute("update Settings1 set skin='Ocean'"));
        QCOMPARE(settings().store(*db, [](Settings& s) { s.answerMode = AnswerMode::Turbo; }),
                 SettingsService::Outcome::Done);
        QCOMPARE(tb.value("select state from Settings1"), QString("Turbo-Answer"));
        QCOMPARE(tb.value("select skin from Settings1"), QString("Ocean"));

        // No row: nothing to update, and it says so.
        QVERIFY(db->SQLExecute("delete from Settings1"));
        QCOMPARE(settings().load(*db), SettingsService::Outcome::NoRow);
        QCOMPARE(settings().store(*db, [](Settings& s) { s.skin = "x"; }), SettingsService::Outcome::NoRow);
        QVERIFY(!settings().hasRow());
    }

    void statisticsText_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one question, none wrong")
            << false << 1 << 0
            << QStringList{"Alpha has 1 question.", "You have not answered any question incorrectly in chapter Alpha."};
        QTest::newRow("chapter with wrong answers")
            << false << 3 << 2 << QStringList{"Alpha has 3 questions.", "2  Incorrectly Answered Questions."};
        QTest::newRow("whole bank keeps its own wording")
            << true << 7 << 1 << QStringList{"Alpha has 7 questions.", "1  Incorectly Answered Questions."};
    }

    void statisticsText()
    {
        QFETCH(bool, all);
        QFETCH(int, questions);
        QFETCH(int, wrong);
        QFETCH(QStringList, expected);
        ChapterStats s;
        s.all = all;
        s.bankQuestions = 7;
        s.keyQuestions = all ? 0 : questions;
        s.answered = 3;
        s.correct = 2;
        s.unanswered = 4;
        for (int i = 0; i < wrong; ++i) s.wrong << QString("q%1").arg(i);
        s.wrongCount = wrong;
        const QStringList lines = s.text("Alpha").split(kLineBreak);
        for (const QString& line : expected) QVERIFY2(lines.contains(line), qPrintable(line));
        QVERIFY(lines.contains("67%  From All Questions Answered"));
        QVERIFY(lines.contains("There are 7 Questions in Quillfen Veltrane Version 5.0"));
    }

    void statisticsGatherCountsTheKey()
    {
        bankmaker::Bank data = testing::smallBank();
        data.questions[0].x = "X";
        data.questions[0].remember = "X";
        data.questions[1].remember = "X";
        TestBank tb(&data);
        auto db = tb.open();
        const ChapterStats alpha = ChapterStats::gather(*db, "alpha");
        QCOMPARE(alpha.bankQuestions, 5);
        QCOMPARE(alpha.keyQuestions, 3);
        QCOMPARE(alpha.answered, 2);
        QCOMPARE(alpha.correct, 1);
        QCOMPARE(alpha.unanswered, 1);
        QCOMPARE(alpha.wrong, QStringList{"What is 2 + 2?"});
        QCOMPARE(ChapterStats::gather(*db, "All").wrong.size(), 1);
    }

    // Each tool is one transaction: a delete whose chapter row is gone
    // leaves the chapter's questions in place.
    void chapterToolsAreAllOrNothing()
    {
        const bankmaker::Bank data = testing::smallBank();
        TestBank tb(&data);
        auto db = tb.open();
        Chapters chapters(*db);
        const std::optional<Chapter> alpha = chapters.named("ALPHA");
        QVERIFY(alpha);
        QVERIFY(!chapters.remove(alpha->id + 1000, "Alpha"));
        QCOMPARE(tb.value("select count(*) from Questions where Chapter='Alpha'"), QString("3"));

        QVERIFY(chapters.rename(alpha->id, "Alpha", "Omega"));
        QCOMPARE(tb.value("select count(*) from Questions where Chapter='Omega'"), QString("3"));
        QVERIFY(chapters.copy("Omega", "Beta"));
        QCOMPARE(tb.value("select count(*) from Questions where Chapter='Beta'"), QString("5"));
        QVERIFY(chapters.remove(alpha->id, "Omega"));
        QCOMPARE(tb.value("select count(*) from Questions where Chapter='Omega'"), QString("0"));
        QVERIFY(!chapters.named("Omega"));
        const qint64 id = chapters.create("Delta");
        QVERIFY(id > 0);
        QVERIFY(chapters.storeHighScore("delta", "88"));
        QCOMPARE(chapters.named("Delta")->highScore, QString("88"));
        QVERIFY(!chapters.storeHighScore("Nowhere", "88"));
    }

    // Chapters whose names differ only in letter case (banks made elsewhere)
    // share their questions for every statement that matches names ignoring
    // case: delete, rename and merge refuse to run on either.
    void chapterToolsRefuseCaseTwins()
    {
        const bankmaker::Bank data = testing::caseTwinBank();
        TestBank tb(&data);
        auto db = tb.open();
        Chapters chapters(*db);
        const QVector<Chapter> rows = *chapters.list();
        const Chapter upper = rows.at(0), lower = rows.at(1), chemistry = rows.at(2);
        QCOMPARE(chapters.caseTwin(upper.id, upper.name)->name, QString("biology"));
        QCOMPARE(chapters.caseTwin(lower.id, lower.name)->name, QString("Biology"));
        QVERIFY(!chapters.caseTwin(chemistry.id, chemistry.name));

        const QString all = "select Chapter || ':' || Question from Questions order by ID";
        const QStringList before = tb.column(all);
        QVERIFY(!chapters.remove(upper.id, upper.name));
        QVERIFY(!chapters.rename(upper.id, upper.name, "Botany"));
        QVERIFY(!chapters.merge("BIOLOGY", "Chemistry"));
        QCOMPARE(tb.column(all), before);
        QCOMPARE(tb.column("select Chapter from Chapters order by ID"), (QStringList{"Biology", "biology", "Chemistry"}));

        // Without its twin the chapter is an ordinary one again.
        QVERIFY(db->SQLExecute("update Chapters set Chapter='Zoology' where ID=?", {lower.id}));
        QVERIFY(db->SQLExecute("update Questions set Chapter='Zoology' where Chapter='biology'"));
        QVERIFY(chapters.remove(upper.id, upper.name));
        QCOMPARE(tb.column(all), (QStringList{"Zoology:Genes?", "Chemistry:Atoms?"}));
    }

    // A chapter scope named "All" is that chapter; a key "All" is the bank.
    void scopes()
    {
        const bankmaker::Bank data = testing::smallBank();
        TestBank tb(&data);
        auto db = tb.open();
        Questions q(*db);
        QCOMPARE(q.members(Questions::Filter::Level2, Scope::of("all"))->RecordCount(), 2);
        QCOMPARE(q.members(Questions::Filter::Level2, Scope::ofChapter("All"))->RecordCount(), 0);
        QCOMPARE(q.members(Questions::Filter::Everything, Scope::ofChapter("beta"))->RecordCount(), 2);
        QCOMPARE(q.random(Scope::bank(), 3)->RecordCount(), 3);
        QCOMPARE(q.random(Scope::ofChapter("beta"), 9)->RecordCount(), 2);
        QCOMPARE(q.search("RED planet")->RecordCount(), 1);
        QCOMPARE(q.clear(Questions::Memory::Snoop, Scope::ofChapter("Beta")), 2);
        QCOMPARE(q.countInChapter("ALPHA"), 3);
    }

    // A draw from several chapters takes only theirs, up to the count.
    void randomFromChapters()
    {
        bankmaker::Bank data = testing::smallBank();
        data.questions << testing::question("Gamma 1", "a", "b", "c", "d", "A", "Gamma");
        TestBank tb(&data);
        auto db = tb.open();
        Questions q(*db);
        RecordSetPtr drawn = q.random(QStringList{"ALPHA", "beta"}, 4);
        QCOMPARE(drawn->RecordCount(), 4);
        for (drawn->MoveFirst(); !drawn->eof(); drawn->MoveNext())
            QVERIFY(drawn->field("Chapter") == "Alpha" || drawn->field("Chapter") == "Beta");
        QCOMPARE(q.random(QStringList{"gamma", "Beta"}, 50)->RecordCount(), 3);
        QCOMPARE(q.random(QStringList{"Nowhere"}, 5)->RecordCount(), 0);
        QCOMPARE(q.random(QStringList{}, 5)->RecordCount(), 0);
        QCOMPARE(q.random(QStringList{"Alpha"}, 0)->RecordCount(), 0);
    }

    void sessionMarks()
    {
        bankmaker::Bank data = testing::smallBank();
        data.markRows = 2;
        TestBank tb(&data);
        auto db = tb.open();
        QVERIFY(SessionMarks::prepare(*db, 5));
        QCOMPARE(tb.value("select count(*) from Mark"), QString("5"));
        SessionMarks marks;
        QVERIFY(marks.load(*db));
        marks.moveTo(4);
        QCOMPARE(marks.id(), QString("4"));
        QVERIFY(marks.markCounted());
        QCOMPARE(tb.value("select XX from Mark where ID=4"), QString("X"));
        marks.moveTo(9);
        QVERIFY(!marks.onRow());
        QVERIFY(!marks.markCounted());
        // Rows read a stretch at a time: a mark written shows when the
        // cursor comes back, and one the connection empties shows emptied.
        marks.moveTo(4);
        QCOMPARE(marks.mark(), QString("X"));
        marks.moveTo(2);
        QVERIFY(marks.markCounted());
        marks.moveTo(3);
        QCOMPARE(marks.mark(), QString());
        marks.moveTo(2);
        QCOMPARE(marks.mark(), QString("X"));
        QVERIFY(SessionMarks::clear(*db));
        QCOMPARE(tb.value("select count(*) from Mark where XX<>''"), QString("0"));
        marks.moveTo(4);
        QCOMPARE(marks.id(), QString("4"));
        QCOMPARE(marks.mark(), QString());
    }

    void savedSessions()
    {
        const bankmaker::Bank data = testing::smallBank();
        TestBank tb(&data);
        auto db = tb.open();
        SavedSessions saved(*db);
        QCOMPARE(saved.nextNumber(), 1);
        RecordSetPtr set = Questions(*db).chapter("Alpha");
        set->moveTo(1);
        QVERIFY(saved.save("1", {"2", "1", "today", "noon", "66", "2"}, *set));
        QCOMPARE(set->position(), 1);
        QCOMPARE(saved.nextNumber(), 2);
        const auto list = saved.list();
        QVERIFY(list);
        QCOMPARE(list->size(), 1);
        QCOMPARE(list->first().chapter, QString("Alpha"));
        QCOMPARE(saved.load("1")->RecordCount(), 3);
        QCOMPARE(saved.lastBookmark(), QString("1"));
        QVERIFY(saved.remove("1"));
        QCOMPARE(saved.list()->size(), 0);
    }

    // A new question is numbered after its chapter and the bank, counted in
    // its transaction, and the Mark rows grow with the bank.
    void addNumbersAndTopsUpTheMarks()
    {
        bankmaker::Bank data = testing::smallBank();
        data.markRows = 5;
        TestBank tb(&data);
        auto db = tb.open();
        NewQuestion q{"Q?", "c", "1", "2", "3", "4", "Beta", "notes", "1", "R", QString("teach")};
        const std::optional<AddedQuestion> added = Questions(*db).add(q);
        QVERIFY(added);
        QCOMPARE(QString("%1/%2/%3").arg(added->id).arg(added->qnum).arg(added->call), QString("6/3/6"));
        QCOMPARE(tb.column("select Question || Answer || QNUM || Call || Chapter || Memo || FF || Remember || Teach "
                           "from Questions where ID=6"),
                 QStringList{"Q?c36Betanotes1Rteach"});
        QCOMPARE(tb.value("select count(*) from Mark"), QString("6"));
        q.teach.reset();
        QCOMPARE(Questions(*db).add(q)->qnum, 4);
        QCOMPARE(tb.value("select count(*) from Questions where Teach is null"), QString("1"));
    }

    // Delete and the renumbering passes: table order, one transaction each.
    void removeAndRenumber_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("qnum");
        QTest::addColumn<QStringList>("call");
        // Call stays as it was: unique, with a gap where the deleted question was.
        QTest::newRow("remove") << "remove" << QStringList{"1", "2", "3", "4"} << QStringList{"5", "3", "2", "1"};
        // Numbered already: the rows behind the deleted one move down together.
        QTest::newRow("remove, numbered") << "remove numbered" << QStringList{"1", "2", "3", "4"}
                                          << QStringList{"1", "3", "4", "5"};
        QTest::newRow("chapter") << "chapter" << QStringList{"1", "2", "3", "4", "5"} << QStringList{"5", "4", "3", "2", "1"};
        QTest::newRow("bank") << "bank" << QStringList{"3", "2", "1", "4", "5"} << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("failing remove") << "remove broken" << QStringList{"3", "2", "1", "4", "5"}
                                        << QStringList{"5", "4", "3", "2", "1"};
        QTest::newRow("failing pass") << "bank broken" << QStringList{"3", "2", "1", "4", "5"}
                                      << QStringList{"5", "4", "3", "2", "1"};
    }
    void removeAndRenumber()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, qnum);
        QFETCH(QStringList, call);
        const bankmaker::Bank data = testing::smallBank();
        TestBank tb(&data);
        auto db = tb.open();
        QVERIFY(db->SQLExecute("update Questions set Chapter='Alpha', QNUM = 4 - ID, Call = 6 - ID"));
        QVERIFY(db->SQLExecute("update Questions set QNUM = ID where ID > 3"));
        if (step.endsWith("numbered")) QVERIFY(db->SQLExecute("update Questions set QNUM = ID, Call = ID"));
        if (step.endsWith("broken"))
            QVERIFY(db->SQLExecute("CREATE TRIGGER broken BEFORE UPDATE ON Questions WHEN new.ID = 5 "
                                   "BEGIN SELECT RAISE(ABORT, 'no room'); END"));
        Questions questions(*db);
        bool ok = false;
        if (step.startsWith("remove")) ok = questions.remove(2);
        else if (step == "chapter") ok = questions.renumberChapter("alpha");
        else ok = questions.renumberBank();
        QCOMPARE(ok, !step.endsWith("broken"));
        if (!ok) QCOMPARE(db->ErrorMessage(), QString("no room"));
        QCOMPARE(tb.column("select QNUM from Questions order by ID"), qnum);
        QCOMPARE(tb.column("select Call from Questions order by ID"), call);
        QVERIFY(!questions.remove(99));
    }

    // A chapter's set is found through the chapter index, the whole bank's
    // through its smallest index (here the one on the bank-wide number, put
    // out of table order), and their rows read a stretch at a time as they
    // are reached: at every position, in every order, each shows what the
    // set read whole shows, across stretch ends.
    void lazyChapterSetReadsAsAWholeOne_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("order");
        for (int size : {0, 1, 63, 64, 65, 1000, -1})
            for (const char* order : {"forward", "backward", "jumps", "last, then to and fro"})
                QTest::addRow("%s %s", size < 0 ? "All" : qPrintable(QString::number(size)), order)
                    << size << QString(order);
    }
    void lazyChapterSetReadsAsAWholeOne()
    {
        QFETCH(int, size);
        QFETCH(QString, order);
        const QList<int> sizes{0, 1, 63, 64, 65, 1000};
        if (!interleaved_) {
            const bankmaker::Bank data = interleavedBank(sizes);
            interleaved_ = std::make_unique<TestBank>(&data);
            QVERIFY(interleaved_->rows().db().SQLExecute("update Questions set Teach = NULL where ID % 3 = 0"));
            QVERIFY(interleaved_->rows().db().SQLExecute("update Questions set Call = 100000 - ID"));
        }
        Database& db = interleaved_->rows().db();
        const bool all = size < 0;
        const QString name = all ? QStringLiteral("aLL") : QStringLiteral("C%1").arg(size);
        RecordSetPtr lazy = Questions(db).chapterSet(name.toLower());
        RecordSetPtr whole =
            all ? db.SQLSelect("select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, "
                               "Memo, FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions "
                               "ORDER BY rowid")
                : wholeChapter(db, name);
        const int count = all ? 1000 + std::accumulate(sizes.begin(), sizes.end(), 0) : size;
        QVERIFY(lazy && whole);
        QCOMPARE(lazy->RecordCount(), count);
        QCOMPARE(whole->RecordCount(), count);
        QCOMPARE(lazy->fieldNames(), whole->fieldNames());
        compareHere(*lazy, *whole);  // where a set starts
        compareInOrder(*lazy, *whole, order);
        QCOMPARE(lazy->lastError(), QString());
    }

    // Writes through a set whose rows are read late: an edit in a stretch
    // not read yet, deletions before and after reading; the set then shows
    // what a set read whole afresh shows, and the bank holds the writes.
    void lazyChapterSetWrites()
    {
        const bankmaker::Bank data = interleavedBank({150});
        TestBank tb(&data);
        auto db = tb.open();
        RecordSetPtr set = Questions(*db).chapter("C150");
        QCOMPARE(set->RecordCount(), 150);

        set->moveTo(100);  // nothing read yet
        set->setField("Question", "edited");
        QVERIFY(set->Update());
        QCOMPARE(set->field("Question"), QString("edited"));
        const QString edited = set->field("ID");
        QCOMPARE(tb.value("select Question from Questions where ID = ?", {edited}), QString("edited"));

        set->moveTo(3);  // the first stretch, not read yet
        const QString third = set->field("ID");
        QVERIFY(set->DeleteRecord());
        set->MoveNext();  // stands on the row that followed
        QCOMPARE(set->position(), 3);
        QCOMPARE(set->field("Question"), QString("C150 question 4"));
        set->moveTo(64);  // the second stretch, its positions moved by one
        QCOMPARE(set->field("Question"), QString("C150 question 65"));
        QVERIFY(set->DeleteRecord());
        set->MoveLast();
        QVERIFY(set->DeleteRecord());
        QCOMPARE(set->RecordCount(), 147);
        QCOMPARE(tb.value("select count(*) from Questions where ID = ?", {third}), QString("0"));
        QCOMPARE(tb.value("select count(*) from Questions where Chapter = 'C150'"), QString("147"));

        RecordSetPtr whole = wholeChapter(*db, "C150");
        QCOMPARE(whole->RecordCount(), 147);
        compareInOrder(*set, *whole, "jumps");
        compareInOrder(*set, *whole, "backward");
    }

    // Rows another client stored at both ends of the rowid range (IDs of its
    // own choosing) stand in one stretch with the chapter's others: the set
    // reads them as the set read whole does.
    void lazyChapterSetOverTheWholeRowidRange()
    {
        const bankmaker::Bank data = interleavedBank({3});
        TestBank tb(&data);
        auto db = tb.open();
        for (const qint64 id : {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()})
            QVERIFY(db->SQLExecute("insert into Questions (ID, Question, Chapter, Call) values (?, ?, 'C3', ?)",
                                   {id, QStringLiteral("edge %1").arg(id), id < 0 ? 900 : 901}));
        RecordSetPtr set = Questions(*db).chapter("C3");
        RecordSetPtr whole = wholeChapter(*db, "C3");
        QCOMPARE(set->RecordCount(), 5);
        QCOMPARE(whole->RecordCount(), 5);
        compareInOrder(*set, *whole, "forward");
        QCOMPARE(set->lastError(), QString());
    }

    // Another connection changes and deletes rows after the set was found,
    // before they are read: a changed row shows as the bank now holds it; a
    // deleted one keeps its position with every field empty (it is no longer
    // there to show, and the rows around it stay where they are), and an
    // edit of it is not written. Both in the first stretch and a later one.
    void lazyChapterSetAfterAnotherConnection_data()
    {
        QTest::addColumn<int>("at");
        QTest::addRow("first stretch") << 0;
        QTest::addRow("later stretch, not its first row") << 70;
        QTest::addRow("last row") << 98;
    }
    void lazyChapterSetAfterAnotherConnection()
    {
        QFETCH(int, at);
        const bankmaker::Bank data = interleavedBank({100});
        TestBank tb(&data);
        auto db = tb.open();
        RecordSetPtr set = Questions(*db).chapter("C100");
        RecordSetPtr before = wholeChapter(*db, "C100");
        before->moveTo(at);
        const QString deleted = before->field("ID");
        before->moveTo(at + 1);
        const QString changed = before->field("ID");
        auto other = tb.open();
        QVERIFY(other->SQLExecute("delete from Questions where ID = ?", {deleted}));
        QVERIFY(other->SQLExecute("update Questions set Question = 'changed meanwhile' where ID = ?", {changed}));

        QCOMPARE(set->RecordCount(), 100);
        for (int i = 0; i < 100; ++i) {
            set->moveTo(i);
            before->moveTo(i);
            if (i == at) {
                for (const QString& name : set->fieldNames()) QVERIFY(set->field(name).isNull());
                QCOMPARE(bank::questionId(*set), 0);
            } else if (i == at + 1) {
                QCOMPARE(set->field("ID"), changed);
                QCOMPARE(set->field("Question"), QString("changed meanwhile"));
            } else {
                compareHere(*set, *before);
            }
        }
        set->moveTo(at);
        bank::Question q = bank::Question::fromRow(*set);
        q.question = "written into nothing";
        QVERIFY(!Questions(*db).storeEdit(*set, q, Questions::Edit::Update));
        QCOMPARE(tb.value("select count(*) from Questions where Question = 'written into nothing'"), QString("0"));
        QCOMPARE(tb.value("select count(*) from Questions where Chapter = 'C100'"), QString("99"));
        QVERIFY(set->DeleteRecord());  // out of the set; nothing else of the bank goes
        QCOMPARE(set->RecordCount(), 99);
        QCOMPARE(tb.value("select count(*) from Questions"), QString("199"));
    }

    // A stretch of rows is read at once unless its rows are large (a chapter
    // name of a million characters in each): then the set reads the row it
    // reaches and stops after a megabyte, and reads the others as it reaches
    // them, so a row another connection changes after the first read shows
    // as the bank now holds it; a stretch of small rows shows it as read.
    void largeRowsAreReadAsTheyAreReached_data()
    {
        QTest::addColumn<int>("chapterLength");
        QTest::addColumn<bool>("readLater");
        QTest::newRow("small rows: the stretch at once") << 10 << false;
        QTest::newRow("rows of 600,000 bytes: two at a time") << 600000 << true;
    }
    void largeRowsAreReadAsTheyAreReached()
    {
        QFETCH(int, chapterLength);
        QFETCH(bool, readLater);
        const QString chapter = QString("Chapter ").repeated(chapterLength / 8 + 1).left(chapterLength);
        bankmaker::Bank data;
        data.chapters = {chapter};
        for (int i = 1; i <= 5; ++i)
            data.questions << testing::question(QString("Question %1").arg(i), "a", "b", "c", "d", "A", chapter);
        TestBank tb(&data);
        auto db = tb.open();
        RecordSetPtr set = Questions(*db).chapter(chapter);
        QCOMPARE(set->RecordCount(), 5);
        set->moveTo(0);
        QCOMPARE(set->field("Question"), QString("Question 1"));
        QVERIFY(tb.open()->SQLExecute("update Questions set Question = 'changed meanwhile' where ID = 3"));
        set->moveTo(2);
        QCOMPARE(set->field("Question"), readLater ? QString("changed meanwhile") : QString("Question 3"));
        for (int i : {4, 3, 1, 0}) {
            set->moveTo(i);
            QCOMPARE(set->field("ID"), QString::number(i + 1));
            QCOMPARE(set->field("Chapter"), chapter);
        }
        QCOMPARE(set->lastError(), QString());
    }

    // A memory's or level's set, of a chapter or the whole bank, holds the
    // rows its filter finds as UPPER finds them (the wrong mark in either case,
    // as text or bytes), in table order or shuffled, and reads them as it
    // reaches them: a row another connection changes after the set was found
    // shows as the bank now holds it, in a later stretch too.
    void memorySetsReadTheirRowsAsReached_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("random");
        const struct {
            const char* name;
            Questions::Filter filter;
            const char* condition;
        } filters[] = {{"wrong", Questions::Filter::Wrong, "UPPER(X) = 'X'"},
                       {"elephant", Questions::Filter::Elephant, "UPPER(Elephant) = 'X'"},
                       {"unanswered", Questions::Filter::Unanswered, "UPPER(Remember) = 'R'"},
                       {"level 1", Questions::Filter::Level1, "UPPER(FF) = '1'"},
                       {"everything", Questions::Filter::Everything, "1"}};
        for (const auto& f : filters)
            for (const char* key : {"All", "c200"})
                for (bool random : {false, true})
                    QTest::addRow("%s, %s, %s", f.name, key, random ? "random" : "stored")
                        << int(f.filter) << QString(f.condition) << QString(key) << random;
    }
    void memorySetsReadTheirRowsAsReached()
    {
        QFETCH(int, filter);
        QFETCH(QString, condition);
        QFETCH(QString, key);
        QFETCH(bool, random);
        const bankmaker::Bank data = interleavedBank({200});
        TestBank tb(&data);
        auto db = tb.open();
        for (const char* marks :
             {"update Questions set X = 'X' where ID % 3 = 0", "update Questions set X = 'x' where ID % 7 = 0",
              "update Questions set X = x'58' where ID % 11 = 0", "update Questions set X = 'X ' where ID % 13 = 0",
              "update Questions set Elephant = 'x' where ID % 2 = 0", "update Questions set Elephant = x'58' where ID % 9 = 0",
              "update Questions set Elephant = 'X ' where ID % 17 = 0", "update Questions set Remember = 'r' where ID % 5 = 0",
              "update Questions set Remember = 'X' where ID % 5 = 1", "update Questions set Remember = x'72' where ID % 7 = 3",
              "update Questions set Remember = 'R ' where ID % 19 = 0", "update Questions set FF = '1' where ID % 4 <> 0"})
            QVERIFY(db->SQLExecute(marks));
        const bool all = isAllChapters(key);
        RecordSetPtr whole = db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE ") + condition +
                                               (all ? QString() : QStringLiteral(" AND UPPER(Chapter) = UPPER(?)")) +
                                               QStringLiteral(" ORDER BY rowid"),
                                           all ? QVariantList() : QVariantList{key});
        RecordSetPtr set = Questions(*db).members(Questions::Filter(filter), Scope::of(key),
                                                  random ? Questions::Order::Random : Questions::Order::Stored);
        QVERIFY(set && whole);
        QVERIFY(whole->RecordCount() > 70);
        QCOMPARE(set->RecordCount(), whole->RecordCount());
        if (random) {
            QStringList shuffled, stored;
            for (set->MoveFirst(); !set->eof(); set->MoveNext()) shuffled << set->field("ID");
            for (whole->MoveFirst(); !whole->eof(); whole->MoveNext()) stored << whole->field("ID");
            std::sort(shuffled.begin(), shuffled.end());
            std::sort(stored.begin(), stored.end());
            QCOMPARE(shuffled, stored);
            return;
        }
        whole->moveTo(70);
        const QString changed = whole->field("ID");
        QVERIFY(tb.open()->SQLExecute("update Questions set Question = 'changed meanwhile' where ID = ?", {changed}));
        for (int i = 0; i < whole->RecordCount(); ++i) {
            set->moveTo(i);
            whole->moveTo(i);
            if (i == 70) {
                QCOMPARE(set->field("ID"), changed);
                QCOMPARE(set->field("Question"), QString("changed meanwhile"));
            } else {
                compareHere(*set, *whole);
            }
        }
    }

    // A draw at random, from the bank, a chapter or several, takes up to its
    // count of the scope's questions, each once, and reads them as it reaches
    // them: what another connection writes after the draw shows.
    void randomDrawsReadTheirRowsAsReached_data()
    {
        QTest::addColumn<QStringList>("chapters");  // empty: the whole bank
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("drawn");
        QTest::addRow("whole bank") << QStringList() << 150 << 150;
        QTest::addRow("a chapter") << QStringList{"c200"} << 150 << 150;
        QTest::addRow("a chapter, more than it holds") << QStringList{"C200"} << 500 << 200;
        QTest::addRow("two chapters") << QStringList{"c200", "OTHER"} << 300 << 300;
    }
    void randomDrawsReadTheirRowsAsReached()
    {
        QFETCH(QStringList, chapters);
        QFETCH(int, count);
        QFETCH(int, drawn);
        const bankmaker::Bank data = interleavedBank({200});
        TestBank tb(&data);
        auto db = tb.open();
        Questions q(*db);
        RecordSetPtr set = chapters.isEmpty()        ? q.random(Scope::bank(), count)
                           : chapters.size() == 1 ? q.random(Scope::ofChapter(chapters.first()), count)
                                                  : q.random(chapters, count);
        QVERIFY(set);
        QCOMPARE(set->RecordCount(), drawn);
        QVERIFY(tb.open()->SQLExecute("update Questions set Question = 'changed meanwhile: ' || Chapter"));
        QSet<QString> ids;
        for (set->MoveFirst(); !set->eof(); set->MoveNext()) {
            ids << set->field("ID");
            const QString chapter = set->field("Chapter");
            QVERIFY(chapters.isEmpty() || chapters.contains(chapter, Qt::CaseInsensitive));
            QCOMPARE(set->field("Question"), "changed meanwhile: " + chapter);
        }
        QCOMPARE(ids.size(), drawn);
    }

    // A row another connection deleted is not written, and says so.
    void anEditNeedsItsRow()
    {
        const bankmaker::Bank data = testing::smallBank();
        TestBank tb(&data);
        auto db = tb.open();
        RecordSetPtr set = Questions(*db).chapter("Alpha");
        bank::Question q = bank::Question::fromRow(*set);
        q.question = "changed";
        QVERIFY(Questions(*db).storeEdit(*set, q, Questions::Edit::Update));
        QCOMPARE(tb.value("select Question from Questions where ID=1"), QString("changed"));
        QVERIFY(tb.open()->SQLExecute("delete from Questions where ID=1"));
        q.question = "again";
        QVERIFY(!Questions(*db).storeEdit(*set, q, Questions::Edit::Update));
    }

    void cleanupTestCase() { interleaved_.reset(); }

private:
    std::unique_ptr<TestBank> interleaved_;  // made at its first use, kept for every row of its test
};

QTEST_MAIN(TestBankLayer)
#include "test_bank.moc"
