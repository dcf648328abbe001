// The printed reports of the main test window, read back from the printed
// pages: the session report ("Print Test Results"), the printout of wrongly
// answered questions (the contents window's "Print"), the three hidden print
// buttons and the chapter review's Print. Each is checked for its lines, its
// page frame (heading, firm name, page numbers, where the pages break with
// the real font metrics, no blank last sheet), what it leaves in the main
// window, a cancelled printer dialog and a select that fails.
#include "bank/settings.h"
#include "fixture_contents.h"
#include "fixture_printcentre.h"
#include "reports/frmread.h"
#include "reports/sessionreport.h"

#include <QCheckBox>
#include <QImage>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

using printfixture::lastPrinted;
using printfixture::PrintedLine;
using printfixture::printedLines;
using printfixture::printedTexts;
using testing::question;

namespace {

const QString kUser = "Ada Lovelace";

// Every fourth question of "Long" runs over several lines.
QString longQuestion(int i)
{
    return i % 4 ? QString("Long question %1?").arg(i)
                 : QString("Long question %1 goes on ").arg(i) + QString("and on ").repeated(30);
}

// Alpha: 4 questions, 3 answered wrongly (one with a letter that is none of
// A to D, one with a lower-case letter and no chosen letter); Beta: 3, 1
// wrong; O'Brien's: 1, wrong; Empty: none; Long: 24, all wrong.
bankmaker::Bank reportBank()
{
    bankmaker::Bank b;
    b.chapters = {"Alpha", "Beta", "O'Brien's", "Empty", "Long"};
    auto wrong = [](bankmaker::Question q, const QString& snoop, const QString& memo = QString()) {
        q.x = "X";
        q.elephant = "X";
        q.e = "X";
        q.snoop = snoop;
        q.remember = "X";
        q.memo = memo;
        return q;
    };
    auto a1 = wrong(question("Alpha one?", "a one", "b one", "c one", "d one", "B", "Alpha"), "C", "First note");
    a1.teach = "Never printed.";
    auto a2 = question("Alpha two?", "a two", "b two", "c two", "d two", "A", "Alpha");
    a2.memo = "Right";
    auto a3 = wrong(question("Alpha three?", "a three", "b three", "c three", "d three", "E", "Alpha"), "A");
    auto a4 = wrong(question("Alpha four?", "a four", "b four", "c four", "All the above.", "c", "Alpha"), "");
    auto b1 = wrong(question("Beta one?", "a b1", "b b1", "c b1", "d b1", "D", "Beta"), "A", "Beta note");
    auto b2 = question("Beta two?", "a b2", "b b2", "c b2", "d b2", "A", "Beta");
    auto b3 = question("Beta three?", "a b3", "b b3", "c b3", "d b3", "A", "Beta");
    auto o1 = wrong(question("Who wrote 'Ulysses'?", "Joyce", "Woolf", "Eliot", "Yeats", "A", "O'Brien's"), "B");
    b.questions = {a1, a2, a3, a4, b1, b2, b3, o1};
    for (int i = 1; i <= 24; ++i)
        b.questions << wrong(question(longQuestion(i), "w", "x", "y", "z", "A", "Long"), "B", QString("n%1").arg(i));
    b.markRows = 60;
    b.settings = {{"Chapter", "Alpha"}, {"Correct", "7"},       {"Incorrect", "3"},    {"Score", "70"},
                  {"Count", "10"},      {"Total", "2"},         {"Date1", "12/1/2026"}, {"Time1", "10:15"},
                  {"balloon", "12:34"}, {"First", "Ada"},       {"User", "Lovelace"}};
    return b;
}

// The texts of a printed page's heading, firm name and page number, and of its body.
struct Page {
    QString heading, firm, number;
    QStringList body;
};

// The pages of a printed file, each split into its frame and its body.
QList<Page> pages(const QString& pdf)
{
    QList<Page> out;
    for (const PrintedLine& l : printedLines(pdf)) {
        while (out.size() < l.page) out << Page();
        Page& p = out[l.page - 1];
        if (qAbs(l.y - 20) < 4) {
            p.heading = l.text;
        } else if (qAbs(l.y - 730) < 4) {
            // The firm's name and the page number stand on one line.
            p.firm = l.text.section(' ', 0, 1);
            p.number = l.text.section(' ', 2);
        } else {
            p.body << l.text;
        }
    }
    return out;
}

// The lines of a text as the printout joins words: blanks collapsed.
QStringList joined(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines) out << l.simplified();
    return out;
}

