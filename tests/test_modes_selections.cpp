// Question-set selections, memory clears, random tests with the number dialog
// and the multi-chapter random-test panel, driven through the main window.
#include "fixture_modes.h"
#include "modes/frminput.h"
#include "platform/speech.h"

#include <QProgressBar>
#include <QtTest>

using namespace modesfixture;

namespace {

// Each message constant is compared word for word with what the window reports, so any change to
// the window's wording must be copied here or every row that names it fails.
const char* const kNothingFound = "No questions were found for this selection. The questions on screen are kept.";
const char* const kExit = "Please exit out of chapter for changes to take effect.";
const char* const kNotNumeric = "You must enter a numeric value.";
const char* const kNoIncorrect = "You have no incorrectly answered questions currently stored.";

// Reads the progress bar by its object name, so the checks below see both where the set stands
// (value) and how long it is (maximum).
int progressValue(frmMain* w) { return w->c<QProgressBar>("ProgressBar1")->value(); }
int progressMax(frmMain* w) { return w->c<QProgressBar>("ProgressBar1")->maximum(); }

// Runs a command by name: a menu item, or a button when it starts with "cmd".
void run(frmMain* w, const QString& command)
{
    // Commands whose names start with "cmd" are buttons and go through push; every other name is a
    // menu item. The data rows therefore mix both kinds in one column.
    if (command.startsWith("cmd")) w->push(command);
    else w->menu(command);
}

}  // namespace

class TestModesSelections : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    // The bank contents are built once per test object; init copies them into a new bank before
    // every test function, so writes made by one row never reach the next.
    bankmaker::Bank data_ = fixtureBank();

