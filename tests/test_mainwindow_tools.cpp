// The main test window's tools around the question set: the chapter popup
// and the reloads, the jumps asked for by the table of contents, search,
// the picture and video buttons and the stopwatch.
#include "fixture_mainwindow.h"

#include "platform/clock.h"
#include "platform/media.h"
#include "platform/paths.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace mainfixture;

// Each test function opens the main window through the fixture with Clock fed from now_, so
// elapsed time is set by adding seconds instead of waiting; init and cleanup rebuild the bank,
// recorders and clock around every test function and every data row.
class MainWindowToolsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    // Points into bank_'s rows, so it is valid only between init and cleanup; cleanup clears it
    // before bank_ is reset.
    const testing::Rows* rows_ = nullptr;
    frmMain* w_ = nullptr;
    // Fake clock reading in seconds, handed to Clock by init; e.g. adding 65*60+7 = 3907 seconds
    // makes the stopwatch show "65:07".
    qint64 now_ = 1000;

    // The answer mode is stored in the rows before openMain, so the window starts with it already
    // set; the tests pass chapter names such as "Alpha" or "All" as key.
    void open(const QString& key)
    {
        storeMode(*rows_, "Bypass Answer Button");
        w_ = testing::openMain(key);
        w_->show();
    }
    // Joins set position, count, key and progress bar into one string, so a single QCOMPARE checks
    // all of them; the first of three questions reads "1/3 key 1 bar 1 of 3".
    QString position() const
    {
        return w_->text("txtSet") + "/" + w_->text("txtCount") + " key " + w_->text("txtKey") + " bar "
               + QString::number(w_->c<QProgressBar>("ProgressBar1")->value()) + " of "
               + QString::number(w_->c<QProgressBar>("ProgressBar1")->maximum());
    }
    // A person's choice in the chapter popup: opened, a row chosen with Return.
    void pickPopupRow(const QString& row)
    {
        auto* popup = w_->c<PopupMenu>("cmb1");
        popup->showPopup();
        QAbstractItemView* view = popup->view();
        QVERIFY(view->isVisible());
        // The row is selected inside the open view, and Return then commits it the way a person's
        // keypress would, which should close the view.
        view->setCurrentIndex(popup->model()->index(popup->findText(row), 0));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!view->isVisible());
    }
    // Sets the row from code without opening the popup; choosingTheShownChapterAgainStartsAfresh
    // shows that such a set is also one change.
    void choosePopupRow(const QString& row)
    {
        auto* popup = w_->c<PopupMenu>("cmb1");
        popup->setCurrentIndex(popup->findText(row));
    }
    // Follows a person's search: cmdSearch shows the input and disables itself, and Return, sent
    // as "\r" through KeyDown, hides the input, re-enables the button and empties the text. Timer5
    // is then fired by hand, because the checks after each search expect that tick to have run.
    void search(const QString& text)
    {
        w_->push("cmdSearch");
        QVERIFY(w_->shown("txtInput"));
        QVERIFY(!w_->enabledOf("cmdSearch"));
        w_->setText("txtInput", text);
        w_->raise("txtInput", "KeyDown", {QString("\r")});
        QVERIFY(!w_->shown("txtInput"));
        QVERIFY(w_->enabledOf("cmdSearch"));
        QCOMPARE(w_->text("txtInput"), QString());
        w_->timer("Timer5")->fire();
    }

