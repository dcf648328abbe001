// The start, again and again: the bank's opening and the dictionary's loading
// run on threads beside the first windows, and "Launch Program" comes at a
// different moment of each start (at once, after some turns of the event
// loop, while the start-up sound begins, from the splash's timer). Every
// start ends on the table of contents with nothing reported. Run under
// ThreadSanitizer (a build with -fsanitize=thread) it watches the threads too.
#include "testsupport.h"

#include "contents/frmcontents.h"
#include "platform/media.h"
#include "platform/spell.h"
#include "platform/ui.h"
#include "app/frmsplash.h"

#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;

    // Lets the event loop turn `n` times, as the time before a push would.
    static void turns(int n)
    {
        for (int i = 0; i < n; ++i) QCoreApplication::processEvents();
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
            QVERIFY2(frmContents::exists() && frmContents::existing()->isVisible(), qPrintable(QString::number(start)));
            QVERIFY(frmContents::existing()->QVR5 && frmContents::existing()->QVR5->isConnected());
            QVERIFY(Speller::instance().isLoaded());
            QCOMPARE(Ui::recorder().messages, QStringList());
            QVERIFY(!Ui::quitRequested());
            Media::setMuted(true);
            testing::closeAllWindows();
        }
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
