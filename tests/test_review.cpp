// The chapter review window: opened from the main test window's Review button
// and its "Review Chapter" item, the review text numbered and not, reading it
// aloud, Stop and Exit, and a review whose main window has gone.
#include "fixture_mainwindow.h"
#include "reports/frmread.h"
#include "platform/menubar.h"
#include "platform/speech.h"

#include <QProgressBar>
#include <QtTest>

namespace {

using mainfixture::question;

const QString CR(QChar(13));

bankmaker::Bank reviewBank()
{
    bankmaker::Bank b;
    b.chapters = {"Rev's", "Other", "Empty"};
    auto q1 = question("Q one?", "a1", "b1", "c1", "d1", "B", "Rev's");
    q1.teach = "Teach one.";
    auto q2 = question("Q two?", "a2", "b2", "c2", "All of the above.", "d", "Rev's");
    auto q3 = question("Q three?", "a3", "b3", "c3", "ALL THE ABOVE.", "D", "Rev's");
    q3.teach = "T3";
    auto q4 = question("Q four?", "a4", "b4", "c4", "All the above", "D", "Rev's");
    auto q5 = question("Q five?", "a5", "b5", "c5", "d5", "E", "Rev's");
    q5.teach = "T5";
    auto q6 = question("Q six?", "a6", "b6", "c6", "d6", "c", "Rev's");
    auto o1 = question("Other one?", "x", "y", "z", "w", "A", "Other");
    b.questions = {q1, q2, q3, q4, q5, q6, o1};
    b.markRows = 20;
    return b;
}

// Each question's review entry without its number, in set order.
const QStringList kEntries = {
    "Q one? " + CR + CR + "b1 " + CR + CR + "Teach one." + CR + CR + CR,
    "Q two? " + CR + CR + "a2 " + CR + "b2 " + CR + "c2 " + CR + "All of the above." + CR + CR,
    "Q three? " + CR + CR + "a3 " + CR + "b3 " + CR + "c3 " + CR + "ALL THE ABOVE." + CR + CR + "T3" + CR + CR + CR,
    "Q four? " + CR + CR + "All the above " + CR + CR,
    "Q five? " + CR + CR + "T5" + CR + CR + CR,
    "Q six? " + CR + CR + "c6 " + CR + CR,
};

// Every question's entry, numbered from 1 when asked.
QStringList entries(bool numbered)
{
    QStringList out;
    for (int i = 0; i < kEntries.size(); ++i)
        out << (numbered ? QString::number(i + 1) + ") " : QString()) + kEntries[i];
    return out;
}

// The review text as the text area gives it back (its line breaks as "\n").
QString shown(const QStringList& parts)
{
    QString t = parts.join(QString());
    t.replace(QChar(13), QChar('\n'));
    return t;
}

QStringList spokenAfterStop(const QStringList& parts) { return QStringList{"<interrupt>", " "} + parts; }

}  // namespace

class TestReview : public QObject {
    Q_OBJECT
    bankmaker::Bank data_ = reviewBank();
    std::unique_ptr<TestBank> bank_;

    frmMain* open(const QString& key, int moves = 0)
    {
        frmMain* w = testing::openMain(key);
        for (int i = 0; i < moves; ++i) w->push("cmdNext");
        Speech::recorded().clear();
        Ui::recorder().clear();
        return w;
    }
    // The main window shows the first question, with its counter, progress
    // bar and Mark cursor in step.
    void verifyOnFirst(frmMain* w, const QString& question)
    {
        QCOMPARE(w->text("txtQuestion"), question);
        QCOMPARE(w->questionSet()->position(), 0);
        QCOMPARE(w->text("txtSet"), QString("1"));
        QCOMPARE(w->c<QProgressBar>("ProgressBar1")->value(), 1);
        QCOMPARE(w->text("txtKey"), QString("1"));
    }

private slots:
    void init()
    {
        testing::failOnWrongNames();
        testing::closeAllWindows();
        bank_ = std::make_unique<TestBank>(&data_);
        testing::useRecorders();
    }
    void cleanup()
    {
        testing::closeAllWindows();
        bank_.reset();
    }

