// The main test window from opening to scoring: the chapter key, the display
// of every column, moving through the set, choosing and answering in each
// answer mode with the rows it writes, counting once per position, the score,
// the position marks, the Cheat button and the contextual click.
#include "fixture_mainwindow.h"

#include "appearance/pictures.h"
#include "platform/clock.h"
#include "platform/menubar.h"
#include "platform/speech.h"
#include "modes/frminput.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

using namespace mainfixture;

// Each test gets a fresh bank from init and opens one main window through open(). It drives that
// window by pushing buttons, raising named events and firing its timers by hand, then checks
// widget text and database rows. cleanup closes every window and releases the bank before the next
// test or data row runs.
class MainWindowSessionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    // Points into bank_. It is valid only between init and cleanup, and cleanup clears it before
    // the bank it points into is released.
    const testing::Rows* rows_ = nullptr;
    // Set by open(); it stays nullptr in any test that has not called open yet. It is not deleted
    // here, since closeAllWindows in cleanup disposes of the window.
    frmMain* w_ = nullptr;

    // Returns the message-box texts gathered by the recorders that init switches on, so each test
    // starts with an empty list.
    QStringList messages() const { return Ui::recorder().messages; }
    // The default mode is Bypass Answer Button, so tests that do not name a mode judge a choice
    // without a separate Answer push.
    void open(const QString& key, const QString& mode = "Bypass Answer Button")
    {
        // The mode is written into the bank before the window is created, because the tests check
        // the menu, buttons and txtOption right after opening.
        storeMode(*rows_, mode);
        w_ = testing::openMain(key);
        w_->show();
    }
    // Next, with the choice cleared as the event loop would clear it.
    void next()
    {
        w_->push("cmdNext");
        // Timer4 is fired only while it is armed as a single shot. Firing it directly keeps the
        // test synchronous instead of waiting on the real interval.
        if (w_->timer("Timer4")->mode() == Timer::Single) w_->timer("Timer4")->fire();
    }
    // A press on a choice's letter label.
    void choose(const char* letter)
    {
        // Choice B's letter label is named lblB1, while the others follow lbl plus the letter. For
        // example, "A" gives lblA, but "B" gives lblB1.
        const QString label = QString(letter) == "B" ? "lblB1" : QString("lbl") + letter;
        w_->raise(label, "MouseDown", {1, 1});
    }

