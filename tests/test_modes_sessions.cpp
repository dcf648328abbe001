// Saving a test session ("CL"), the saved-session panel (list, Load, Delete,
// "Delate All") and "Resume Test", driven through the main window.
#include "fixture_modes.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QtTest>

using namespace modesfixture;

namespace {

// The text must match the window's message exactly.
const char* const kNothingFound = "No questions were found for this selection. The questions on screen are kept.";

void setScores(frmMain* w, const QString& right, const QString& wrong, const QString& score)
{
    // The scores arrive as strings and are turned into ints before they are set. A string that is
    // not a number becomes 0.
    testing::setCounts(*w, right.toInt(), wrong.toInt(), score.toInt());
}

// Opens the saved-session panel and chooses the row of session `id`.
void chooseSession(frmMain* w, const QString& id)
{
    // If no row holds the id, nothing is chosen and the panel keeps whatever selection it had.
    w->push("cmdRecall");
    auto* list = w->c<ListBox>("List2");
    for (int i = 0; i < list->rowCount(); ++i)
        if (list->cell(i, 0) == id) list->setListIndex(i);
}

}  // namespace

class TestModesSessions : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    bankmaker::Bank data_ = fixtureBank();

    // Returns a single value from the bank. The tests use it for counts and one-field reads from
    // Clone, Questions and Settings1.
    QString clone(const QString& sql, const QVariantList& params = {}) { return bank_->value(sql, params); }

    // Saves the chapter's set while question `at` (1-based) is shown.
    void saveSession(frmMain* w, int at, const QString& right, const QString& wrong, const QString& score)
    {
        // The position is reached from the first question, so at=3 means two presses of cmdNext
        // and a save while question 3 is shown.
        w->push("cmdFirst");
        for (int i = 1; i < at; ++i) w->push("cmdNext");
        setScores(w, right, wrong, score);
        w->push("cmdClone");
    }

