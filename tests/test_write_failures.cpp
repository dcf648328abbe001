// A bank that cannot be written: a read-only bank file, a read-only folder
// (no journal can be made beside the file), or another program holding the
// write lock for longer than the busy timeout. Every write failure is told in
// one message box, and the screen counts only what the bank holds. A lock
// shorter than the busy timeout is waited for, also while a window opens.
#include "fixture_mainwindow.h"

#include "printcentre/frmbuild.h"
#include "shell/bankopen.h"

#include <QFile>
#include <QRadioButton>
#include <QFileInfo>
#include <QFontInfo>
#include <QtTest>

#include <thread>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace mainfixture;

namespace {

// While it lives, file permissions hold for this thread also when the tests
// run as root, who could otherwise write any file: the thread gives up its
// capabilities to override them.
class ObeyFilePermissions {
public:
    ObeyFilePermissions()
    {
#ifdef Q_OS_LINUX
        if (geteuid() != 0 || syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        dropped_ = syscall(SYS_capset, &header_, reduced) == 0;
#endif
    }
    ~ObeyFilePermissions()
    {
#ifdef Q_OS_LINUX
        if (dropped_) syscall(SYS_capset, &header_, saved_);
#endif
    }
    ObeyFilePermissions(const ObeyFilePermissions&) = delete;
    ObeyFilePermissions& operator=(const ObeyFilePermissions&) = delete;

private:
#ifdef Q_OS_LINUX
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
#endif
};

// LongLock lets readers in (another program writing); ExclusiveLock keeps
// them out too.
enum class Refusal { ReadOnlyFile, ReadOnlyFolder, LongLock, ExclusiveLock };

// Makes the test bank unwritable in one way until lift() (or the end).
class Unwritable {
public:
    Unwritable(const TestBank& bank, Refusal how) : bank_(bank), how_(how)
    {
        switch (how) {
        case Refusal::ReadOnlyFile: QFile::setPermissions(bank.bankFile(), QFile::ReadOwner); break;
        case Refusal::ReadOnlyFolder: QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner); break;
        case Refusal::LongLock:
        case Refusal::ExclusiveLock:
            locker_ = bank.open();
            locker_->SQLExecute(how == Refusal::LongLock ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE");
            break;
        }
    }
    ~Unwritable() { lift(); }
    void lift()
    {
        QFile::setPermissions(bank_.bankFile(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (locker_) locker_->SQLExecute("ROLLBACK");
        locker_.reset();
    }

private:
    QString folder() const { return QFileInfo(bank_.bankFile()).absolutePath(); }
    const TestBank& bank_;
    Refusal how_;
    ObeyFilePermissions obey_;
    std::unique_ptr<Database> locker_;
};

// Another connection takes a lock now and lets it go `ms` milliseconds later,
// from a thread of its own: the program's own thread meanwhile waits on it.
class ShortLock {
public:
    ShortLock(const TestBank& bank, const char* begin, int ms) : locker_(bank.open())
    {
        QVERIFY(locker_->SQLExecute(begin));
        release_ = std::thread([this, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            locker_->SQLExecute("COMMIT");
        });
    }
    ~ShortLock()
    {
        if (release_.joinable()) release_.join();
    }

private:
    std::unique_ptr<Database> locker_;
    std::thread release_;
};

const QString kAnswerNotStored = "Your answer could not be stored in the question bank, so it is not counted.";

}  // namespace

Q_DECLARE_METATYPE(Refusal)

class WriteFailuresTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    std::unique_ptr<Rows> rows_;
    frmMain* w_ = nullptr;

    QStringList messages() const { return Ui::recorder().messages; }
    // The answer mode is stored before the bank is made unwritable.
    void open()
    {
        w_ = openOn("Alpha");
        w_->show();
    }
    void choose(const char* letter)
    {
        w_->raise(QString(letter) == "B" ? QString("lblB1") : QString("lbl") + letter, "MouseDown", {1, 1});
    }
    QStringList counts() const
    {
        return {w_->text("txtCorrect"), w_->text("txtIncorrect"), w_->text("txtCount1"), w_->text("lblX")};
    }
    // The first question's memory columns as the bank holds them.
    QStringList storedMemories() const
    {
        return {rows_->cell("X", 1), rows_->cell("Elephant", 1), rows_->cell("Snoop", 1), rows_->cell("Remember", 1)};
    }
    QStringList shownMemories() const
    {
        return {w_->text("txtX"), w_->text("txtElephant"), w_->text("txtSnoop"), w_->text("txtRemember")};
    }

private slots:
    void init()
    {
        testing::failOnWrongNames();
        const bankmaker::Bank b = fixtureBank();
        bank_ = std::make_unique<TestBank>(&b);
        rows_ = std::make_unique<Rows>(*bank_);
        testing::useRecorders();
        Database::setBusyTimeout(100);
    }
    void cleanup()
    {
        testing::closeAllWindows();
        rows_.reset();
        bank_.reset();
        w_ = nullptr;
        Database::setBusyTimeout(5000);
    }

