// The table of contents: opening, statistics, chapter choice, last session,
// high score, window-size mode, backup and Clear Chapter Score Memory.
#include "fixture_contents.h"

#include "platform/menubar.h"
#include "platform/paths.h"
#include "shell/helppages.h"
#include "terms/frmterms.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace contents_fixture;

namespace {
// Each line of the window's statistics and score texts ends in a carriage return alone, so every
// expected string is built from this rather than from a newline.
const QString CR = QStringLiteral("\r");
// The rule of 36 dashes that stands between the correct count and the total answered, followed by
// its own carriage return.
const QString kLine = QString(36, '-') + CR;
// The closing line that every statistics text ends with, followed by one empty line; the 8 is the
// fixture bank's question count.
const QString kTotal = "There are 8 Questions in Quillfen Veltrane Version 5.0" + CR + CR;
}  // namespace

// Each test builds the fixture bank in a TestBank, opens the contents window through the testing
// harness, drives its controls by name and checks their text, the recorded messages or the bank's
// tables.
class TestContents : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each one runs under failOnWrongNames;
    // recorders are not switched on here, so a test that checks messages starts them itself.
    void init() { testing::failOnWrongNames(); }
    void statistics_data()
    {
        // The three forms are handled by the three branches of statistics(); a "key:" choice puts
        // the rest of the string into txtK.
        QTest::addColumn<QString>("choice");  // a chapter of the list, "Find All", or "key:<key>"
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("wrongList");
        QTest::addColumn<QString>("txtN");
        QTest::addColumn<QString>("txtUn");

        // Alpha has 4 questions: 1 wrong and 2 correct give 3 answered and 1 unanswered, and 2 of
        // 3 answered is 66.7%, shown rounded as 67%; the wrong list holds A1 followed by an empty
        // row.
        QTest::newRow("chapter") << "Alpha"
                                 << "Alpha has 4 questions." + CR + CR + "1  Incorrectly Answered Questions." + CR +
                                        "2  Correctly Answered Questions." + CR + kLine +
                                        "3  Total Questions Answered." + CR + CR + "1 Unanswered Questions." + CR +
                                        CR + "67%  From All Questions Answered" + CR + CR + kTotal
                                 << QStringList{"A1", ""} << "1"
                                 << "1";
        // With one question the text says "question" in the singular, and with no wrong answer a
        // sentence naming the chapter replaces the two count lines and no percentage line follows.
        QTest::newRow("one question, none answered")
            << "Beta"
            << "Beta has 1 question." + CR + CR + "You have not answered any question incorrectly in chapter Beta." +
                   CR + CR + kLine + "0  Total Questions Answered." + CR + CR + "1 Unanswered Questions." + CR + CR +
                   kTotal
            << QStringList{} << "0"
            << "1";
        // A chapter with no questions still gets the plural and the same closing lines, with 0
        // unanswered.
        QTest::newRow("empty chapter")
            << "Gamma"
            << "Gamma has 0 questions." + CR + CR +
                   "You have not answered any question incorrectly in chapter Gamma." + CR + CR + kLine +
                   "0  Total Questions Answered." + CR + CR + "0 Unanswered Questions." + CR + CR + kTotal
            << QStringList{} << "0"
            << "0";
        // A name with an apostrophe is matched and shown as it stands; 1 correct of 2 answered
        // gives 50% and leaves 0 unanswered.
        QTest::newRow("apostrophe") << "O'Brien's"
                                    << "O'Brien's has 2 questions." + CR + CR + "1  Incorrectly Answered Questions." +
                                           CR + "1  Correctly Answered Questions." + CR + kLine +
                                           "2  Total Questions Answered." + CR + CR + "0 Unanswered Questions." +
                                           CR + CR + "50%  From All Questions Answered" + CR + CR + kTotal
                                    << QStringList{"O1", ""} << "1"
                                    << "0";
        // A wrong mark on a question counted unanswered never makes the correct count negative.
        QTest::newRow("memories disagree")
            << "Delta"
            << "Delta has 1 question." + CR + CR + "1  Incorrectly Answered Questions." + CR +
                   "0  Correctly Answered Questions." + CR + kLine + "0  Total Questions Answered." + CR + CR +
                   "1 Unanswered Questions." + CR + CR + kTotal
            << QStringList{"D1", ""} << "1"
            << "1";
        // Shared by both whole-bank rows, which differ only in the name placed before it; 3
        // correct of 5 answered is 60%, and 8 less 5 leaves 3 unanswered; unlike a chapter's text
        // it has an empty line before the rule.
        const QString whole = " has 8 questions." + CR + CR + "3  Incorectly Answered Questions." + CR +
                              "3  Correctly Answered Questions." + CR + CR + kLine + "5  Total Questions Answered." +
                              CR + CR + "3 Unanswered Questions." + CR + CR + "60%  From All Questions Answered" + CR +
                              CR + kTotal;
        // The wrong questions of Alpha, O'Brien's and Delta together, each followed by an empty
        // row as in the single-chapter rows.
        const QStringList allWrong{"A1", "", "O1", "", "D1", ""};
        QTest::newRow("Find All") << "Find All" << "All" + whole << allWrong << "3"
                                  << "3";
        // A key typed in mixed case still counts the whole bank, and the text opens with the name
        // in txtChapter, not with the key.
        QTest::newRow("key in other case") << "key:aLL" << "Whole bank" + whole << allWrong << "3"
                                           << "3";
    }
    // Only the way the choice is made differs between rows; the four checks at the end are the
    // same for all of them.
    void statistics()
    {
        QFETCH(QString, choice);
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        // Alpha is chosen first so that Reset has a chapter to replace: its MouseDown sets the key
        // to All and disables loading.
        if (choice == "Find All") {
            QVERIFY(choose(w, "Alpha"));
            w->raise("Reset", "MouseDown", {2, 2});
            QCOMPARE(w->text("txtK"), QString("All"));
            QVERIFY(!w->enabledOf("cmdLoadChapter"));
            QCOMPARE(w->text("txtNewChapter"), QString("Alpha"));  // Find All leaves the tools' source alone
        } else if (choice.startsWith("key:")) {
            // The key goes straight into txtK, bypassing the list, and cmdGet reads it.
            w->setText("txtK", choice.mid(4));
            w->setText("txtChapter", "Whole bank");  // typed by the student: only the name shown changes
            w->push("cmdGet");
        } else {
            // Choosing from the list fills the key, the shown name and the tools' source with the
            // same name and enables both Delete and Load.
            QVERIFY(choose(w, choice));
            QCOMPARE(w->text("txtK"), choice);
            QCOMPARE(w->text("txtChapter"), choice);
            QCOMPARE(w->text("txtNewChapter"), choice);
            QVERIFY(w->enabledOf("cmdDelete"));
            QVERIFY(w->enabledOf("cmdLoadChapter"));
        }
        // QTEST compares with the current row's column of the given name.
        QTEST(w->text("staCount"), "text");
        QTEST(listRows(w, "List2"), "wrongList");
        QTEST(w->text("txtN"), "txtN");
        QTEST(w->text("txtUn"), "txtUn");
    }

    // A chapter named ALL in capitals is taken as the whole bank: loading is disabled and the
    // count is all 8 questions.
    void chapterNamedAllMeansTheWholeBank()
    {
        auto b = fixtureBank();
        b.chapters << "ALL";
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        QVERIFY(choose(w, "ALL"));
        QVERIFY(!w->enabledOf("cmdLoadChapter"));
        QVERIFY(w->text("staCount").startsWith("ALL has 8 questions."));
    }

    void emptyChoiceClearsTheKey()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        QVERIFY(choose(w, "Alpha"));
        // An index of -1 leaves no list row chosen; the key and the tools' source empty, Delete is
        // disabled while Load stays enabled, and the count text starts with the empty name.
        w->c<ListBox>("List1")->setListIndex(-1);
        QCOMPARE(w->text("txtK"), QString());
        QCOMPARE(w->text("txtNewChapter"), QString());
        QVERIFY(!w->enabledOf("cmdDelete"));
        QVERIFY(w->enabledOf("cmdLoadChapter"));
        QVERIFY(w->text("staCount").startsWith(" has 0 questions."));
    }

    void openingShowsTheLastSession()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        // Each stored value reappears in staScores2 on the line matching its caption in staScores,
        // in the order Chapter, Date1, Time1, balloon, Correct, Incorrect, Score, Count.
        exec(tb,
             "UPDATE Settings1 SET Correct='7', Incorrect='2', Score='77', Count='9', Total='4', Chapter=?, "
             "balloon='03:12', Date1='Monday, 2 June 2025', Time1='10:11:12', First='Ada', User='Lovelace', "
             "skin='breakers'",
             {"O'Brien's"});
        // Chapters.Line holds a chapter's high score; this 85 is what txtLastScore shows.
        exec(tb, "UPDATE Chapters SET Line='85' WHERE Chapter=?", {"O'Brien's"});
        frmContents* w = testing::openContents();

        QCOMPARE(w->text("staScores"),
                 "Last Chapter Accessed -" + CR + "Date Of Access -" + CR + "Time Of Access -" + CR +
                     "Time Duration -" + CR + "Number Of Questions Answered Correctly -" + CR +
                     "Number Of Questions Answered Incorrectly -" + CR + "Score -" + CR + "Last Question Answered -" +
                     CR);
        // The score is shown with a percent sign appended to the stored value.
        QCOMPARE(w->text("staScores2"), "O'Brien's" + CR + "Monday, 2 June 2025" + CR + "10:11:12" + CR + "03:12" +
                                            CR + "7" + CR + "2" + CR + "77%" + CR + "9" + CR);
        QCOMPARE(w->text("txtK"), QString("O'Brien's"));
        QCOMPARE(w->text("txtChapter"), QString("O'Brien's"));
        // The user's name is First and User joined by one space.
        QCOMPARE(w->text("txtUser"), QString("Ada Lovelace"));
        // The 4 equals the Total value stored above.
        QCOMPARE(w->text("txtQNUMLook"), QString("4"));
        QVERIFY(w->text("staCount").startsWith("O'Brien's has 2 questions."));
        // The stored skin, in any letter case: white labels, black chapter tools.
        QCOMPARE(w->c<Label>("lbl2")->textColor(), QColor(Qt::white));
        QCOMPARE(w->c<Label>("lbl4")->textColor(), QColor(Qt::black));
        // The skin menu has 19 entries and shows its caption rather than the stored skin.
        QCOMPARE(w->c<PopupMenu>("cmbSkin")->count(), 19);
        QCOMPARE(w->c<PopupMenu>("cmbSkin")->text(), QString("Available Skins"));
        // The chapter's high score.
        QCOMPARE(w->text("txtLastScore"), QString("85"));
        QCOMPARE(w->text("lblScore"), QString("High Score -->"));
        QVERIFY(w->shown("lblPercent"));
        QVERIFY(w->shown("grpVeltrane"));
        QCOMPARE(listRows(w, "List1"), (QStringList{"Alpha", "Beta", "Gamma", "O'Brien's", "Delta"}));
        // Nothing of the session: empty values, the whole bank after an "All" session.
        exec(tb, "UPDATE Settings1 SET Score='', Chapter='All', First='', User=''");
        w->GetScore();
        QVERIFY(w->text("staScores2").endsWith(CR + "%" + CR + "9" + CR));
        QCOMPARE(w->text("txtK"), QString("All"));
        QCOMPARE(w->text("txtUser"), QString(" "));
    }

    void highScore_data()
    {
        // Columns: the chapter chosen, its Line before saving, the score typed, whether
        // SaveLastScore writes, the Line expected afterwards and the caption expected.
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("caption");
        // The typed score keeps its blanks, yet Line ends as 80, and an empty stored value counts
        // as beaten.
        QTest::newRow("first score") << "Alpha" << "" << " 80 " << true << "80" << "New High Score --> ";
        QTest::newRow("beaten") << "O'Brien's" << "10" << "11" << true << "11" << "New High Score --> ";
        // Lower or equal scores leave Line and the caption untouched.
        QTest::newRow("lower") << "Alpha" << "90" << "80" << false << "90" << "High Score -->";
        QTest::newRow("equal") << "Alpha" << "80" << "80" << false << "80" << "High Score -->";
        // A zero score is not written and blanks the caption.
        QTest::newRow("zero") << "Alpha" << "" << "0" << false << "" << "";
        // The whole bank has no row to hold a score, so nothing is written whatever the score.
        QTest::newRow("whole bank") << "All" << "" << "95" << false << "" << "";
    }
    void highScore()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, stored);
        QFETCH(QString, line);
        const auto b = fixtureBank();
        TestBank tb(&b);
        // The All row has no chapter of that name, so its stored value goes on Alpha; the table
        // check below then shows Alpha untouched.
        exec(tb, "UPDATE Chapters SET Line=? WHERE Chapter=?", {stored, chapter == "All" ? "Alpha" : chapter});
        // Beta's 50 is a neighbour that must survive every row unchanged.
        exec(tb, "UPDATE Chapters SET Line='50' WHERE Chapter='Beta'");
        frmContents* w = testing::openContents();
        if (chapter == "All") {
            QVERIFY(choose(w, "Beta"));  // the labels show Beta's score; the key becomes the whole bank
            // The MouseDown on Reset switches the key to the whole bank while Beta's score stays
            // on screen.
            w->raise("Reset", "MouseDown", {1, 1});
        } else {
            QVERIFY(choose(w, chapter));
        }
        QFETCH(QString, score);
        w->setText("txtLastScore", score);
        QTEST(w->SaveLastScore(), "written");
        QTEST(w->text("lblScore"), "caption");
        if (chapter != "All") QCOMPARE(tb.value("SELECT Line FROM Chapters WHERE Chapter=?", {chapter}), line);
        // Rows in ID order are Alpha, Beta, Gamma, O'Brien's and Delta; only the chosen chapter's
        // Line may change.
        QCOMPARE(tb.column("SELECT Line FROM Chapters ORDER BY ID"),
                 (QStringList{chapter == "Alpha" ? line : "", "50", "", chapter == "O'Brien's" ? line : "", ""}));
    }

    void clearChapterScoreMemory()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        // Every chapter gets a score so that the check below shows all of them emptied.
        exec(tb, "UPDATE Chapters SET Line='70'");
        frmContents* w = testing::openContents();
        QVERIFY(choose(w, "Alpha"));
        QVERIFY(w->menu("ClearClearChpterScoreMemory"));
        QCOMPARE(Ui::recorder().messages,
                 QStringList{"Your Chapter Memory will be cleared next time you run this application."});
        // The table is emptied at once, and DISTINCT proves no chapter kept its 70.
        QCOMPARE(tb.column("SELECT DISTINCT Line FROM Chapters"), QStringList{""});
        QCOMPARE(w->text("txtLastScore"), QString("70"));  // shown until read again
    }

    // The window mode is kept in Recall.Count; the title, txtDetect, the window state and which
    // menu item is enabled all follow it.
    void windowModeIsStored()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        QCOMPARE(w->windowTitle(), frmContents::kTitle + " - Normal");
        QCOMPARE(w->text("txtDetect"), QString("Normal"));
        // menuBarObject may return null; the enabling checks run only where a bar exists.
        if (MenuBar* bar = w->menuBarObject()) {
            QVERIFY(bar->autoEnable("mnuMax"));
            QVERIFY(!bar->autoEnable("mnuNormal"));
        }

        QVERIFY(w->menu("mnuMax"));
        QCOMPARE(tb.column("select Count from Recall"), QStringList{"Max"});
        QCOMPARE(w->text("txtDetect"), QString("Max"));
        QCOMPARE(w->windowTitle(), frmContents::kModeTitle + "Max");
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        if (MenuBar* bar = w->menuBarObject()) {
            QVERIFY(!bar->autoEnable("mnuMax"));
            QVERIFY(bar->autoEnable("mnuNormal"));
        }

        // The next opening reads the mode and maximises once it is up.
        testing::closeAllWindows();
        w = testing::openContents();
        QCOMPARE(w->windowTitle(), frmContents::kTitle + " - Max");
        // The saved mode only shows in the title at first; the window is maximised when Timer2
        // fires.
        QVERIFY(!(w->windowState() & Qt::WindowMaximized));
        w->timer("Timer2")->fire();
        QVERIFY(w->windowState() & Qt::WindowMaximized);

        QVERIFY(w->menu("mnuNormal"));
        QCOMPARE(tb.column("select Count from Recall"), QStringList{"Normal"});
        QCOMPARE(w->text("txtDetect"), QString("Normal"));
        QVERIFY(!(w->windowState() & Qt::WindowMaximized));
    }

    void windowModeFirstStart()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        exec(tb, "DELETE FROM Recall");
        frmContents* w = testing::openContents();
        // With no Recall row the opening writes Normal, uses the longer mode title, and still
        // opens maximised.
        QCOMPARE(tb.column("select Count from Recall"), QStringList{"Normal"});
        QCOMPARE(w->windowTitle(), frmContents::kModeTitle + "Normal - Normal");
        QVERIFY(w->windowState() & Qt::WindowMaximized);
    }

    void backupTwice()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        // Both backups go to this one file name on the desktop.
        const QString copy = tb.desktop() + "/QVR5.rsd";
        const QString ok = "You have successfully backed up a copy of your database to your Desktop.";

        w->push("cmdBackup");
        QCOMPARE(Ui::recorder().messages, QStringList{ok});
        exec(tb, "INSERT INTO Chapters (Chapter, Line) VALUES ('After', '')");
        w->push("cmdBackup");
        QCOMPARE(Ui::recorder().messages, (QStringList{ok, ok}));

        // The second copy replaced the first, opens with the key, and is the owner's only.
        Database db;
        // A separate connection with the bank's key shows the copy is a full bank holding the
        // chapter added after the first backup.
        db.DatabaseFile = copy;
        db.EncryptionKey = Database::bankKey();
        QVERIFY(db.Connect());
        QCOMPARE(db.scalar("SELECT count(*) FROM Chapters WHERE Chapter='After'"), qint64(1));
        QCOMPARE(db.scalar("SELECT count(*) FROM Questions"), qint64(8));
        // Any permission bit other than the owner's read and write must be clear.
        QCOMPARE(QFile(copy).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
                 QFile::Permissions());
        QCOMPARE(QDir(tb.desktop()).entryList(QDir::Files), QStringList{"QVR5.rsd"});  // no temporary left behind
    }

    void backupFailureIsReported()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        // A desktop path to a folder that does not exist makes the copy fail; the real path is
        // restored before the checks.
        Paths::setDesktop(tb.desktop() + "/missing folder");
        w->push("cmdBackup");
        Paths::setDesktop(tb.desktop());
        QCOMPARE(Ui::recorder().messages.size(), 1);
        // Exactly one message reports the failure, and no file is left at the missing path.
        QVERIFY(Ui::recorder().messages.first().startsWith("Your database could not be backed up to your Desktop."));
        QVERIFY(!QFileInfo::exists(tb.desktop() + "/missing folder/QVR5.rsd"));
    }

    void otherButtons()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        w->push("PushButton3");
        // The videos button records the help page's address instead of opening it.
        QCOMPARE(Ui::recorder().urls, QStringList{HelpPages::videos()});
        w->push("cmdTerms");
        QVERIFY(frmTerms::exists() && frmTerms::existing()->isVisible());
        frmTerms* terms = frmTerms::existing();
        // A second push on Terms reuses the window already open.
        w->push("cmdTerms");
        QCOMPARE(frmTerms::existing(), terms);
        QVERIFY(!Ui::quitRequested());
        w->push("cmdExit");
        QVERIFY(Ui::quitRequested());
        // Exit asks to quit with status 0 and asks the student nothing.
        QCOMPARE(Ui::quitStatus(), 0);
        QVERIFY(Ui::recorder().questions.isEmpty());
    }

    void openingWithoutTheBankAborts()
    {
        TestBank tb;  // no bank file
        // Recorders start here, after the TestBank, since init does not start them in this file.
        testing::useRecorders();
        // Asking for the window with no bank file shows the abort message and requests quit.
        frmContents::instance();
        QCOMPARE(Ui::recorder().messages.value(0), QString("Cannot open the database.  Aborting."));
        QVERIFY(Ui::quitRequested());
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestContents)
#include "test_contents.moc"
