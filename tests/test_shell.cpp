// The application shell: start-up through the splash window, the two menu
// bars and their commands, the About window and the help pages, and leaving
// the main test window.
#include "appearance/pictures.h"
#include "bank/banktables.h"
#include "contents/frmcontents.h"
#include "platform/media.h"
#include "platform/menubar.h"
#include "platform/paths.h"
#include "printcentre/frmbuild.h"
#include "shell/bankopen.h"
#include "shell/frmabout.h"
#include "app/frmsplash.h"
#include "shell/helppages.h"
#include "shell/menubar1.h"
#include "shell/menubar2.h"
#include "platform/speech.h"
#include "platform/spell.h"
#include "terms/frmterms.h"
#include "testsupport.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"
#include "platform/window.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// The bars as the user sees them, one line per menu or item:
// name | menu ("" for a menu) | caption | keys ("" for none; "-" captions are separators).
const char* const kBar1 = R"(
FileMenu ||&File|
FileQuit |FileMenu|&Quit|Ctrl+Q
FileEnd |FileMenu|End|
OptionsMenu ||Options|
ClearClearChpterScoreMemory |OptionsMenu|Clear Chapter Score Memory|
UntitledSeparator0 |OptionsMenu|-|
mnuMax |OptionsMenu|Maximize Window|
mnuNormal |OptionsMenu|Normal Window Size|
mnuHelp ||Help|
AccessC |mnuHelp|Access Quillfen Website|
Help_User_Guide |mnuHelp|Download Quillfen User Guide|
HelpAccessInstructionVideos |mnuHelp|Access Instruction Videos|
UntitledSeparator |mnuHelp|-|
AboutC |mnuHelp|About Quillfen Veltrane 5.0|
)";

// Rows for the main test window's bar, in the same four-field form as kBar1. menuBar2Shape expects
// these 64 names, 16 of them separators, under 5 top-level menus. Separator names may repeat names
// used in kBar1 because each table describes a different bar.
const char* const kBar2 = R"(
FileMenu ||&File|
FileExit |FileMenu|Exit|
EditMenu ||&Edit|
EditUndo |EditMenu|&Undo|Ctrl+Z
UntitledMenu1 |EditMenu|-|
EditCut |EditMenu|Cu&t|Ctrl+X
EditCopy |EditMenu|&Copy|Ctrl+C
EditPaste |EditMenu|&Paste|Ctrl+V
EditClear |EditMenu|&Delete|
UntitledMenu0 |EditMenu|-|
EditSelectAll |EditMenu|Select &All|
UntitledSeparator10 |EditMenu|-|
SpellCheck |EditMenu|Spell Check|Ctrl+K
UntitledSeparator11 |EditMenu|-|
RenumberDatabase |EditMenu|Renumber Database|
RenumberQuestions |EditMenu|Renumber Question Numbers|
mnuOptions ||Options|
mnuUserAnswerButton |mnuOptions|Use Answer Button|
mnuBipassAnswerButton |mnuOptions|Bypass Answer Button|
OptionsTurboAnswer |mnuOptions|Turbo-Answer|
OptionsDontTell |mnuOptions|Don't Tell Me How I'm Doing|
OptionShowCorrect |mnuOptions|Show Only Correct Answers|
bar3 |mnuOptions|-|
OptionsReviewMode |mnuOptions|Review Chapter|
UntitledSeparator3 |mnuOptions|-|
ChangeType |mnuOptions|Change Type Face|
UntitledSeparator12 |mnuOptions|-|
OptionsStartStopwatch |mnuOptions|Start Stopwatch|
OptionsStopStopwatch |mnuOptions|Stop Stopwatch|
OptionsResetStopwatch |mnuOptions|Reset Stopwatch|
mnuQuestions ||Questions|
QuestionsLockQuestions |mnuQuestions|Lock Questions|Ctrl+L
QuestionsUnlockQuestions |mnuQuestions|Unlock Questions|Ctrl+U
UntitledSeparator |mnuQuestions|-|
QuestionsDisplayLevel1QuestionsOnly |mnuQuestions|Display Level 1 Questions Only|
QuestionsDisplayLevel2QuestionsOnly |mnuQuestions|Display Level 2 Questions Only|
QuestionsResetToDisplayBothLevels |mnuQuestions|Reset To Display Both Levels|
UntitledSeparator0 |mnuQuestions|-|
QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter |mnuQuestions|Display Incorrectly Answered Questions - This Chapter|Ctrl+I
QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase |mnuQuestions|Display All Incorrectly Answered Questions|
UntitledSeparator1 |mnuQuestions|-|
QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter |mnuQuestions|Clear Memory Of All Incorrectly Answered Questions - This Chapter|
QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase |mnuQuestions|Clear Memory Of All Incorrectly  Answered Questions|
UntitledSeparator2 |mnuQuestions|-|
QuestionsDrillQuestionsSavedInElephantModeCurrentChapter |mnuQuestions|Drill Questions Saved In Elephant Mode - Current Chapter|
QuestionsAllElephant |mnuQuestions|Drill All Questions Saved In Elephant Mode|Ctrl+E
UntitledSeparator4 |mnuQuestions|-|
ClearElephantChapter |mnuQuestions|Clear Elephant Memory - This Chapter|
ClearAllElephantMemory |mnuQuestions|Clear All Elephant Memory|
UntitledSeparator5 |mnuQuestions|-|
RandomFromCurrent |mnuQuestions|Create Random Test - Current Chapter|Ctrl+R
RandomMultiple |mnuQuestions|Create Random Test - Multiple Chapters|Ctrl+M
RandomAll |mnuQuestions|Create Random Test - Entire Test Bank|Ctrl+A
UntitledSeparator6 |mnuQuestions|-|
QuestionsOrderQuestions |mnuQuestions|Order Questions|
QuestionsRamdomizeQuestions |mnuQuestions|Ramdomize Questions|
UntitledSeparator9 |mnuQuestions|-|
ClearMarkers |mnuQuestions|Clear Question Markers|
mnuHelp ||Help|
HelpQuillfenWebsite |mnuHelp|Access Quillfen Website|
HelpDownloadQuillfenUserGuide |mnuHelp|Download Quillfen User Guide|
Help_Videos |mnuHelp|Access Instruction Videos|
UntitledSeparator7 |mnuHelp|-|
HelpAboutZarvel102 |mnuHelp|About Quillfen Veltrane 5.0|
)";

// The main test window's bound items, in binding order.
const char* const kBound2 =
    "mnuBipassAnswerButton OptionsStartStopwatch mnuUserAnswerButton OptionsStopStopwatch OptionsResetStopwatch "
    "OptionsTurboAnswer OptionsDontTell QuestionsUnlockQuestions QuestionsLockQuestions "
    "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase "
    "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter QuestionsDrillQuestionsSavedInElephantModeCurrentChapter "
    "QuestionsAllElephant QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter "
    "QuestionsDisplayLevel1QuestionsOnly QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase "
    "ClearElephantChapter ClearAllElephantMemory RandomMultiple RandomFromCurrent RandomAll "
    "QuestionsRamdomizeQuestions QuestionsOrderQuestions QuestionsDisplayLevel2QuestionsOnly "
    "QuestionsResetToDisplayBothLevels ClearMarkers RenumberQuestions RenumberDatabase SpellCheck ChangeType "
    "HelpAboutZarvel102 HelpQuillfenWebsite FileExit OptionShowCorrect OptionsReviewMode Help_Videos "
    "HelpDownloadQuillfenUserGuide EditSelectAll";