    // ------------------------------------------------------------- answers

    void anAnswerTheBankRefusesIsToldAndNotCounted_data()
    {
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("mode");
        const Refusal all[] = {Refusal::ReadOnlyFile, Refusal::ReadOnlyFolder, Refusal::LongLock};
        const char* names[] = {"read-only file", "read-only folder", "lock"};
        for (int i = 0; i < 3; ++i)
            for (const char* mode : {"Bypass Answer Button", "Use Answer Button", "Turbo-Answer"})
                QTest::newRow(qPrintable(QString(names[i]) + ", " + mode)) << all[i] << QString(mode);
    }
    void anAnswerTheBankRefusesIsToldAndNotCounted()
    {
        QFETCH(Refusal, refusal);
        QFETCH(QString, mode);
        const QStringList stored = storedMemories();
        storeMode(*rows_, mode);
        Unwritable refused(*bank_, refusal);
        open();
        QCOMPARE(messages(), QStringList());  // opening writes nothing it need not

        choose("A");  // wrong: would mark the memories
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages().first().startsWith(kAnswerNotStored), qPrintable(messages().first()));
        QCOMPARE(counts(), (QStringList{"0", "0", "0", ""}));
        QCOMPARE(shownMemories(), stored);
        QCOMPARE(w_->text("txtSet"), QString("1"));  // Turbo-Answer does not move on
        QVERIFY(!w_->c<QAbstractButton>("optA")->isChecked());  // the choice may be made again

        // The answer button on the same position is one more refused write, and counts nothing.
        w_->push("cmdAnswer2");
        QCOMPARE(messages().size(), 2);
        QCOMPARE(counts(), (QStringList{"0", "0", "0", ""}));

        refused.lift();
        QCOMPARE(storedMemories(), stored);
        QCOMPARE(rows_->mark(1), QString());
    }

    // A lock that keeps even readers out: the answer step waits out the busy
    // timeout once, then tells the failure; nothing after the refused write
    // waits on the lock again.
    void anAnswerUnderAnExclusiveLockWaitsOnce_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("step");
        for (const char* mode : {"Bypass Answer Button", "Use Answer Button", "Turbo-Answer", "Don't Tell Me How I'm Doing"})
            QTest::newRow(qPrintable(QString(mode) + ", choice")) << QString(mode) << "choice";
        QTest::newRow("answer button") << "Use Answer Button" << "cmdAnswer2";
        QTest::newRow("copy panel answer") << "Use Answer Button" << "cmdAnswer";
    }
    void anAnswerUnderAnExclusiveLockWaitsOnce()
    {
        QFETCH(QString, mode);
        QFETCH(QString, step);
        const QStringList stored = storedMemories();
        storeMode(*rows_, mode);
        open();
        if (step == "cmdAnswer2") choose("A");  // stored before the lock comes
        const QStringList before = counts();
        Unwritable locked(*bank_, Refusal::ExclusiveLock);
        const int waits = Database::lockWaitsLost();
        if (step == "choice") choose("A");
        else w_->push(step);
        QCOMPARE(Database::lockWaitsLost() - waits, 1);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(counts(), step == "cmdAnswer2" ? (QStringList{"0", "0", "0", ""}) : before);
        locked.lift();
        if (step == "choice") QCOMPARE(storedMemories(), stored);
        QCOMPARE(rows_->mark(1), QString());
    }

    void aLockReleasedInTimeCountsTheAnswer()
    {
        storeMode(*rows_, "Use Answer Button");
        open();
        choose("A");
        QCOMPARE(w_->text("txtIncorrect"), QString("1"));
        // The lock comes between the choice and the answer step: the Mark row
        // is not written, and the verdict the choice counted is taken back.
        {
            Unwritable locked(*bank_, Refusal::LongLock);
            w_->push("cmdAnswer2");
            QCOMPARE(messages().size(), 1);
            QVERIFY(messages().first().startsWith(kAnswerNotStored));
            QCOMPARE(counts(), (QStringList{"0", "0", "0", ""}));
        }
        QCOMPARE(rows_->mark(1), QString());
        QCOMPARE(rows_->cell("X", 1), QString("X"));  // the choice itself was stored

        // Once the lock is gone the same position answers and counts as usual.
        choose("B");
        w_->push("cmdAnswer2");
        QCOMPARE(messages().size(), 1);
        QCOMPARE(counts(), (QStringList{"1", "0", "1", "X"}));
        QCOMPARE(rows_->mark(1), QString("X"));
    }