private slots:
    void init()
    {
        testing::failOnWrongNames();
        bank_ = freshBank(data_);
    }
    void cleanup() { closeBank(bank_); }

    // --- saving ---------------------------------------------------------------------

    void saveWritesEveryQuestion()
    {
        frmMain* w = testing::openMain("Alpha");
        // Saving at question 3 with 2 right, 1 wrong and score 66 writes all five Alpha rows. Each
        // row carries Bookmark 1, MarkLast 3, those scores and the window's date and time.
        saveSession(w, 3, "2", "1", "66");
        QCOMPARE(Ui::recorder().messages, QStringList{"Cloning Operation Completed"});
        QCOMPARE(bank_->column("select Question from Clone order by ID"),
                 (QStringList{"Alpha 1", "Alpha 2", "Alpha 3", "Alpha 4", "Alpha 5"}));
        QCOMPARE(bank_->column("select distinct Bookmark || '|' || MarkLast || '|' || Right || '|' || Wrong || '|' || "
                               "Score || '|' || Date || '|' || Time from Clone"),
                 QStringList{"1|3|2|1|66|" + w->text("lblDate") + "|" + w->text("lblTime")});
        QCOMPARE(bank_->column("select Call || QNUM || Chapter || A || Answer from Clone where Question = 'Alpha 4'"),
                 QStringList{"44AlphaAlpha 4 aA"});
        // The memories are not copied.
        QCOMPARE(clone("select count(*) from Clone where X <> '' or Elephant <> '' or Snoop <> ''"), QString("0"));
        // After the first save the session number is 1 and the last saved position is 3. The
        // window stays on Alpha 3.
        QCOMPARE(w->text("txtCloneNum"), QString("1"));
        QCOMPARE(w->text("txtLastClone"), QString("3"));
        // The window still shows the question it showed.
        QCOMPARE(w->text("txtQuestion"), QString("Alpha 3"));
        QCOMPARE(w->text("txtSet"), QString("3"));

        saveSession(w, 1, "2", "1", "66");
        // A second save of the same set gets Bookmark 2, so the table holds two sessions of five
        // rows each.
        QCOMPARE(bank_->column("select distinct Bookmark from Clone order by ID"), (QStringList{"1", "2"}));
    }

    // Numbers go on from the highest one stored, compared as numbers.
    void sessionNumbers_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("next");
        QTest::newRow("empty table") << QStringList{} << "1";
        // "10" and "9" give 11 because the largest is found by number. A text comparison would
        // pick "9" and give 10.
        QTest::newRow("10 stored before 9") << QStringList{"10", "9"} << "11";
        QTest::newRow("oldest deleted") << QStringList{"3"} << "4";
        // A stored bookmark that is not a number counts as no number, so the next session is 1.
        QTest::newRow("not a number") << QStringList{"x"} << "1";
    }
    void sessionNumbers()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, next);
        {
            auto db = bank_->open();
            // The rows are inserted through a connection that ends with the block, before the main
            // window opens on the bank.
            for (const QString& b : stored) {
                DatabaseRecord r;
                r.Column("Bookmark", b);
                r.Column("Question", "old");
                r.Column("Chapter", "Beta");
                QVERIFY(db->InsertRecord("Clone", r));
            }
        }
        frmMain* w = testing::openMain("Beta");
        w->push("cmdClone");
        QCOMPARE(bank_->column("select distinct Bookmark from Clone where Question <> 'old'"), QStringList{next});
    }

    void saveOfAnEmptySetWritesNothing()
    {
        frmMain* w = testing::openMain("Beta");
        // "where 0" selects no rows, so the window holds an empty set when cmdClone is pressed.
        w->showSetAt(w->bankConnection()->SQLSelect("select * from Questions where 0"), 0);
        w->push("cmdClone");
        QCOMPARE(Ui::recorder().messages, QStringList{"There are no questions to save."});
        QCOMPARE(clone("select count(*) from Clone"), QString("0"));
    }

    // --- the panel ----------------------------------------------------------------------

    void panelListsEverySessionOnce()
    {
        frmMain* w = testing::openMain("Alpha");
        w->push("cmdRecall");
        auto* list = w->c<ListBox>("List2");
        // An empty Clone table must give an empty list, so Load and Delete stay disabled.
        QCOMPARE(list->rowCount(), 0);  // no phantom row for an empty table
        QVERIFY(!w->enabledOf("cmdLoad"));
        QVERIFY(!w->enabledOf("cmdDelete2"));
        QVERIFY(w->shown("CanRecall"));
        QVERIFY(!w->shown("Canvas1"));
        QVERIFY(!w->shown("GroupBox14"));
        // While the panel is open, its own opener and the save button are disabled.
        QVERIFY(!w->enabledOf("cmdRecall"));
        QVERIFY(!w->enabledOf("cmdClone"));
        w->push("cmdCancel2");

        saveSession(w, 2, "1", "0", "100");
        w->setText("txtK", "Beta");
        w->menu("QuestionsOrderQuestions");
        saveSession(w, 1, "0", "1", "0");
        w->push("cmdRecall");
        w->push("cmdCancel2");
        // Opening a second time after Cancel must still list each of the two sessions once.
        w->push("cmdRecall");  // opening again lists nothing twice
        QCOMPARE(list->rowCount(), 2);
        // Column 0 is the session number, 1 the time, 2 the date, 3 the chapter and 4 the score.
        QCOMPARE((QStringList{list->cell(0, 0), list->cell(0, 3), list->cell(0, 4)}),
                 (QStringList{"1", "Alpha", "100"}));
        QCOMPARE((QStringList{list->cell(1, 0), list->cell(1, 3), list->cell(1, 4)}), (QStringList{"2", "Beta", "0"}));
        QCOMPARE(list->cell(0, 1), w->text("lblTime"));
        QCOMPARE(list->cell(0, 2), w->text("lblDate"));

        // Choosing a row fills txtID and txtChapter2 from that session and enables Load and
        // Delete.
        list->setListIndex(1);
        QCOMPARE(w->text("txtID"), QString("2"));
        QCOMPARE(w->text("txtChapter2"), QString("Beta"));
        QVERIFY(w->enabledOf("cmdLoad"));
        QVERIFY(w->enabledOf("cmdDelete2"));

        w->push("cmdCancel2");
        QVERIFY(!w->shown("CanRecall"));
        QVERIFY(w->shown("Canvas1"));
        QVERIFY(w->shown("GroupBox14"));
        QVERIFY(w->enabledOf("cmdRecall"));
        QVERIFY(w->enabledOf("cmdClone"));
    }

    // The two panels close each other.
    void panelsAreExclusive()
    {
        frmMain* w = testing::openMain("Alpha");
        w->menu("RandomMultiple");
        w->push("cmdRecall");
        QVERIFY(!w->shown("canChapters"));
        QVERIFY(w->shown("CanRecall"));
        w->menu("RandomMultiple");
        QVERIFY(!w->shown("CanRecall"));
        QVERIFY(w->shown("canChapters"));
        QVERIFY(w->enabledOf("cmdClone"));
    }

    void loadResumesTheSession_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Load") << false;
        QTest::newRow("double click") << true;
    }
    void loadResumesTheSession()
    {
        QFETCH(bool, doubleClick);
        frmMain* w = testing::openMain("Alpha");
        saveSession(w, 4, "3", "1", "75");
        // Elsewhere now, with other counts.
        w->setText("txtK", "Beta");
        w->menu("QuestionsOrderQuestions");
        setScores(w, "0", "0", "0");
        chooseSession(w, "1");
        // txtID is changed to 2 after session 1 is chosen. The load still resumes session 1, which
        // shows that it follows the list's chosen row and not the text box.
        w->c<QLineEdit>("txtID")->setText("2");  // the chosen session is the panel's, not its field's
        // The recorder is cleared so that the only question recorded is the one the load asks.
        Ui::recorder().clear();
        if (doubleClick) w->raise("List2", "DoubleClick");
        else w->push("cmdLoad");
        QCOMPARE(Ui::recorder().questions, QStringList{"Are you sure you would like to resume Saved Session 1? "});
        QCOMPARE(Ui::recorder().messages, QStringList());
        // The resumed set reads from the Clone table, not Questions.
        QCOMPARE(w->questionSet()->table(), QString("Clone"));
        QCOMPARE(setQuestions(w), (QStringList{"Alpha 1", "Alpha 2", "Alpha 3", "Alpha 4", "Alpha 5"}));
        QCOMPARE(w->text("txtQuestion"), QString("Alpha 4"));
        QCOMPARE(w->text("txtSet"), QString("4"));
        QCOMPARE(w->c<QProgressBar>("ProgressBar1")->value(), 4);
        QCOMPARE(w->text("txtCount"), QString("5"));
        // The scores saved with the session (3, 1, 75) replace the zeros set before the load.
        QCOMPARE(w->text("txtCorrect"), QString("3"));
        QCOMPARE(w->text("txtIncorrect"), QString("1"));
        QCOMPARE(w->text("txtScore"), QString("75"));
        QCOMPARE(w->text("txtLastClone"), QString("4"));
        QCOMPARE(w->text("txtK"), QString("Alpha"));
        QVERIFY(!w->shown("CanRecall"));
        QVERIFY(w->shown("Canvas1"));
        QVERIFY(w->enabledOf("cmdClone"));
        QVERIFY(w->enabledOf("cmdRecall"));
        // Moving on walks the session's rows.
        w->push("cmdNext");
        QCOMPARE(w->text("txtQuestion"), QString("Alpha 5"));
    }

    void loadAnsweredNoChangesNothing()
    {
        frmMain* w = testing::openMain("Alpha");
        saveSession(w, 2, "1", "1", "50");
        w->setText("txtK", "Beta");
        w->menu("QuestionsOrderQuestions");
        chooseSession(w, "1");
        // Answering no leaves the Beta set from Questions on screen and the panel open.
        Ui::recorder().answers = {false};
        w->push("cmdLoad");
        QCOMPARE(w->questionSet()->table(), QString("Questions"));
        QCOMPARE(w->text("txtQuestion"), QString("Beta 1"));
        QVERIFY(w->shown("CanRecall"));
    }

    void deleteRemovesOneSession()
    {
        frmMain* w = testing::openMain("Alpha");
        saveSession(w, 1, "0", "0", "0");
        saveSession(w, 2, "0", "0", "0");
        saveSession(w, 3, "0", "0", "0");
        chooseSession(w, "2");
        // The first delete is declined, so all 15 rows, three sessions of five, remain. The second
        // delete is accepted.
        Ui::recorder().answers = {false};
        w->push("cmdDelete2");
        QCOMPARE(clone("select count(*) from Clone"), QString("15"));
        w->push("cmdDelete2");
        QCOMPARE(Ui::recorder().questions.last(), QString("Do you really want to delete Session ID 2? "));
        QCOMPARE(bank_->column("select distinct Bookmark from Clone order by ID"), (QStringList{"1", "3"}));
        // Deleting session 2 removes its five rows, leaving 10 rows under bookmarks 1 and 3.
        QCOMPARE(clone("select count(*) from Clone"), QString("10"));
        auto* list = w->c<ListBox>("List2");
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->cell(1, 0), QString("3"));
        QVERIFY(w->shown("CanRecall"));
        // No session chosen any more: nothing to act on.
        if (list->listIndex() < 0) {
            QCOMPARE(w->text("txtID"), QString());
            QVERIFY(!w->enabledOf("cmdDelete2"));
        }
        // The others still resume.
        chooseSession(w, "3");
        w->push("cmdLoad");
        QCOMPARE(w->text("txtQuestion"), QString("Alpha 3"));
        QCOMPARE(w->text("txtSet"), QString("3"));
    }

    void deleteAllRemovesEverySession()
    {
        frmMain* w = testing::openMain("Alpha");
        saveSession(w, 1, "0", "0", "0");
        saveSession(w, 5, "0", "0", "0");
        chooseSession(w, "1");
        w->push("cmdDeleteAll");
        // The confirmation text is compared exactly as the window words it.
        QCOMPARE(Ui::recorder().questions.last(), QString("Do you really want to delete all save Sessions? "));
        QCOMPARE(clone("select count(*) from Clone"), QString("0"));
        QCOMPARE(w->c<ListBox>("List2")->rowCount(), 0);
        QCOMPARE(w->text("txtID"), QString());
        QCOMPARE(w->text("txtChapter2"), QString());
        QVERIFY(!w->enabledOf("cmdLoad"));
        QVERIFY(w->shown("CanRecall"));
        // The test goes on where it was.
        w->push("cmdCancel2");
        // The last save was made at question 5, and deleting every session does not move the
        // window off it.
        QCOMPARE(w->text("txtQuestion"), QString("Alpha 5"));
    }

    // Saving while a session is resumed copies its rows under a new number.
    void saveOfAResumedSession()
    {
        frmMain* w = testing::openMain("Gam'ma");
        saveSession(w, 2, "1", "0", "100");
        chooseSession(w, "1");
        w->push("cmdLoad");
        w->push("cmdClone");
        // The first two rows are session 1 as saved. Session 2 repeats them under the new
        // bookmark.
        QCOMPARE(bank_->column("select Bookmark || Question || MarkLast || Score from Clone order by ID"),
                 (QStringList{"1Gam'ma 110100", "1Gam'ma 210100", "2Gam'ma 110100", "2Gam'ma 210100"}));
    }

    // A resumed session's answers land in its Clone rows, not in Questions.
    void answersOfAResumedSessionStayInTheSession()
    {
        frmMain* w = testing::openMain("Alpha");
        saveSession(w, 3, "0", "0", "0");
        chooseSession(w, "1");
        w->push("cmdLoad");
        // Choosing B for a question whose right answer is A counts one wrong answer.
        w->push("optB");  // A is right
        w->push("cmdAnswer2");
        QCOMPARE(w->text("txtIncorrect"), QString("1"));
        // The session's Clone row records the miss (X, the choice B, Remember X). The Questions
        // row keeps only its "R".
        QCOMPARE(clone("select X || Snoop || Remember from Clone where Question = 'Alpha 3'"), QString("XBX"));
        QCOMPARE(clone("select X || Snoop || Remember from Questions where Question = 'Alpha 3'"), QString("R"));
    }

    // --- resuming the last test ------------------------------------------------------------

    void resume_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("count");
        QTest::newRow("chapter") << "Alpha" << "4" << "Alpha 4" << 4 << 5;
        QTest::newRow("chapter in other case") << "alpha" << "2" << "Alpha 2" << 2 << 5;
        QTest::newRow("apostrophe") << "Gam'ma" << "2" << "Gam'ma 2" << 2 << 2;
        // Total 7 in the whole bank is Beta 2: Alpha 1–5 fill positions 1–5, Beta 1 is 6 and Beta
        // 2 is 7.
        QTest::newRow("whole bank") << "All" << "7" << "Beta 2" << 7 << 11;
        // Total "03" does not reach position 3: the resume lands on Alpha 1 at position 1.
        QTest::newRow("number written otherwise") << "Alpha" << "03" << "Alpha 1" << 1 << 5;
    }
    void resume()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, total);
        QFETCH(QString, question);
        QFETCH(int, position);
        QFETCH(int, count);
        // Total and Chapter are passed as bound parameters, so "Gam'ma" needs no quoting.
        QVERIFY(bank_->open()->SQLExecute(
            "update Settings1 set Correct='3', Incorrect='1', Score='75', Count='4', Total=?, Chapter=?",
            {total, chapter}));
        frmMain* w = testing::openMain("Beta");
        w->push("cmdResume2");
        QCOMPARE(Ui::recorder().questions, QStringList{"Are you sure you would like to resume the last saved test? "});
        QCOMPARE(Ui::recorder().messages, QStringList());
        QCOMPARE(w->text("txtCorrect"), QString("3"));
        QCOMPARE(w->text("txtIncorrect"), QString("1"));
        QCOMPARE(w->text("txtScore"), QString("75"));
        QCOMPARE(w->text("txtCount1"), QString("4"));
        QCOMPARE(w->text("txtQNUMLook"), total);
        QCOMPARE(w->text("txtChapterLook"), chapter);
        // The key becomes the saved chapter exactly as stored, including "alpha" in lower case.
        QCOMPARE(w->text("txtK"), chapter == "All" ? QString("All") : chapter);
        QCOMPARE(w->text("txtQuestion"), question);
        QCOMPARE(w->text("txtSet"), QString::number(position));
        QCOMPARE(w->c<QProgressBar>("ProgressBar1")->value(), position);
        QCOMPARE(w->text("txtCount"), QString::number(count));
        // The resume writes nothing.
        QCOMPARE(clone("select Chapter from Settings1"), chapter);
    }

    void resumeAnsweredNo()
    {
        frmMain* w = testing::openMain("Beta");
        Ui::recorder().answers = {false};
        w->push("cmdResume2");
        testing::settle();
        // Declining the resume closes the main window and shows the contents window. settle lets
        // that happen first.
        QVERIFY(!frmMain::exists());
        QVERIFY(frmContents::instance()->isVisible());
    }

    void resumeOfAVanishedChapterKeepsTheSet()
    {
        // Chapter 'Gone' matches no question, so the resume finds nothing.
        QVERIFY(bank_->open()->SQLExecute("update Settings1 set Correct='3', Total='1', Chapter='Gone'"));
        frmMain* w = testing::openMain("Beta");
        w->push("cmdNext");
        w->push("cmdResume2");
        QCOMPARE(Ui::recorder().messages, QStringList{kNothingFound});
        QCOMPARE(w->text("txtQuestion"), QString("Beta 2"));
        QCOMPARE(w->text("txtK"), QString("Beta"));
        // The window keeps Beta 2 and its own counts. The saved Correct of 3 is not loaded when
        // nothing is found.
        QCOMPARE(w->text("txtCorrect"), QString("0"));
    }
};

QTEST_MAIN(TestModesSessions)
#include "test_modes_sessions.moc"