// One parsed line of a bar table. `menu` is empty for a top-level menu. `keys` is empty for an
// item without a shortcut. A `caption` of "-" marks a separator.
struct Row {
    QString name, menu, caption, keys;
};

// Turns a bar table into rows in table order. barRows uses them to make test data, and the Shape
// tests use them as the expected standing order.
QList<Row> rows(const char* table)
{
    QList<Row> out;
    // SkipEmptyParts drops the blank first and last lines that the raw string literals begin and
    // end with, so they make no rows.
    for (const QString& line : QString::fromUtf8(table).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('|');
        // Only the name is trimmed, because the tables put a space before the first bar. "FileQuit
        // |FileMenu|&Quit|Ctrl+Q" gives "FileQuit", "FileMenu", "&Quit", "Ctrl+Q". Captions keep
        // their inner spacing exactly. A missing field reads as an empty string through value().
        out.append({f.value(0).trimmed(), f.value(1), f.value(2), f.value(3)});
    }
    return out;
}

// The names of a Qt bar's menus and items, in the order they stand.
QStringList standing(QMenuBar* bar)
{
    // Each top-level menu's name comes first, then its own items. Only one level is walked, so
    // items of deeper submenus are not listed.
    QStringList names;
    for (QAction* m : bar->actions()) {
        names << m->objectName();
        if (m->menu())
            for (QAction* a : m->menu()->actions()) names << a->objectName();
    }
    return names;
}


// Makes `table` of the bank again without `column` (SQLite has no DROP
// COLUMN here): the other columns and their rows as they were.
void withoutColumn(TestBank& bank, const QString& table, const QString& column)
{
    // The table is rebuilt on its own connection. Each kept column name is double-quoted so odd
    // names survive. The match against `column` ignores letter case, so "chapter" also removes
    // "Chapter".
    auto db = bank.open();
    QStringList keep;
    for (RecordSetPtr r = db->SQLSelect("PRAGMA table_info(\"" + table + "\")"); r && !r->eof(); r->MoveNext())
        if (r->field("name").compare(column, Qt::CaseInsensitive) != 0) keep << '"' + r->field("name") + '"';
    // If `column` was the table's only column, nothing would be left to select. The check fails
    // the test before a SELECT with no columns is built.
    QVERIFY(!keep.isEmpty());
    // CREATE TABLE AS copies the kept columns and every row. SQLite gives the copy no primary key
    // or constraints of the old table.
    QVERIFY(db->SQLExecute("CREATE TABLE Without AS SELECT " + keep.join(", ") + " FROM \"" + table + '"'));
    QVERIFY(db->SQLExecute("DROP TABLE \"" + table + '"'));
    QVERIFY(db->SQLExecute("ALTER TABLE Without RENAME TO \"" + table + '"'));
    // Exactly one table must now carry the old name, which shows the rename took the place of the
    // dropped table.
    QCOMPARE(db->scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {table}), qint64(1));
}
// SHA-256 of the file's whole content, used to show that a refused bank was left byte for byte as
// it was. A file that cannot be opened hashes to an empty array, so a file that was absent before
// and is still absent after also compares equal.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Every entry under `folder`, hidden ones included and at any depth, as paths relative to
// `folder`. The list is sorted so that the iterator's order does not matter. Comparing two trees
// shows nothing was created or removed.
QStringList treeOf(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

}  // namespace

// A small window for the name checks: a button with a handler, one without,
// a timer, and a bar with one bound and one unbound item.
class NamesWindow : public Window {
    Q_OBJECT
public:
    // Counters the tests read to see whether a handler ran and how often.
    int goes = 0, quits = 0;
    void cmdGo_Action() { ++goes; }
    // Its false return is what menu("FileQuit") reports in wrongNamesWarn, while `quits` still
    // counts the call.
    bool _FileQuit_Action()
    {
        ++quits;
        return false;
    }

protected:
    // Only cmdGo and FileQuit get handlers. cmdIdle, Timer1 and FileEnd are known names without
    // one, so the test can check that pushing them returns false without a warning.
    void bindHandlers() override
    {
        bindAction("cmdGo", this, &NamesWindow::cmdGo_Action);
        bindMenu("FileQuit", this, &NamesWindow::_FileQuit_Action);
    }
    // The bar's entries follow the same name, menu, caption, keys order as the tables above. The
    // buttons at x 10 and x 100, each 80 wide, fit inside the 200 by 100 design size.
    void Layout() override
    {
        setMenuBarObject(new MenuBar({{"FileMenu", "", "&File", ""},
                                      {"FileQuit", "FileMenu", "&Quit", ""},
                                      {"FileEnd", "FileMenu", "End", ""}},
                                     this));
        setDesignSize(200, 100);
        add("cmdGo", Kind::PushButton, "", 10, 10, 80, 20, "Go");
        add("cmdIdle", Kind::PushButton, "", 100, 10, 80, 20, "Idle");
        add("Timer1", Kind::Timer, "", 0, 0, 0, 0, "", "mode=0|period=100");
    }
};

// Each test starts from a freshly made small bank (see init) and ends with every window closed.
// The Ui recorder collects message boxes, questions, opened addresses and quit requests instead of
// showing them.
class TestShell : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBank> bank_;

    // Reads the current data row, so it may only run inside a test whose _data function called
    // barRows. Separator rows are checked only for being separators. Other rows are checked for
    // caption and shortcut, and QKeySequence("") is empty, so a row with no keys expects no
    // shortcut. Every item must start visible, enabled and unchecked.
    static void checkBar(MenuBar* bar)
    {
        QFETCH(QString, name);
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QString, keys);
        QAction* a = bar->item(name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->objectName(), name);
        if (caption == "-") {
            QVERIFY(a->isSeparator());
        } else {
            QCOMPARE(a->text(), caption);
            QCOMPARE(a->shortcut(), QKeySequence(keys));
        }
        // A top-level row must be a menu of the bar. Any other row's action must sit among its
        // named menu's actions, not merely exist somewhere on the bar.
        if (menu.isEmpty()) QVERIFY(bar->menu(name));
        else QVERIFY(bar->menu(menu)->actions().contains(a));
        QVERIFY(a->isVisible());
        QVERIFY(a->isEnabled());
        QVERIFY(!a->isChecked());
    }

    // Data rows are named "menu/name", for example "FileMenu/FileQuit". A top-level menu's row is
    // named "/FileMenu".
    static void barRows(const char* table)
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("keys");
        for (const Row& r : rows(table))
            QTest::newRow(qPrintable(r.menu + "/" + r.name)) << r.name << r.menu << r.caption << r.keys;
    }

    // A session as the table of contents hands it over: `chosen` there, `own`
    // the main window's chapter (the popup may have changed it since).
    frmMain* openSession(const QString& chosen, const QString& own)
    {
        // The contents window is made and given the chosen chapter before the main window opens.
        // The main window's own chapter is then set over it, so `own` can differ from `chosen` as
        // it would after the chapter popup changed it.
        frmContents* c = frmContents::instance();
        c->setText("txtK", chosen);
        frmMain* w = frmMain::instance();
        // qFatal stops the whole test run, not only this test, because later steps would only fail
        // obscurely without a connection.
        if (!w->bankConnection()) qFatal("the main test window opened without its connection");
        w->setText("txtK", own);
        return w;
    }

    // Returns the main test window after insisting it has its bar. A window without one stops the
    // run through qFatal.
    static frmMain* mainWindowWithBar()
    {
        frmMain* w = frmMain::instance();
        if (!w->menuBarObject()) qFatal("the main test window was built without its bar");
        return w;
    }