private slots:
    // Qt Test runs this before every test function and every data row, so each case starts from a
    // fresh fixture bank, fresh recorders and a clock at 1000.
    void init()
    {
        testing::failOnWrongNames();
        const bankmaker::Bank b = fixtureBank();
        bank_ = std::make_unique<TestBank>(&b);
        rows_ = &bank_->rows();
        testing::useRecorders();
        now_ = 1000;
        // The lambda captures this, so Clock reads now_ live at every call; cleanup resets Clock
        // so the lambda is not used after the test.
        Clock::setSource([this] { return now_; });
    }
    void cleanup()
    {
        // Teardown runs in the reverse order of init: windows are closed first, then the bank they
        // were opened against, and finally the clock source.
        testing::closeAllWindows();
        rows_ = nullptr;
        bank_.reset();
        w_ = nullptr;
        Clock::reset();
    }

    // ------------------------------------------------------------- chapter popup

    void thePopupListsTheChapters()
    {
        open("Alpha");
        auto* popup = w_->c<PopupMenu>("cmb1");
        QStringList rows;
        for (int i = 0; i < popup->count(); ++i) rows << popup->itemText(i);
        // The heading row comes first and stays current after opening, followed by the chapter
        // names in this order.
        QCOMPARE(rows, (QStringList{"List Of Chapters", "Alpha", "Beta", "Gamma", "O'Brien's"}));
        QCOMPARE(popup->currentText(), QString("List Of Chapters"));
    }

    // Each row gives a chapter, its expected question count and its first question; Gamma has no
    // questions, so it expects count "0" and an empty question.
    void thePopupStartsAFreshRun_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("first");
        QTest::newRow("another chapter") << "Beta" << "2" << "Which of these are oceans?";
        QTest::newRow("apostrophe") << "O'Brien's" << "2" << "Who wrote 'Ulysses'?";
        QTest::newRow("empty chapter") << "Gamma" << "0" << "";
    }
    void thePopupStartsAFreshRun()
    {
        QFETCH(QString, row);
        QFETCH(QString, count);
        QFETCH(QString, first);
        open("Alpha");
        // Answer position 1 and jump to the last question, so the old run has a mark and a count
        // for the popup to clear.
        w_->raise("lblB1", "MouseDown", {1, 1});
        w_->push("cmdLast");
        QCOMPARE(rows_->mark(1), QString("X"));
        QCOMPARE(w_->text("txtCount1"), QString("1"));

        choosePopupRow(row);
        QCOMPARE(w_->text("txtK"), row);
        QCOMPARE(w_->text("txtQuestion"), first);
        QCOMPARE(rows_->value("select count(*) from Mark where XX='X'"), QString("0"));
        // With count "2" this expects "1/2 key 1 bar 1 of 2"; the empty chapter expects "1/0 key 1
        // bar 0 of 0".
        QCOMPARE(position(), QString("1/%1 key 1 bar %2 of %1").arg(count, count == "0" ? "0" : "1"));
        for (const char* f : {"txtCount1", "txtCorrect", "txtIncorrect", "txtScore"}) QCOMPARE(w_->text(f), QString("0"));
        QCOMPARE(w_->text("lblX"), QString());
        QVERIFY(!w_->shown("txtSA"));
        QVERIFY(Ui::recorder().messages.isEmpty());
        // Gamma has nothing to answer, so checks of the new run stop here.
        if (count == "0") return;
        // The first position counts again in the new run, and Next stops at its end.
        w_->raise("lblA", "MouseDown", {1, 1});
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        // From position 1 of 2, the first Next reaches 2; the second shows the last-question
        // message and stays at 2.
        w_->push("cmdNext");
        w_->push("cmdNext");
        QCOMPARE(Ui::recorder().messages, QStringList{"This is the last question."});
        QCOMPARE(w_->text("txtSet"), QString("2"));
    }

    // The popup reacts to a choice, not only to a change of its row: the
    // chapter already shown starts afresh when chosen again.
    void choosingTheShownChapterAgainStartsAfresh()
    {
        open("Alpha");
        auto* popup = w_->c<PopupMenu>("cmb1");
        // Counts changed signals so the test can show that a repeated pick emits again.
        QSignalSpy changes(popup, &PopupMenu::changed);
        pickPopupRow("Alpha");  // from the heading to a chapter: one change, not two
        QCOMPARE(changes.count(), 1);
        w_->raise("lblB1", "MouseDown", {1, 1});
        w_->push("cmdNext");
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        QCOMPARE(rows_->mark(1), QString("X"));
        QCOMPARE(w_->text("txtSet"), QString("2"));

        // Alpha is already current, yet picking it emits changed a second time and restarts the
        // run at question 1 with counts and marks cleared.
        pickPopupRow("Alpha");
        QCOMPARE(changes.count(), 2);
        QCOMPARE(w_->text("txtQuestion"), QString("What is 2 + 2?"));
        QCOMPARE(position(), QString("1/3 key 1 bar 1 of 3"));
        for (const char* f : {"txtCount1", "txtCorrect", "txtIncorrect", "txtScore"}) QCOMPARE(w_->text(f), QString("0"));
        QCOMPARE(rows_->value("select count(*) from Mark where XX='X'"), QString("0"));
        QCOMPARE(w_->text("lblX"), QString());

        // A row the program sets is one change as well.
        popup->setCurrentIndex(popup->findText("Beta"));
        QCOMPARE(changes.count(), 3);
        QCOMPARE(w_->text("txtK"), QString("Beta"));
    }

    void theListHeadingChangesNothing()
    {
        open("Alpha");
        w_->raise("lblB1", "MouseDown", {1, 1});
        choosePopupRow("Beta");
        // Choosing the heading leaves the chapter and run untouched: txtK stays Beta, and the mark
        // at 1 and the count of 1 survive.
        choosePopupRow("List Of Chapters");
        QCOMPARE(w_->text("txtK"), QString("Beta"));
        w_->raise("lblA", "MouseDown", {1, 1});
        QCOMPARE(rows_->mark(1), QString("X"));
        choosePopupRow("List Of Chapters");
        QCOMPARE(rows_->mark(1), QString("X"));
        QCOMPARE(w_->text("txtCount1"), QString("1"));
    }

    void theReloadsStartAtTheFirstQuestion()
    {
        open("Alpha");
        w_->push("cmdLast");
        // The edit goes straight into the database, so only a re-read of the rows can make it
        // show.
        rows_->db().SQLExecute("update Questions set Question='Edited' where ID=1");
        w_->ReloadChapter();
        QCOMPARE(w_->text("txtQuestion"), QString("Edited"));
        QCOMPARE(position(), QString("1/3 key 1 bar 1 of 3"));
        // With "ALL" in txtK, ReloadDatabase takes the whole bank of 7 questions.
        w_->setText("txtK", "ALL");
        w_->push("cmdLast");
        w_->ReloadDatabase();
        QCOMPARE(position(), QString("1/7 key 1 bar 1 of 7"));
        // The chapter reload takes "All" as a chapter name.
        w_->ReloadChapter();
        // No chapter has that name, so the set is empty and the bar's value and maximum are both
        // 0.
        QCOMPARE(position(), QString("1/0 key 1 bar 0 of 0"));
        // The lower-case name with an apostrophe still matches O'Brien's two questions, while
        // txtDatabaseCount holds the whole bank's 7.
        w_->setText("txtSelectChapter", "o'brien's");
        w_->countBankAndTarget();
        QCOMPARE(w_->text("txtQuestionCount"), QString("2"));
        QCOMPARE(w_->text("txtDatabaseCount"), QString("7"));
    }

    // ------------------------------------------------------------- jumps

    void findFastShowsTheChosenQuestion()
    {
        open("All");
        // The text differs in case from the stored question, yet the find lands on it, at position
        // 5 of the 7 in All.
        frmContents::instance()->setText("txtQuestion", "what GAS do plants take in?");
        w_->push("cmdFindFast");
        QCOMPARE(w_->text("txtQuestion"), QString("What gas do plants take in?"));
        QCOMPARE(w_->text("txtK"), QString("All"));
        QCOMPARE(position(), QString("5/7 key 5 bar 5 of 7"));
        // Answering there marks position 5.
        w_->raise("lblB1", "MouseDown", {1, 1});
        QCOMPARE(rows_->mark(5), QString("X"));
        // Position 1 stays unmarked, so the mark goes where the jump landed, not where the run
        // began.
        QCOMPARE(rows_->mark(1), QString());
        w_->push("cmdNext");
        QCOMPARE(w_->text("txtSet"), QString("6"));
    }

    void theFlaggedQuestions_data()
    {
        QTest::addColumn<bool>("updated");
        QTest::addColumn<QStringList>("calls");
        // Each row names which hidden contents button is pushed and the txtCall values expected in
        // order: new flags give questions 1 and 6, updated ones give 2 and 6.
        QTest::newRow("new") << false << QStringList{"1", "6"};
        QTest::newRow("updated") << true << QStringList{"2", "6"};
    }
    void theFlaggedQuestions()
    {
        QFETCH(bool, updated);
        QFETCH(QStringList, calls);
        open("Beta");
        w_->push("cmdNext");
        // The table of contents' hidden buttons call the window's methods.
        frmContents::instance()->push(updated ? "cmdChange" : "cmdFindNew");
        // The window switches to the flagged set, so txtCount equals the number of calls while
        // txtK still names Beta.
        QCOMPARE(w_->text("txtCount"), QString::number(calls.size()));
        QCOMPARE(w_->text("txtK"), QString("Beta"));
        QStringList seen{w_->text("txtCall")};
        w_->push("cmdNext");
        seen << w_->text("txtCall");
        QCOMPARE(seen, calls);
        w_->push("cmdNext");
        QCOMPARE(Ui::recorder().messages, QStringList{"This is the last question."});
    }

    // ------------------------------------------------------------- search

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");  // bank-wide numbers of the questions found
        QTest::newRow("notes of another chapter") << "212" << QStringList{"3"};
        QTest::newRow("apostrophe") << "'" << QStringList{"3", "6"};
        // These rows show that % and _ match as wildcards and that an apostrophe matches itself.
        QTest::newRow("percent is a wildcard") << "100%" << QStringList{"3", "7"};
        QTest::newRow("percent inside") << "50% of" << QStringList{"5"};
        QTest::newRow("underscore is a wildcard") << "M_rs" << QStringList{"2"};
        // An empty text matches all 7 questions of the bank.
        QTest::newRow("empty text finds every question") << "" << QStringList{"1", "2", "3", "4", "5", "6", "7"};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        open("Beta");
        w_->push("cmdNext");
        search(text);
        QCOMPARE(w_->text("lblB"), QString("2"));
        QCOMPARE(w_->text("txtK"), QString("Beta"));
        // The found set starts at position 1 of the number found, e.g. "1/2 key 1 bar 1 of 2" for
        // the apostrophe row.
        QCOMPARE(position(), QString("1/%1 key 1 bar 1 of %1").arg(calls.size()));
        QStringList seen;
        // Next is pushed once per result, so the last push runs past the end and produces exactly
        // one message, the last-question note.
        for (int i = 0; i < calls.size(); ++i) {
            seen << w_->text("txtCall");
            w_->push("cmdNext");
        }
        QCOMPARE(seen, calls);
        QVERIFY(Ui::recorder().messages.size() == 1);
    }

    void aSearchResultCountsItsFirstAnswer()
    {
        // Answering position 1 of the chapter, then searching: position 1 of the
        // found set holds another question and its answer counts.
        open("Beta");
        w_->raise("lblA", "MouseDown", {1, 1});
        // lblA then cmdAnswer2 answers position 1, which gives txtCount1 1 and lblX "X".
        w_->push("cmdAnswer2");
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        QCOMPARE(w_->text("lblX"), QString("X"));
        search("212");
        // The search clears lblX, so the new position 1 is unanswered; answering it lifts
        // txtCount1 to 2 and counts as correct.
        QCOMPARE(w_->text("lblX"), QString());
        w_->raise("lblA", "MouseDown", {1, 1});
        w_->push("cmdAnswer2");
        QCOMPARE(w_->text("txtCount1"), QString("2"));
        QCOMPARE(w_->text("txtCorrect"), QString("1"));
    }

    void aSearchThatFindsNothingBringsBackTheChapter()
    {
        open("Beta");
        w_->push("cmdNext");
        // With no match, the chapter comes back at position 1 without a message, even though the
        // run had moved to 2.
        search("no such words");
        QCOMPARE(w_->text("txtQuestion"), QString("Which of these are oceans?"));
        QCOMPARE(position(), QString("1/2 key 1 bar 1 of 2"));
        QVERIFY(Ui::recorder().messages.isEmpty());
    }

    void leavingTheSearchBoxKeepsItsText()
    {
        open("Alpha");
        w_->push("cmdSearch");
        w_->setText("txtInput", "planet");
        // A key other than Return keeps the box open; losing focus then closes it without
        // searching, so the text is kept and the count stays at the chapter's 3.
        w_->raise("txtInput", "KeyDown", {QString("a")});
        w_->raise("txtInput", "LostFocus");
        QVERIFY(!w_->shown("txtInput"));
        QVERIFY(w_->enabledOf("cmdSearch"));
        QCOMPARE(w_->text("txtInput"), QString("planet"));
        QCOMPARE(w_->text("txtCount"), QString("3"));
    }

    // ------------------------------------------------------------- picture and video

    void pictureAndVideo()
    {
        // The picture and video files are looked up under this temporary app folder; setAppDir is
        // cleared at the end before the folder is deleted.
        QTemporaryDir app;
        Paths::setAppDir(app.path());
        QDir(app.path()).mkpath("Pictures");
        QDir(app.path()).mkpath("Video");
        QPixmap pic(200, 100);
        pic.fill(Qt::red);
        QVERIFY(pic.save(app.filePath("Pictures/sum.jpg"), "JPG"));
        QVERIFY(pic.save(app.filePath("x.jpg"), "JPG"));  // outside the folder: never shown
        // Empty files are enough here, because only the path handed to mov1 is checked.
        QFile(app.filePath("Video/mars.mp4")).open(QIODevice::WriteOnly);
        QFile(app.filePath("v.mp4")).open(QIODevice::WriteOnly);

        open("Alpha");
        QVERIFY(w_->shown("cmdPicture"));
        QVERIFY(!w_->shown("cmdVideo"));
        w_->push("cmdPicture");
        QVERIFY(w_->shown("Canvas4"));
        // The canvas takes the picture's size, 200 by 100 at the origin.
        QCOMPARE(w_->windowRect("Canvas4"), QRect(0, 0, 200, 100));
        QVERIFY(w_->c<Canvas>("Canvas4")->backdrop() != nullptr);
        w_->raise("Canvas4", "MouseDown", {5, 5});
        QVERIFY(!w_->shown("Canvas4"));
        // After the click hid it, the first push shows the canvas and the second hides it; the
        // third shows it again so that Next can be seen hiding it.
        w_->push("cmdPicture");
        w_->push("cmdPicture");
        QVERIFY(!w_->shown("Canvas4"));
        w_->push("cmdPicture");

        // The next question has a video and no picture; the move hides the picture.
        w_->push("cmdNext");
        QVERIFY(!w_->shown("Canvas4"));
        QVERIFY(!w_->shown("cmdPicture"));
        QVERIFY(w_->shown("cmdVideo"));
        w_->push("cmdVideo");
        QVERIFY(w_->shown("mov1"));
        // The player receives the full path under the Video folder.
        QCOMPARE(w_->c<MoviePlayer>("mov1")->movie(), app.filePath("Video/mars.mp4"));
        w_->push("cmdVideo");
        QVERIFY(!w_->shown("mov1"));
        // Toggling the video does not move the run.
        QCOMPARE(w_->text("txtQuestion"), QString("Which planet is known as the red planet?"));
        w_->push("cmdVideo");
        w_->push("cmdNext");  // a move stops the video and hides the player
        QVERIFY(!w_->shown("mov1"));

        // Names that would leave their folders show nothing.
        QCOMPARE(w_->text("txtImage"), QString("../x.jpg"));
        QVERIFY(w_->shown("cmdPicture"));
        QVERIFY(w_->shown("cmdVideo"));
        w_->push("cmdPicture");
        QVERIFY(!w_->shown("Canvas4"));
        w_->push("cmdVideo");
        QVERIFY(!w_->shown("mov1"));
        // A missing file shows nothing either.
        QFile::remove(app.filePath("Pictures/sum.jpg"));
        // cmdFirst goes back to question 1, whose picture file is now gone.
        w_->push("cmdFirst");
        w_->push("cmdPicture");
        QVERIFY(!w_->shown("Canvas4"));
        // The app folder is cleared so later tests do not look in the deleted directory.
        Paths::setAppDir(QString());
    }

    // ------------------------------------------------------------- stopwatch

    void theStopwatch()
    {
        open("Alpha");
        QCOMPARE(w_->text("txtTimer2"), QString("00:00"));
        // The watch runs from the moment the window opens.
        QCOMPARE(w_->timer("Timer1")->mode(), int(Timer::Multiple));
        now_ += 65 * 60 + 7;
        w_->timer("Timer1")->fire();
        QCOMPARE(w_->text("txtTimer2"), QString("65:07"));
        // Adding 2093 seconds brings the total to 6000, which shows as "100:00"; minutes are not
        // folded into hours.
        now_ += 35 * 60 - 7;
        w_->timer("Timer1")->fire();
        QCOMPARE(w_->text("txtTimer2"), QString("100:00"));

        // The left arrow pauses and resumes; paused time does not count.
        w_->raise("PopupArrow1", "MouseDown", {1, 1});
        QCOMPARE(w_->timer("Timer1")->mode(), int(Timer::Off));
        // These 600 seconds pass while the watch is paused; only the 5 seconds after resuming
        // count, giving 6005 = "100:05".
        now_ += 600;
        w_->raise("PopupArrow1", "MouseDown", {1, 1});
        now_ += 5;
        w_->timer("Timer1")->fire();
        QCOMPARE(w_->text("txtTimer2"), QString("100:05"));

        // Reset while running stops the watch at zero (aResetStopsTheWatchAtZero).
        w_->menu("OptionsResetStopwatch");
        QCOMPARE(w_->text("txtTimer2"), QString("00:00"));
        QCOMPARE(w_->timer("Timer1")->mode(), int(Timer::Off));
        // Stop from the menu leaves the arrow's state: its first click only stops.
        w_->menu("OptionsStartStopwatch");
        now_ += 3;
        // Start, 3 seconds, then stop gives "00:03".
        w_->menu("OptionsStopStopwatch");
        QCOMPARE(w_->text("txtTimer2"), QString("00:03"));
        // After a stop from the menu, the arrow's first click leaves the watch Off, and only its
        // second click starts it.
        w_->raise("PopupArrow1", "MouseDown", {1, 1});
        QCOMPARE(w_->timer("Timer1")->mode(), int(Timer::Off));
        w_->raise("PopupArrow1", "MouseDown", {1, 1});
        QCOMPARE(w_->timer("Timer1")->mode(), int(Timer::Multiple));
        // The right arrow resets: the watch stays stopped, the left arrow restarts it from zero.
        w_->raise("PopupArrow2", "MouseDown", {1, 1});
        QCOMPARE(w_->text("txtTimer2"), QString("00:00"));
        w_->raise("PopupArrow1", "MouseDown", {1, 1});
        now_ += 59;
        w_->timer("Timer1")->fire();
        QCOMPARE(w_->text("txtTimer2"), QString("00:59"));
    }

    // Every reset stops the watch at "00:00", also while it runs, and leaving
    // the test then stores "00:00" as the session's time.
    void aResetStopsTheWatchAtZero_data()
    {
        // Each row names a control, and the test chooses raise, push or menu from that name.
        QTest::addColumn<QString>("route");
        QTest::newRow("right arrow") << "PopupArrow2";
        QTest::newRow("Options > Reset Stopwatch") << "OptionsResetStopwatch";
        QTest::newRow("hidden reset button") << "cmdReset";
    }
    void aResetStopsTheWatchAtZero()
    {
        QFETCH(QString, route);
        open("Alpha");
        // 125 seconds show as "02:05".
        now_ += 125;
        w_->timer("Timer1")->fire();
        QCOMPARE(w_->text("txtTimer2"), QString("02:05"));
        if (route == "PopupArrow2") w_->raise(route, "MouseDown", {1, 1});
        else if (route == "cmdReset") w_->push(route);
        else w_->menu(route);
        QCOMPARE(w_->text("txtTimer2"), QString("00:00"));
        QCOMPARE(w_->timer("Timer1")->mode(), int(Timer::Off));
        // Time moves on but no tick is fired, so the display stays as the reset left it.
        now_ += 40;
        QCOMPARE(w_->text("txtTimer2"), QString("00:00"));
        // Leaving through FileExit stores the shown time in Settings1.balloon, which is "00:00"
        // after the reset.
        w_->menu("FileExit");
        QCOMPARE(rows_->value("select balloon from Settings1"), QString("00:00"));
    }
};

// QTEST_MAIN builds the application and runs every private slot in turn; the moc include is needed
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(MainWindowToolsTest)
#include "test_mainwindow_tools.moc"
