// The start, again and again: the bank's opening and the dictionary's loading
// run on threads beside the first windows, and "Launch Program" comes at a
// different moment of each start (at once, after some turns of the event
// loop, while the start-up sound begins, from the splash's timer). Every
// start ends on the table of contents with nothing reported. Run under
// ThreadSanitizer (a build with -fsanitize=thread) it watches the threads too.
#include "testsupport.h"

#include "appearance/pictures.h"
#include "contents/frmcontents.h"
#include "platform/background.h"
#include "platform/paths.h"
#include "platform/media.h"
#include "platform/spell.h"
#include "platform/ui.h"
#include "app/frmsplash.h"
#include "app/startup.h"

#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

Q_DECLARE_METATYPE(Pictures::Accessor)

namespace {
// The program itself, started as this test's child: the bank in the folder
// `documents`, the work begun on threads nothing waits for (the dictionary's
// loading, the multimedia stack's set-up for the start-up sound) held at its
// start by a latch nobody opens, and the splash's Exit pushed at `moment`:
// "at once" as soon as the event loop runs, before the start-up sound's
// player is made; "sound" once the sound, the splash drawn, waits for the
// stack (a player made on the main thread without waiting would make the
// main thread wait for the held set-up: the child ends with 5 when it finds
// one made). The program ends only when its end waits for none of that work.
int exitOnTheSplash(int argc, char** argv, const QString& documents, const QByteArray& moment)
{
    Paths::setDocuments(documents);
    background::holdIdleWork([] {
        static std::mutex lock;
        static std::condition_variable never;
        std::unique_lock<std::mutex> hold(lock);
        never.wait(hold, [] { return false; });
    });
    static QByteArray when;
    when = moment;
    qAddPreRoutine([] {
        QTimer::singleShot(0, [] {
            if (!frmSplash::existing() || !frmSplash::existing()->isVisible()) std::_Exit(3);
            auto* sound = frmSplash::existing()->c<MoviePlayer>("MoviePlayer1");
            // The sound is asked for but its player not made yet.
            if (!sound->isPlaying() || sound->holdsPlayer()) std::_Exit(4);
            if (when == "at once") {
                frmSplash::existing()->push("cmdExit");
                return;
            }
            if (when == "box") {
                // A box over the splash, closed: the program goes on (6 once
                // its splash is still up a while later; a program ended by
                // the box's close ends with 0).
                auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), QStringLiteral("A box"));
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->show();
                QTimer::singleShot(50, box, &QWidget::close);
                QTimer::singleShot(500, [] {
                    std::_Exit(frmSplash::exists() && frmSplash::existing()->isVisible() ? 6 : 2);
                });
                return;
            }
            auto* look = new QTimer(frmSplash::existing());
            QObject::connect(look, &QTimer::timeout, [sound] {
                if (sound->holdsPlayer()) std::_Exit(5);
                if (sound->waitsForStack()) frmSplash::existing()->push("cmdExit");
            });
            look->start(5);
        });
    });
    return runProgram(argc, argv);
}
const char kExitChild[] = "--exit-on-the-splash";
}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;

    // Lets the event loop turn `n` times, as the time before a push would.
    static void turns(int n)
    {
        for (int i = 0; i < n; ++i) QCoreApplication::processEvents();
    }

    // The start ended on the table of contents, its bank open, the dictionary
    // loaded, nothing said.
    static bool started(QString* why)
    {
        const Database* bank = frmContents::exists() ? frmContents::existing()->bankConnection() : nullptr;
        if (!frmContents::exists() || !frmContents::existing()->isVisible()) *why = "no table of contents";
        else if (!bank || !bank->isConnected()) *why = "no bank";
        else if (!Speller::instance().isLoaded()) *why = "no dictionary";
        else if (!Ui::recorder().messages.isEmpty()) *why = Ui::recorder().messages.join('|');
        else if (Ui::quitRequested()) *why = "quit";
        else return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        const bankmaker::Bank b = testing::smallBank();
        bank_ = std::make_unique<TestBank>(&b);
    }
    void init()
    {
        testing::failOnWrongNames();
        testing::useRecorders();
    }
    void cleanup()
    {
        Media::setMuted(true);
        testing::closeAllWindows();
    }

    void startsAgainAndAgain_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("byTimer");
        QTest::newRow("muted, pushed") << false << false;
        QTest::newRow("muted, timer") << false << true;
        QTest::newRow("sound, pushed") << true << false;
    }
    void startsAgainAndAgain()
    {
        QFETCH(bool, sound);
        QFETCH(bool, byTimer);
        for (int start = 0; start < 24; ++start) {
            Media::setMuted(!sound);
            Speller::instance().unload();
            // As the program's start does: the work begins, other windows are
            // made meanwhile, then the splash opens and waits for it.
            frmSplash::beginWork();
            turns(start % 3);
            frmSplash* s = frmSplash::instance();
            turns(start % 8);
            if (byTimer) s->timer("Timer1")->fire();
            else s->push("cmdLaunch");
            turns(start % 5);
            QString why;
            QVERIFY2(started(&why), qPrintable(QString("start %1: %2").arg(start).arg(why)));
            Media::setMuted(true);
            testing::closeAllWindows();
        }
    }

    // A system that refuses to start a thread does not end the program: the
    // work that would have run beside the first windows runs when the splash
    // opens, on the thread that opens it.
    void startsWhenNoThreadCanBeStarted()
    {
        const auto here = std::this_thread::get_id();
        QVERIFY(background::begin([] { return std::this_thread::get_id(); }).get() != here);
#ifdef __linux__
        // Idle work's thread runs at a lowered priority; put off, it runs at the taker's.
        const auto niceness = [] { return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid))); };
        const int own = niceness();
        QCOMPARE(background::beginIdle(niceness).get(), background::idleNiceness);
        QCOMPARE(background::beginAbandonable(niceness, background::Priority::Idle).get(), background::idleNiceness);
        QVERIFY(background::beginAbandonable([] { return std::this_thread::get_id(); }).get() != here);
