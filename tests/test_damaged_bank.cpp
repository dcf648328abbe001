// A damaged bank: a page of the file that no longer decrypts (one byte
// changed on disk). The bank's check at opening (in a process of its own),
// or the first statement that meets the page, tells the student once that
// the bank is damaged, and from then on nothing more is written to the file,
// by any connection. A check that runs long (a large bank; held here by the
// tests' hook) stands in the way of no write and of no ending.
#include "fixture_mainwindow.h"

#include "bank/questioncounts.h"
#include "shell/bankopen.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

using namespace mainfixture;

namespace {

// The fixture's chapters and a chapter "Bulk" of long questions, whose texts
// fill most pages of the file (each takes a few overflow pages, which only a
// read of that question, or a check of the whole file, reaches).
bankmaker::Bank damageableBank()
{
    bankmaker::Bank b = fixtureBank();
    b.chapters << "Bulk";
    for (int i = 1; i <= 40; ++i) {
        const QString text = QString("Bulk question %1: ").arg(i) + QString("lorem ipsum dolor sit amet ").repeated(120);
        b.questions << question(text, "one", "two", "three", "four", "A", "Bulk");
    }
    b.markRows = b.questions.size();
    return b;
}

QByteArray hashOf(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Changes one byte in the middle page of the file, as a failing disk might.
void damage(const QString& file)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 page = 1024;
    const qint64 at = (f.size() / page / 2) * page + 300;
    QVERIFY(f.seek(at));
    const char was = f.read(1).at(0);
    QVERIFY(f.seek(at));
    QCOMPARE(f.write(QByteArray(1, char(was ^ 0x55))), qint64(1));
}

// Changes one byte of page `page` (numbered from 1) of the file.
void damagePage(const QString& file, qint64 page, qint64 pageSize)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 at = (page - 1) * pageSize + pageSize / 2;
    QVERIFY(f.seek(at));
    const char was = f.read(1).at(0);
    QVERIFY(f.seek(at));
    QCOMPARE(f.write(QByteArray(1, char(was ^ 0x55))), qint64(1));
}

// How a test damages the bank's own structures: the root page of the kept
// counts' name index pointed nowhere (no page, or one past the file's end),
// written by a client that edits the schema; or one page of a structure
// changed on disk.
struct Harm {
    QString structure;   // the table or index harmed
    qint64 rootPage;     // the root page written into the schema, or -1: the page itself damaged
};
}  // namespace
Q_DECLARE_METATYPE(Harm)
namespace {

void harm(const TestBank& tb, const Harm& h)
{
    qint64 root = 0, pageSize = 0;
    {
        const std::unique_ptr<Database> db = tb.open();
        QVERIFY(db->isConnected());
        // The bank's own structures are made first, as the program's first opening makes them.
        QVERIFY(bank::ensureQuestionCounts(*db));
        bool ok = false;
        root = db->scalar("select rootpage from sqlite_master where name = ?", {h.structure}, &ok);
        QVERIFY(ok && root > 1);
        pageSize = db->scalar("pragma page_size", {}, &ok);
        QVERIFY(ok && pageSize > 0);
        if (h.rootPage >= 0) {
            QVERIFY(db->SQLExecute("pragma writable_schema = on"));
            QVERIFY(db->SQLExecute("update sqlite_master set rootpage = ? where name = ?", {h.rootPage, h.structure}));
            QVERIFY(db->SQLExecute("pragma writable_schema = off"));
            return;
        }
    }
    damagePage(tb.bankFile(), root, pageSize);
}

}  // namespace

class DamagedBankTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    frmMain* w_ = nullptr;

    QStringList messages() const { return Ui::recorder().messages; }
    QString told() const { return damagedBankMessage(bank_->bankFile()); }
    // The table of contents on a damaged bank, once the check has told the damage.
    frmContents* openContentsOnTheDamage()
    {
        frmContents* contents = testing::openContents();
        contents->show();
        [&] {
            QCOMPARE(bank_->open()->awaitIntegrityCheck(), soundness::Verdict::Damaged);
            testing::settle();
            QCOMPARE(messages(), QStringList{told()});
        }();
        return contents;
    }
    static void chooseInContents(frmContents* contents, const QString& name)
    {
        auto* list = contents->c<ListBox>("List1");
        int row = -1;
        for (int i = 0; i < list->rowCount(); ++i)
            if (list->cell(i, 0) == name) row = i;
        QVERIFY2(row >= 0, qPrintable(name));
        list->setListIndex(row);
        QCOMPARE(contents->chapterKey(), name);
    }
    void chooseChapter(const QString& name)
    {
        auto* popup = w_->c<PopupMenu>("cmb1");
        popup->setCurrentIndex(popup->findText(name));
        QCOMPARE(w_->chapterKey(), name);
    }