    void aLockShorterThanTheTimeoutIsWaitedFor()
    {
        Database::setBusyTimeout(5000);
        storeMode(*rows_, "Bypass Answer Button");
        open();
        {
            ShortLock lock(*bank_, "BEGIN IMMEDIATE", 300);
            choose("B");
        }
        QCOMPARE(messages(), QStringList());
        QCOMPARE(counts(), (QStringList{"1", "0", "1", "X"}));
        QCOMPARE(rows_->cell("Snoop", 1), QString("B"));
        QCOMPARE(rows_->mark(1), QString("X"));
    }

    void theCopyPanelAnswerTheBankRefusesCountsNothing()
    {
        storeMode(*rows_, "Use Answer Button");
        Unwritable refused(*bank_, Refusal::ReadOnlyFile);
        open();
        w_->push("cmdAnswer");
        QCOMPARE(messages().size(), 1);  // the shown question, stored first, is refused
        QVERIFY2(messages().first().startsWith("The question could not be stored."), qPrintable(messages().first()));
        QCOMPARE(counts(), (QStringList{"0", "0", "0", ""}));
        QCOMPARE(w_->text("txtRemember"), QString("R"));
    }

    // ------------------------------------------------------------- other writes

    void everyOtherWriteIsToldOnce_data()
    {
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("message");
        const char* const kMarks = "The answered marks of the last session could not be cleared";
        for (Refusal r : {Refusal::ReadOnlyFile, Refusal::LongLock}) {
            const QString how = r == Refusal::LongLock ? " (lock)" : " (read-only)";
            QTest::newRow(qPrintable("answer mode" + how)) << r << "mode" << "The answer mode could not be stored";
            QTest::newRow(qPrintable("question font" + how)) << r << "font" << "The question font could not be stored";
            QTest::newRow(qPrintable("marks at opening" + how)) << r << "opening" << kMarks;
            QTest::newRow(qPrintable("marks of a chosen chapter" + how)) << r << "popup" << kMarks;
            QTest::newRow(qPrintable("marks of a new set" + how)) << r << "set" << kMarks;
            QTest::newRow(qPrintable("leaving" + how)) << r << "exit" << "Some of this session could not be saved";
            QTest::newRow(qPrintable("window size at the first start" + how))
                << r << "first start" << "The window size could not be stored.";
        }
    }
    void everyOtherWriteIsToldOnce()
    {
        QFETCH(Refusal, refusal);
        QFETCH(QString, write);
        QFETCH(QString, message);
        storeMode(*rows_, "Bypass Answer Button");
        // A mark an earlier session left, for the writes that clear the marks:
        // the opening cannot clear it, nor can a later new run.
        const bool marked = write == "opening" || write == "popup" || write == "set";
        if (marked) rows_->db().SQLExecute("update Mark set XX='X' where ID=1");
        if (write == "first start") rows_->db().SQLExecute("delete from Recall");
        Unwritable refused(*bank_, refusal);
        if (write == "first start") {
            frmContents::instance();
        } else {
            open();
            if (write != "opening") {
                QCOMPARE(messages().size(), marked ? 1 : 0);
                Ui::recorder().clear();
            }
            if (write == "mode") w_->menu("OptionsTurboAnswer");
            if (write == "font") {
                w_->setText("txtFontSize", "30");
                w_->push("cmdOk");
            }
            if (write == "popup") {
                auto* popup = w_->c<PopupMenu>("cmb1");
                popup->setCurrentIndex(popup->findText("Beta"));
            }
            if (write == "set") w_->menu("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase");
            if (write == "exit") w_->menu("FileExit");
        }
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages().first().startsWith(message), qPrintable(messages().first()));
        // The screen reads the marks as the bank holds them; a mode applies here all the same.
        if (marked) QCOMPARE(w_->text("lblX"), QString("X"));
        if (write == "mode") QCOMPARE(w_->text("txtOption"), QString("Turbo-Answer"));
    }

    // ------------------------------------------------------------- a lock that blocks readers

    // Another program holds a lock that blocks readers too (BEGIN EXCLUSIVE):
    // a look chosen meanwhile shows, but the settings row cannot even be read,
    // and that is told like a refused write. After the lock the row is the
    // old one, every column of it.
    void aLookStoredUnderAReadersLockIsTold_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("message");
        QTest::newRow("skin chooser") << "skin" << "The skin could not be stored.";
        QTest::newRow("font panel Ok") << "font" << "The question font could not be stored.";
        QTest::newRow("typeface list") << "typeface" << "The question font could not be stored.";
        QTest::newRow("print centre Change") << "print" << "The print settings could not be stored.";
    }
    void aLookStoredUnderAReadersLockIsTold()
    {
        QFETCH(QString, look);
        QFETCH(QString, message);
        const QString row = "select fontmain || '|' || fontbold || '|' || fontItal || '|' || backcolor || '|' || "
                            "skin from Settings1";
        rows_->db().SQLExecute("update Settings1 set skin='Apple', fontmain='System', fontbold='0'");
        const QStringList before = rows_->column(row);
        frmContents* contents = frmContents::instance();
        contents->show();
        if (look != "skin") open();
        frmBuild* centre = nullptr;
        if (look == "print") {
            w_->push("cmdBuild");
            centre = frmBuild::existing();
        }
        QCOMPARE(messages(), QStringList());

        auto locker = bank_->open();
        QVERIFY(locker->SQLExecute("BEGIN EXCLUSIVE"));
        QVERIFY(!bank_->open()->isConnected());  // not even a reader gets in
        if (look == "skin") {
            auto* popup = contents->c<PopupMenu>("cmbSkin");
            popup->setListIndex(popup->findText("Gray"));
            QCOMPARE(contents->skinName(), QString("Gray"));  // the look shows
        } else if (look == "font") {
            w_->setText("txtFontSize", "30");
            w_->push("cmdOk");
            QCOMPARE(QFontInfo(w_->c("txtQuestion")->font()).pixelSize(), 30);
        } else if (look == "typeface") {
            auto* list = w_->c<PopupMenu>("cmb2");
            list->setListIndex(list->findText("DejaVu Serif"));
            QCOMPARE(w_->text("txtFont"), QString("DejaVu Serif"));
        } else {
            centre->setText("txtPrintFont", "30");
            centre->push("cmdChange");
        }
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages().first().startsWith(message), qPrintable(messages().first()));

        QVERIFY(locker->SQLExecute("ROLLBACK"));
        QCOMPARE(rows_->column(row), before);
    }

    // ------------------------------------------------------------- opening

    // A lock another program holds for a moment is waited for, also while
    // the key is proved: the window opens.
    void aWindowOpensThroughAShortLock_data()
    {
        QTest::addColumn<bool>("keyKnown");
        QTest::newRow("key derived before") << true;
        QTest::newRow("key derived afresh") << false;
    }
    void aWindowOpensThroughAShortLock()
    {
        QFETCH(bool, keyKnown);
        Database::setBusyTimeout(5000);
        if (!keyKnown) Database::forgetDerivedKeys();
        {
            ShortLock lock(*bank_, "BEGIN EXCLUSIVE", 300);
            frmContents* w = frmContents::instance();
            QVERIFY(w->bankConnection() && w->bankConnection()->isConnected());
        }
        QVERIFY(Ui::recorder().questions.isEmpty());  // not even asked to try again
        QCOMPARE(messages(), QStringList());
        QVERIFY(!Ui::quitRequested());
        {
            ShortLock lock(*bank_, "BEGIN EXCLUSIVE", 300);
            QVERIFY(bank_->open()->isConnected());
        }
    }

    // A lock held past the timeout is no wrong key: the student may try again.
    void aLongLockAtOpeningOffersToTryAgain()
    {
        auto locker = bank_->open();
        QVERIFY(locker->SQLExecute("BEGIN EXCLUSIVE"));
        auto db = bank_->open();
        QVERIFY(!db->isConnected());
        QVERIFY(db->wasBusy());

        Ui::recorder().answers = {true, false};
        std::unique_ptr<Database> slot;
        QVERIFY(!openBankOrQuit(slot));
        QCOMPARE(Ui::recorder().questions, QStringList(2, "The question bank is in use by another program. Try again?"));
        QCOMPARE(messages(), QStringList{"Cannot open the database.  Aborting."});
        QVERIFY(Ui::quitRequested());

        locker->SQLExecute("ROLLBACK");
        Ui::recorder().clear();
        QVERIFY(openBankOrQuit(slot));
        QVERIFY(Ui::recorder().questions.isEmpty());

        // A wrong key is no lock: it aborts without asking.
        db->EncryptionKey = "not the key";
        QVERIFY(!db->Connect());
        QVERIFY(!db->wasBusy());
    }
};

QTEST_MAIN(WriteFailuresTest)
#include "test_write_failures.moc"