// The lines of the closing page of a report: its text's lines without the empty ones.
QStringList closingLines(const QString& text)
{
    QStringList out;
    for (const QString& l : text.split(QChar(13)))
        if (!l.trimmed().isEmpty()) out << l.simplified();
    return out;
}

// One printed line of an item and the line heights left free below it.
struct ItemLine {
    QString text;
    int freeLines;
};

// The lines of a question item that every printout begins with.
QList<ItemLine> questionLines(int n, const bankmaker::Question& q)
{
    return {{QString("%1) %2").arg(n).arg(q.question), 1},
            {"A) " + q.a, 0},
            {"B) " + q.b, 0},
            {"C) " + q.c, 0},
            {"D) " + q.d, 1}};
}

// The lines after the choices in the reports of wrong answers.
QList<ItemLine> answerLines(const bankmaker::Question& q)
{
    const int i = QString("ABCD").indexOf(q.answer.toUpper());
    const QString choice = q.answer.size() == 1 && i >= 0 ? QStringList{q.a, q.b, q.c, q.d}[i] : QString();
    return {{"You Selected--> " + q.snoop, 1},
            {"The Correct Answer--> " + q.answer + "  -  " + choice, 1},
            {"Notes: " + q.memo, 2}};
}

// The page each item begins on, laid out as the printouts do at 10 points
// in the system's typeface: a page is begun when an item's first line and
// `breakLines` more lines do not fit below the body position.
QList<int> expectedPages(const QList<QList<ItemLine>>& items, int breakLines)
{
    std::unique_ptr<PageGraphics> measure = PageGraphics::open("measure");
    measure->setTextSize(10);
    const int line = measure->textHeight();
    QList<int> out;
    int page = 1, y = 50;
    for (const QList<ItemLine>& item : items) {
        if (measure->height() < measure->stringHeight(item[0].text, 468) + breakLines * line + y) {
            ++page;
            y = 50;
        }
        out << page;
        for (const ItemLine& l : item) y += measure->stringHeight(l.text, 468) + l.freeLines * line;
    }
    return out;
}

// The page on which the printed line starting with `start` stands (0: none).
int pageOf(const QList<PrintedLine>& lines, const QString& start)
{
    return printfixture::lineStarting(lines, start).page;
}

// The number of pages of a PDF file.
int pageCount(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished();
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    return info.section("Pages:", 1).section('\n', 0, 0).trimmed().toInt();
}

// The first page of a PDF file as a picture, two pixels to a point.
QImage firstPage(const QString& pdf)
{
    QTemporaryDir dir;
    QProcess::execute("pdftoppm", {"-r", "144", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, dir.filePath("p")});
    return QImage(dir.filePath("p.png"));
}

// The darkest pixel of a rectangle (in points) of a page's printable area.
QColor darkest(const QImage& page, const QRect& area)
{
    QColor best(Qt::white);
    for (int y = 2 * area.top(); y <= 2 * area.bottom(); ++y)
        for (int x = 2 * area.left(); x <= 2 * area.right(); ++x) {
            const QColor c = page.pixelColor(x + 36, y + 36);
            if (c.lightness() < best.lightness()) best = c;
        }
    return best;
}

}  // namespace

class ReportsTest : public QObject {
    Q_OBJECT
    bankmaker::Bank data_ = reportBank();
    std::unique_ptr<TestBank> bank_;

