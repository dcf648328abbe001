// The table of contents hands a chapter to the main test window.
#include "fixture_contents.h"

#include "testwindow/frmmain.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace contents_fixture;

namespace {
// The main test window's key, once its layout has the field.
QString mainKey()
{
    frmMain* m = frmMain::existing();
    return m && m->has("txtK") ? m->text("txtK") : QStringLiteral("<no field>");
}
bool mainUp() { return frmMain::exists() && frmMain::existing()->isVisible(); }
// The main window on Alpha's incorrectly answered questions, the table of
// contents staying up beside it.
frmMain* mistakesOfAlpha(frmContents* w)
{
    w->show();
    if (!choose(w, "Alpha")) return nullptr;
    w->push("cmdMistakes");
    return frmMain::existing();
}
}  // namespace

class TestContentsHandoff : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::failOnWrongNames(); }
    void refusals_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("no chapter") << "" << "cmdLoadChapter"
                                    << "There is no chapter selected. Please create or select a chapter first.";
        QTest::newRow("nothing unanswered") << "Gamma" << "PushButton1"
                                            << "There are no unanswered questions for Gamma .";
        QTest::newRow("nothing unanswered, apostrophe") << "O'Brien's" << "PushButton1"
                                                        << "There are no unanswered questions for O'Brien's .";
    }
    void refusals()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, button);
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        w->show();
        if (chapter.isEmpty()) w->setText("txtChapter", "");
        else QVERIFY(choose(w, chapter));
        w->push(button);
        QTEST(Ui::recorder().messages.value(0), "message");
        QCOMPARE(Ui::recorder().messages.size(), 1);
        QVERIFY(!frmMain::exists());
        QVERIFY(w->isVisible());
    }

    void loadAllWithAnEmptyBank()
    {
        const auto b = emptyBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        w->show();
        w->push("cmdLoadAll");
        QCOMPARE(Ui::recorder().messages,
                 QStringList{"Does not appear to be any questions available.  Please make sure you have created a "
                             "chapter and have added questions."});
        QCOMPARE(w->text("txtK"), QString("All"));
        QCOMPARE(w->text("txtChapter"), QString("All"));
        QVERIFY(!w->enabledOf("cmdLoadChapter"));
        QVERIFY(!frmMain::exists());
        QVERIFY(w->isVisible());
    }

    void handOffs_data()
    {
        QTest::addColumn<QString>("chapter");   // chosen in the list first
        QTest::addColumn<QString>("button");    // pushed, or "double-click"
        QTest::addColumn<QString>("key");       // the key both windows hold afterwards
        QTest::addColumn<bool>("contentsUp");   // whether the contents window stays on screen
        QTest::newRow("Load Chapter") << "O'Brien's" << "cmdLoadChapter" << "O'Brien's" << false;
        QTest::newRow("Load All Chapters") << "Alpha" << "cmdLoadAll" << "All" << false;
        QTest::newRow("unanswered") << "Alpha" << "PushButton1" << "Alpha" << false;
        QTest::newRow("elephant") << "Alpha" << "PushButton2" << "Alpha" << false;
        QTest::newRow("Resume Test") << "Beta" << "cmdReLoad" << "Beta" << true;
        QTest::newRow("incorrect only") << "O'Brien's" << "cmdMistakes" << "O'Brien's" << true;
        QTest::newRow("double-click") << "Beta" << "double-click" << "Beta" << false;
    }
    void handOffs()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, button);
        QFETCH(QString, key);
        QFETCH(bool, contentsUp);
        const auto b = fixtureBank();
        TestBank tb(&b);
        // "Resume Test" brings back the last session stored: one on this chapter.
        if (button == "cmdReLoad") exec(tb, "UPDATE Settings1 SET Chapter='Beta', Total='1'");
        frmContents* w = testing::openContents();
        w->show();
        QVERIFY(choose(w, chapter));
        if (button == "double-click") w->raise("List1", "DoubleClick");
        else QVERIFY(w->push(button));
        QVERIFY(Ui::recorder().messages.isEmpty());
        QCOMPARE(w->text("txtK"), key);
        QVERIFY(mainUp());
        QCOMPARE(w->isVisible(), contentsUp);
        QCOMPARE(mainKey(), key);
    }

    // The main window finds nothing to drill after all (the statistics were
    // read before the bank changed): it closes, and this window stays up.
    void unansweredFoundNoneAfterAll()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        w->show();
        QVERIFY(choose(w, "Alpha"));
        QCOMPARE(w->text("txtUn"), QString("1"));
        exec(tb, "UPDATE Questions SET Remember = 'X'");
        w->push("PushButton1");
        testing::settle();
        QVERIFY(!frmMain::exists());
        QVERIFY(w->isVisible());
    }

    void printTestResults()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        exec(tb, "UPDATE Settings1 SET Chapter='Alpha'");
        frmContents* w = testing::openContents();
        w->show();
        QVERIFY(choose(w, "Beta"));  // nothing marked wrong: the wrong questions are left out
        auto* box = w->c<QCheckBox>("chkQuestions");
        box->setChecked(true);
        w->push("cmdPrint");
        QVERIFY(!box->isChecked());
        QCOMPARE(w->text("txtK"), QString("Alpha"));  // the last session's chapter
        QCOMPARE(w->text("txtChapter"), QString("Beta"));
        QVERIFY(mainUp());
        QVERIFY(w->isVisible());
        QCOMPARE(mainKey(), QString("Alpha"));
    }

    void printIncorrectQuestions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("handed");
        QTest::newRow("whole bank in other case") << "ALL" << "whatever" << "All";
        QTest::newRow("chapter field") << "Alpha" << "O'Brien's" << "O'Brien's";
    }
    void printIncorrectQuestions()
    {
        QFETCH(QString, key);
        QFETCH(QString, field);
        QFETCH(QString, handed);
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        w->show();
        w->setText("txtK", key);
        w->setText("txtChapter", field);
        w->push("cmdReport2");
        QCOMPARE(w->text("txtK"), handed);
        QVERIFY(frmMain::exists());
        QVERIFY(w->isVisible());
        QCOMPARE(mainKey(), handed);
    }

    void doubleClickOnAWrongQuestion()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        w->show();
        w->raise("Reset", "MouseDown", {1, 1});
        auto* list = w->c<ListBox>("List2");
        QCOMPARE(listRows(w, "List2"), (QStringList{"A1", "", "O1", "", "D1", ""}));
        list->setListIndex(1);  // the empty row between questions
        w->raise("List2", "DoubleClick");
        QVERIFY(!frmMain::exists());
        list->setListIndex(2);
        w->raise("List2", "DoubleClick");
        QCOMPARE(w->text("txtQuestion"), QString("O1"));
        QVERIFY(mainUp());
        QVERIFY(w->isVisible());
        QCOMPARE(mainKey(), QString("All"));
        QCOMPARE(frmMain::existing()->text("txtQuestion"), QString("O1"));
    }

    void flaggedQuestions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("marker");
        QTest::newRow("new") << "cmdFindNew" << "NTQ";
        QTest::newRow("updated") << "cmdChange" << "CodeRQ";
    }
    void flaggedQuestions()
    {
        QFETCH(QString, button);
        QFETCH(QString, marker);
        const auto b = fixtureBank();
        TestBank tb(&b);
        exec(tb, "UPDATE Questions SET Memo = ? WHERE Question = 'O2'", {"see " + marker});
        frmContents* w = testing::openContents();
        w->show();
        QVERIFY(choose(w, "Alpha"));
        w->push(button);
        QVERIFY(mainUp());
        QVERIFY(w->isVisible());
        QCOMPARE(frmMain::existing()->text("txtQuestion"), QString("O2"));
    }

    // A hand-over to a main window already open: it takes the key and shows
    // what is asked, except that the searches of flagged questions keep the
    // key the window studies.
    void handOverToAnOpenWindow()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        exec(tb, "UPDATE Questions SET Memo = 'see NTQ' WHERE Question = 'O2'");
        frmContents* w = testing::openContents();
        frmMain* m = mistakesOfAlpha(w);
        QVERIFY(m);
        QCOMPARE(m->text("txtQuestion"), QString("A1"));
        auto* popup = m->c<PopupMenu>("cmb1");
        popup->setCurrentIndex(popup->findText("Beta"));
        QCOMPARE(mainKey(), QString("Beta"));

        w->push("cmdFindNew");
        QCOMPARE(frmMain::existing(), m);
        QCOMPARE(m->text("txtQuestion"), QString("O2"));
        QCOMPARE(mainKey(), QString("Beta"));

        w->push("cmdMistakes");
        QCOMPARE(frmMain::existing(), m);
        QCOMPARE(mainKey(), QString("Alpha"));
        QCOMPARE(m->text("txtQuestion"), QString("A1"));
        QVERIFY(Ui::recorder().messages.isEmpty());
    }

    // The windows hold the chapter key and the skin; their fields show them. A field written by name sets the value; a field's
    // widget changed behind the window's back is not read as the value.
    void valuesAreHeldNotReadFromTheirFields()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        exec(tb, "UPDATE Settings1 SET skin = 'Fire'");
        frmContents* w = testing::openContents();
        frmMain* m = mistakesOfAlpha(w);
        QVERIFY(m);
        QCOMPARE(m->skinName(), QString("Fire"));

        for (Window* window : {static_cast<Window*>(w), static_cast<Window*>(m)}) {
            window->c<QLineEdit>("txtK")->setText("Beta");
            window->c<QLineEdit>("txtSkin")->setText("Breakers");
        }
        QCOMPARE(w->chapterKey(), QString("Alpha"));
        QCOMPARE(m->chapterKey(), QString("Alpha"));
        QCOMPARE(w->skinName(), QString("Fire"));
        QCOMPARE(m->skinName(), QString("Fire"));

        w->setText("txtK", "O'Brien's");
        m->setText("txtK", "Delta");
        m->setText("txtSkin", "Breakers");
        QCOMPARE(w->chapterKey(), QString("O'Brien's"));
        QCOMPARE(m->chapterKey(), QString("Delta"));
        QCOMPARE(m->text("txtK"), QString("Delta"));
        QCOMPARE(m->skinName(), QString("Breakers"));
    }

    void exitRoundTrip()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        exec(tb, "UPDATE Chapters SET Line='40' WHERE Chapter='Alpha'");
        frmContents* w = testing::openContents();
        w->show();
        QVERIFY(choose(w, "Alpha"));
        w->push("cmdLoadChapter");
        frmMain* m = frmMain::existing();
        QVERIFY(m);
        QCOMPARE(m->text("txtLastScore"), QString("40"));
        testing::setCounts(*m, 3, 1, 75, 4);
        m->push("cmdExit");
        testing::settle();
        QVERIFY(!frmMain::exists());
        QVERIFY(w->isVisible());
        QCOMPARE(tb.value("SELECT Line FROM Chapters WHERE Chapter='Alpha'"), QString("75"));
        QCOMPARE(w->text("lblScore"), QString("New High Score --> "));
        QCOMPARE(w->text("txtLastScore"), QString("75"));
        QVERIFY(w->text("staScores2").startsWith("Alpha\r"));
        QVERIFY(w->text("staScores2").contains("\r75%\r"));
        QCOMPARE(w->text("txtK"), QString("Alpha"));

        // A session that only equals the high score stores nothing.
        w->push("cmdLoadChapter");
        m = frmMain::existing();
        testing::setCounts(*m, 0, 0, 75);
        m->push("cmdExit");
        testing::settle();
        QCOMPARE(tb.value("SELECT Line FROM Chapters WHERE Chapter='Alpha'"), QString("75"));
    }
};

QTEST_MAIN(TestContentsHandoff)
#include "test_contents_handoff.moc"