#endif
        background::refuseThreads(true);
        const auto allow = qScopeGuard([] { background::refuseThreads(false); });
        QCOMPARE(background::begin([] { return std::this_thread::get_id(); }).get(), here);
        QCOMPARE(background::beginAbandonable([] { return std::this_thread::get_id(); }).get(), here);
#ifdef __linux__
        QCOMPARE(background::beginIdle(niceness).get(), own);
        QCOMPARE(background::beginAbandonable(niceness, background::Priority::Idle).get(), own);
#endif

        Speller::instance().unload();
        frmSplash::beginWork();
        QVERIFY(!Speller::instance().isLoaded());  // not begun: put off until the splash opens
        frmSplash::instance()->push("cmdLaunch");
        QString why;
        QVERIFY2(started(&why), qPrintable(why));
    }

    // The start reads pictures ahead: on a thread of its own or, with none to
    // be had, at the first use. Either way the picture is its file's, made once.
    void picturesReadAheadAreTheirFiles_data()
    {
        QTest::addColumn<Pictures::Accessor>("picture");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("refused");
        QTest::newRow("on a thread") << Pictures::Accessor(Pictures::Terminology) << "Terminology.jpg" << false;
        QTest::newRow("no thread") << Pictures::Accessor(Pictures::vocabulary) << "vocabulary.jpg" << true;
    }
    void picturesReadAheadAreTheirFiles()
    {
        QFETCH(Pictures::Accessor, picture);
        QFETCH(QString, file);
        QFETCH(bool, refused);
        background::refuseThreads(refused);
        const auto allow = qScopeGuard([] { background::refuseThreads(false); });
        Pictures::readAhead(picture);
        Pictures::readAhead(picture);
        const Picture made = picture();
        QVERIFY(made);
        const QImage expected = QImage(QDir(Paths::resources()).filePath(file)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        QVERIFY(made->toImage().convertToFormat(QImage::Format_RGB32) == expected);
        Pictures::readAhead(picture);
        QCOMPARE(picture(), made);
    }

    // Exit on the splash ends the program at once, whatever work of the
    // start is still going on: the dictionary's loading and the multimedia
    // stack's set-up for the start-up sound, held here for good, are
    // abandoned, not waited for (the program runs as a child of this test;
    // were they waited for, the child would never end), and the sound waits
    // for the set-up with the event loop running, so an Exit pushed meanwhile
    // is taken at once.
    void exitOnTheSplashDoesNotWaitForTheStartsWork_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("at once") << "at once";
        QTest::newRow("while the sound waits for its set-up") << "sound";
    }
    void exitOnTheSplashDoesNotWaitForTheStartsWork()
    {
        QFETCH(QString, moment);
        QCOMPARE(runChild(moment), 0);
    }

    // A box shown over the splash (the damaged bank's, found while the splash
    // is up) and closed leaves the program running.
    void aBoxClosedOverTheSplashLeavesTheProgramRunning() { QCOMPARE(runChild("box"), 6); }

private:
    // The program started as this test's child (exitOnTheSplash); its exit
    // code, or -1 when it had to be killed.
    int runChild(const QString& moment)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {kExitChild, bank_->documents(), moment});
        if (!child.waitForStarted()) return -1;
        // A bound for a program that hangs, not a measure of its speed.
        if (!child.waitForFinished(120000)) {
            child.kill();
            child.waitForFinished();
            qWarning("the program was still running after its Exit");
            return -1;
        }
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == kExitChild)
        return exitOnTheSplash(argc - 3, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    StartupTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_startup.moc"