private slots:
    // Wrong-name warnings are made fatal and the recorders installed before any window exists. The
    // bank is then written from smallBank with the program's own key, so every test opens a
    // readable bank unless it spoils that bank itself.
    void init()
    {
        testing::failOnWrongNames();
        testing::useRecorders();
        bank_ = std::make_unique<TestBank>(nullptr);
        const bankmaker::Bank b = testing::smallBank();
        QString err;
        QVERIFY2(bankmaker::create(bank_->bankFile(), b, Database::bankKey(), &err), qPrintable(err));
    }
    // Windows are closed first and the bank dropped after, the reverse of the order init and the
    // tests made them.
    void cleanup()
    {
        testing::closeAllWindows();
        bank_.reset();
    }

    // --- names ------------------------------------------------------------

    // A name the window does not have is warned about (and fails any test
    // through failOnWrongNames); a known control without a handler is quiet.
    void wrongNamesWarn()
    {
        // A plain window built by hand, so the name checks run without any bank or other window.
        NamesWindow w;
        w.build();
        QVERIFY(w.push("cmdGo"));
        QCOMPARE(w.goes, 1);
        // A known control without a handler is quiet: push reports false and no warning is given.
        QVERIFY(!w.push("cmdIdle"));
        QVERIFY(!w.raise("cmdIdle", "MouseEnter"));
        QVERIFY(!w.push("Timer1"));
        QVERIFY(!w.menu("FileQuit"));
        QCOMPARE(w.quits, 1);
        // A known menu item without a handler also reports false quietly.
        QVERIFY(!w.menu("FileEnd"));

        // ignoreMessage must come before the call that warns. Otherwise failOnWrongNames would
        // fail this test on the expected warning.
        QTest::ignoreMessage(QtWarningMsg, "NamesWindow: no control named cmdGoo");
        QVERIFY(!w.push("cmdGoo"));
        QTest::ignoreMessage(QtWarningMsg, "NamesWindow: no control named txtNone");
        QVERIFY(!w.raise("txtNone", "MouseEnter"));
        QTest::ignoreMessage(QtWarningMsg, "NamesWindow: no handler named FileQiut");
        QVERIFY(!w.menu("FileQiut"));
        // None of the misspelt names reached a handler, so both counters keep their earlier
        // values.
        QCOMPARE(w.goes, 1);
        QCOMPARE(w.quits, 1);
    }

    // --- start-up ---------------------------------------------------------

    void splashOpens()
    {
        // Asking for the instance opens the splash window as start-up does.
        frmSplash* s = frmSplash::instance();
        QVERIFY(s->isVisible());
        QVERIFY(s->windowTitle().isEmpty());
        QCOMPARE(s->area()->size(), QSize(850, 631));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(s->minimumSize(), s->maximumSize());
        QCOMPARE(s->text("cmdLaunch"), QString("Launch Program"));
        QCOMPARE(s->windowRect("cmdLaunch"), QRect(13, 590, 122, 21));
        QCOMPARE(s->text("cmdExit"), QString("Exit"));
        QCOMPARE(s->windowRect("cmdExit"), QRect(780, 590, 60, 21));
        QVERIFY(!s->c<QPushButton>("cmdLaunch")->isDefault() && !s->c<QPushButton>("cmdExit")->isDefault());
        QCOMPARE(s->c<Canvas>("Canvas4")->backdrop(), Pictures::QVR5Ombrel());
        QCOMPARE(s->windowRect("Canvas4"), QRect(0, 0, 848, 574));
        QCOMPARE(s->text("StaticText26"), QString("Build 3.02"));
        QCOMPARE(s->text("StaticText21"), QString("Apple Macintosh"));
        // The two texts share a right edge, so the build line and the platform line end at the
        // same column.
        QCOMPARE(s->windowRect("StaticText26").right(), s->windowRect("StaticText21").right());
        QCOMPARE(s->c("MoviePlayer1")->parentWidget(), s->c("Canvas4"));
        // The timer is single-shot with a period of 15000 ms. timerLaunchesAndClosesSplash fires
        // it by hand instead of waiting.
        QCOMPARE(s->timer("Timer1")->mode(), int(Timer::Single));
        QCOMPARE(s->timer("Timer1")->period(), 15000);
        // Its opening: the speller's limit, its own connection, the start-up sound once.
        QCOMPARE(Speller::instance().suggestionLimit(), 5);
        QVERIFY(s->bankConnection() && s->bankConnection()->isConnected());
        // Exactly one sound has played, and it is the start-up sound.
        QCOMPARE(Media::played(), QStringList{Paths::splashSound()});
        // No table of contents exists until the splash window is launched or its timer fires.
        QVERIFY(!frmContents::exists());
    }

    // The movie area is drawn where the layout puts it, with its frame, whether
    // its sound plays or not: muted here (as in every test), and below with
    // playback on, where the player makes its video surface.
    void splashMovieAreaIsDrawn_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::newRow("muted") << true;
        QTest::newRow("playing") << false;
    }
    void splashMovieAreaIsDrawn()
    {
        QFETCH(bool, muted);
        // Muting must be set before the splash window is made, because the player is set up at
        // opening. It is muted again right after so that the rest of the run stays silent.
        Media::setMuted(muted);
        frmSplash* s = frmSplash::instance();
        Media::setMuted(true);
        // Gives the player time to make its video surface before the window is grabbed.
        QTest::qWait(50);  // the player settles
        auto* movie = s->c<MoviePlayer>("MoviePlayer1");
        QVERIFY(movie);
        QCOMPARE(movie->movie(), Paths::splashSound());
        QVERIFY(movie->isVisible());
        QVERIFY(movie->hasBorder());
        const QRect r = s->windowRect("MoviePlayer1");
        // For this rectangle, right() is 192 + 93 - 1 = 284 and bottom() is 405 + 66 - 1 = 470.
        // The edge loops below include both ends.
        QCOMPARE(r, QRect(192, 405, 93, 66));

        const QImage shot = s->area()->grab().toImage();
        // The grab must be exactly the design size, so that window coordinates from windowRect
        // address the same pixels in the image.
        QCOMPARE(shot.size(), s->designSize());
        const QColor frame = MoviePlayer::borderColour();
        auto framed = [&](int x, int y) { return shot.pixelColor(x, y) == frame; };
        // Every pixel along the top and bottom edges, and then along the left and right edges,
        // must have the frame colour. A gap at any one point names the edge and its position.
        for (int x = r.left(); x <= r.right(); ++x) {
            QVERIFY2(framed(x, r.top()), qPrintable(QString("top edge at x=%1").arg(x)));
            QVERIFY2(framed(x, r.bottom()), qPrintable(QString("bottom edge at x=%1").arg(x)));
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QVERIFY2(framed(r.left(), y), qPrintable(QString("left edge at y=%1").arg(y)));
            QVERIFY2(framed(r.right(), y), qPrintable(QString("right edge at y=%1").arg(y)));
        }
        // The frame is the control's own: the picture around it and inside it
        // is the splash picture's.
        const QImage backdrop = Pictures::QVR5Ombrel()->toImage();
        // Samples a row two pixels above and two below the frame, from three pixels before to
        // three past its ends: 99 columns each, 198 samples. Fewer than 10 may match the frame
        // colour, which allows a splash picture that happens to hold that colour without letting a
        // thicker frame through.
        int differs = 0;
        for (int x = r.left() - 3; x <= r.right() + 3; ++x)
            differs += framed(x, r.top() - 2) + framed(x, r.bottom() + 2);
        QVERIFY(differs < 10);
        // QRect::center gives (238, 437) here. That pixel must match the splash picture at the
        // same point, so inside the frame the picture shows through.
        QCOMPARE(shot.pixelColor(r.center()), backdrop.pixelColor(r.center()));
    }

    void launchShowsContentsAndHidesSplash()
    {
        frmSplash* s = frmSplash::instance();
        QVERIFY(s->push("cmdLaunch"));
        QVERIFY(frmContents::exists());
        QVERIFY(frmContents::existing()->isVisible());
        // The launch button hides the splash window but keeps it, along with its connection. The
        // timer path below closes it instead.
        QVERIFY(frmSplash::exists());  // hidden, not closed
        QVERIFY(!s->isVisible());
        QVERIFY(s->bankConnection() && s->bankConnection()->isConnected());
        // Launching turns the timer off, so it cannot fire later and launch a second time.
        QCOMPARE(s->timer("Timer1")->mode(), int(Timer::Off));
        QVERIFY(Ui::recorder().messages.isEmpty());
        QVERIFY(!Ui::quitRequested());
    }

    void timerLaunchesAndClosesSplash()
    {
        // The timer's own path opens the contents window and closes the splash window rather than
        // hiding it.
        frmSplash::instance()->timer("Timer1")->fire();
        QVERIFY(frmContents::exists());
        QVERIFY(frmContents::existing()->isVisible());
        QVERIFY(!frmSplash::exists());
        QVERIFY(!Ui::quitRequested());
    }

    // Four ways the bank cannot be opened. Each row starts by removing the file init wrote, then
    // builds its own bad case.
    void missingBank_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("no Quillfen Data folder") << "folder";
        QTest::newRow("no bank file") << "file";
        QTest::newRow("bank of another key") << "key";
        QTest::newRow("chapter list without its Chapter column") << "column";
    }
    void missingBank()
    {
        QFETCH(QString, what);
        QVERIFY(QFile::remove(bank_->bankFile()));
        // Removes the whole data folder, not just the file.
        if (what == "folder") QVERIFY(QDir(Paths::bankFolder()).removeRecursively());
        // A bank written with a different key is present but cannot be read with the program's
        // key.
        if (what == "key")
            QVERIFY(bankmaker::create(bank_->bankFile(), testing::smallBank(), QStringLiteral("not the key")));
        if (what == "column") {
            QVERIFY(bankmaker::create(bank_->bankFile(), testing::smallBank()));
            withoutColumn(*bank_, "Chapters", "Chapter");
        }
        // Snapshots taken before any opening is tried, so the checks at the end can show the
        // failed openings created, removed and changed nothing.
        const QStringList before = treeOf(bank_->documents());
        const QByteArray hash = fileHash(bank_->bankFile());

        std::unique_ptr<Database> db;
        // The opening reports failure, shows a single message and asks for a quit with status 0.
        QVERIFY(!openBankOrQuit(db));
        QCOMPARE(Ui::recorder().messages, QStringList{"Cannot open the database.  Aborting."});
        QVERIFY(Ui::quitRequested());
        QCOMPARE(Ui::quitStatus(), 0);

        // The splash window shows as usual; the contents window's opening reports the bank.
        Ui::recorder().clear();
        frmSplash* s = frmSplash::instance();
        QVERIFY(s->isVisible());
        QVERIFY(Ui::recorder().messages.isEmpty());
        s->push("cmdLaunch");
        QCOMPARE(Ui::recorder().messages, QStringList{"Cannot open the database.  Aborting."});
        QCOMPARE(Ui::quitStatus(), 0);

        // Neither failure recreated the folder or file nor changed the bank. In the folder and
        // file rows, the hash of an absent file stays empty.
        QCOMPARE(treeOf(bank_->documents()), before);
        QCOMPARE(fileHash(bank_->bankFile()), hash);
    }

    // A bank one of whose tables lacks a column the program names is refused
    // at the opening as one without the table is, and left as it was; the
    // same bank with every column, a column's name in other letter case or a
    // column the program never names missing opens.
    void bankLackingAColumnIsRefused_data()
    {
        // One refused row per needed table and column, three rows for columns the program never
        // names, which still open, and one row with every column in other letter case.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("opens");
        for (const bank::NeededTable& t : bank::neededTables())
            for (const QString& column : t.columns)
                QTest::addRow("%s without %s", qPrintable(t.name), qPrintable(column)) << t.name << column << false;
        for (const auto& [table, column] : {std::pair{"Clone", "Page"}, std::pair{"Clone", "picbox"},
                                            std::pair{"Settings1", "Images"}})
            QTest::addRow("%s without %s, never named", table, column) << table << column << true;
        QTest::newRow("every column") << "Chapters" << "" << true;
    }
    void bankLackingAColumnIsRefused()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(bool, opens);
        // Guards the row list: if the needed tables change in number, this check fails instead of
        // the rows quietly covering a different set.
        QVERIFY(bank::neededTables().size() == 8);
        // SQLite table names ignore case, so a CHAPTERS table cannot be made while Chapters
        // exists. The old table is moved to a temporary name first.
        if (column.isEmpty())  // the names in other letter case
            QVERIFY(bank_->open()->SQLExecute("ALTER TABLE Chapters RENAME TO chapters_"));
        else
            withoutColumn(*bank_, table, column);
        if (column.isEmpty()) {
            auto db = bank_->open();
            // The rebuilt table names its chapter column CHAPTER and its line column line. INSERT
            // ... SELECT * copies the rows by position, so it relies on Chapters having these
            // three columns in this order.
            QVERIFY(db->SQLExecute("CREATE TABLE CHAPTERS (id INTEGER PRIMARY KEY, CHAPTER TEXT, line TEXT)"));
            QVERIFY(db->SQLExecute("INSERT INTO CHAPTERS SELECT * FROM chapters_"));
            QVERIFY(db->SQLExecute("DROP TABLE chapters_"));
        }
        const QByteArray hash = fileHash(bank_->bankFile());
        std::unique_ptr<Database> db;
        QCOMPARE(openBankOrQuit(db), opens);
        // db is checked without a null test, so openBankOrQuit is expected to leave an object in
        // `db` even when it refuses the bank.
        QCOMPARE(db->isConnected(), opens);
        QCOMPARE(Ui::recorder().messages, opens ? QStringList() : QStringList{"Cannot open the database.  Aborting."});
        QCOMPARE(Ui::quitRequested(), !opens);
        // Only a refused bank is checked against its earlier hash. A bank that opens may be
        // written to by the opening.
        if (!opens) QCOMPARE(fileHash(bank_->bankFile()), hash);
    }

    // A bank another program keeps locked past the busy timeout: asked to try
    // again and answered No, the launch tells "Cannot open the database"
    // with no table of contents on the screen, also when the splash's timer
    // comes due while the question stands.
    void aLockedBankAtLaunchShowsNoContents()
    {
        // A 20 ms busy timeout makes the locked bank fail quickly. It is set back to 5000 once the
        // launch is over.
        Database::setBusyTimeout(20);
        auto locker = bank_->open();
        // An exclusive transaction on a second connection keeps the splash window from reading the
        // bank.
        QVERIFY(locker->SQLExecute("BEGIN EXCLUSIVE"));
        frmSplash* s = frmSplash::instance();
        // The splash window keeps a connection object even though it could not connect.
        QVERIFY(s->bankConnection() && !s->bankConnection()->isConnected());
        QVERIFY(Ui::recorder().messages.isEmpty());

        QList<bool> contentsShown;  // at each box
        // Runs while each box stands. If the splash timer is still set, it is fired as the running
        // clock would fire it. The hook then records whether the table of contents is on screen at
        // that moment.
        Ui::recorder().whileShown = [&contentsShown] {
            // The clock runs on while a box stands: a timer still set comes due.
            if (Timer* t = frmSplash::exists() ? frmSplash::existing()->timer("Timer1") : nullptr)
                if (t->mode() != Timer::Off) t->fire();
            contentsShown << (frmContents::exists() && frmContents::existing()->isVisible());
        };
        // The recorder answers No to the "Try again?" question.
        Ui::recorder().answers = {false};
        s->push("cmdLaunch");
        Ui::recorder().whileShown = nullptr;
        Database::setBusyTimeout(5000);

        QCOMPARE(Ui::recorder().questions, QStringList{"The question bank is in use by another program. Try again?"});
        QCOMPARE(Ui::recorder().messages, QStringList{"Cannot open the database.  Aborting."});
        // Two boxes stood, the question and the final message, and no contents window was visible
        // at either.
        QCOMPARE(contentsShown, (QList<bool>{false, false}));
        QVERIFY(!frmContents::exists() || !frmContents::existing()->isVisible());
        QVERIFY(Ui::quitRequested());
        // Releases the lock so the bank can be dropped in cleanup.
        locker->SQLExecute("ROLLBACK");
    }

    void splashExitQuits()
    {
        frmSplash::instance()->push("cmdExit");
        QVERIFY(Ui::quitRequested());
        QCOMPARE(Ui::quitStatus(), 0);
        QVERIFY(!frmContents::exists());
    }

    // --- the table of contents' bar -----------------------------------------

    void menuBar1_data() { barRows(kBar1); }
    // MenuBar1 is one shared instance, checked here row by row.
    void menuBar1() { checkBar(MenuBar1::instance()); }

    void menuBar1Shape()
    {
        MenuBar1* bar = MenuBar1::instance();
        // Asking again gives the same object, so every contents window shares the one bar.
        QCOMPARE(MenuBar1::instance(), bar);  // one bar for the run
        QStringList expected;
        for (const Row& r : rows(kBar1)) expected << r.name;
        QCOMPARE(standing(bar->bar()), expected);
        // QuitRole lets the platform place Quit where it keeps its own quit command, such as the
        // application menu on macOS.
        QCOMPARE(bar->item("FileQuit")->menuRole(), QAction::QuitRole);
    }

    // `url` is the address each item should open. It is empty for items that open none: About
    // opens a window, and the two File items quit.
    void contentsMenuCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("url");
        QTest::newRow("AccessC") << "AccessC" << HelpPages::homePage();
        QTest::newRow("Help_User_Guide") << "Help_User_Guide" << Paths::userGuide();
        QTest::newRow("HelpAccessInstructionVideos") << "HelpAccessInstructionVideos" << HelpPages::videos();
        QTest::newRow("AboutC") << "AboutC" << QString();
        QTest::newRow("FileQuit") << "FileQuit" << QString();
        QTest::newRow("FileEnd") << "FileEnd" << QString();
    }
    void contentsMenuCommands()
    {
        QFETCH(QString, item);
        QFETCH(QString, url);
        frmContents* c = frmContents::instance();
        // Both File items quit with status 0.
        const bool quits = item.startsWith("File");
        // Every item in this list reports false when chosen through menu().
        QCOMPARE(c->menu(item), false);
        QCOMPARE(Ui::recorder().urls, url.isEmpty() ? QStringList() : QStringList{url});
        QCOMPARE(frmAbout::exists(), item == "AboutC");
        if (quits) {
            QVERIFY(Ui::quitRequested());
            QCOMPARE(Ui::quitStatus(), 0);
        }
        // Chosen from the window's bar, the item runs the same command.
        QCOMPARE(c->menuBarObject(), static_cast<MenuBar*>(MenuBar1::instance()));
        Ui::recorder().clear();
        c->menuItem(item)->trigger();
        QCOMPARE(Ui::recorder().urls, url.isEmpty() ? QStringList() : QStringList{url});
    }

    // Both web addresses use https and differ. The user guide is a local file that must contain
    // three named section headings.
    void helpAddresses()
    {
        QVERIFY(HelpPages::homePage().startsWith("https://"));
        QVERIFY(HelpPages::videos().startsWith("https://"));
        QVERIFY(HelpPages::homePage() != HelpPages::videos());
        QCOMPARE(HelpPages::userGuide(), Paths::userGuide());
        QFile guide(Paths::userGuide());
        QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(Paths::userGuide()));
        const QString text = QString::fromUtf8(guide.readAll());
        for (const char* heading : {"Studying a chapter", "Writing and changing questions", "Printing"})
            QVERIFY2(text.contains(QLatin1String(heading)), heading);
    }

    // --- the main test window's bar -----------------------------------------

    void menuBar2_data() { barRows(kBar2); }
    void menuBar2()
    {
        // Unlike MenuBar1, MenuBar2 is made per use, so each test gets its own bar on the stack.
        MenuBar2 bar;
        checkBar(&bar);
    }

    void menuBar2Shape()
    {
        MenuBar2 bar;
        QStringList expected;
        for (const Row& r : rows(kBar2)) expected << r.name;
        QCOMPARE(standing(bar.bar()), expected);
        // The bar has five top-level menus.
        QCOMPARE(bar.bar()->actions().size(), 5);
        int separators = 0;
        // No two items may share a shortcut. A clash names both items.
        QHash<QKeySequence, QString> keys;
        for (const QString& n : expected) {
            QAction* a = bar.item(n);
            if (a->isSeparator()) ++separators;
            if (a->shortcut().isEmpty()) continue;
            QVERIFY2(!keys.contains(a->shortcut()), qPrintable(n + " shares its keys with " + keys.value(a->shortcut())));
            keys.insert(a->shortcut(), n);
        }
        QCOMPARE(expected.size(), 64);
        QCOMPARE(separators, 16);
        // Ctrl+A belongs to the random test over the whole bank.
        // ctrlAStartsTheRandomTestButSelectsInAField checks how that key behaves in a field.
        QCOMPARE(keys.value(QKeySequence("Ctrl+A")), QString("RandomAll"));
        // Each bound name must be a real item, neither a separator nor a menu.
        for (const QString& n : QString::fromLatin1(kBound2).split(' ', Qt::SkipEmptyParts))
            QVERIFY2(bar.item(n) && !bar.item(n)->isSeparator() && !bar.menu(n), qPrintable(n));
    }

    void freshBarForEveryMainWindow()
    {
        frmMain* first = mainWindowWithBar();
        // A QPointer becomes null once the bar is deleted, which is how the closing is seen below.
        QPointer<MenuBar> firstBar = first->menuBarObject();
        QVERIFY(firstBar);
        QCOMPARE(firstBar->owner(), static_cast<Window*>(first));
        // A second call to AddMenuHandlers keeps the existing bar rather than making a new one.
        first->AddMenuHandlers();  // a second call keeps the bar
        QCOMPARE(first->menuBarObject(), firstBar.data());
        // Hides the lock, unlock and marker items, so the next window can show whether hidden
        // items carry over.
        for (const char* n : {"QuestionsLockQuestions", "QuestionsUnlockQuestions", "ClearMarkers"})
            firstBar->setVisible(n, false);
        first->closeWindow();
        // Lets deferred deletions run before checking that the old bar is gone.
        testing::settle();
        QVERIFY(!firstBar);

        // A session left unlocked leaves nothing behind in the next one.
        MenuBar* bar = mainWindowWithBar()->menuBarObject();
        QVERIFY(bar->isVisible("QuestionsLockQuestions") || bar->isVisible("QuestionsUnlockQuestions"));
        QVERIFY(bar->isVisible("ClearMarkers"));
        QCOMPARE(bar->owner(), static_cast<Window*>(frmMain::existing()));
    }

    void mainHelpCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("result");
        QTest::newRow("HelpQuillfenWebsite") << "HelpQuillfenWebsite" << Paths::userGuide() << false;
        QTest::newRow("HelpDownloadQuillfenUserGuide") << "HelpDownloadQuillfenUserGuide" << Paths::userGuide() << false;
        QTest::newRow("Help_Videos") << "Help_Videos" << HelpPages::videos() << false;
        QTest::newRow("HelpAboutZarvel102") << "HelpAboutZarvel102" << QString() << false;
        // EditSelectAll is the only row whose menu() result is true. The other rows report false.
        QTest::newRow("EditSelectAll") << "EditSelectAll" << QString() << true;
    }
    void mainHelpCommands()
    {
        QFETCH(QString, item);
        QFETCH(QString, url);
        QFETCH(bool, result);
        frmMain* w = mainWindowWithBar();
        QCOMPARE(w->menu(item), result);
        QCOMPARE(Ui::recorder().urls, url.isEmpty() ? QStringList() : QStringList{url});
        QCOMPARE(frmAbout::exists(), item == "HelpAboutZarvel102");
        Ui::recorder().clear();
        // Triggering the bar's action must open the same address as menu() did.
        w->menuItem(item)->trigger();  // chosen from the bar
        QCOMPARE(Ui::recorder().urls, url.isEmpty() ? QStringList() : QStringList{url});
    }

    // Each bound item needs a handler named "_" + name + "_Action". For example, FileExit needs
    // "_FileExit_Action". Every missing handler is listed in one failure.
    void everyBoundItemHasItsHandler()
    {
        frmMain* w = mainWindowWithBar();
        QStringList missing;
        for (const QString& n : QString::fromLatin1(kBound2).split(' ', Qt::SkipEmptyParts)) {
            if (!w->handles("_" + n + "_Action")) missing << n;
        }
        QVERIFY2(missing.isEmpty(), qPrintable("bound items without a handler: " + missing.join(' ')));
    }

    void ctrlAStartsTheRandomTestButSelectsInAField()
    {
        frmMain* w = mainWindowWithBar();
        w->show();
        w->activateWindow();
        // Some platforms never make a window active, and then shortcuts cannot be tested.
        if (!QTest::qWaitForWindowActive(w)) QSKIP("this platform does not activate windows");
        QAction* random = w->menuItem("RandomAll");
        QSignalSpy chosen(random, &QAction::triggered);
        // With no owner, the action still fires and is counted by the spy, but the random test is
        // not started.
        w->menuBarObject()->setOwner(nullptr);  // count the choice, leave the random test alone
        QWidget* button = w->c("cmdExit");
        button->setFocus();
        // With a button focused, Ctrl+A goes to the bar's shortcut.
        QTest::keyClick(button, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(chosen.count(), 1);

        auto* field = new QLineEdit(QStringLiteral("select me"), w->area());
        field->show();
        field->setFocus();
        // In a line edit, the field takes Ctrl+A as select-all, so the shortcut does not fire
        // again.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(field->selectedText(), QString("select me"));
    }

    // The Edit items act on the focused field. Starting from "hello world": Copy takes the whole
    // text, and Cut of the first five characters leaves " world" with "hello" on the clipboard.
    // Paste at position 6 gives " worldhello", Undo restores " world", and Delete of the first
    // character leaves "world".
    void standardEditing()
    {
        frmMain* w = mainWindowWithBar();
        auto* field = new QLineEdit(QStringLiteral("hello world"), w->area());
        field->setFocus();
        QCOMPARE(w->focusWidget(), field);
        field->selectAll();
        w->menuItem("EditCopy")->trigger();
        field->setSelection(0, 5);
        w->menuItem("EditCut")->trigger();
        QCOMPARE(field->text(), QString(" world"));
        field->setCursorPosition(6);
        w->menuItem("EditPaste")->trigger();
        QCOMPARE(field->text(), QString(" worldhello"));
        w->menuItem("EditUndo")->trigger();
        QCOMPARE(field->text(), QString(" world"));
        field->setSelection(0, 1);
        w->menuItem("EditClear")->trigger();
        QCOMPARE(field->text(), QString("world"));
        // Cut on a read-only field changes nothing.
        field->setReadOnly(true);
        field->selectAll();
        w->menuItem("EditCut")->trigger();
        QCOMPARE(field->text(), QString("world"));
    }

    // --- the About window ---------------------------------------------------

    void aboutWindow_data()
    {
        // `size` 0 skips the pixel-size check. An empty `text` only requires some non-blank text.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::newRow("cmdExit") << "cmdExit" << QRect(680, 536, 71, 20) << "OK" << 0 << false;
        QTest::newRow("StaticText1") << "StaticText1" << QRect(34, 261, 743, 32) << "Quillfen Veltrane Version 5.0" << 16 << true;
        QTest::newRow("StaticText2") << "StaticText2" << QRect(34, 291, 165, 24) << "Apple OS X  Version" << 15 << true;
        QTest::newRow("StaticText3") << "StaticText3" << QRect(34, 533, 426, 24)
                                     << "Ombrel Build 3.02 - Last Updated March 29, 2012" << 15 << false;
        QTest::newRow("StaticText4") << "StaticText4" << QRect(34, 317, 564, 22) << "" << 15 << true;
        QTest::newRow("StaticText5") << "StaticText5" << QRect(34, 344, 647, 24) << "" << 15 << false;
        QTest::newRow("StaticText6") << "StaticText6" << QRect(34, 462, 708, 52) << "" << 13 << false;
        QTest::newRow("StaticText7") << "StaticText7" << QRect(34, 372, 708, 87) << "" << 13 << false;
    }
    void aboutWindow()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(bool, bold);
        frmAbout* a = frmAbout::display();
        QCOMPARE(a->windowRect(name), rect);
        if (!text.isEmpty()) QCOMPARE(a->text(name), text);
        else QVERIFY(!a->text(name).trimmed().isEmpty());
        if (size) QCOMPARE(a->c(name)->font().pixelSize(), size);
        QCOMPARE(a->c(name)->font().bold(), bold);
        // c<Label> gives null for a control that is not a label, so the button row skips the label
        // checks. StaticText3 is the only label without word wrap.
        if (auto* l = a->c<Label>(name)) {
            QCOMPARE(l->textColor(), QColor("#666666"));
            QCOMPARE(l->wordWrap(), name != "StaticText3");
        }
    }

    void aboutWindowLifecycle()
    {
        frmAbout* a = frmAbout::display();
        QCOMPARE(a->windowTitle(), QString("About Quillfen Veltrane Version 5.0 -  For Apple"));
        QCOMPARE(a->area()->size(), QSize(777, 576));
        QCOMPARE(a->minimumSize(), a->maximumSize());
        QCOMPARE(a->backdrop(), Pictures::White());
        QCOMPARE(a->c<Canvas>("Canvas1")->backdrop(), Pictures::AboutQVR5());
        QCOMPARE(a->windowRect("Canvas1"), QRect(214, 0, 348, 258));
        QVERIFY(!a->c<QPushButton>("cmdExit")->isDefault());
        QVERIFY(a->isVisible());

        // From either bar, one About window.
        frmContents::instance()->menu("AboutC");
        mainWindowWithBar()->menu("HelpAboutZarvel102");
        QCOMPARE(frmAbout::existing(), a);
        int abouts = 0;
        // Counts top-level About windows that are not closing. There is exactly one, whichever bar
        // opened it.
        for (QWidget* w : QApplication::topLevelWidgets()) abouts += qobject_cast<frmAbout*>(w) && !static_cast<frmAbout*>(w)->isClosing();
        QCOMPARE(abouts, 1);

        // Neither Return nor Escape closes the window, because it has no default button to answer
        // them.
        QTest::keyClick(a, Qt::Key_Return);
        QTest::keyClick(a, Qt::Key_Escape);
        QVERIFY(frmAbout::exists());

        // Only the OK button closes the window. After deferred deletions run, display makes a
        // fresh, visible window.
        a->push("cmdExit");
        QVERIFY(!frmAbout::exists());
        testing::settle();
        frmAbout* again = frmAbout::display();
        QVERIFY(again->isVisible());
        QCOMPARE(again->text("StaticText1"), QString("Quillfen Veltrane Version 5.0"));
    }

    // --- leaving the main test window ---------------------------------------

    void exitStoresSession_data()
    {
        // Each exit route is paired with a chapter and with the Questions column whose number for
        // the shown question is stored. That is QNUM for a chapter, and Call for the whole bank in
        // either letter case.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("total");
        for (const char* how : {"cmdExit", "FileExit"}) {
            QTest::newRow(qPrintable(QString(how) + ", a chapter")) << how << "Alpha" << "QNUM";
            QTest::newRow(qPrintable(QString(how) + ", All")) << how << "All" << "Call";
            QTest::newRow(qPrintable(QString(how) + ", ALL")) << how << "ALL" << "Call";
        }
    }
    void exitStoresSession()
    {
        QFETCH(QString, how);
        QFETCH(QString, key);
        QFETCH(QString, total);  // the column whose number of the question shown is kept
        // Read before the session, to show that leaving writes no font.
        const QString fontBefore = bank_->value("select fontmain from Settings1");
        frmMain* w = openSession(key, key);
        // Marks three positions as answered. Leaving must clear every mark.
        QVERIFY(bank_->open()->SQLExecute("update Mark set XX='X' where ID <= 3"));  // answered positions
        w->push("cmdNext");  // the second question of the set is shown
        // Quotes in the question text are doubled for the SQL literal, so it's becomes 'it''s'.
        const QString number = bank_->value("select " + total + " from Questions where Question = '"
                                            + w->text("txtQuestion").replace("'", "''") + "'");
        QVERIFY(!number.isEmpty());
        // These counts show up below as Correct 3, Incorrect 1, Score 75 and Count 4.
        testing::setCounts(*w, 3, 1, 75, 4);
        const QStringList fields = {"txtTimer2", "lblDate", "lblTime"};
        const QStringList values = {"125:05", "Friday, 13 December 2024", "10:15:00"};
        for (int i = 0; i < fields.size(); ++i) w->setText(fields[i], values[i]);
        // Cleared so that only speech spoken while leaving is looked for below.
        Speech::recorded().clear();

        if (how == "cmdExit") w->push(how);
        else QCOMPARE(w->menu(how), false);

        // Columns and expected values are paired by position. Total receives the number looked up
        // above, and Chapter receives the session's key.
        const QStringList columns = {"Correct", "Incorrect", "Score", "Count", "balloon", "Date1", "Time1", "Total", "Chapter"};
        const QStringList expected = {"3", "1", "75", "4", "125:05", "Friday, 13 December 2024", "10:15:00", number, key};
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(bank_->value("select " + columns[i] + " from Settings1"), expected[i]);
        QCOMPARE(bank_->value("select fontmain from Settings1"), fontBefore);
        QCOMPARE(bank_->column("select ID from Mark where XX <> ''"), QStringList());
        // Leaving speaks a single blank.
        QVERIFY(Speech::recorded().contains(" "));
        QVERIFY(!frmMain::exists());
        QVERIFY(frmContents::existing()->isVisible());
        QCOMPARE(frmContents::existing()->text("txtK"), key);  // the session's chapter is current there
        QVERIFY(Ui::recorder().messages.isEmpty());
    }

    // `stored` is Alpha's high score in Chapters.Line. `score` is the session's score. `beaten`
    // says whether Alpha's line should become the new score and the contents window announce it.
    void exitHighScore_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("beaten");
        QTest::newRow("higher") << "cmdExit" << "Alpha" << "Alpha" << "70" << "75" << true;
        QTest::newRow("equal") << "cmdExit" << "Alpha" << "Alpha" << "75" << "75" << false;
        QTest::newRow("lower") << "cmdExit" << "Alpha" << "Alpha" << "80" << "75" << false;
        // Compared as numbers, 85 beats 9, although "9" sorts after "85" as text.
        QTest::newRow("9 against 85, as numbers") << "cmdExit" << "Alpha" << "Alpha" << "9" << "85" << true;
        QTest::newRow("none stored, 0") << "cmdExit" << "Alpha" << "Alpha" << "" << "0" << false;
        QTest::newRow("none stored, 1") << "cmdExit" << "Alpha" << "Alpha" << "" << "1" << true;
        QTest::newRow("key in other capitals") << "cmdExit" << "Alpha" << "ALPHA" << "70" << "75" << true;
        // When the main window's chapter differs from the one chosen, neither chapter's line is
        // written. Beta keeps its 50 although 75 is higher.
        QTest::newRow("popup changed the chapter") << "cmdExit" << "Alpha" << "Beta" << "70" << "75" << false;
        QTest::newRow("whole bank") << "cmdExit" << "All" << "All" << "" << "90" << false;
        QTest::newRow("chapter without its row") << "cmdExit" << "Delta" << "Delta" << "" << "60" << false;
        // Leaving through File, Exit writes no high score.
        QTest::newRow("File menu Exit") << "FileExit" << "Alpha" << "Alpha" << "70" << "75" << false;
    }
    void exitHighScore()
    {
        QFETCH(QString, how);
        QFETCH(QString, chosen);
        QFETCH(QString, own);
        QFETCH(QString, stored);
        QFETCH(QString, score);
        QFETCH(bool, beaten);
        QVERIFY(bank_->open()->SQLExecute("update Chapters set Line=? where Chapter='Alpha'", {stored}));
        // Beta holds 50, so a write to the wrong chapter would show.
        QVERIFY(bank_->open()->SQLExecute("update Chapters set Line='50' where Chapter='Beta'"));
        frmContents* c = frmContents::instance();
        c->setText("txtLastScore", stored);
        frmMain* w = openSession(chosen, own);
        w->setText("txtLastScore", stored);
        testing::setCounts(*w, 0, 0, score.toInt());

        if (how == "cmdExit") w->push(how);
        else w->menu(how);

        QCOMPARE(bank_->value("select Line from Chapters where Chapter='Alpha'"), beaten ? score : stored);
        QCOMPARE(bank_->value("select Line from Chapters where Chapter='Beta'"), QString("50"));
        // The chapter count stays 3, so the row for Delta, which has no row, is not added.
        QCOMPARE(bank_->column("select count(*) from Chapters"), QStringList{"3"});
        QCOMPARE(c->text("lblScore").startsWith("New High Score"), beaten);
        QVERIFY(Ui::recorder().messages.isEmpty());
    }

    // With the settings row deleted, the exit still closes the window and clears the marks. It
    // then shows exactly one message naming the missing row.
    void exitReportsWhatCouldNotBeSaved()
    {
        frmMain* w = openSession("Alpha", "Alpha");
        QVERIFY(bank_->open()->SQLExecute("delete from Settings1"));
        w->push("cmdExit");
        QCOMPARE(Ui::recorder().messages.size(), 1);
        QVERIFY(Ui::recorder().messages[0].startsWith("Some of this session could not be saved:"));
        QVERIFY(Ui::recorder().messages[0].contains("no settings row"));
        QVERIFY(!frmMain::exists());
        QVERIFY(frmContents::existing()->isVisible());
        QCOMPARE(bank_->column("select ID from Mark where XX <> ''"), QStringList());
    }

    // A settings row that cannot be stored for a reason the bank leaves
    // empty (a rule on the table that ignores the change, or aborts without
    // a message) is told with a reason in words.
    void exitTellsAReasonInWords_data()
    {
        // Two trigger bodies, each with the reason in words expected for the row that cannot be
        // stored.
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ignored") << "SELECT RAISE(IGNORE)"
                                 << "The question bank left the row as it was (a rule on its table may refuse the change).";
        QTest::newRow("refused without a message") << "SELECT RAISE(ABORT, '')"
                                                   << "The question bank refused the statement (constraint failed).";
    }
    void exitTellsAReasonInWords()
    {
        QFETCH(QString, rule);
        QFETCH(QString, reason);
        frmMain* w = openSession("Alpha", "Alpha");
        // The trigger runs before any update of Settings1. IGNORE leaves the row as it was, and
        // ABORT with an empty message refuses the statement.
        QVERIFY(bank_->open()->SQLExecute("CREATE TRIGGER keep BEFORE UPDATE ON Settings1 BEGIN " + rule + "; END"));
        testing::setCounts(*w, 1, 0, 100, 1);
        w->push("cmdExit");
        // The whole message is a fixed header, a newline, and the session's results with the
        // reason in brackets.
        QCOMPARE(Ui::recorder().messages,
                 QStringList{"Some of this session could not be saved:\nthe session's results (" + reason + ")"});
    }

    void termsAndPrintLeaveTheTestOpen()
    {
        // One term with its definition, so the terms window has exactly one row to show.
        DatabaseRecord term;
        term.Column("terms", "Buoy");
        term.Column("def", "A float that marks a channel's edge");
        QVERIFY(bank_->open()->InsertRecord("Terms", term));
        frmMain* w = frmMain::instance();

        // Opening the terms window leaves the same main window open.
        w->push("cmdTerms");
        QVERIFY(frmTerms::exists() && frmTerms::existing()->isVisible());
        auto* list = frmTerms::existing()->c<ListBox>("List1");
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->cell(0, 0), QString("Buoy"));
        QCOMPARE(frmTerms::existing()->text("lblDef"), QString("A float that marks a channel's edge"));
        QCOMPARE(frmMain::existing(), w);

        w->setText("txtK", "Alpha");
        // The print centre takes its title from the main window's chapter, and the main window
        // stays open with its chapter unchanged.
        w->push("cmdBuild");
        QVERIFY(frmBuild::exists() && frmBuild::existing()->isVisible());
        QCOMPARE(frmBuild::existing()->text("txtTestTitle"), QString("Alpha"));
        QCOMPARE(frmMain::existing(), w);
        QCOMPARE(w->text("txtK"), QString("Alpha"));
        QVERIFY(Ui::recorder().messages.isEmpty());
    }
};

// Makes the program's main function: it sets up a QApplication and runs every private slot of
// TestShell as a test.
QTEST_MAIN(TestShell)
#include "test_shell.moc"