    // The question of the bank with this text.
    const bankmaker::Question& q(const QString& text) const
    {
        for (const bankmaker::Question& x : data_.questions)
            if (x.question == text) return x;
        qFatal("no question %s", qPrintable(text));
    }
    // The wrongly answered questions of a chapter key, in table order.
    QList<bankmaker::Question> wrongOf(const QString& key) const
    {
        QList<bankmaker::Question> out;
        for (const bankmaker::Question& x : data_.questions)
            if (x.x == "X" && (key.compare("All", Qt::CaseInsensitive) == 0 || x.chapter == key)) out << x;
        return out;
    }
    // The body lines of the items of a report of wrong answers.
    QStringList wrongItems(const QList<bankmaker::Question>& questions) const
    {
        QStringList out;
        for (int i = 0; i < questions.size(); ++i)
            for (const QList<ItemLine>& part : {questionLines(i + 1, questions[i]), answerLines(questions[i])})
                for (const ItemLine& l : part) out << l.text.simplified();
        return out;
    }
    void storeSession(const QString& chapter, const QString& correct, const QString& incorrect, const QString& count)
    {
        contents_fixture::exec(*bank_, "update Settings1 set Chapter=?, Correct=?, Incorrect=?, Count=?",
                               {chapter, correct, incorrect, count});
    }
    // The table of contents, open on the bank, with the questions box set.
    frmContents* contents(bool withQuestions)
    {
        frmContents* c = testing::openContents();
        c->c<QCheckBox>("chkQuestions")->setChecked(withQuestions);
        return c;
    }
    QStringList messages() const { return Ui::recorder().messages; }
    int dialogs() const { return PageGraphics::recorder().dialogs; }
    QStringList printed() const { return PageGraphics::recorder().printed; }

private slots:
    void init()
    {
        testing::failOnWrongNames();
        bank_ = std::make_unique<TestBank>(&data_);
        testing::useRecorders();
    }
    void cleanup()
    {
        testing::closeAllWindows();
        bank_.reset();
    }

    // ------------------------------------------------------------- session report

    void sessionSummaryLines()
    {
        bank::LastSession last;
        last.chapter = "Beta";
        last.date = "12/1/2026";
        last.time = "10:15";
        last.duration = "12:34";
        last.correct = "7";
        last.incorrect = "-3";  // no count is printed below 0
        last.score = "70";
        last.answered = "x";
        reports::SessionSummary s = reports::SessionSummary::fromSettings(last);
        s.chapterTotal = 5;
        s.wrong = 1;
        s.bankTotal = 32;
        const QChar CR(13);
        QCOMPARE(s.text(), QString("Chapter Name: Beta") + CR + CR + "Date Of Access:  12/1/2026" + CR +
                               "Time Of Access: 10:15" + CR + "Time Duration:  12:34" + CR + CR +
                               "Number Of Questions Answered Correctly: 7" + CR +
                               "Number Of Questions Answered Incorrectly:  0" + CR + CR +
                               "Total Number Of Questions Answered:  7" + CR +
                               "Total Number Of Questions Not Answered:  0" + CR + CR + "Score:  70" + CR +
                               "Last Question Answered:  0" + CR + CR + "Beta Has A Total Of 5 Questions." + CR +
                               "Total Number Of Incorrectly Answered Questions Since Last Reset: 1" + CR + CR +
                               "Total Number Of Questions In Application:32" + CR);
    }

    // A chapter name too long for a line (another program may store one) is
    // printed as boxes show it, wrapped at the page's edge: the figures
    // after it stay on the page.
    void aLongChapterNameWrapsOnTheReportsPage()
    {
        const QString chapter = "Volcanoes " + QString("of the old crust ").repeated(80) + "Ende";
        storeSession(chapter, "1", "1", "2");
        contents(false)->push("cmdPrint");
        QCOMPARE(messages(), QStringList());
        QCOMPARE(printed().size(), 1);
        const QList<Page> ps = pages(lastPrinted());
        QCOMPARE(ps.size(), 1);
        const QString body = ps[0].body.join(' ');
        for (const QString& line : {"Chapter Name: " + chapter, chapter + " Has A Total Of 0 Questions."})
            QVERIFY2(body.contains(Ui::elided(line).simplified()), qPrintable(body));
        QVERIFY(body.endsWith("Total Number Of Questions In Application:32"));
    }