private slots:
    void init()
    {
        testing::failOnWrongNames();
        const bankmaker::Bank b = damageableBank();
        bank_ = std::make_unique<TestBank>(&b);
        storeMode(bank_->rows(), "Bypass Answer Button");
        testing::useRecorders();
        soundness::forgetAll();
        soundness::holdWhile({});
        soundness::setQuietMs(50);
    }
    void cleanup()
    {
        testing::closeAllWindows();
        bank_.reset();
        w_ = nullptr;
    }

    // The check at opening finds the damage, or a statement meets it later
    // (the file damaged after the check found it sound): either way the
    // student is told once, however often the damage is met again, and no
    // answer, mark or session reaches the file after.
    void aDamagedBankIsToldOnceAndNothingMoreIsWritten_data()
    {
        QTest::addColumn<bool>("later");
        QTest::newRow("found by the check at opening") << false;
        QTest::newRow("met by a statement later") << true;
    }
    void aDamagedBankIsToldOnceAndNothingMoreIsWritten()
    {
        QFETCH(bool, later);
        const QString file = bank_->bankFile();
        if (!later) damage(file);
        const QByteArray atOpening = hashOf(file);
        w_ = testing::openMain("Alpha");
        w_->show();
        QCOMPARE(bank_->open()->awaitIntegrityCheck(), later ? soundness::Verdict::Sound : soundness::Verdict::Damaged);
        testing::settle();
        QCOMPARE(messages(), later ? QStringList() : QStringList{told()});
        if (!later) QCOMPARE(hashOf(file), atOpening);  // the opening wrote nothing meanwhile

        if (later) damage(file);
        chooseChapter("Bulk");  // its questions' pages are read
        testing::settle();
        QCOMPARE(messages(), QStringList{told()});
        QVERIFY(w_->bankConnection()->damaged());
        const QByteArray known = hashOf(file);

        // Met again, answered, left: nothing more is told or written.
        chooseChapter("Alpha");
        chooseChapter("Bulk");
        w_->push("cmdLast");
        chooseChapter("Alpha");
        w_->raise("lblA", "MouseDown", {1, 1});
        QCOMPARE(w_->text("txtCount1"), QString("0"));
        w_->push("cmdExit");
        testing::settle();
        QCOMPARE(messages(), QStringList{told()});
        testing::closeAllWindows();
        QCOMPARE(hashOf(file), known);
    }

    // Once the damage is known, every statement that would write fails
    // before it runs, on every connection of the program, the ones opened
    // later too; reads go on.
    void everyWriteIsRefusedOnEveryConnection_data()
    {
        QTest::addColumn<QString>("write");
        QTest::newRow("update") << "update Settings1 set Correct = '9'";
        QTest::newRow("insert") << "insert into Terms (terms, def) values ('a', 'b')";
        QTest::newRow("delete") << "delete from Terms";
        QTest::newRow("a table made") << "create table Extra (a)";
        QTest::newRow("a write transaction") << "begin immediate";
        QTest::newRow("an exclusive one") << "begin exclusive";
    }
    void everyWriteIsRefusedOnEveryConnection()
    {
        QFETCH(QString, write);
        const QString file = bank_->bankFile();
        const std::unique_ptr<Database> early = bank_->open();
        // A transaction begun before the damage was known.
        QVERIFY(early->SQLExecute("begin immediate"));
        QVERIFY(early->SQLExecute("update Settings1 set Incorrect = '7'"));
        damage(file);
        early->beginIntegrityCheck();
        QCOMPARE(early->awaitIntegrityCheck(), soundness::Verdict::Damaged);
        const QByteArray known = hashOf(file);
        const std::unique_ptr<Database> late = bank_->open();
        for (Database* db : {early.get(), late.get()}) {
            QVERIFY(db->damaged());
            QVERIFY(!db->SQLExecute(write));
            QCOMPARE(db->ErrorMessage(), Database::kDamagedRefusal);
            QVERIFY(!db->tryExecute(write));
            QVERIFY(db->SQLSelect(write) == nullptr);
            QCOMPARE(db->ErrorMessage(), Database::kDamagedRefusal);
            // Reads go on.
            QCOMPARE(db->scalar("select count(*) from Questions where Chapter = 'Alpha'"), qint64(3));
        }
        // What the transaction holds is not committed.
        QVERIFY(!early->SQLExecute("commit"));
        QCOMPARE(early->ErrorMessage(), Database::kDamagedRefusal);
        QVERIFY(early->Rollback());
        // A row written back through its record set is refused the same way.
        RecordSetPtr rs = late->SQLSelect("select * from Settings1");
        QVERIFY(rs && !rs->eof());
        rs->setField("Correct", "9");
        QVERIFY(!rs->Update());
        QCOMPARE(late->ErrorMessage(), Database::kDamagedRefusal);
        QCOMPARE(hashOf(file), known);
        QCOMPARE(Ui::recorder().messages, QStringList());  // no window listened
    }

    // A sound bank is checked and found sound, and is written as ever.
    void aSoundBankIsFoundSound()
    {
        w_ = testing::openMain("Alpha");
        QCOMPARE(bank_->open()->awaitIntegrityCheck(), soundness::Verdict::Sound);
        w_->raise("lblA", "MouseDown", {1, 1});
        testing::settle();
        QCOMPARE(messages(), QStringList());
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        QVERIFY(!w_->bankConnection()->damaged());
    }

    // A check that runs long (a large bank, held here while a file exists)
    // stands in no write's way: reading without the lock it goes on through
    // a write; reading again holding the lock (its first reading found the
    // damage) it is ended by an answer, which is stored, and reads again
    // later; the damage it finds in the end is told once, and nothing more
    // is written after.
    void aLongCheckLetsAnswersGoOnAndTellsTheDamage()
    {
        const QString file = bank_->bankFile();
        damage(file);
        QTemporaryDir dir;
        const QString hold = dir.filePath("hold");
        QVERIFY(QFile(hold).open(QIODevice::WriteOnly));
        soundness::holdWhile(hold);
        soundness::setQuietMs(2000);  // time for the test to hold the reading with the lock too
        w_ = testing::openMain("Alpha");
        w_->show();
        QTRY_COMPARE(soundness::runningChecks().size(), 1);  // reading without the lock
        soundness::noteWrite();                               // stands in no write's way
        QCOMPARE(soundness::runningChecks().size(), 1);

        // The reading found something wrong; the one with the lock is held too.
        QVERIFY(QFile::remove(hold));
        QTRY_VERIFY(soundness::runningChecks().isEmpty());
        QVERIFY(QFile(hold).open(QIODevice::WriteOnly));
        QTRY_COMPARE_WITH_TIMEOUT(soundness::runningChecks().size(), 1, 30000);
        const QByteArray before = hashOf(file);
        w_->raise("lblA", "MouseDown", {1, 1});
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        QVERIFY(hashOf(file) != before);  // stored
        QCOMPARE(messages(), QStringList());
        QVERIFY(!w_->bankConnection()->damaged());

        QVERIFY(QFile::remove(hold));
        QCOMPARE(bank_->open()->awaitIntegrityCheck(), soundness::Verdict::Damaged);
        testing::settle();
        QCOMPARE(messages(), QStringList{told()});
        const QByteArray known = hashOf(file);
        w_->raise("lblA", "MouseDown", {1, 1});
        w_->push("cmdExit");
        testing::settle();
        QCOMPARE(messages(), QStringList{told()});
        testing::closeAllWindows();
        QCOMPARE(hashOf(file), known);
    }

    // A bank whose own structures are damaged (the kept counts and their
    // indexes, the chapter index: a page changed on disk, or a root page
    // pointed nowhere) is told once; from then on its figures and whether a
    // chapter has questions come from the question rows themselves: the
    // chapter is counted as its rows are, loads and can be studied, and
    // nothing is written. A chapter whose rows cannot be found at all is said
    // to be unreadable, never offered as empty.
    void aDamagedBanksChaptersAreCountedFromTheirRows_data()
    {
        QTest::addColumn<QList<Harm>>("harms");
        QTest::addColumn<bool>("readable");
        const qint64 page = -1;
        QTest::newRow("the count index's root page 0") << QList<Harm>{{"QuestionCountsNoCase", 0}} << true;
        QTest::newRow("the count index's root page past the end") << QList<Harm>{{"QuestionCountsNoCase", 99999}} << true;
        QTest::newRow("a page of the count index") << QList<Harm>{{"QuestionCountsNoCase", page}} << true;
        QTest::newRow("a page of the kept counts") << QList<Harm>{{"QuestionCounts", page}} << true;
        QTest::newRow("a page of the kept totals") << QList<Harm>{{"QuestionTotals", page}} << true;
        QTest::newRow("a page of the chapter index") << QList<Harm>{{"QuestionsChapter", page}} << true;
        QTest::newRow("the chapter index's root page 0") << QList<Harm>{{"QuestionsChapter", 0}} << true;
        QTest::newRow("the chapter index lost and the table's root page damaged")
            << QList<Harm>{{"QuestionsChapter", 0}, {"Questions", page}} << false;
    }
    void aDamagedBanksChaptersAreCountedFromTheirRows()
    {
        QFETCH(QList<Harm>, harms);
        QFETCH(bool, readable);
        bank_.reset();
        const bankmaker::Bank sample = bankmaker::sampleBank();
        bank_ = std::make_unique<TestBank>(&sample);
        const QString chapter = "Earth Science";
        const QString all = bank_->value("select count(*) from Questions");
        const QString inChapter = bank_->value("select count(*) from Questions where Chapter = ?", {chapter});
        const QString first = bank_->value("select Question from Questions where Chapter = ? order by rowid", {chapter});
        QVERIFY(inChapter.toInt() > 1 && !first.isEmpty());
        for (const Harm& h : harms) harm(*bank_, h);
        const QByteArray harmed = hashOf(bank_->bankFile());

        frmContents* contents = openContentsOnTheDamage();
        contents->raise("Reset", "MouseDown", {2, 2});
        const QString ofAll = contents->text("staCount");
        QVERIFY2(readable ? ofAll.startsWith("All has " + all + " questions.")
                          : ofAll == "The questions of All cannot be read: the question bank is damaged.",
                 qPrintable(ofAll));
        chooseInContents(contents, chapter);
        const QString stats = contents->text("staCount");
        if (readable) {
            QVERIFY2(stats.startsWith(chapter + " has " + inChapter + " questions."), qPrintable(stats));
            QVERIFY2(stats.contains("There are " + all + " Questions"), qPrintable(stats));
        } else {
            QCOMPARE(stats, "The questions of " + chapter + " cannot be read: the question bank is damaged.");
        }

        contents->push("cmdLoadChapter");
        testing::settle();
        if (readable) {
            QVERIFY(frmMain::exists());
            w_ = frmMain::existing();
            QCOMPARE(w_->SetCount(), inChapter.toInt());
            QCOMPARE(w_->text("txtQuestion"), first);
            w_->push("cmdNext");
            QVERIFY(!w_->text("txtQuestion").isEmpty());
            w_->raise("lblA", "MouseDown", {1, 1});  // studied; the answer is not stored
            QCOMPARE(messages(), QStringList{told()});
            w_->push("cmdExit");
            testing::settle();
        } else {
            // The window's word on a chapter without questions waits on its
            // single-shot timer (10 ms), which the settle may not have reached.
            if (frmMain::exists())
                if (Timer* t = frmMain::existing()->timer("Timer8"); t && t->mode() == Timer::Single) {
                    t->fire();
                    testing::settle();
                }
            QCOMPARE(messages(), (QStringList{told(), "The questions of Chapter " + chapter +
                                                          " cannot be read: the question bank is damaged."}));
            QVERIFY(!frmMain::exists());
            QVERIFY(contents->isVisible());
        }
        QCOMPARE(Ui::recorder().questions, QStringList());  // never offered as empty
        testing::closeAllWindows();
        QCOMPARE(hashOf(bank_->bankFile()), harmed);
    }

    // A page of the questions damaged: a chapter whose rows read is counted
    // and loads as ever; one whose rows cannot all be read is said to be
    // unreadable, never offered as empty, and loads the rows that read.
    void aChapterWithADamagedRowIsNotCalledEmpty()
    {
        damage(bank_->bankFile());
        const QByteArray harmed = hashOf(bank_->bankFile());
        frmContents* contents = openContentsOnTheDamage();

        chooseInContents(contents, "Alpha");
        QVERIFY2(contents->text("staCount").startsWith("Alpha has 3 questions."), qPrintable(contents->text("staCount")));
        chooseInContents(contents, "Bulk");
        QCOMPARE(contents->text("staCount"), QString("The questions of Bulk cannot be read: the question bank is damaged."));
        QCOMPARE(contents->text("txtUn"), QString());

        contents->push("cmdLoadChapter");
        testing::settle();
        QVERIFY(frmMain::exists());
        w_ = frmMain::existing();
        QCOMPARE(w_->SetCount(), 40);
        QVERIFY(w_->text("txtQuestion").startsWith("Bulk question 1: "));
        int read = 0;
        for (int i = 0; i < 40; ++i) {
            if (w_->text("txtQuestion").startsWith("Bulk question ")) ++read;
            if (i < 39) w_->push("cmdNext");
        }
        QVERIFY2(read >= 30 && read < 40, qPrintable(QString::number(read)));  // all but the damaged page's
        QCOMPARE(Ui::recorder().questions, QStringList());
        QCOMPARE(messages(), QStringList{told()});
        testing::closeAllWindows();
        QCOMPARE(hashOf(bank_->bankFile()), harmed);
    }

    // The same on the sample bank with a page of its questions damaged (the
    // fifteenth, which holds rows of one chapter): each chapter is counted
    // as its rows are or said to be unreadable, loads all its questions
    // either way (a damaged one shows empty), and is never offered as empty.
    void aDamagedPageOfTheSampleBanksQuestions()
    {
        bank_.reset();
        const bankmaker::Bank sample = bankmaker::sampleBank();
        bank_ = std::make_unique<TestBank>(&sample);
        QMap<QString, int> counts;
        for (const QString& row : bank_->column("select Chapter || '|' || count(*) from Questions group by Chapter"))
            counts.insert(row.section('|', 0, 0), row.section('|', 1).toInt());
        QCOMPARE(counts.size(), 4);
        qint64 pageSize = 0;
        {
            const std::unique_ptr<Database> db = bank_->open();
            QVERIFY(bank::ensureQuestionCounts(*db));
            pageSize = db->scalar("pragma page_size");
        }
        damagePage(bank_->bankFile(), 15, pageSize);
        const QByteArray harmed = hashOf(bank_->bankFile());

        frmContents* contents = openContentsOnTheDamage();
        int unreadable = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            chooseInContents(contents, it.key());
            const QString stats = contents->text("staCount");
            if (stats == "The questions of " + it.key() + " cannot be read: the question bank is damaged.")
                ++unreadable;
            else
                QVERIFY2(stats.startsWith(it.key() + " has " + QString::number(*it) + " questions."), qPrintable(stats));
            contents->push("cmdLoadChapter");
            testing::settle();
            QVERIFY(frmMain::exists());
            QCOMPARE(frmMain::existing()->SetCount(), *it);
            frmMain::existing()->push("cmdExit");
            testing::settle();
        }
        QVERIFY(unreadable > 0 && unreadable < counts.size());  // the page holds questions of some chapters only
        QCOMPARE(Ui::recorder().questions, QStringList());
        QCOMPARE(messages(), QStringList{told()});
        testing::closeAllWindows();
        QCOMPARE(hashOf(bank_->bankFile()), harmed);
    }

    // The program's end does not wait for a check, however long it would
    // run (held here for good): its process is ended, and nothing is told.
    void theEndDoesNotWaitForACheck()
    {
        damage(bank_->bankFile());
        QTemporaryDir dir;
        const QString hold = dir.filePath("hold");
        QVERIFY(QFile(hold).open(QIODevice::WriteOnly));
        soundness::holdWhile(hold);
        const std::unique_ptr<Database> db = bank_->open();
        db->beginIntegrityCheck();
        QTRY_COMPARE(soundness::runningChecks().size(), 1);
        soundness::stopAll();
        QCOMPARE(db->awaitIntegrityCheck(), soundness::Verdict::Unchecked);
        QTRY_VERIFY(soundness::runningChecks().isEmpty());
        testing::settle();
        QCOMPARE(messages(), QStringList());
        QVERIFY(!db->damaged());
    }
};

QTEST_MAIN(DamagedBankTest)
#include "test_damaged_bank.moc"
