// The table of contents hands a chapter to the main test window. The values
// the windows hold stay theirs, whatever their fields and captions are made
// to show.
#include "fixture_contents.h"

#include "bank/words.h"
#include "editing/frmimage.h"
#include "modes/texts.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "printcentre/frmbuild.h"
#include "shell/showwindow.h"
#include "terms/frmterms.h"
#include "terms/frmvocab.h"
#include "testwindow/frmmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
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

// The main window's question for a chapter without questions waits on its
// single-shot timer: ticks it as the event loop would, when it is set.
void tickTheEmptyChapterQuestion()
{
    frmMain* m = frmMain::existing();
    Timer* t = m ? m->timer("Timer8") : nullptr;
    if (t && t->mode() == Timer::Single) t->fire();
}

// While a box is up, the real program's event loop runs the due timers and the
// deferred deletions of windows closed meanwhile; the recorder runs them
// likewise. More boxes than a road can show in a row mean they come back
// endlessly: the test stops there as failed instead of hanging.
class BoxCounter {
public:
    BoxCounter()
    {
        Timer::holdClock(true);
        Ui::recorder().whileShown = [this] {
            if (++shown_ > kMost) qFatal("More than %d boxes in a row: they come back endlessly", kMost);
            tickTheEmptyChapterQuestion();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
    }
    ~BoxCounter()
    {
        Ui::recorder().whileShown = nullptr;
        Timer::holdClock(false);
    }
    BoxCounter(const BoxCounter&) = delete;
    BoxCounter& operator=(const BoxCounter&) = delete;

private:
    static constexpr int kMost = 20;
    int shown_ = 0;
};

const QString kElephantReset =
    QStringLiteral("You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.");
const QString kNoIncorrect = QStringLiteral("You have no incorrectly answered questions currently stored.");
QString noQuestionsIn(const QString& key)
{
    return "There are no questions in Chapter " + key + ", would you like to add some?";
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

    // Every road that loads a memory's, a level's or the unanswered questions
    // of an empty chapter or an empty bank, and falls back to the chapter when
    // it finds none, ends after its one message in at most one offer to add
    // questions. Steps: buttons of this window, "main:" a button and "menu:"
    // a menu item of the main window.
    void emptyRoadsTellOnce_data()
    {
        QTest::addColumn<bool>("emptyBank");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("yes");  // the answer to the first question
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("mainOpen");
        const QStringList none;
        const QString gamma = noQuestionsIn("Gamma");
        const QString all = noQuestionsIn("All");
        const QString noneAvailable = QStringLiteral(
            "Does not appear to be any questions available.  Please make sure you have created a chapter and have "
            "added questions.");
        const QString resume = QStringLiteral("Are you sure you would like to resume the last saved test? ");
        const QStringList elephant{"PushButton2"};
        QTest::newRow("elephant, empty chapter, Yes")
            << false << "Gamma" << elephant << true << QStringList{kElephantReset} << QStringList{gamma} << true;
        QTest::newRow("elephant, empty chapter, No")
            << false << "Gamma" << elephant << false << QStringList{kElephantReset} << QStringList{gamma} << false;
        QTest::newRow("elephant, empty bank")
            << true << "" << elephant << true << QStringList{kElephantReset} << QStringList{noQuestionsIn("")} << true;
        QTest::newRow("elephant, empty bank, all chapters")
            << true << "" << QStringList{"cmdLoadAll", "PushButton2"} << false
            << QStringList{noneAvailable, kElephantReset} << QStringList{all} << false;
        QTest::newRow("incorrect, empty chapter")
            << false << "Gamma" << QStringList{"cmdMistakes"} << false << QStringList{kNoIncorrect} << none << false;
        QTest::newRow("incorrect, empty bank")
            << true << "" << QStringList{"cmdMistakes"} << true << QStringList{kNoIncorrect} << none << false;
        QTest::newRow("unanswered, empty chapter")
            << false << "Gamma" << QStringList{"PushButton1"} << true
            << QStringList{"There are no unanswered questions for Gamma ."} << none << false;
        QTest::newRow("resume, No") << false << "Gamma" << QStringList{"cmdReLoad"} << false << none
                                    << QStringList{resume} << false;
        const QStringList open{"cmdLoadChapter"};
        QTest::newRow("open, elephant button again")
            << false << "Gamma" << QStringList{open + QStringList{"main:cmdElephant"}} << true
            << QStringList{kElephantReset} << QStringList{gamma, gamma} << true;
        QTest::newRow("open, incorrect button")
            << false << "Gamma" << QStringList{open + QStringList{"main:cmdResume3"}} << true
            << QStringList{kNoIncorrect} << QStringList{gamma} << false;
        QTest::newRow("open, unanswered button")
            << false << "Gamma" << QStringList{open + QStringList{"main:cmdUnanswered"}} << true
            << QStringList{"You have no unanswered questions currently stored."} << QStringList{gamma} << false;
        QTest::newRow("open, elephant of the chapter")
            << false << "Gamma"
            << QStringList{open + QStringList{"menu:QuestionsDrillQuestionsSavedInElephantModeCurrentChapter"}} << true
            << QStringList{kNoIncorrect} << QStringList{gamma} << false;
        QTest::newRow("open, level 1") << false << "Gamma"
                                       << QStringList{open + QStringList{"menu:QuestionsDisplayLevel1QuestionsOnly"}}
                                       << true << QStringList{"THERE ARE NO LEVEL 1 QUESTIONS."}
                                       << QStringList{gamma} << false;
        QTest::newRow("open, both levels") << false << "Gamma"
                                           << QStringList{open + QStringList{"menu:QuestionsResetToDisplayBothLevels"}}
                                           << true << QStringList{QString::fromUtf8(modes::kNothingFound)}
                                           << QStringList{gamma} << true;
        QTest::newRow("open, random order") << false << "Gamma"
                                            << QStringList{open + QStringList{"menu:QuestionsRamdomizeQuestions"}}
                                            << true << QStringList{QString::fromUtf8(modes::kNothingFound)}
                                            << QStringList{gamma} << true;
    }
    void emptyRoadsTellOnce()
    {
        QFETCH(bool, emptyBank);
        QFETCH(QString, chapter);
        QFETCH(QStringList, steps);
        QFETCH(bool, yes);
        const auto b = emptyBank ? contents_fixture::emptyBank() : fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        w->show();
        if (!chapter.isEmpty()) QVERIFY(choose(w, chapter));
        const BoxCounter counter;
        Ui::recorder().answers = {yes};
        for (const QString& step : steps) {
            if (step.startsWith("main:") || step.startsWith("menu:")) {
                frmMain* m = frmMain::existing();
                QVERIFY2(m, qPrintable(step));
                if (step.startsWith("main:")) QVERIFY(m->push(step.mid(5)));
                else m->menu(step.mid(5));
            } else {
                QVERIFY(w->push(step));
            }
            // Back in the event loop: the main window's question for an empty
            // chapter comes now, if it is still to come.
            tickTheEmptyChapterQuestion();
            testing::settle();
        }
        QTEST(Ui::recorder().messages, "messages");
        QTEST(Ui::recorder().questions, "questions");
        QTEST(frmMain::exists(), "mainOpen");
        QVERIFY(mainUp() || w->isVisible());
    }

    // A chapter name of any length (another program may store a million
    // characters) shows in boxes, window titles, the chapter list and popup,
    // the chapter fields and the statistics shortened to its first
    // characters, "\u2026" and its last ones, so each shows at once; the
    // stored name stays as it is, and what is written back is the whole
    // name: a question saved into the chapter, the last session.
    void longNamesShowElided_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << 12 << false;
        // The question around the name takes 63 characters.
        QTest::newRow("the longest question shown whole") << Ui::kLongLine - 63 << false;
        QTest::newRow("one character more") << Ui::kLongLine - 62 << true;
        QTest::newRow("the longest name shown whole") << Ui::kLongLine << true;
        QTest::newRow("one character more than a field holds") << 32768 << true;
        QTest::newRow("a million characters") << 1000000 << true;
    }
    void longNamesShowElided()
    {
        QFETCH(int, length);
        QFETCH(bool, elided);
        // Letters, spaces and a last word that marks the name's end.
        QString name = QString("Chapter of many words ").repeated(length / 22 + 1).left(length - 4) + "Ende";
        bankmaker::Bank b;
        b.chapters = {name};
        b.markRows = 5;
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        w->show();
        QVERIFY(choose(w, name));
        // The table of contents shows the name shortened and keeps it whole.
        const QString shown = Ui::elided(name);
        QCOMPARE(shown.size(), length > Ui::kLongLine ? Ui::kLineHead + 1 + Ui::kLineTail : length);
        QCOMPARE(w->c<ListBox>("List1")->topLevelItem(0)->text(0), shown);
        QCOMPARE(w->c<QLineEdit>("txtChapter")->text(), shown);
        QCOMPARE(w->text("txtChapter"), name);
        QCOMPARE(w->chapterKey(), name);
        const QStringList statistics = w->c<QLabel>("staCount")->text().split(bank::kLineBreak);
        QCOMPARE(statistics.value(0), Ui::elided(name + " has 0 questions."));
        for (const QString& line : statistics) QVERIFY(line.size() <= Ui::kLongLine);

        const BoxCounter counter;
        Ui::recorder().answers = {true};
        QVERIFY(w->push("cmdLoadChapter"));
        tickTheEmptyChapterQuestion();
        testing::settle();
        const QString asked = Ui::recorder().questions.value(0);
        QCOMPARE(Ui::recorder().questions.size(), 1);
        const QString whole = noQuestionsIn(name);
        if (!elided) {
            QCOMPARE(asked, whole);
        } else {
            QCOMPARE(asked.size(), Ui::kLineHead + 1 + Ui::kLineTail);
            QVERIFY(asked.startsWith(whole.left(Ui::kLineHead) + QChar(0x2026)));
            QVERIFY(asked.endsWith(", would you like to add some?"));
        }
        // The main window: its chapter popup and the question card's chapter.
        frmMain* m = frmMain::existing();
        QVERIFY(m);
        QCOMPARE(mainKey(), name);
        auto* popup = m->c<PopupMenu>("cmb1");
        QCOMPARE(popup->count(), 2);
        QCOMPARE(popup->itemText(1), shown);
        QCOMPARE(popup->rowText(1), name);
        QCOMPARE(m->c<QLineEdit>("txtChapter")->text(), shown);
        QCOMPARE(m->text("txtChapter"), name);
        // The first question, written on the card the chapter opened with,
        // goes into the chapter by its whole name.
        for (auto [field, text] : {std::pair{"txtQuestion", "Is it stored whole?"}, {"txtA", "Yes"}, {"txtB", "No"},
                                   {"txtC", "Half"}, {"txtD", "None"}, {"txtAnswer", "A"}, {"txtLevel", "1"}})
            m->setText(field, text);
        QVERIFY(m->push("cmdSave"));
        QCOMPARE(Ui::recorder().messages, QStringList());
        QVERIFY(tb.value("select Chapter = ? from Questions", {name}) == "1");
        // The review window's title names the chapter.
        m->menu("OptionsReviewMode");
        testing::settle();
        QWidget* review = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle().startsWith("Review of Chapter")) review = top;
        QVERIFY(review);
        const QString title = "Review of Chapter  - " + name;
        QCOMPARE(review->windowTitle(), Ui::elided(title));
        QVERIFY(review->windowTitle().size() <= Ui::kLongLine);
        review->close();
        // The session's chapter is stored by its whole name.
        QVERIFY(m->push("cmdExit"));
        testing::settle();
        QVERIFY(tb.value("select Chapter = ? from Settings1", {name}) == "1");
        QVERIFY(tb.value("select Chapter = ? from Chapters", {name}) == "1");
        QCOMPARE(tb.value("select count(*) from Chapters"), QString("1"));
        // The table of contents shows the last session's chapter shortened.
        QVERIFY(w->isVisible());
        QCOMPARE(w->c<QLabel>("staScores2")->text().split(bank::kLineBreak).value(0), shown);
        // Each value of the last session stays level with its caption: a
        // name wider than the column is shortened to its width, not wrapped.
        const auto* values = w->c<Label>("staScores2");
        QVERIFY(values->linesKept());
        const QStringList lines = values->keptLines();
        QCOMPARE(lines.size(), w->c<Label>("staScores")->keptLines().size());
        const QFontMetrics metrics(values->font());
        for (const QString& line : lines) QVERIFY(metrics.horizontalAdvance(line) <= values->contentsRect().width());
        QCOMPARE(lines.value(0) == name, length == 12);
        QVERIFY(lines.value(0).startsWith(name.left(4)) && lines.value(0).endsWith("Ende"));
    }

    // Two long names alike in their first and last characters show the same
    // shortened, in the chapter list and in the main window's chapter popup:
    // choosing either entry opens its own chapter, by its whole name.
    void twinLongNamesOpenTheirOwnChapter_data()
    {
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<int>("chapter");
        QTest::newRow("chapter list, first") << "List1" << 0;
        QTest::newRow("chapter list, second") << "List1" << 1;
        QTest::newRow("chapter popup, first") << "cmb1" << 0;
        QTest::newRow("chapter popup, second") << "cmb1" << 1;
    }
    void twinLongNamesOpenTheirOwnChapter()
    {
        QFETCH(QString, chooser);
        QFETCH(int, chapter);
        const QString head = QString("Rocks and minerals ").repeated(20), tail = QString(" of the world").repeated(20);
        const QStringList names = {head + "first" + tail, head + "second" + tail};
        const QStringList questions = {"A question of the first", "A question of the second"};
        bankmaker::Bank b;
        b.chapters = {names.at(0), names.at(1), "Other"};
        b.questions = {testing::question(questions.at(0), "a", "b", "c", "d", "A", names.at(0)),
                       testing::question(questions.at(1), "a", "b", "c", "d", "A", names.at(1)),
                       testing::question("Elsewhere", "a", "b", "c", "d", "A", "Other")};
        b.markRows = 5;
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        w->show();
        auto* list = w->c<ListBox>("List1");
        QCOMPARE(list->topLevelItem(0)->text(0), Ui::elided(names.at(0)));
        QCOMPARE(list->topLevelItem(1)->text(0), list->topLevelItem(0)->text(0));
        if (chooser == "List1") {
            list->setListIndex(chapter);
            QVERIFY(w->push("cmdLoadChapter"));
        } else {
            QVERIFY(choose(w, "Other"));
            QVERIFY(w->push("cmdLoadChapter"));
            auto* popup = frmMain::existing()->c<PopupMenu>("cmb1");
            QCOMPARE(popup->itemText(1), list->topLevelItem(0)->text(0));
            QCOMPARE(popup->itemText(2), popup->itemText(1));
            popup->setListIndex(1 + chapter);
        }
        testing::settle();
        frmMain* m = frmMain::existing();
        QVERIFY(m);
        QCOMPARE(m->chapterKey(), names.at(chapter));
        QCOMPARE(m->text("txtQuestion"), questions.at(chapter));
        QCOMPARE(m->text("txtChapter"), names.at(chapter));
        QCOMPARE(m->text("txtCount"), QString("1"));
        QCOMPARE(Ui::recorder().messages, QStringList());
        QCOMPARE(tb.column("select Chapter from Chapters order by ID"), b.chapters);
        QCOMPARE(tb.column("select Chapter from Questions order by ID"), (QStringList{names.at(0), names.at(1), "Other"}));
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
        const QString mode = w->windowMode();
        const QString score = w->highScore();
        w->c<QLineEdit>("txtDetect")->setText("Sideways");
        w->c<QLabel>("txtLastScore")->setText("999");
        QCOMPARE(w->windowMode(), mode);
        QCOMPARE(w->highScore(), score);
        w->setText("txtLastScore", "88");
        QCOMPARE(w->highScore(), QString("88"));

        w->setText("txtK", "O'Brien's");
        m->setText("txtK", "Delta");
        m->setText("txtSkin", "Breakers");
        QCOMPARE(w->chapterKey(), QString("O'Brien's"));
        QCOMPARE(m->chapterKey(), QString("Delta"));
        QCOMPARE(m->text("txtK"), QString("Delta"));
        QCOMPARE(m->skinName(), QString("Breakers"));

        const QString question = w->questionToFind();
        w->c<QLineEdit>("txtQuestion")->setText("behind its back");
        QCOMPARE(w->questionToFind(), question);
        w->setText("txtQuestion", "A1");
        QCOMPARE(w->questionToFind(), QString("A1"));

        // The main window's Exit stores the time its stopwatch shows, the
        // session's start and the chapter key as the window holds them.
        const QStringList fields = {"txtTimer2", "lblDate", "lblTime"};
        const QStringList held = {"12:34", "Friday, 13 December 2024", "10:15:00"};
        for (int i = 0; i < fields.size(); ++i) {
            m->setText(fields[i], held[i]);
            QCOMPARE(m->text(fields[i]), held[i]);
            m->c<QLabel>(fields[i])->setText("behind its back");
        }
        m->c<QLineEdit>("txtChapterLook")->setText("Beta");
        m->push("cmdExit");
        QVERIFY(!frmMain::exists());
        const QStringList columns = {"balloon", "Date1", "Time1", "Chapter"};
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(tb.value("SELECT " + columns[i] + " FROM Settings1"), (held + QStringList{"Delta"})[i]);
        QCOMPARE(Ui::recorder().messages, QStringList());
    }

    // The counts of the statistics and the last session's chapter decide the
    // hand-offs as the window holds them, whatever their hidden fields show.
    void handOffsFollowHeldValues_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("button");
        QTest::newRow("unanswered questions") << "Alpha" << "txtUn" << "0" << "PushButton1";
        QTest::newRow("wrong answers") << "O'Brien's" << "txtN" << "0" << "cmdPrint";
        QTest::newRow("not counted") << "O'Brien's" << "txtN" << "" << "cmdPrint";
        QTest::newRow("last session's chapter") << "O'Brien's" << "txtChapterLook" << "Beta" << "cmdPrint";
    }
    void handOffsFollowHeldValues()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(QString, button);
        const auto b = fixtureBank();
        TestBank tb(&b);
        exec(tb, "UPDATE Settings1 SET Chapter='Alpha'");
        frmContents* w = testing::openContents();
        w->show();
        QVERIFY(choose(w, chapter));
        auto* box = w->c<QCheckBox>("chkQuestions");
        box->setChecked(true);
        w->c<QLineEdit>(field)->setText(shown);
        w->push(button);
        QCOMPARE(Ui::recorder().messages, QStringList());
        QVERIFY(box->isChecked());  // the chapter has a wrong answer to print
        // The unanswered questions of the chosen chapter; the report of the
        // last session's.
        QCOMPARE(w->chapterKey(), button == "cmdPrint" ? QString("Alpha") : chapter);
        QVERIFY(mainUp());
        QCOMPARE(mainKey(), w->chapterKey());
    }

    // A button that toggles (a spoken help, the terminology lock, Cheat) acts
    // on the state its window holds; its caption only shows it.
    void togglesFollowHeldStates_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("on");  // the caption while the state is on
        QTest::addColumn<QString>("off");
        QTest::newRow("print centre's help") << "print centre" << "cmdRead" << "Stop" << "Help";
        QTest::newRow("attachment window's help") << "attachments" << "cmdRead" << "Stop" << "Help";
        QTest::newRow("multi-chapter panel's help") << "main" << "cmdHelp" << "Stop" << "Help";
        QTest::newRow("vocabulary test's help") << "vocabulary" << "cmdHelp" << "Stop" << "Help";
        QTest::newRow("terminology lock") << "terminology" << "cmdUnlock" << "Lock" << "Unlock";
        QTest::newRow("Cheat") << "main" << "cmdCheat" << "Hide score?" << "Cheat";
    }
    void togglesFollowHeldStates()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, on);
        QFETCH(QString, off);
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* contents = testing::openContents();
        frmMain* m = mistakesOfAlpha(contents);
        QVERIFY(m);
        Window* w = m;
        if (window == "print centre") w = showWindow<frmBuild>();
        else if (window == "vocabulary") w = showWindow<frmVocab>();
        else if (window == "terminology") w = showWindow<frmTerms>();
        else if (window == "attachments") m->push("cmdImage"), w = frmImage::existing();
        QVERIFY(w);
        Ui::recorder().answers = {true, true};  // Cheat asks whether to show the score

        w->push(button);
        QCOMPARE(w->text(button), on);
        w->c<QAbstractButton>(button)->setText(off);
        w->push(button);
        QCOMPARE(w->text(button), off);
        w->c<QAbstractButton>(button)->setText(on);
        w->push(button);
        QCOMPARE(w->text(button), on);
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