    void sessionReportAloneOnItsPage_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("incorrect");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("notAnswered");
        QTest::addColumn<int>("wrong");
        QTest::newRow("chapter answered over") << "Alpha" << "7" << "3" << 4 << 0 << 3;
        QTest::newRow("part of a chapter") << "Beta" << "1" << "1" << 3 << 1 << 1;
        QTest::newRow("whole bank") << "All" << "20" << "5" << 32 << 7 << 29;
        QTest::newRow("apostrophe") << "O'Brien's" << "0" << "1" << 1 << 0 << 1;
        QTest::newRow("no questions") << "Empty" << "" << "" << 0 << 0 << 0;
    }
    void sessionReportAloneOnItsPage()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, correct);
        QFETCH(QString, incorrect);
        QFETCH(int, total);
        QFETCH(int, notAnswered);
        QFETCH(int, wrong);
        storeSession(chapter, correct, incorrect, "9");
        contents(false)->push("cmdPrint");

        QCOMPARE(messages(), QStringList());
        QCOMPARE(printed().size(), 1);
        const QList<Page> ps = pages(lastPrinted());
        QCOMPARE(ps.size(), 1);
        QCOMPARE(ps[0].heading, "Report For User: " + kUser);
        QCOMPARE(ps[0].firm, QString("Quillfen Software"));
        QCOMPARE(ps[0].number, QString("1"));
        const int answered = correct.toInt() + incorrect.toInt();
        QCOMPARE(ps[0].body,
                 joined({"Chapter Name: " + chapter, "Date Of Access: 12/1/2026", "Time Of Access: 10:15",
                         "Time Duration: 12:34", "Number Of Questions Answered Correctly: " + QString::number(correct.toInt()),
                         "Number Of Questions Answered Incorrectly: " + QString::number(incorrect.toInt()),
                         "Total Number Of Questions Answered: " + QString::number(answered),
                         "Total Number Of Questions Not Answered: " + QString::number(notAnswered), "Score: 70",
                         "Last Question Answered: 9",
                         chapter + " Has A Total Of " + QString::number(total) + " Questions.",
                         "Total Number Of Incorrectly Answered Questions Since Last Reset: " + QString::number(wrong),
                         "Total Number Of Questions In Application:32"}));
        const PrintedLine first = printedLines(lastPrinted()).value(0);
        QVERIFY(qAbs(first.y - 20) < 4 && qAbs(first.x - 50) < 3);
        QVERIFY(qAbs(printfixture::lineStarting(printedLines(lastPrinted()), "Chapter Name").y - 150) < 4);

        // The main window shows the last session and its wrongly answered questions.
        frmMain* m = frmMain::existing();
        QCOMPARE(m->text("txtCorrect"), QString::number(correct.toInt()));
        QCOMPARE(m->text("txtIncorrect"), QString::number(incorrect.toInt()));
        QCOMPARE(m->text("txtScore"), QString("70"));
        QCOMPARE(m->text("txtCount1"), QString("9"));
        QCOMPARE(m->text("txtQNUMLook"), QString("2"));
        QCOMPARE(m->text("txtChapterLook"), chapter);
        QCOMPARE(m->chapterKey(), chapter);
        QCOMPARE(m->SetCount(), wrong);
        QCOMPARE(m->text("txtQuestion"), wrong ? wrongOf(chapter)[0].question : QString());
    }

    void sessionReportPrintsTheWrongQuestionsFirst()
    {
        contents(true)->push("cmdPrint");
        const QList<Page> ps = pages(lastPrinted());
        QCOMPARE(ps.size(), 2);
        QCOMPARE(ps[0].heading, QString("Alpha"));
        QCOMPARE(ps[0].number, QString("1"));
        const QList<bankmaker::Question> wrong = wrongOf("Alpha");
        QCOMPARE(ps[0].body, wrongItems(wrong));
        // A letter that is none of A to D has no choice text; "c" is choice C.
        QVERIFY(ps[0].body.contains("The Correct Answer--> E -"));
        QVERIFY(ps[0].body.contains("The Correct Answer--> c - c four"));
        QVERIFY(ps[0].body.contains("You Selected-->"));
        QVERIFY(!ps[0].body.join('\n').contains("Never printed."));
        QCOMPARE(ps[1].heading, "Report For User: " + kUser);
        QCOMPARE(ps[1].number, QString("2"));
        QCOMPARE(ps[1].body.value(0), QString("Chapter Name: Alpha"));

        // The item lines stand where the frame puts them.
        const QList<PrintedLine> lines = printedLines(lastPrinted());
        QVERIFY(qAbs(printfixture::lineStarting(lines, "1) Alpha one?").y - 50) < 4);
        QVERIFY(qAbs(printfixture::lineStarting(lines, "1) Alpha one?").x - 50) < 3);
        QVERIFY(qAbs(printfixture::lineStarting(lines, "Quillfen Software").x - 50) < 3);

        // Afterwards the main window shows the selection's first question.
        frmMain* m = frmMain::existing();
        QCOMPARE(m->text("txtQuestion"), QString("Alpha one?"));
        QCOMPARE(m->questionSet()->position(), 0);
        QCOMPARE(m->text("txtN"), QString("3"));
        QCOMPARE(m->text("txtP"), QString("1"));
    }

    // Over the whole bank each page is headed with the chapter of the first
    // question printed on it, and the pages break where the font says.
    void sessionReportOverTheBankBreaksPagesAtTheRightItems()
    {
        storeSession("all", "1", "1", "2");
        contents(true)->push("cmdPrint");
        const QList<bankmaker::Question> wrong = wrongOf("All");
        QList<QList<ItemLine>> items;
        for (int i = 0; i < wrong.size(); ++i) items << questionLines(i + 1, wrong[i]) + answerLines(wrong[i]);
        const QList<int> expected = expectedPages(items, 13);

        const QString pdf = lastPrinted();
        const QList<PrintedLine> lines = printedLines(pdf);
        const QList<Page> ps = pages(pdf);
        for (int i = 0; i < wrong.size(); ++i)
            QCOMPARE(pageOf(lines, QString("%1) ").arg(i + 1)), expected[i]);
        QVERIFY(expected.last() > 3);
        // Every page of items is headed with its first item's chapter and numbered.
        for (int p = 1; p <= expected.last(); ++p) {
            QCOMPARE(ps[p - 1].heading, wrong[expected.indexOf(p)].chapter);
            QCOMPARE(ps[p - 1].number, QString::number(p));
        }
        // The closing page follows, and nothing after it.
        QCOMPARE(pageCount(pdf), expected.last() + 1);
        QCOMPARE(ps.last().heading, "Report For User: " + kUser);
        QCOMPARE(ps.last().body.value(0), QString("Chapter Name: all"));
    }

    void printTestResultsUnchecksTheBoxWithoutWrongAnswers_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("checked");
        QTest::newRow("not counted") << "" << false;
        QTest::newRow("none") << "0" << false;
        QTest::newRow("three") << "3" << true;
    }
    void printTestResultsUnchecksTheBoxWithoutWrongAnswers()
    {
        QFETCH(QString, count);
        QFETCH(bool, checked);
        frmContents* c = contents(true);
        c->setText("txtN", count);
        c->push("cmdPrint");
        QCOMPARE(c->c<QCheckBox>("chkQuestions")->isChecked(), checked);
        QCOMPARE(pageCount(lastPrinted()), checked ? 2 : 1);
    }

    void cancelledReportPrintsNothingYetRestoresTheSession()
    {
        frmContents* c = contents(true);
        PageGraphics::recorder().answers = {false};
        c->push("cmdPrint");
        QCOMPARE(dialogs(), 1);
        QCOMPARE(printed(), QStringList());
        QCOMPARE(messages(), QStringList());
        frmMain* m = frmMain::existing();
        QCOMPARE(m->text("txtCorrect"), QString("7"));
        QCOMPARE(m->SetCount(), 3);
        QCOMPARE(m->text("txtQuestion"), QString("Alpha one?"));
    }

    // ------------------------------------------------------------- wrong answers

    void wrongAnswerPrintout_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("heading");
        QTest::newRow("apostrophe") << "O'Brien's" << "O'Brien's";
        QTest::newRow("chapter") << "Alpha" << "Alpha";
        QTest::newRow("whole bank, any case") << "all" << "All";
        QTest::newRow("no wrong answers") << "Empty" << "Empty";
    }
    void wrongAnswerPrintout()
    {
        QFETCH(QString, key);
        QFETCH(QString, heading);
        frmContents* c = contents(false);
        c->setText("txtK", key);
        c->setText("txtChapter", heading);
        c->cmdGet_Action();
        const QString statistics = c->text("staCount");
        c->push("cmdReport2");

        QCOMPARE(messages(), QStringList());
        const QString pdf = lastPrinted();
        const QList<Page> ps = pages(pdf);
        const QList<bankmaker::Question> wrong = wrongOf(heading);
        QStringList body;
        for (int p = 0; p + 1 < ps.size(); ++p) {
            QCOMPARE(ps[p].heading, heading);
            QCOMPARE(ps[p].firm, QString("Quillfen Software"));
            QCOMPARE(ps[p].number, QString::number(p + 1));
            body << ps[p].body;
        }
        // Long questions run over several printed lines.
        QCOMPARE(body.join(' '), wrongItems(wrong).join(' '));
        // The closing page: the user and the statistics the contents window shows.
        QCOMPARE(ps.last().heading, "Report For User: " + kUser);
        QCOMPARE(ps.last().number, QString::number(ps.size()));
        QCOMPARE(ps.last().body, closingLines(statistics));
        QCOMPARE(pageCount(pdf), ps.size());

        frmMain* m = frmMain::existing();
        QCOMPARE(m->SetCount(), wrong.size());
        QCOMPARE(m->text("txtQuestion"), wrong.isEmpty() ? QString() : wrong[0].question);
    }

    void cancelledWrongAnswerPrintoutKeepsTheSelection()
    {
        frmContents* c = contents(false);
        for (const char* field : {"txtK", "txtChapter"}) c->setText(field, "Beta");
        PageGraphics::recorder().answers = {false};
        c->push("cmdReport2");
        QCOMPARE(printed(), QStringList());
        QCOMPARE(messages(), QStringList());
        QCOMPARE(frmMain::existing()->SetCount(), 1);
        QCOMPARE(frmMain::existing()->text("txtQuestion"), QString("Beta one?"));
    }

    // A select the bank cannot run is told and nothing is printed.
    void failedSelectIsAMessageAndNoPrintout_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("session report") << "cmdReport";
        QTest::newRow("wrong answers") << "cmdReport2";
        QTest::newRow("plain questions") << "cmdPrint2";
        QTest::newRow("block text") << "cmdPrint";
    }
    void failedSelectIsAMessageAndNoPrintout()
    {
        QFETCH(QString, button);
        frmMain* m = testing::openMain("Alpha");
        contents_fixture::exec(*bank_, "alter table Questions rename to Gone");
        m->push(button);
        QCOMPARE(messages(), QStringList{"Error: Record Set returns NIL"});
        QCOMPARE(dialogs(), 0);
        QCOMPARE(printed(), QStringList());
    }

    // ------------------------------------------------------------- hidden print buttons

    void hiddenPrintButtonsPrintOneChapterAtATime_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        for (const char* button : {"cmdPrint2", "PushButton2", "cmdPrint"})
            for (const char* key : {"All", "ALL", "all"}) QTest::newRow(qPrintable(QString(button) + " " + key)) << button << key;
    }
    void hiddenPrintButtonsPrintOneChapterAtATime()
    {
        QFETCH(QString, button);
        QFETCH(QString, key);
        frmMain* m = testing::openMain(key);
        Database* connection = m->bankConnection();
        m->push(button);
        QCOMPARE(messages(), QStringList{"Quillfen Recommends That You Print One Chapter At A Time"});
        QCOMPARE(dialogs(), 0);
        QCOMPARE(m->bankConnection(), connection);
    }

    void plainQuestionsOfTheChapter()
    {
        frmMain* m = testing::openMain("Alpha");
        m->menu("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter");
        QCOMPARE(m->SetCount(), 3);
        Database* connection = m->bankConnection();
        m->push("cmdPrint2");

        // The whole chapter, selected afresh, on pages without a frame.
        QStringList expected;
        for (const char* t : {"Alpha one?", "Alpha two?", "Alpha three?", "Alpha four?"})
            for (const ItemLine& l : questionLines(expected.size() / 5 + 1, q(t))) expected << l.text;
        QCOMPARE(printedTexts(lastPrinted()), expected);
        QVERIFY(qAbs(printedLines(lastPrinted()).value(0).y - 50) < 4);
        QCOMPARE(m->bankConnection(), connection);
        QCOMPARE(m->SetCount(), 4);
        QCOMPARE(m->questionSet()->position(), 0);
        QCOMPARE(m->text("txtN"), QString("4"));
    }

    void plainQuestionsBreakKeepingFiveLines()
    {
        frmMain* m = testing::openMain("Long");
        m->push("cmdPrint2");
        QList<QList<ItemLine>> items;
        for (int i = 1; i <= 24; ++i) items << questionLines(i, q(longQuestion(i)));
        const QList<int> expected = expectedPages(items, 5);
        const QList<PrintedLine> lines = printedLines(lastPrinted());
        for (int i = 0; i < 24; ++i) QCOMPARE(pageOf(lines, QString("%1) ").arg(i + 1)), expected[i]);
        QCOMPARE(pageCount(lastPrinted()), expected.last());
        QCOMPARE(printfixture::lineStarting(lines, "Quillfen").page, 0);
    }

    void notesPrintoutCoversTheWholeSet()
    {
        frmMain* m = testing::openMain("Alpha");
        m->push("cmdNext");
        m->push("cmdNext");
        QCOMPARE(m->text("txtQuestion"), QString("Alpha three?"));

        // Cancelled: nothing moves.
        PageGraphics::recorder().answers = {false};
        m->push("PushButton2");
        QCOMPARE(printed(), QStringList());
        QCOMPARE(m->text("txtQuestion"), QString("Alpha three?"));

        m->push("PushButton2");
        const QList<Page> ps = pages(lastPrinted());
        QCOMPARE(ps.size(), 1);
        QCOMPARE(ps[0].heading, QString("Alpha"));
        QCOMPARE(ps[0].number, QString("1"));
        QStringList expected;
        int n = 0;
        for (const char* t : {"Alpha one?", "Alpha two?", "Alpha three?", "Alpha four?"}) {
            for (const ItemLine& l : questionLines(++n, q(t))) expected << l.text;
            expected << ("Notes) " + q(t).memo).trimmed();
        }
        QCOMPARE(ps[0].body, expected);
        QCOMPARE(m->text("txtQuestion"), QString("Alpha one?"));
        QCOMPARE(m->text("txtSet"), QString("1"));
    }

    void blockPrintout()
    {
        frmMain* m = testing::openMain("O'Brien's");
        // Cancelled: the chapter is selected, nothing printed.
        PageGraphics::recorder().answers = {false};
        m->push("cmdPrint");
        QCOMPARE(printed(), QStringList());
        QCOMPARE(m->text("txtPrintBox"), QString());

        m->push("cmdPrint");
        const QList<PrintedLine> one = printedLines(lastPrinted());
        QCOMPARE(printedTexts(lastPrinted()),
                 (QStringList{"1) Who wrote 'Ulysses'?", "A) Joyce", "B) Woolf", "C) Eliot", "D) Yeats"}));
        QVERIFY(qAbs(one[0].y - 50) < 4 && qAbs(one[0].x - 50) < 3);
        // An empty line between the question and its choices.
        QVERIFY(one[1].y - one[0].y > 1.5 * (one[2].y - one[1].y));
        QCOMPARE(pageCount(lastPrinted()), 1);

        // A longer chapter runs on in blocks of 540 points.
        testing::openMain("Long")->push("cmdPrint");
        const QList<PrintedLine> lines = printedLines(lastPrinted());
        QStringList words, expectedWords;
        for (const PrintedLine& l : lines) {
            QVERIFY2(l.y > 46 && l.y < 50 + 540, qPrintable(l.text));
            words << l.text;
        }
        for (int i = 1; i <= 24; ++i)
            expectedWords << QString("%1) %2 A) w B) x C) y D) z").arg(i).arg(longQuestion(i).simplified());
        QCOMPARE(words.join(' '), expectedWords.join(' '));
        QVERIFY(pageCount(lastPrinted()) > 2);
        QCOMPARE(lines.last().page, pageCount(lastPrinted()));
    }

    // ------------------------------------------------------------- chapter review

    void reviewPrintout()
    {
        frmBuild* centre = printfixture::openPrintCentre("Alpha");
        centre->setText("txtPrintFont", "14");
        frmMain* m = frmMain::existing();
        m->push("cmdReview1");
        frmRead* r = frmRead::existing();
        m->push("cmdNext");
        m->push("cmdNext");

        // Cancelled: the main window stays where it was.
        PageGraphics::recorder().answers = {false};
        r->push("cmdPrint");
        QCOMPARE(printed(), QStringList());
        QCOMPARE(m->text("txtQuestion"), QString("Alpha three?"));

        r->push("cmdPrint");
        const QList<Page> ps = pages(lastPrinted());
        QCOMPARE(ps.size(), 1);
        QCOMPARE(ps[0].heading, QString("Alpha"));
        QCOMPARE(ps[0].firm, QString("Quillfen Software"));
        QCOMPARE(ps[0].body, (QStringList{"1) Alpha one?", "B) b one", "Notes) First note", "2) Alpha two?", "A) a two",
                                          "Notes) Right", "3) Alpha three?", "Notes)", "4) Alpha four?", "C) c four",
                                          "Notes)"}));
        QCOMPARE(m->text("txtQuestion"), QString("Alpha one?"));
        QCOMPARE(m->questionSet()->position(), 0);
    }

    // The print centre, not open yet, is opened for its settings.
    void reviewPrintoutOpensThePrintCentre()
    {
        frmMain* m = testing::openMain("Beta");
        m->push("cmdReview1");
        QVERIFY(!frmBuild::exists());
        frmRead::existing()->push("cmdPrint");
        QVERIFY(frmBuild::exists());
        const QList<Page> ps = pages(lastPrinted());
        QCOMPARE(ps.size(), 1);
        QCOMPARE(ps[0].heading, QString("Beta"));
        QCOMPARE(ps[0].body.value(1), QString("D) d b1"));
    }

    // ------------------------------------------------------------- the plain look

    // A plain page: the heading in red, the body and page number in dark grey.
    void plainPagesAreRedAndDarkGrey()
    {
        contents(true)->push("cmdPrint");
        const QImage page = firstPage(lastPrinted());
        QVERIFY(!page.isNull());
        const QColor heading = darkest(page, QRect(50, 20, 60, 14));
        QVERIFY2(heading.red() > 200 && heading.green() < 80 && heading.blue() < 80, qPrintable(heading.name()));
        const QColor firm = darkest(page, QRect(50, 730, 80, 10));
        QVERIFY2(firm.red() > 200 && firm.green() < 80, qPrintable(firm.name()));
        for (const QRect& area : {QRect(50, 50, 100, 10), QRect(300, 730, 8, 10)}) {
            const QColor grey = darkest(page, area);
            QVERIFY2(qAbs(grey.red() - 0x33) < 12 && grey.red() == grey.green() && grey.green() == grey.blue(),
                     qPrintable(grey.name()));
        }
    }

    // The display past the set's last row is empty, and harmless.
    void displayPastTheLastQuestionIsEmpty()
    {
        frmMain* m = testing::openMain("Beta");
        m->questionSet()->MoveLast();
        m->questionSet()->MoveNext();
        m->UpdateDisplay();
        for (const char* field : {"txtQuestion", "txtA", "txtD", "txtAnswer", "txtChapter", "txtQNUM", "txtNotes"})
            QCOMPARE(m->text(field), QString());
        QCOMPARE(m->text("txtCount"), QString("3"));
    }
};

QTEST_MAIN(ReportsTest)
#include "test_reports.moc"