private slots:
    // Runs before every test function and every data row. The bank is rebuilt from fixtureBank
    // each time, so rows written by one test never reach the next.
    void init()
    {
        testing::failOnWrongNames();
        const bankmaker::Bank b = fixtureBank();
        bank_ = std::make_unique<TestBank>(&b);
        rows_ = &bank_->rows();
        testing::useRecorders();
        // The clock returns a fixed 5000 for the whole test, so no time passes between steps.
        Clock::setSource([] { return qint64(5000); });
    }
    // The windows are closed first. Then rows_ is cleared before bank_ is reset, so no pointer
    // into a released bank remains. Clock::reset removes the fixed time source.
    void cleanup()
    {
        testing::closeAllWindows();
        rows_ = nullptr;
        bank_.reset();
        w_ = nullptr;
        Clock::reset();
    }

    // ------------------------------------------------------------- opening

    void opensOnTheChapterKey_data()
    {
        // The key is matched without regard to case: bETA opens Beta, and All, ALL and all each
        // open all 7 questions. An apostrophe in a key is accepted as written.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("first");
        QTest::newRow("chapter") << "Alpha" << "3" << "What is 2 + 2?";
        QTest::newRow("other case") << "bETA" << "2" << "Which of these are oceans?";
        QTest::newRow("apostrophe") << "o'brien's" << "2" << "Who wrote 'Ulysses'?";
        QTest::newRow("All") << "All" << "7" << "What is 2 + 2?";
        QTest::newRow("ALL") << "ALL" << "7" << "What is 2 + 2?";
        QTest::newRow("all") << "all" << "7" << "What is 2 + 2?";
    }
    void opensOnTheChapterKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, count);
        QFETCH(QString, first);
        open(key);
        // txtK keeps the key exactly as typed, case included.
        QCOMPARE(w_->text("txtK"), key);
        QCOMPARE(w_->text("txtCount"), count);
        // txtSqlCall shows 7 in every row, even when the chapter itself has 2 or 3 questions.
        QCOMPARE(w_->text("txtSqlCall"), QString("7"));
        QCOMPARE(w_->text("txtQuestion"), first);
        QCOMPARE(w_->text("txtSet"), QString("1"));
        QCOMPARE(w_->text("lblState"), QString("Locked"));
        for (const char* f : {"txtCount1", "txtCorrect", "txtIncorrect", "txtScore"}) QCOMPARE(w_->text(f), QString("0"));
        // The progress bar's maximum follows the chapter's count, for example 3 for Alpha and 7
        // for any spelling of all.
        QCOMPARE(w_->c<QProgressBar>("ProgressBar1")->maximum(), count.toInt());
        QCOMPARE(w_->text("txtTimer2"), QString("00:00"));
        QCOMPARE(w_->text("txtCloneTell"), QString());
        QVERIFY(w_->shown("cmdTransfer"));
        QVERIFY(!w_->shown("cmdSave2"));
        QVERIFY(!w_->shown("canFont"));
        QVERIFY(messages().isEmpty());
        // Opening a chapter that has questions asks nothing.
        QVERIFY(Ui::recorder().questions.isEmpty());
    }

    void takesTheWindowModeOfTheContents_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("Max") << "Max" << true;
        QTest::newRow("Normal") << "Normal" << false;
        // An empty txtDetect leaves the window normal, the same as "Normal"; only "Max" maximizes
        // it.
        QTest::newRow("nothing") << "" << false;
    }
    void takesTheWindowModeOfTheContents()
    {
        QFETCH(QString, mode);
        QFETCH(bool, maximized);
        // Set on the contents window before open, because the main window takes its state when it
        // opens.
        frmContents::instance()->setText("txtDetect", mode);
        open("Alpha");
        QCOMPARE(bool(w_->windowState() & Qt::WindowMaximized), maximized);
    }

    void theMenuFollowsTheKeyAndTheMode_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // In a chapter under Use Answer Button, the items for the other modes are shown and its
        // own item is hidden. Since the window opens locked, Unlock is offered and Lock is not.
        QTest::newRow("chapter, Use Answer Button")
            << "Alpha" << "Use Answer Button"
            << QStringList{"RenumberQuestions", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell",
                           "OptionShowCorrect", "bar3", "OptionsReviewMode", "QuestionsUnlockQuestions"}
            << QStringList{"RenumberDatabase", "mnuUserAnswerButton", "QuestionsLockQuestions"};
        // For all questions, RenumberDatabase replaces RenumberQuestions. The Turbo-Answer item is
        // hidden because it is the current mode, and bar3 and OptionsReviewMode are hidden along
        // with it.
        QTest::newRow("all, Turbo-Answer")
            << "aLL" << "Turbo-Answer"
            << QStringList{"RenumberDatabase", "mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsDontTell",
                           "OptionShowCorrect"}
            << QStringList{"RenumberQuestions", "OptionsTurboAnswer", "bar3", "OptionsReviewMode",
                           "QuestionsLockQuestions"};
        // An empty chapter opens ready for writing, so Lock is offered and Unlock is hidden. With
        // no stored mode, every mode item is listed except Show Correct, which this row does not
        // check.
        QTest::newRow("empty chapter, no mode")
            << "Gamma" << ""
            << QStringList{"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell",
                           "QuestionsLockQuestions"}
            << QStringList{"QuestionsUnlockQuestions"};
    }
    void theMenuFollowsTheKeyAndTheMode()
    {
        QFETCH(QString, key);
        QFETCH(QString, mode);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        open(key, mode);
        MenuBar* bar = w_->menuBarObject();
        QVERIFY(bar);
        for (const QString& item : shown) QVERIFY2(bar->isVisible(item), qPrintable(item));
        for (const QString& item : hidden) QVERIFY2(!bar->isVisible(item), qPrintable(item));
        // cmdAnswer2 appears only under Use Answer Button. Among these rows, cmdCheat appears only
        // in the row with no stored mode.
        QCOMPARE(w_->shown("cmdAnswer2"), mode == "Use Answer Button");
        QCOMPARE(w_->shown("cmdCheat"), mode.isEmpty());
        QVERIFY(w_->shown("grp1"));
        for (const char* area : {"txtA", "txtB", "txtC", "txtD"}) QVERIFY(w_->shown(area));
    }

    void anEmptyChapterAsksToAddQuestions_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // With yes, the window stays open and the contents window stays hidden. With no, the window
    // closes and the contents window returns. In both cases the bank still holds 7 questions, so
    // the prompt itself adds nothing.
    void anEmptyChapterAsksToAddQuestions()
    {
        QFETCH(bool, yes);
        // Hiding the contents window first makes its visibility after the answer a real check.
        frmContents::instance()->hide();
        open("Gamma");
        QCOMPARE(w_->text("txtChapter"), QString("Gamma"));
        QCOMPARE(w_->text("txtCount"), QString("0"));
        QCOMPARE(w_->text("txtQuestion"), QString());
        QCOMPARE(w_->c<QProgressBar>("ProgressBar1")->maximum(), 0);
        QVERIFY(!w_->c<QTextEdit>("txtQuestion")->isReadOnly());
        QVERIFY(!w_->c<QLineEdit>("txtAnswer")->isReadOnly());
        QVERIFY(w_->shown("txtAnswer"));
        // Straight into writing the chapter's first question.
        QCOMPARE(w_->text("lblState"), QString("New"));
        QCOMPARE(w_->text("txtQNUM"), QString("1"));
        QVERIFY(!w_->enabledOf("cmdNew"));
        QVERIFY(w_->enabledOf("cmdSave"));
        // Nothing to move through, choose or answer.
        w_->push("cmdNext");
        w_->push("cmdLast");
        choose("A");
        w_->push("cmdAnswer2");
        QVERIFY(messages().isEmpty());
        QCOMPARE(w_->text("txtCount1"), QString("0"));

        // The queued answer is taken by the question that Timer8 asks when it fires.
        Ui::recorder().answers = {yes};
        w_->timer("Timer8")->fire();
        QCOMPARE(Ui::recorder().questions,
                 QStringList{"There are no questions in Chapter Gamma, would you like to add some?"});
        // Lets the close of this window and the show of the contents window run before their
        // states are read.
        testing::settle();
        QCOMPARE(frmMain::exists(), yes);
        QCOMPARE(frmContents::instance()->isVisible(), !yes);
        QCOMPARE(rows_->value("select count(*) from Questions"), QString("7"));
    }

    void openingEmptiesOldMarksAndAddsMissingMarkRows()
    {
        // Only Mark rows 1 and 2 are left, both marked. Opening must add rows 3 to 7 and clear
        // every XX.
        rows_->db().SQLExecute("delete from Mark where ID > 2");
        rows_->db().SQLExecute("update Mark set XX='X'");
        open("All");
        QCOMPARE(rows_->value("select count(*) from Mark"), QString("7"));
        QCOMPARE(rows_->column("select ID from Mark"), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(rows_->value("select count(*) from Mark where XX='X'"), QString("0"));
        QCOMPARE(w_->text("lblX"), QString());
        // The last position has a row of its own: answered once, counted once.
        w_->push("cmdLast");
        QCOMPARE(w_->text("txtKey"), QString("7"));
        // Two choices on the last position write its mark on the first, and the counters then show
        // a single answer with one correct.
        choose("D");
        QCOMPARE(rows_->mark(7), QString("X"));
        choose("A");
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        QCOMPARE(w_->text("txtCorrect"), QString("1"));
    }

    void showsEveryColumnInItsField()
    {
        open("Alpha");
        w_->push("cmdNext");
        // Several fields read from columns with other names: txtLevel from FF, txtNotes from Memo
        // and txtImage from Picture.
        const struct {
            const char* field;
            const char* column;
        } map[] = {{"txtQuestion", "Question"}, {"txtA", "A"},           {"txtB", "B"},           {"txtC", "C"},
                   {"txtD", "D"},               {"txtAnswer", "Answer"}, {"txtChapter", "Chapter"}, {"txtQNUM", "QNUM"},
                   {"txtCall", "Call"},         {"txtLevel", "FF"},      {"txtNotes", "Memo"},     {"txtX", "X"},
                   {"txtElephant", "Elephant"}, {"txtE", "E"},           {"txtSnoop", "Snoop"},    {"txtRemember", "Remember"},
                   {"txtTeach", "Teach"},       {"txtImage", "Picture"}, {"txtVideo", "Video"}};
        // The loop checks position 2 and then position 1. The final Previous at position 1 stays
        // there, so the checks after the loop are of question 1.
        for (int id : {2, 1}) {
            for (const auto& m : map) QCOMPARE(w_->text(m.field), rows_->cell(m.column, id));
            QCOMPARE(w_->text("txtKey"), QString::number(id));
            w_->push("cmdPrevious");
        }
        // Question 1 has level 1 and teaching text, and cmdTeach2 is shown for it.
        QCOMPARE(w_->text("txtLevel"), QString("1"));
        QCOMPARE(w_->text("txtTeach"), QString("Count on your fingers."));
        QVERIFY(w_->shown("cmdTeach2"));
        QCOMPARE(w_->text("txtCount"), QString("3"));
        // The stored typeface and size are applied to the question text.
        QCOMPARE(w_->text("txtFont"), QString("System"));
        // The size field reads 0, while the typeface name comes from Settings1's fontmain.
        QCOMPARE(w_->text("txtFontSize"), QString("0"));
        QCOMPARE(rows_->value("select fontmain from Settings1"), QString("System"));
    }

    // ------------------------------------------------------------- moving

    void movesWithinTheSet()
    {
        open("Alpha");
        // Set number, key, QNUM and progress value move together on each step; in this chapter
        // they are equal.
        auto state = [this] {
            return QStringList{w_->text("txtSet"), w_->text("txtKey"), w_->text("txtQNUM"),
                               QString::number(w_->c<QProgressBar>("ProgressBar1")->value())};
        };
        // Previous at the first position stays there without a message.
        w_->push("cmdPrevious");
        QCOMPARE(state(), (QStringList{"1", "1", "1", "1"}));
        w_->push("cmdNext");
        QCOMPARE(state(), (QStringList{"2", "2", "2", "2"}));
        w_->push("cmdNext");
        QCOMPARE(state(), (QStringList{"3", "3", "3", "3"}));
        QVERIFY(messages().isEmpty());
        w_->push("cmdNext");
        // Only Next at the last position gives a message. First, Last and Previous give none, so
        // the total stays at 1 by the end.
        QCOMPARE(messages(), QStringList{"This is the last question."});
        QCOMPARE(state(), (QStringList{"3", "3", "3", "3"}));
        w_->push("cmdFirst");
        QCOMPARE(state(), (QStringList{"1", "1", "1", "1"}));
        w_->push("cmdLast");
        QCOMPARE(state(), (QStringList{"3", "3", "3", "3"}));
        w_->push("cmdPrevious");
        QCOMPARE(state(), (QStringList{"2", "2", "2", "2"}));
        QCOMPARE(messages().size(), 1);
    }

    void aMoveResetsTheQuestionControls()
    {
        // Use Answer Button is chosen so that cmdAnswer2 brings up txtSA, which the move must then
        // hide.
        open("Alpha", "Use Answer Button");
        // Question 1 has a picture and no video, and question 2 has the opposite, so the buttons
        // must swap on the move.
        QVERIFY(w_->shown("cmdPicture"));
        QVERIFY(!w_->shown("cmdVideo"));
        choose("A");
        w_->push("cmdAnswer2");
        QVERIFY(w_->shown("txtSA"));
        // Speech is switched on before the move, so the new question's text is spoken when it is
        // shown.
        w_->c<QCheckBox>("chkSpeak")->setChecked(true);
        w_->push("cmdNext");
        QVERIFY(!w_->shown("txtAnswer"));
        QVERIFY(!w_->shown("cmdPicture"));
        QVERIFY(w_->shown("cmdVideo"));
        QVERIFY(!w_->shown("cmdTeach2"));
        QVERIFY(Speech::recorded().contains("Which planet is known as the red planet?"));
        // Next clears the choice once the move has been handled.
        QVERIFY(w_->c<QRadioButton>("optA")->isChecked());
        // Firing Timer4 stands in for the event loop. Until it fires, optA is still checked and
        // radA still shows its mark.
        w_->timer("Timer4")->fire();
        QVERIFY(!w_->c<QRadioButton>("optA")->isChecked());
        QVERIFY(!w_->shown("txtSA"));
        QCOMPARE(w_->c<Canvas>("radA")->backdrop(), Pictures::radOff());
    }

    void aContextualClickShowsTheNextQuestion()
    {
        open("Alpha");
        // No child widget covers (3, 3), so the clicks below reach the window itself.
        QCOMPARE(w_->area()->childAt(QPoint(3, 3)), nullptr);  // the window itself
        // A left click on the window does not move.
        QTest::mouseClick(w_->area(), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(w_->text("txtSet"), QString("1"));
        QTest::mouseClick(w_->area(), Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(w_->text("txtSet"), QString("2"));
        // The lock's state is the window's, not its label's text.
        w_->c<QLabel>("lblState")->setText("Unlocked");
        QTest::mouseClick(w_->area(), Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(w_->text("txtSet"), QString("3"));
        // The menu unlocks the window itself, and the label then reads Unlocked through the
        // window.
        w_->menu("QuestionsUnlockQuestions");
        QCOMPARE(w_->text("lblState"), QString("Unlocked"));
        QTest::mouseClick(w_->area(), Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(w_->text("txtSet"), QString("3"));
    }

    // Only a click on the window outside its controls is the window's: a
    // right click that a control passes on (a text area's, the card's) is not.
    void aRightClickOnAControlStaysOnTheQuestion_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at");  // in the control; (-1, -1): a text area's text
        QTest::newRow("question text") << "txtQuestion" << QPoint(-1, -1);
        QTest::newRow("choice A's text") << "txtA" << QPoint(-1, -1);
        QTest::newRow("choice D's text") << "txtD" << QPoint(-1, -1);
        QTest::newRow("question card") << "Canvas1" << QPoint(4, 4);
        QTest::newRow("card's frame") << "GroupBox14" << QPoint(3, 3);
        QTest::newRow("score panel") << "grp1" << QPoint(3, 3);
    }
    void aRightClickOnAControlStaysOnTheQuestion()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        open("Alpha");
        QWidget* target = w_->c(control);
        // A text area takes mouse events through its viewport, so the click goes to the centre of
        // the viewport instead of the widget.
        if (auto* area = qobject_cast<QTextEdit*>(target)) {
            target = area->viewport();
            at = target->rect().center();
        }
        // Confirms that the point lands on the control itself and not on one of its children.
        QCOMPARE(target->childAt(at), nullptr);
        QTest::mouseClick(target, Qt::RightButton, {}, at);
        QCOMPARE(w_->text("txtSet"), QString("1"));
        // A right click on the window in the same test still moves, so a position still at 1 shows
        // the control kept the click.
        QTest::mouseClick(w_->area(), Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(w_->text("txtSet"), QString("2"));
    }

    // Right after a chapter opens, Ctrl+A starts the random test of the whole
    // bank: no text has the keyboard, and a read-only text passes the key to
    // the menu. A writable field keeps it for selecting its text.
    void ctrlAAfterOpeningStartsTheWholeBankTest()
    {
        open("Alpha");
        w_->activateWindow();
        // Some platforms, such as offscreen ones, never activate a window, and on those the key
        // test cannot run.
        if (!QTest::qWaitForWindowActive(w_)) QSKIP("this platform does not activate windows");
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(!qobject_cast<QLineEdit*>(focus) && !qobject_cast<QTextEdit*>(focus), qPrintable(focus->objectName()));
        // Reactivates the main window before each key press, because the random-test window may
        // have taken activation.
        auto ctrlA = [this] {
            w_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w_));
            QTest::keyClick(w_->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        };
        // Reads whether the random-test window is showing, then closes it and lets the close
        // finish, so the next Ctrl+A starts from the main window alone.
        auto randomTestAsked = [] {
            const bool asked = frmInput::exists() && frmInput::existing()->isVisible();
            if (frmInput::exists()) frmInput::existing()->closeWindow();
            testing::settle();
            return asked;
        };
        ctrlA();
        QVERIFY(randomTestAsked());

        // With the counter field holding focus, Ctrl+A still reaches the menu and selects none of
        // the field's text.
        auto* correct = w_->c<QLineEdit>("txtCorrect");
        correct->setFocus();
        ctrlA();
        QVERIFY(randomTestAsked());
        QCOMPARE(correct->selectedText(), QString());

        // The search field opened by cmdSearch is writable, so Ctrl+A selects its text and the
        // random test is not asked.
        w_->push("cmdSearch");
        auto* search = w_->c<QLineEdit>("txtInput");
        search->setText("mars");
        ctrlA();
        QVERIFY(!randomTestAsked());
        QCOMPARE(search->selectedText(), QString("mars"));
    }

    // ------------------------------------------------------------- answering

    void answersInEachMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("setAfter");    // position after the answer
        QTest::addColumn<bool>("revealed");       // correct letter and verdict shown
        // Turbo-Answer and Don't Tell move to position 2 after an answer; the other modes stay at
        // 1. Only Use Answer Button and Bypass Answer Button show the answer and the verdict. B is
        // right and D is wrong for question 1.
        const char* modes[] = {"Use Answer Button", "Bypass Answer Button", "Turbo-Answer",
                               "Don't Tell Me How I'm Doing", "Show Only Correct Answer"};
        for (const char* m : modes) {
            const bool moves = QString(m) == "Turbo-Answer" || QString(m) == "Don't Tell Me How I'm Doing";
            const bool reveals = QString(m) == "Use Answer Button" || QString(m) == "Bypass Answer Button";
            QTest::newRow(qPrintable(QString(m) + " right")) << m << "B" << true << (moves ? "2" : "1") << reveals;
            QTest::newRow(qPrintable(QString(m) + " wrong")) << m << "D" << false << (moves ? "2" : "1") << reveals;
        }
    }
    void answersInEachMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, letter);
        QFETCH(bool, right);
        QFETCH(QString, setAfter);
        QFETCH(bool, revealed);
        open("Alpha", mode);
        QCOMPARE(w_->text("txtOption"), mode);
        QCOMPARE(w_->shown("cmdAnswer2"), mode == "Use Answer Button");

        // The drawn mark goes on at once; the timer makes the choice.
        w_->raise("rad" + letter, "MouseDown", {2, 2});
        QCOMPARE(w_->c<Canvas>("rad" + letter)->backdrop(), Pictures::radOn());
        QCOMPARE(w_->text("txtCorrect"), QString("0"));
        w_->timer("Timer3")->fire();

        QCOMPARE(w_->text(right ? "txtCorrect" : "txtIncorrect"), QString("1"));
        QCOMPARE(w_->text(right ? "txtIncorrect" : "txtCorrect"), QString("0"));
        // A wrong answer sets X in the X, Elephant and E columns of row 1, and a right one leaves
        // them empty. Snoop records the chosen letter.
        QCOMPARE(rows_->cell("X", 1), right ? QString() : QString("X"));
        QCOMPARE(rows_->cell("Elephant", 1), right ? QString() : QString("X"));
        QCOMPARE(rows_->cell("E", 1), right ? QString() : QString("X"));
        QCOMPARE(rows_->cell("Snoop", 1), letter);
        // The answered flag goes on row 1 only; row 2 keeps its R.
        QCOMPARE(rows_->cell("Remember", 1), QString("X"));
        QCOMPARE(rows_->cell("Remember", 2), QString("R"));

        // Under Use Answer Button the verdict shows at once, but the count and the position mark
        // wait for cmdAnswer2.
        if (mode == "Use Answer Button") {
            QCOMPARE(w_->text("txtSA"), right ? QString("Correct") : QString("Incorrect"));
            QCOMPARE(w_->text("txtCount1"), QString("0"));
            QCOMPARE(rows_->mark(1), QString());
            w_->push("cmdAnswer2");
        }
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        // One answer gives 100 if it is right and 0 if it is wrong.
        QCOMPARE(w_->text("txtScore"), right ? QString("100") : QString("0"));
        QCOMPARE(rows_->mark(1), QString("X"));
        QCOMPARE(rows_->mark(2), QString());
        QCOMPARE(w_->text("txtSet"), setAfter);
        QCOMPARE(w_->shown("txtAnswer"), revealed);
        // Turbo-Answer shows the verdict in txtSA even though it hides the answer text.
        QCOMPARE(w_->shown("txtSA"), revealed || mode == "Turbo-Answer");
        if (mode == "Turbo-Answer") QCOMPARE(w_->text("txtSA"), right ? QString("Correct") : QString("Incorrect"));
    }

    void countsEachPositionOnce()
    {
        open("Alpha");
        choose("A");  // wrong
        choose("B");  // right, same position: judged and written, not counted again
        QCOMPARE(w_->text("txtIncorrect"), QString("1"));
        QCOMPARE(w_->text("txtCorrect"), QString("0"));
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        // The right second choice clears X, but Elephant keeps the X from the earlier miss.
        QCOMPARE(rows_->cell("X", 1), QString());
        QCOMPARE(rows_->cell("Elephant", 1), QString("X"));
        QCOMPARE(rows_->cell("Snoop", 1), QString("B"));
        // Choosing the current choice again writes nothing.
        rows_->db().SQLExecute("update Questions set Snoop='' where ID=1");
        choose("B");
        QCOMPARE(rows_->cell("Snoop", 1), QString());
        // Away and back: the position shows its mark and still counts once.
        w_->push("cmdNext");
        QCOMPARE(w_->text("lblX"), QString());
        w_->push("cmdPrevious");
        QCOMPARE(w_->text("lblX"), QString("X"));
        // Choosing again after coming back leaves both the count and the incorrect total
        // unchanged.
        choose("C");
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        QCOMPARE(w_->text("txtIncorrect"), QString("1"));
        // A lower-case correct letter matches its choice.
        next();
        choose("C");
        QCOMPARE(w_->text("txtSA"), QString("Correct"));
        QCOMPARE(w_->text("txtCorrect"), QString("1"));
        QCOMPARE(w_->text("txtCount1"), QString("2"));
        // One right answer out of two counted positions gives 50.
        QCOMPARE(w_->text("txtScore"), QString("50"));
        // Positions 1 and 2 are marked; position 3 was never answered.
        QCOMPARE(rows_->column("select XX from Mark where ID<=3"), (QStringList{"X", "X", ""}));
    }

    void theCopyPanelAnswerCountsEveryPush()
    {
        open("Alpha", "Use Answer Button");
        w_->push("cmdAnswer");  // no choice: only the answered flag and the count
        QCOMPARE(rows_->cell("Remember", 1), QString("X"));
        QCOMPARE(rows_->cell("Snoop", 1), QString("C"));
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        QCOMPARE(w_->text("txtScore"), QString("0"));
        TestSession chosen = w_->session();  // choose without running the choice
        chosen.chosen = bank::Choice::D;
        w_->setSession(chosen);
        QVERIFY(w_->c<QRadioButton>("optD")->isChecked());
        // Each push counts again: two pushes with D take incorrect from 0 to 2 and txtCount1 from
        // 1 to 3. Unlike cmdAnswer2, the position mark stays empty.
        w_->push("cmdAnswer");
        w_->push("cmdAnswer");
        QCOMPARE(w_->text("txtIncorrect"), QString("2"));
        QCOMPARE(w_->text("txtCount1"), QString("3"));
        QCOMPARE(w_->text("txtSA"), QString("Incorrect"));
        QVERIFY(w_->shown("txtAnswer"));
        QCOMPARE(rows_->cell("Snoop", 1), QString("D"));
        QCOMPARE(rows_->cell("Elephant", 1), QString("X"));
        QCOMPARE(rows_->mark(1), QString());
    }

    void theLetterLabelsChooseOnAPress_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("letter");
        QTest::newRow("A press") << "lblA" << "MouseDown" << "A";
        QTest::newRow("B press") << "lblB1" << "MouseDown" << "B";
        QTest::newRow("C press") << "lblC" << "MouseDown" << "C";
        QTest::newRow("D press") << "lblD" << "MouseDown" << "D";
        // The key rows raise KeyDown with one argument, "x", on labels B and D.
        QTest::newRow("B key") << "lblB1" << "KeyDown" << "B";
        QTest::newRow("D key") << "lblD" << "KeyDown" << "D";
    }
    void theLetterLabelsChooseOnAPress()
    {
        QFETCH(QString, label);
        QFETCH(QString, event);
        QFETCH(QString, letter);
        open("Alpha");
        // Press rows use a real mouse click; key rows raise the named event directly.
        if (event == "MouseDown") QTest::mouseClick(w_->c(label), Qt::LeftButton);
        else w_->raise(label, event, {QString("x")});
        QVERIFY(w_->c<QRadioButton>("opt" + letter)->isChecked());
        QCOMPARE(w_->c<Canvas>("rad" + letter)->backdrop(), Pictures::radOn());
        // A label writes the choice at once, with no timer fired, unlike the drawn rad marks.
        QCOMPARE(rows_->cell("Snoop", 1), letter);
    }

    void theScore_data()
    {
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("incorrect");
        QTest::addColumn<QString>("letter");  // the answer of the last position ("" pushes Answer with no choice)
        QTest::addColumn<QString>("score");
        // The preset counts plus one answer on question 1, whose correct letter is B, give the
        // score. For example, 1 of 3 is 33, and 2 of 3 is 66, so the fraction is cut off rather
        // than rounded. With no choice, Answer still counts the position, and 0 answered scores 0.
        QTest::newRow("nothing answered") << "0" << "0" << "" << "0";
        QTest::newRow("1 of 3") << "0" << "2" << "B" << "33";
        QTest::newRow("2 of 3") << "1" << "1" << "B" << "66";
        QTest::newRow("0 of 4") << "0" << "3" << "A" << "0";
        QTest::newRow("97 of 97") << "96" << "0" << "B" << "100";
    }
    void theScore()
    {
        QFETCH(QString, correct);
        QFETCH(QString, incorrect);
        QFETCH(QString, letter);
        QFETCH(QString, score);
        open("Alpha", "Use Answer Button");
        testing::setCounts(*w_, correct.toInt(), incorrect.toInt(), 0);
        if (!letter.isEmpty()) choose(qPrintable(letter));
        w_->push("cmdAnswer2");
        QCOMPARE(w_->text("txtScore"), score);
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        // ScoreText gives 0 when nothing is answered and 100 when all 97 are right.
        QCOMPARE(frmMain::ScoreText(0, 0), QString("0"));
        QCOMPARE(frmMain::ScoreText(97, 0), QString("100"));
    }

    void speaksTheVerdictOfTheAnsweredQuestion_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("stays") << "Bypass Answer Button";
        QTest::newRow("moves on") << "Turbo-Answer";
    }
    void speaksTheVerdictOfTheAnsweredQuestion()
    {
        QFETCH(QString, mode);
        open("Alpha", mode);
        w_->c<QCheckBox>("chkSpeak")->setChecked(true);
        choose("A");
        const QStringList spoken = Speech::recorded();
        // The verdict is not the first thing spoken, so at must be above 0.
        const int at = spoken.indexOf("Incorrect!");
        QVERIFY(at > 0);
        // In both modes the verdict and the correct letter refer to the question that was
        // answered, even when Turbo-Answer has already moved to the next one.
        QCOMPARE(spoken.mid(at, 3), (QStringList{"Incorrect!", "The Correct Answer was B! ", "4"}));
    }

    // ------------------------------------------------------------- modes

    void theModeCommandsStoreTheMode_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("panel");
        // answer tells whether cmdAnswer2 is shown. panel tells whether the score panel grp1 is
        // shown, and cmdCheat is shown exactly when the panel is not.
        QTest::newRow("use") << "mnuUserAnswerButton" << "Use Answer Button" << true << true;
        QTest::newRow("bypass") << "mnuBipassAnswerButton" << "Bypass Answer Button" << false << true;
        QTest::newRow("turbo") << "OptionsTurboAnswer" << "Turbo-Answer" << false << true;
        QTest::newRow("dont tell") << "OptionsDontTell" << "Don't Tell Me How I'm Doing" << false << false;
        QTest::newRow("show correct") << "OptionShowCorrect" << "Show Only Correct Answer" << false << true;
    }
    void theModeCommandsStoreTheMode()
    {
        QFETCH(QString, item);
        QFETCH(QString, mode);
        QFETCH(bool, answer);
        QFETCH(bool, panel);
        open("Beta", "Turbo-Answer");
        QCOMPARE(w_->menu(item), false);
        QCOMPARE(w_->text("txtOption"), mode);
        // Besides txtOption, the chosen mode is written to Settings1's state column.
        QCOMPARE(rows_->value("select state from Settings1"), mode);
        QCOMPARE(w_->shown("cmdAnswer2"), answer);
        QCOMPARE(w_->shown("grp1"), panel);
        QCOMPARE(w_->shown("cmdCheat"), !panel);
        // Beta's first question is D, "All of the above": every choice stays.
        for (const char* area : {"txtA", "txtB", "txtC", "txtD"}) QVERIFY(w_->shown(area));
    }

    void showOnlyCorrectAnswerShowsTheCorrectChoice()
    {
        open("Alpha", "Show Only Correct Answer");
        // Only the correct choice's text is shown: B for question 1, then C for question 2.
        QCOMPARE(QList<bool>({w_->shown("txtA"), w_->shown("txtB"), w_->shown("txtC"), w_->shown("txtD")}),
                 (QList<bool>{false, true, false, false}));
        // The hidden choices can still be chosen; the answer is counted at once.
        choose("A");
        QCOMPARE(w_->text("txtIncorrect"), QString("1"));
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        // Unlike Turbo-Answer and Don't Tell, this mode stays on the answered position.
        QCOMPARE(w_->text("txtSet"), QString("1"));
        w_->push("cmdNext");
        QCOMPARE(QList<bool>({w_->shown("txtA"), w_->shown("txtB"), w_->shown("txtC"), w_->shown("txtD")}),
                 (QList<bool>{false, false, true, false}));
    }

    void theCheatButton()
    {
        open("Alpha", "Don't Tell Me How I'm Doing");
        QVERIFY(!w_->shown("grp1"));
        QVERIFY(w_->shown("cmdCheat"));
        // Don't Tell moves on after a choice and counts it even though the score panel is hidden.
        choose("B");
        QCOMPARE(w_->text("txtSet"), QString("2"));
        QCOMPARE(w_->text("txtCorrect"), QString("1"));

        // Refusing the prompt gives a message and leaves the panel hidden.
        Ui::recorder().answers = {false};
        w_->push("cmdCheat");
        QCOMPARE(Ui::recorder().questions,
                 QStringList{"Its builds character to face the unknown. Do you really want to see how you are doing "
                             "on this test? "});
        QCOMPARE(messages(), QStringList{"You are truly bold?"});
        QVERIFY(!w_->shown("grp1"));
        QCOMPARE(w_->text("cmdCheat"), QString("Cheat"));

        // Accepting shows the panel and changes the button to offer hiding it.
        Ui::recorder().answers = {true};
        w_->push("cmdCheat");
        QCOMPARE(messages().last(), QString("I am disappointed"));
        QVERIFY(w_->shown("grp1"));
        QCOMPARE(w_->text("cmdCheat"), QString("Hide score?"));

        // The third push hides the panel again without asking, so only two prompts were recorded.
        w_->push("cmdCheat");
        QVERIFY(!w_->shown("grp1"));
        QCOMPARE(w_->text("cmdCheat"), QString("Cheat"));
        QCOMPARE(Ui::recorder().questions.size(), 2);

        // The last question shows the score.
        w_->push("cmdLast");
        w_->push("cmdNext");
        QVERIFY(w_->shown("grp1"));
        QVERIFY(!w_->shown("cmdCheat"));
    }
};

QTEST_MAIN(MainWindowSessionTest)
#include "test_mainwindow_session.moc"