    void opening_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("moves");
        QTest::newRow("Review button, first question") << "cmdReview1" << 0;
        QTest::newRow("Review button, second question") << "cmdReview1" << 1;
        QTest::newRow("Review button, fourth question") << "cmdReview1" << 3;
        QTest::newRow("Review Chapter item") << "OptionsReviewMode" << 2;
    }
    void opening()
    {
        QFETCH(QString, command);
        QFETCH(int, moves);
        frmMain* w = open("Rev's", moves);
        QVERIFY(w->menuItem("OptionsReviewMode")->isEnabled());
        if (command.startsWith("cmd")) w->push(command);
        else w->menu(command);

        QVERIFY(frmRead::exists());
        frmRead* r = frmRead::existing();
        QVERIFY(r->isVisible());
        QCOMPARE(r->windowTitle(), QString("Review of Chapter  - Rev's"));
        // Whatever question the main window showed, the review covers the whole set.
        QCOMPARE(r->text("txtRead"), shown(entries(true)));
        QVERIFY(r->shown("cmdNo"));
        QVERIFY(!r->shown("cmdYes"));
        QCOMPARE(Speech::recorded(), QStringList());
        QCOMPARE(Ui::recorder().messages, QStringList());
        QCOMPARE(w->text("txtN"), QString::number(kEntries.size()));
        verifyOnFirst(w, "Q one?");

        // Showing it again brings it forward and rebuilds nothing.
        w->push("cmdNext");
        w->push("cmdReview1");
        QCOMPARE(frmRead::existing(), r);
        QCOMPARE(r->text("txtRead"), shown(entries(true)));
    }

    void allIsRefused()
    {
        frmMain* w = open("All");
        w->push("cmdReview1");
        QCOMPARE(Ui::recorder().messages,
                 QStringList{"Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature"});
        QVERIFY(!frmRead::exists());
        QVERIFY(!w->menuBarObject()->isVisible("OptionsReviewMode"));
    }

    void numberingAndReading()
    {
        frmMain* w = open("Rev's", 2);
        w->push("cmdReview1");
        frmRead* r = frmRead::existing();

        r->push("cmdNo");
        QCOMPARE(r->text("txtRead"), shown(entries(false)));
        QCOMPARE(Speech::recorded(), spokenAfterStop(entries(false)));
        QVERIFY(!r->shown("cmdNo"));
        QVERIFY(r->shown("cmdYes"));
        verifyOnFirst(w, "Q one?");

        // Read repeats the form shown.
        Speech::recorded().clear();
        r->push("cmdRead");
        QCOMPARE(r->text("txtRead"), shown(entries(false)));
        QCOMPARE(Speech::recorded(), (QStringList{"<interrupt>", " "} + spokenAfterStop(entries(false))));

        Speech::recorded().clear();
        r->push("cmdYes");
        QCOMPARE(r->text("txtRead"), shown(entries(true)));
        QCOMPARE(Speech::recorded(), spokenAfterStop(entries(true)));
        QVERIFY(r->shown("cmdNo"));
        QVERIFY(!r->shown("cmdYes"));

        // A move in the main window leaves the next walk whole.
        w->push("cmdNext");
        w->push("cmdNext");
        w->push("cmdNext");
        Speech::recorded().clear();
        r->push("cmdRead");
        QCOMPARE(r->text("txtRead"), shown(entries(true)));
        QCOMPARE(Speech::recorded(), (QStringList{"<interrupt>", " "} + spokenAfterStop(entries(true))));
        verifyOnFirst(w, "Q one?");
    }

    void escapeActsAsRead()
    {
        open("Rev's");
        frmMain::existing()->push("cmdReview1");
        frmRead* r = frmRead::existing();
        r->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r));
        r->c("txtRead")->setFocus();
        Speech::recorded().clear();
        QTest::keyClick(r->c("txtRead"), Qt::Key_Escape);
        QCOMPARE(Speech::recorded(), (QStringList{"<interrupt>", " "} + spokenAfterStop(entries(true))));
    }

    void stopKeepsTextAndButtons()
    {
        frmMain* w = open("Rev's");
        w->push("cmdReview1");
        frmRead* r = frmRead::existing();
        r->push("cmdNo");
        Speech::recorded().clear();
        r->push("cmdStop");
        QCOMPARE(Speech::recorded(), (QStringList{"<interrupt>", " "}));
        QCOMPARE(r->text("txtRead"), shown(entries(false)));
        QVERIFY(r->shown("cmdYes"));
        QVERIFY(!r->shown("cmdNo"));
    }

    void exitReturnsToMain()
    {
        frmMain* w = open("Rev's", 4);
        w->push("cmdReview1");
        frmRead* r = frmRead::existing();
        r->push("cmdNo");
        Speech::recorded().clear();
        r->push("cmdExit");
        testing::settle();
        QCOMPARE(Speech::recorded(), (QStringList{"<interrupt>", " "}));
        QVERIFY(!frmRead::exists());
        QVERIFY(w->isVisible());
        verifyOnFirst(w, "Q one?");

        // The next opening is numbered and unspoken again.
        w->push("cmdReview1");
        r = frmRead::existing();
        QCOMPARE(r->text("txtRead"), shown(entries(true)));
        QVERIFY(r->shown("cmdNo"));
        QVERIFY(!r->shown("cmdYes"));
        QCOMPARE(Speech::recorded(), (QStringList{"<interrupt>", " "}));
    }

    // The close box closes the review only: the reading goes on.
    void closeBoxKeepsReading()
    {
        frmMain* w = open("Rev's");
        w->push("cmdReview1");
        frmRead* r = frmRead::existing();
        r->push("cmdNo");
        Speech::recorded().clear();
        r->close();
        testing::settle();
        QVERIFY(!frmRead::exists());
        QCOMPARE(Speech::recorded(), QStringList());
        w->push("cmdReview1");
        QCOMPARE(frmRead::existing()->text("txtRead"), shown(entries(true)));
    }

    // A chapter without questions: an empty review, nothing spoken but the stop.
    void emptySet()
    {
        frmMain* w = open("Empty");
        w->menu("OptionsReviewMode");
        frmRead* r = frmRead::existing();
        QVERIFY(r);
        QCOMPARE(r->windowTitle(), QString("Review of Chapter  - Empty"));
        QCOMPARE(r->text("txtRead"), QString());
        r->push("cmdNo");
        r->push("cmdRead");
        QCOMPARE(r->text("txtRead"), QString());
        QCOMPARE(Speech::recorded(), (QStringList{"<interrupt>", " ", "<interrupt>", " ", "<interrupt>", " "}));
    }

    // The set replaced in the main window while the review is open: the next
    // walk covers the new set; the title keeps the chapter chosen at the start.
    void setReplacedWhileOpen()
    {
        frmMain* w = open("Rev's");
        w->push("cmdReview1");
        frmRead* r = frmRead::existing();
        w->showSetAt(w->SelectChapterSet("Other"), 0);
        r->push("cmdYes");
        QCOMPARE(r->text("txtRead"), shown({"1) Other one? " + CR + CR + "x " + CR + CR}));
        QCOMPARE(r->windowTitle(), QString("Review of Chapter  - Rev's"));
        verifyOnFirst(w, "Other one?");

        // No set at all: an empty review.
        w->showSetAt(nullptr, 0);
        r->push("cmdNo");
        QCOMPARE(r->text("txtRead"), QString());
    }

    // The main window closed behind the review: walks give an empty review and
    // neither they nor Exit open a new main window (a new one would start a
    // new session).
    void mainWindowClosed()
    {
        frmMain* w = open("Rev's");
        w->push("cmdReview1");
        frmRead* r = frmRead::existing();
        w->closeWindow();
        testing::settle();
        QVERIFY(!frmMain::exists());
        r->push("cmdYes");
        r->push("cmdRead");
        QVERIFY(!frmMain::exists());
        QCOMPARE(r->text("txtRead"), QString());
        r->push("cmdExit");
        testing::settle();
        QVERIFY(!frmMain::exists());
        QVERIFY(!frmRead::exists());
    }

    void layout()
    {
        open("Rev's");
        frmMain::existing()->push("cmdReview1");
        frmRead* r = frmRead::existing();
        QCOMPARE(r->designSize(), QSize(1019, 667));
        QCOMPARE(r->controlNames(), (QStringList{"frm1", "txtRead", "txtV", "cmdRead", "cmdStop", "cmdNo", "cmdYes",
                                                 "cmdPrint", "cmdExit"}));
        QCOMPARE(r->designRect("txtRead"), QRect(48, 47, 931, 517));
        QCOMPARE(r->text("cmdNo"), QString("Don't Number"));
        QCOMPARE(r->text("cmdYes"), QString("Number"));
    }
};

QTEST_MAIN(TestReview)
#include "test_review.moc"
