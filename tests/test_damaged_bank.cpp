// A damaged bank: a page of the file that no longer decrypts (one byte
// changed on disk). The bank's check at opening (in a process of its own),
// or the first statement that meets the page, tells the student once that
// the bank is damaged, and from then on nothing more is written to the file,
// by any connection. A check that runs long (a large bank; held here by the
// tests' hook) stands in the way of no write and of no ending.
#include "fixture_mainwindow.h"

#include "shell/bankopen.h"

#include <QCryptographicHash>
#include <QFile>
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

}  // namespace

class DamagedBankTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    frmMain* w_ = nullptr;

    QStringList messages() const { return Ui::recorder().messages; }
    QString told() const { return damagedBankMessage(bank_->bankFile()); }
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