private slots:
    void init()
    {
        testing::failOnWrongNames();
        // QtTest calls init before each test function and each data row, so every row starts from
        // the same eleven questions and the same stored memories.
        bank_ = freshBank(data_);
    }
    void cleanup() { closeBank(bank_); }

    // --- selections ------------------------------------------------------------

    void selection_data()
    {
        // The key is the chapter the main window opens on. Rows mix cases ("beta", "ALL"), and the
        // last check needs the key back exactly as typed.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("expected");  // in set order when `ordered`
        QTest::addColumn<bool>("ordered");
        // The rows assume the fixture marks Alpha 1, Alpha 5, Beta 1 and Gam'ma 1 as wrong. The
        // chapter rows keep only Alpha's two of these, and the whole-bank rows keep all four.
        QTest::newRow("wrong, this chapter") << "Alpha" << "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"
                                             << QStringList{"Alpha 1", "Alpha 5"} << true;
        QTest::newRow("wrong, whole bank") << "Alpha" << "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase"
                                           << QStringList{"Alpha 1", "Alpha 5", "Beta 1", "Gam'ma 1"} << true;
        QTest::newRow("elephant, chapter") << "Alpha" << "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter"
                                           << QStringList{"Alpha 1", "Alpha 2"} << true;
        QTest::newRow("elephant, bank") << "Beta" << "QuestionsAllElephant"
                                        << QStringList{"Alpha 1", "Alpha 2", "Beta 2"} << true;
        QTest::newRow("level 1, chapter") << "Alpha" << "QuestionsDisplayLevel1QuestionsOnly"
                                          << QStringList{"Alpha 1", "Alpha 3"} << true;
        QTest::newRow("level 1, all") << "all" << "QuestionsDisplayLevel1QuestionsOnly"
                                      << QStringList{"Alpha 1", "Alpha 3", "Beta 1", "Gam'ma 1"} << true;
        QTest::newRow("level 2, apostrophe") << "Gam'ma" << "QuestionsDisplayLevel2QuestionsOnly"
                                             << QStringList{"Gam'ma 2"} << true;
        QTest::newRow("both levels") << "Gam'ma" << "QuestionsResetToDisplayBothLevels"
                                     << QStringList{"Gam'ma 1", "Gam'ma 2"} << true;
        // A lower-case key still selects Beta's three questions, so chapter matching ignores case.
        QTest::newRow("order") << "beta" << "QuestionsOrderQuestions" << QStringList{"Beta 1", "Beta 2", "Beta 3"}
                               << true;
        // A randomised set has no fixed order, so this row is the only one with ordered false. Its
        // result is sorted before it is compared.
        QTest::newRow("randomise") << "Beta" << "QuestionsRamdomizeQuestions"
                                   << QStringList{"Beta 1", "Beta 2", "Beta 3"} << false;
        // With the whole bank in ID order, the eleven questions run Alpha 1–5, Beta 1–3, Gam'ma
        // 1–2 and Delta 1. The clear and resume tests rely on these positions.
        QTest::newRow("order, all") << "ALL" << "QuestionsOrderQuestions"
                                    << QStringList{"Alpha 1", "Alpha 2", "Alpha 3", "Alpha 4", "Alpha 5", "Beta 1",
                                                   "Beta 2", "Beta 3", "Gam'ma 1", "Gam'ma 2", "Delta 1"}
                                    << true;
        QTest::newRow("hand-off: wrong") << "Alpha" << "cmdResume3" << QStringList{"Alpha 1", "Alpha 5"} << true;
        QTest::newRow("hand-off: unanswered") << "Alpha" << "cmdUnanswered" << QStringList{"Alpha 2", "Alpha 3"}
                                              << true;
        QTest::newRow("hand-off: elephant") << "Alpha" << "cmdElephant" << QStringList{"Alpha 1", "Alpha 2"} << true;
        // The unanswered hand-off on "All" adds Beta 3 to Alpha's two, which shows that the
        // hand-off widens to the whole bank when the key is "All".
        QTest::newRow("hand-off: unanswered, all") << "All" << "cmdUnanswered"
                                                   << QStringList{"Alpha 2", "Alpha 3", "Beta 3"} << true;
    }
    void selection()
    {
        QFETCH(QString, key);
        QFETCH(QString, command);
        QFETCH(QStringList, expected);
        QFETCH(bool, ordered);
        // Moving to the second question and writing the mark puts one counted position in Mark.
        // The checks after the command show that the selection clears it, both in the table and in
        // lblX.
        frmMain* w = testing::openMain(key);
        // Somewhere inside the earlier set, counted there: the new set starts at
        // its first question with no position counted.
        w->push("cmdNext");
        w->UpDateMark();
        QCOMPARE(bank_->value("select count(*) from Mark where XX <> ''"), QString("1"));
        run(w, command);
        QCOMPARE(bank_->value("select count(*) from Mark where XX <> ''"), QString("0"));
        QCOMPARE(w->text("lblX"), QString());
        QCOMPARE(Ui::recorder().messages, QStringList());
        const QStringList got = setQuestions(w);
        // For ordered rows the set must match in sequence. For the random row only the membership
        // is checked, by sorting the questions first.
        QCOMPARE(ordered ? got : sorted(got), expected);
        QCOMPARE(w->text("txtQuestion"), got.first());
        // A new set always starts at position 1 of expected.size(). For "wrong, whole bank" that
        // means txtCount is 4 and the progress bar runs 1 of 4.
        QCOMPARE(w->text("txtCount"), QString::number(expected.size()));
        QCOMPARE(w->text("txtSet"), QString("1"));
        QCOMPARE(progressValue(w), 1);
        QCOMPARE(progressMax(w), expected.size());
        QCOMPARE(w->text("txtK"), key);  // no selection changes the chapter key
    }

    // Selections that find nothing and name a message end in the table of contents.
    void emptyBackToContents_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong") << "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter" << kNoIncorrect;
        QTest::newRow("elephant") << "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter" << kNoIncorrect;
        QTest::newRow("level 1") << "QuestionsDisplayLevel1QuestionsOnly" << "THERE ARE NO LEVEL 1 QUESTIONS.";
        QTest::newRow("hand-off wrong") << "cmdResume3" << kNoIncorrect;
        QTest::newRow("hand-off unanswered") << "cmdUnanswered"
                                             << "You have no unanswered questions currently stored.";
    }
    void emptyBackToContents()
    {
        QFETCH(QString, command);
        QFETCH(QString, message);
        // Delta's single question has nothing wrong, elephant, level 1 or unanswered about it, so
        // every command here finds nothing.
        frmMain* w = testing::openMain("Delta");
        run(w, command);
        QCOMPARE(Ui::recorder().messages, QStringList{message});
        // settle lets the window's deferred close and the contents window's show run before the
        // two checks.
        testing::settle();
        QVERIFY(!frmMain::exists());
        QVERIFY(frmContents::instance()->isVisible());
    }

    // Selections without a message of their own keep the set on screen.
    void emptyKeepsSet_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("command");
        // "Nowhere" matches no chapter, so these three selections find nothing. They report
        // kNothingFound instead of a message of their own and do not go back to the contents
        // window.
        QTest::newRow("order, vanished chapter") << "Nowhere" << "QuestionsOrderQuestions";
        QTest::newRow("both levels, vanished chapter") << "Nowhere" << "QuestionsResetToDisplayBothLevels";
        QTest::newRow("randomise, vanished chapter") << "Nowhere" << "QuestionsRamdomizeQuestions";
    }
    void emptyKeepsSet()
    {
        QFETCH(QString, key);
        QFETCH(QString, command);
        frmMain* w = testing::openMain("Beta");
        w->push("cmdNext");
        w->setText("txtK", key);
        run(w, command);
        QCOMPARE(Ui::recorder().messages, QStringList{kNothingFound});
        // The earlier Beta set survives with the same position: Beta 2 was on screen after
        // cmdNext, and it stays there at set position 2.
        QCOMPARE(setQuestions(w), (QStringList{"Beta 1", "Beta 2", "Beta 3"}));
        QCOMPARE(w->text("txtQuestion"), QString("Beta 2"));
        QCOMPARE(w->text("txtSet"), QString("2"));
    }

    // The hand-offs test the contents window's key for "All" and otherwise
    // select from the main window's chapter.
    void handOffReadsTheContentsKey_data()
    {
        QTest::addColumn<QString>("contentsKey");
        QTest::addColumn<QStringList>("expected");
        // When the contents window is on "All", the wrong-answer hand-off selects all four wrong
        // questions in the bank, even though the main window shows Alpha.
        QTest::newRow("contents on All") << "All" << QStringList{"Alpha 1", "Alpha 5", "Beta 1", "Gam'ma 1"};
        QTest::newRow("contents on another chapter") << "Beta" << QStringList{"Alpha 1", "Alpha 5"};
    }
    void handOffReadsTheContentsKey()
    {
        QFETCH(QString, contentsKey);
        QFETCH(QStringList, expected);
        frmMain* w = testing::openMain("Alpha");
        frmContents::instance()->setText("txtK", contentsKey);
        w->push("cmdResume3");
        QCOMPARE(setQuestions(w), expected);
        // Whichever rows are selected, the main window's chapter key remains Alpha.
        QCOMPARE(w->text("txtK"), QString("Alpha"));
    }

    void elephantHandOffResetsToChapter()
    {
        frmMain* w = testing::openMain("Delta");
        w->push("cmdElephant");
        // The elephant hand-off has its own empty message, which also announces the reset. The
        // window stays open and reloads Delta's question instead of returning to the contents
        // window.
        QCOMPARE(Ui::recorder().messages,
                 QStringList{"You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting."});
        QVERIFY(frmMain::exists());
        QCOMPARE(setQuestions(w), QStringList{"Delta 1"});
    }

    void reviewWithAllIsRefused()
    {
        frmMain* w = testing::openMain("All");
        // With the whole bank loaded, review mode is refused with a message.
        w->push("cmdReview1");
        QCOMPARE(Ui::recorder().messages,
                 QStringList{"Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature"});
    }

    // --- clearing the memories -------------------------------------------------

    void clear_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("column");
        // values lists the column for all eleven questions in ID order. Index 0–4 are Alpha 1–5,
        // 5–7 Beta 1–3, 8–9 Gam'ma 1–2 and 10 Delta 1.
        QTest::addColumn<QStringList>("values");  // of `column`, by Call
        QTest::addColumn<QString>("untouched");   // a column that keeps its values
        // X holds marks at 0, 4, 5 and 8 (Alpha 1, Alpha 5, Beta 1, Gam'ma 1). elephant holds
        // marks at 0, 1 and 6 (Alpha 1, Alpha 2, Beta 2).
        const QStringList x = {"X", "", "", "", "X", "X", "", "", "X", "", ""};
        const QStringList elephant = {"X", "X", "", "", "", "", "X", "", "", "", ""};
        const QStringList none(11, QString());
        const QStringList allR(11, "R");
        // Clearing Alpha's wrong answers blanks indexes 0 and 4 and leaves Beta 1 and Gam'ma 1
        // marked.
        QTest::newRow("question memory, chapter")
            << "Alpha" << "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter" << true << "X"
            << QStringList{"", "", "", "", "", "X", "", "", "X", "", ""} << "Elephant";
        QTest::newRow("question memory, chapter, No")
            << "Alpha" << "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter" << false << "X" << x
            << "Remember";
        // The full-bank clear is checked through Remember, which ends as "R" on every question,
        // while Elephant keeps its marks.
        QTest::newRow("question memory, bank") << "Alpha" << "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase"
                                               << true << "Remember" << allR << "Elephant";
        QTest::newRow("question memory, panel") << "Beta" << "cmdClearMemory" << true << "X" << none << "Snoop";
        // Gam'ma has no elephant marks, so clearing its chapter leaves the elephant list
        // unchanged.
        QTest::newRow("elephant, chapter") << "Gam'ma" << "ClearElephantChapter" << true << "Elephant" << elephant
                                           << "X";
        // The key "alpha" in lower case still clears Alpha 1 and Alpha 2 and leaves only Beta 2.
        // The elephant chapter clear also matches the chapter without regard to case.
        QTest::newRow("elephant, chapter Alpha") << "alpha" << "ClearElephantChapter" << true << "Elephant"
                                                 << QStringList{"", "", "", "", "", "", "X", "", "", "", ""} << "X";
        QTest::newRow("elephant, bank") << "Alpha" << "ClearAllElephantMemory" << true << "Elephant" << none
                                        << "Remember";
        QTest::newRow("elephant, panel, No") << "Alpha" << "cmdClearElephant" << false << "Elephant" << elephant
                                             << "X";
        QTest::newRow("snoop") << "Alpha" << "cmdClearSnoop" << true << "Snoop" << none << "X";
        // ClearMarkers sets Remember to "R" across the bank without asking first. The check on
        // recorder questions therefore expects zero questions for this row only.
        QTest::newRow("question markers") << "Beta" << "ClearMarkers" << true << "Remember" << allR << "X";
    }
    void clear()
    {
        QFETCH(QString, key);
        QFETCH(QString, command);
        QFETCH(bool, yes);
        QFETCH(QString, column);
        QFETCH(QStringList, values);
        QFETCH(QString, untouched);
        // The untouched column is read before anything runs, so the later comparison proves that
        // the clear wrote only to its own column.
        const QStringList before = bank_->column("select " + untouched + " from Questions order by ID");
        frmMain* w = testing::openMain(key);
        // The recorder answers the confirmation with yes or no. On no, the column must match the
        // starting list and no exit message may appear.
        Ui::recorder().answers = {yes};
        run(w, command);
        QCOMPARE(bank_->column("select " + column + " from Questions order by ID"), values);
        QCOMPARE(bank_->column("select " + untouched + " from Questions order by ID"), before);
        // Every confirmed clear shows the exit message once, and a declined one shows nothing.
        QCOMPARE(Ui::recorder().messages, yes ? QStringList{kExit} : QStringList());
        QCOMPARE(Ui::recorder().questions.size(), command == "ClearMarkers" ? 0 : 1);
    }

    void clearChapterShowsTheChapter()
    {
        frmMain* w = testing::openMain("Alpha");
        // After the wrong-answer set is shown, clearing the chapter brings back all five Alpha
        // questions. The question on screen then has an empty X and Remember "R".
        w->menu("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter");
        w->menu("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter");
        QCOMPARE(setQuestions(w), (QStringList{"Alpha 1", "Alpha 2", "Alpha 3", "Alpha 4", "Alpha 5"}));
        QCOMPARE(w->text("txtX"), QString());
        QCOMPARE(w->text("txtRemember"), QString("R"));
    }

    void clearMarkersStudiesTheBank()
    {
        frmMain* w = testing::openMain("Beta");
        w->menu("ClearMarkers");
        // ClearMarkers loads all eleven questions but keeps the chapter key as Beta.
        QCOMPARE(setQuestions(w).size(), 11);
        QCOMPARE(w->text("txtK"), QString("Beta"));
    }

    // With the whole bank loaded, a chapter clear finds no chapter "All" and writes nothing.
    void clearChapterWithAllChangesNothing()
    {
        frmMain* w = testing::openMain("All");
        // The three memory columns are joined into one string per question, so one comparison
        // covers all of them.
        const QStringList before = bank_->column("select X || Remember || Elephant from Questions order by ID");
        w->menu("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter");
        w->menu("ClearElephantChapter");
        QCOMPARE(bank_->column("select X || Remember || Elephant from Questions order by ID"), before);
        // Each chapter clear reports kNothingFound once, giving two messages, and the
        // eleven-question set stays loaded.
        QCOMPARE(Ui::recorder().messages, (QStringList{kNothingFound, kNothingFound}));
        QCOMPARE(setQuestions(w).size(), 11);
    }

    // --- random test of a chapter or the bank ---------------------------------------

    void randomTest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("size");
        // An empty chapter means the draw may come from any chapter. Otherwise every question
        // drawn must belong to this chapter.
        QTest::addColumn<QString>("chapter");  // every drawn question's, "" for any
        QTest::newRow("chapter") << "Alpha" << "RandomFromCurrent" << "3" << 3 << "Alpha";
        // Asking for 10 from Beta's 3 questions draws all 3. The count is capped at what the
        // chapter holds.
        QTest::newRow("more than the chapter") << "Beta" << "RandomFromCurrent" << "10" << 3 << "Beta";
        // "2.5" draws 2 questions and " 4 " draws 4: the number is trimmed of blanks and its
        // fraction dropped.
        QTest::newRow("fraction") << "Alpha" << "RandomFromCurrent" << "2.5" << 2 << "Alpha";
        QTest::newRow("blanks around") << "Alpha" << "RandomFromCurrent" << " 4 " << 4 << "Alpha";
        QTest::newRow("apostrophe") << "Gam'ma" << "RandomFromCurrent" << "5" << 2 << "Gam'ma";
        QTest::newRow("whole bank") << "Beta" << "RandomAll" << "6" << 6 << "";
        // "500" from the whole bank draws all 11 questions.
        QTest::newRow("whole bank, all of it") << "Beta" << "RandomAll" << "500" << 11 << "";
    }
    void randomTest()
    {
        QFETCH(QString, key);
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(int, size);
        QFETCH(QString, chapter);
        frmMain* w = testing::openMain(key);
        w->push("cmdNext");
        w->menu(command);
        QVERIFY(frmInput::exists());
        frmInput* dialog = frmInput::existing();
        // The title is compared exactly, including its wording.
        QCOMPARE(dialog->text("lblTitle"), QString("How Many Questions Would Like For This Test?"));
        dialog->setText("txtInput", typed);
        dialog->push("cmdOK");
        // settle lets the dialog finish closing before its absence is checked.
        testing::settle();
        QVERIFY(!frmInput::exists());
        QCOMPARE(Ui::recorder().messages, QStringList());
        QCOMPARE(w->questionSet()->RecordCount(), size);
        // removeDuplicates returns how many entries it removed, so 0 means no question was drawn
        // twice.
        QCOMPARE(setQuestions(w).removeDuplicates(), 0);
        if (!chapter.isEmpty())
            for (w->questionSet()->MoveFirst(); !w->questionSet()->eof(); w->questionSet()->MoveNext()) QCOMPARE(w->questionSet()->field("Chapter"), chapter);
        QCOMPARE(w->text("txtCount"), QString::number(size));
        QCOMPARE(w->text("txtSet"), QString("1"));
        QCOMPARE(progressValue(w), 1);
        // A bank-wide draw switches the chapter key to "All", while a chapter draw keeps the key
        // it had.
        QCOMPARE(w->text("txtK"), command == "RandomAll" ? QString("All") : key);
    }

    void randomTestRefusesBadCounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("negative") << "-1";
        // "2147483648" is one past the largest 32-bit signed int. It is refused like the other
        // entries, not wrapped or truncated.
        QTest::newRow("too large") << "99999999999";
        QTest::newRow("just beyond 32 bits") << "2147483648";
        QTest::newRow("sign only") << "-";
        QTest::newRow("number and text") << "3 questions";
        // Text after the number is refused as a whole. The question count is checked afterwards to
        // prove that no rows were removed.
        QTest::newRow("injection") << "1; delete from Questions";
    }
    void randomTestRefusesBadCounts()
    {
        QFETCH(QString, typed);
        frmMain* w = testing::openMain("Alpha");
        w->menu("RandomFromCurrent");
        frmInput* dialog = frmInput::existing();
        dialog->setText("txtInput", typed);
        dialog->push("cmdOK");
        testing::settle();
        // Each bad entry gives the numeric message once. The dialog stays open with the typed text
        // kept, and Alpha's five questions stay on screen.
        QCOMPARE(Ui::recorder().messages, QStringList{kNotNumeric});
        QVERIFY(frmInput::exists());
        QCOMPARE(dialog->text("txtInput"), typed);
        QCOMPARE(setQuestions(w).size(), 5);
        QCOMPARE(bank_->value("select count(*) from Questions"), QString("11"));
    }

    void randomTestEmptyBoxAndCancel()
    {
        frmMain* w = testing::openMain("Alpha");
        w->menu("RandomAll");
        // Ok on an empty box does nothing: no message is shown and the dialog stays open. The
        // multi-chapter panel behaves differently.
        frmInput::existing()->push("cmdOK");
        QVERIFY(frmInput::exists());
        QCOMPARE(Ui::recorder().messages, QStringList());
        frmInput::existing()->setText("txtInput", "3");
        // Cancel discards the typed 3. The set and the key are unchanged.
        frmInput::existing()->push("cmdCancel");
        testing::settle();
        QVERIFY(!frmInput::exists());
        QCOMPARE(setQuestions(w).size(), 5);
        QCOMPARE(w->text("txtK"), QString("Alpha"));
        // The next opening is a fresh dialog with an empty box.
        w->menu("RandomAll");
        QCOMPARE(frmInput::existing()->text("txtInput"), QString());
        // Return in the box is Ok.
        frmInput::existing()->setText("txtInput", "2");
        // A KeyDown carrying a carriage return in the box acts as Ok. Here it draws 2 questions
        // and sets the key to "All".
        frmInput::existing()->raise("txtInput", "KeyDown", {QString("\r")});
        testing::settle();
        QVERIFY(!frmInput::exists());
        QCOMPARE(setQuestions(w).size(), 2);
        QCOMPARE(w->text("txtK"), QString("All"));
    }

    // The dialog sends the number to whoever asked for it; nobody asked: Ok keeps it open.
    void numberDialogSendsItsNumber()
    {
        testing::openMain("Alpha");
        frmInput* dialog = frmInput::instance();
        dialog->setText("txtInput", "7");
        // No one is connected to countChosen yet, so Ok leaves the dialog open.
        dialog->push("cmdOK");
        QVERIFY(frmInput::exists());
        QList<int> sent;
        QObject::connect(dialog, &frmInput::countChosen, dialog, [&sent](int n) { sent << n; });
        // " 4.9 " sends 4: it is trimmed and its fraction dropped, with no rounding up. The dialog
        // then closes.
        dialog->setText("txtInput", " 4.9 ");
        dialog->push("cmdOK");
        testing::settle();
        QCOMPARE(sent, QList<int>{4});
        QVERIFY(!frmInput::exists());
        QCOMPARE(Ui::recorder().messages, QStringList());
    }

    // Nothing drawn (0, or a chapter "All" while the bank is loaded): the set stays.
    void randomTestFindingNothingKeepsSet_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        // A count of zero draws nothing. This keeps the set and reports kNothingFound instead of
        // the numeric message.
        QTest::newRow("zero") << "Beta" << "RandomAll" << "0";
        // A chapter draw under the key "All" finds no chapter by that name, so nothing is drawn.
        QTest::newRow("chapter test with All") << "All" << "RandomFromCurrent" << "3";
    }
    void randomTestFindingNothingKeepsSet()
    {
        QFETCH(QString, key);
        QFETCH(QString, command);
        QFETCH(QString, typed);
        frmMain* w = testing::openMain(key);
        const QStringList before = setQuestions(w);
        w->menu(command);
        frmInput::existing()->setText("txtInput", typed);
        frmInput::existing()->push("cmdOK");
        QCOMPARE(Ui::recorder().messages, QStringList{kNothingFound});
        QCOMPARE(setQuestions(w), before);
        QCOMPARE(w->text("txtK"), key);
    }

    // --- random test over several chapters ---------------------------------------------

    void multiChapterPanel()
    {
        frmMain* w = testing::openMain("Alpha");
        w->menu("RandomMultiple");
        QVERIFY(w->shown("canChapters"));
        QVERIFY(!w->shown("Canvas1"));
        auto* available = w->c<ListBox>("List11");
        auto* chosen = w->c<ListBox>("List12");
        QCOMPARE(available->rowCount(), 5);
        // Row 2 of the available list is Gam'ma, and the chosen count starts at 0.
        QCOMPARE(available->cell(2, 0), QString("Gam'ma"));
        QCOMPARE(w->text("txtCount2"), QString("0"));

        // Beta and Gam'ma move across; Alpha goes and comes back last.
        for (const char* name : {"Beta", "Gam'ma", "Alpha"}) {
            for (int i = 0; i < available->rowCount(); ++i)
                if (available->cell(i, 0) == name) available->setListIndex(i);
            QCOMPARE(w->text("txtList"), QString(name));
            w->raise("List11", "DoubleClick");
        }
        QCOMPARE(w->text("txtCount2"), QString("3"));
        QCOMPARE(w->chapterPicker().chosenCount(), 3);
        // Alpha went across last, so it sits at index 2 of the chosen list. Double-clicking it
        // returns it to the end of the available list, not to its old place.
        chosen->setListIndex(2);
        w->raise("List12", "DoubleClick");
        QCOMPARE(available->cell(available->rowCount() - 1, 0), QString("Alpha"));
        QCOMPARE(chosen->rowCount(), 2);
        QCOMPARE(w->text("txtCount2"), QString("2"));
        // Nothing chosen: a double-click moves nothing.
        available->setListIndex(-1);
        w->raise("List11", "DoubleClick");
        QCOMPARE(chosen->rowCount(), 2);

        w->setText("txtNum", "4");
        // Return in the count box creates the test. Four questions are drawn from Beta's three and
        // Gam'ma's two.
        w->raise("txtNum", "KeyDown", {QString("\r")});
        QCOMPARE(Ui::recorder().messages, QStringList());
        QCOMPARE(w->questionSet()->RecordCount(), 4);
        for (w->questionSet()->MoveFirst(); !w->questionSet()->eof(); w->questionSet()->MoveNext())
            QVERIFY(w->questionSet()->field("Chapter") == "Beta" || w->questionSet()->field("Chapter") == "Gam'ma");
        QCOMPARE(w->text("txtCount"), QString("4"));
        QCOMPARE(w->text("txtSet"), QString("1"));
        QVERIFY(!w->shown("canChapters"));
        QVERIFY(w->shown("Canvas1"));
        // The multi-chapter draw hides the panel and shows the question card again. It also leaves
        // the chapter key as Alpha.
        QCOMPARE(w->text("txtK"), QString("Alpha"));

        // Opening again starts from every chapter, none chosen.
        w->menu("RandomMultiple");
        QCOMPARE(available->rowCount(), 5);
        QCOMPARE(chosen->rowCount(), 0);
        QCOMPARE(w->text("txtCount2"), QString("0"));
    }

    // A panel over the question card hides all of it: choice D's text area
    // lies in the card's frame, not on the card, and hides with the frame.
    void aPanelOverTheCardHidesEveryChoice_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closer");
        QTest::newRow("multi-chapter random test") << "RandomMultiple" << "cmdCancel1";
        QTest::newRow("saved sessions") << "cmdRecall" << "cmdCancel2";
    }
    void aPanelOverTheCardHidesEveryChoice()
    {
        QFETCH(QString, opener);
        QFETCH(QString, closer);
        frmMain* w = openMain("Alpha");
        // The window must be shown because isVisible is false for any widget whose window is
        // hidden. Without this line the first check would fail.
        w->show();
        const char* const choices[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD"};
        for (const char* name : choices) QVERIFY(w->c(name)->isVisible());
        run(w, opener);
        // QVERIFY2 names the control that failed, since txtD hides through the card's frame
        // instead of the card.
        for (const char* name : choices) QVERIFY2(!w->c(name)->isVisible(), name);
        run(w, closer);
        for (const char* name : choices) QVERIFY2(w->c(name)->isVisible(), name);
    }

    void multiChapterRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("message");
        // An empty box here gives the numeric message, unlike the number dialog, which ignores an
        // empty Ok.
        QTest::newRow("empty") << "" << true << kNotNumeric;
        QTest::newRow("letters") << "abc" << true << kNotNumeric;
        QTest::newRow("negative") << "-1" << true << kNotNumeric;
        QTest::newRow("too large") << "99999999999" << true << kNotNumeric;
        QTest::newRow("no chapter chosen") << "3" << false << kNothingFound;
        QTest::newRow("zero") << "0" << true << kNothingFound;
    }
    void multiChapterRefusals()
    {
        QFETCH(QString, typed);
        QFETCH(bool, choose);
        QFETCH(QString, message);
        frmMain* w = testing::openMain("Alpha");
        w->menu("RandomMultiple");
        if (choose) {
            // Row 1 of the available list is moved across before the count is typed, so only "no
            // chapter chosen" runs with an empty chosen list.
            w->c<ListBox>("List11")->setListIndex(1);
            w->raise("List11", "DoubleClick");
        }
        w->setText("txtNum", typed);
        w->push("cmdCreate");
        QCOMPARE(Ui::recorder().messages, QStringList{message});
        // A non-numeric entry clears the box, while a kNothingFound refusal keeps what was typed.
        // In both cases the panel stays open over Alpha's five questions.
        QCOMPARE(w->text("txtNum"), message == kNotNumeric ? QString() : typed);
        QVERIFY(w->shown("canChapters"));
        QCOMPARE(setQuestions(w).size(), 5);
    }

    void multiChapterClearBoxAndCancel()
    {
        frmMain* w = testing::openMain("Alpha");
        w->menu("RandomMultiple");
        w->c<ListBox>("List11")->setListIndex(0);
        w->raise("List11", "DoubleClick");
        // cmdClear returns every chosen chapter and restores the available list to its five rows
        // with Alpha first. It also resets both the on-screen count and the picker's own count to
        // 0.
        w->push("cmdClear");
        QCOMPARE(w->c<ListBox>("List11")->rowCount(), 5);
        QCOMPARE(w->c<ListBox>("List11")->cell(0, 0), QString("Alpha"));
        QCOMPARE(w->c<ListBox>("List12")->rowCount(), 0);
        QCOMPARE(w->text("txtCount2"), QString("0"));
        QCOMPARE(w->chapterPicker().chosenCount(), 0);
        w->push("cmdCancel1");
        QVERIFY(!w->shown("canChapters"));
        QVERIFY(w->shown("Canvas1"));
        QCOMPARE(setQuestions(w).size(), 5);
    }

    void multiChapterHelp()
    {
        frmMain* w = testing::openMain("Alpha");
        w->menu("RandomMultiple");
        w->push("cmdHelp");
        // The help button switches its caption between "Help" and "Stop". The first press speaks
        // the three instructions in order.
        QCOMPARE(w->text("cmdHelp"), QString("Stop"));
        QCOMPARE(Speech::recorded(),
                 (QStringList{"To make a random test from multiple chapters, double click on a chapter title in the "
                              "left list box and it will transfer to the right list box.",
                              "Then enter the number of questions you would like to select from your chapters.",
                              "Finally, click the Create Test Button."}));
        // Speech::recorded is cleared so the second press is checked alone. That press stops the
        // speech with an interrupt and then speaks a single blank.
        Speech::recorded().clear();
        w->push("cmdHelp");
        QCOMPARE(w->text("cmdHelp"), QString("Help"));
        QCOMPARE(Speech::recorded(), (QStringList{"<interrupt>", " "}));
    }
};

QTEST_MAIN(TestModesSelections)
#include "test_modes_selections.moc"
