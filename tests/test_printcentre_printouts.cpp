// The print centre's printouts, read back from the printed PDF files: the four
// tests, the questions with their correct answers, the test with pictures,
// the answer grids, the flash cards and their spoken directions, the
// terminology tests and the glossary; page breaks from the real font metrics;
// a cancelled dialog; the main test window showing its first question after;
// names too long to print printed shortened.
#include "fixture_printcentre.h"
#include "bank/questions.h"
#include "platform/speech.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QtTest>

using printfixture::lastPrinted;
using printfixture::lineStarting;
using printfixture::openPrintCentre;
using printfixture::PrintedLine;
using printfixture::printedLines;
using printfixture::printedTexts;

namespace {

constexpr double kNear = 3;  // points a printed word's box may lie below its line's top

// The lines of a printout of the chapter "Rocks" that its title and foot frame.
QStringList framed(const QStringList& body) { return QStringList{"Rocks"} + body + QStringList{"Quillfen Software 1"}; }

// Line height and wrapped heights at a size, as the printouts measure them.
struct Metrics {
    std::unique_ptr<PageGraphics> page;
    explicit Metrics(double size)
    {
        page = PageGraphics::open("Measure");
        page->setTextFont("DejaVu Sans");
        page->setTextSize(size);
    }
    int line() const { return page->textHeight(); }
    int height(const QString& text, int wrap = 468) const { return page->stringHeight(text, wrap); }
};

}  // namespace

class TestPrintCentrePrintouts : public QObject {
    Q_OBJECT
    printfixture::FreshBank fresh_;

    // Pushes "Build Test " with a print option chosen.
    void buildTest(frmBuild* w, const char* option)
    {
        w->c<QRadioButton>(option)->click();
        w->push("cmdBuild");
    }
    // The main test window stands on its first question again.
    void verifyShowsFirst(const QString& question)
    {
        QCOMPARE(frmMain::existing()->text("txtQuestion"), question);
        QCOMPARE(frmMain::existing()->questionSet()->position(), 0);
    }

private slots:
    void init() { fresh_.open(); }
    void cleanup() { fresh_.close(); }

    void questionTests_data();
    void questionTests();
    void cancelledDialogChangesNothing();
    void pageBreaksFollowTheFontMetrics();
    void correctAnswers();
    void testWithPictures();
    void answerGrids_data();
    void answerGrids();
    void gridPlaces();
    void flashCards();
    void flashCardDirections();
    void terminologyTests_data();
    void terminologyTests();
    void randomTermCounts_data();
    void randomTermCounts();
    void glossary();
    void missingTableIsAMessage();
    void longNamesPrintShortened_data();
    void longNamesPrintShortened();
};

void TestPrintCentrePrintouts::questionTests_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("notes");
    QTest::newRow("without answers") << "optNoAnswers" << false << false;
    QTest::newRow("with answers") << "optAnswers" << true << false;
    QTest::newRow("notes without answers") << "optNotes" << false << true;
    QTest::newRow("notes and answers") << "optNotesAnswers" << true << true;
}

void TestPrintCentrePrintouts::questionTests()
{
    QFETCH(QString, option);
    QFETCH(bool, answers);
    QFETCH(bool, notes);
    frmBuild* w = openPrintCentre("Rocks");
    frmMain::existing()->push("cmdNext");  // the printout still begins with the first question
    frmMain::existing()->push("cmdNext");
    buildTest(w, qPrintable(option));

    QStringList body;
    int n = 0;
    for (const bankmaker::Question& q : fresh_.data.questions.mid(0, 5)) {
        body << QString("%1) %2").arg(++n).arg(q.question) << "A) " + q.a << "B) " + q.b << "C) " + q.c
             << "D) " + q.d;
        if (answers) body << (q.answer.isEmpty() ? "Answer -->" : "Answer --> " + q.answer);
        if (notes) {
            QStringList noteLines = QString(q.memo).replace('\r', '\n').split('\n');
            noteLines[0] = QString("Notes) " + noteLines[0]).trimmed();
            body << noteLines;
        }
    }
    QCOMPARE(PageGraphics::recorder().printed.size(), 1);
    QStringList printed = printedTexts(lastPrinted());
    const int pages = testing::pdfText(lastPrinted()).count('\f');
    for (int p = 1; p <= pages; ++p) {
        QVERIFY(printed.removeOne("Rocks"));
        QVERIFY(printed.removeOne(QString("Quillfen Software %1").arg(p)));
    }
    QCOMPARE(printed, body);
    verifyShowsFirst(fresh_.data.questions[0].question);

    // The gaps: one line height after the question, the choices and the
    // answer and notes lines; none between choices.
    const QList<PrintedLine> lines = printedLines(lastPrinted());
    const Metrics m(10);
    const int th = m.line();
    QVERIFY(qAbs(lineStarting(lines, "1)").y - 50) < kNear);
    QVERIFY(qAbs(lineStarting(lines, "A) Basalt").y - (50 + 2 * th)) < kNear);
    QVERIFY(qAbs(lineStarting(lines, "B) Marble").y - (50 + 3 * th)) < kNear);
    const int second = 50 + 7 * th + (answers ? 2 * th : 0) + (notes ? 3 * th : 0);  // notes of two lines
    QVERIFY2(qAbs(lineStarting(lines, "2)").y - second) < kNear, qPrintable(QString::number(lineStarting(lines, "2)").y)));
}

void TestPrintCentrePrintouts::cancelledDialogChangesNothing()
{
    frmBuild* w = openPrintCentre("Rocks");
    frmMain::existing()->push("cmdNext");
    const QStringList buttons = {"cmdBuild", "PushButton1", "cmdPrintPictures", "cmdAnswers", "cmdAnswerSheet",
                                 "cmdCorrection", "cmdFlash1", "cmdFlash2", "cmCustomTest", "cmdGlossary"};
    w->c<QRadioButton>("optAnswers")->click();
    PageGraphics::recorder().answers = QList<bool>(buttons.size(), false);
    for (const QString& b : buttons) w->push(b);
    QCOMPARE(PageGraphics::recorder().dialogs, int(buttons.size()));
    QVERIFY(PageGraphics::recorder().printed.isEmpty());
    QVERIFY(Ui::recorder().messages.isEmpty());
    QCOMPARE(frmMain::existing()->text("txtQuestion"), fresh_.data.questions[1].question);
    QCOMPARE(w->text("txtP"), QString("txtP"));
}

void TestPrintCentrePrintouts::pageBreaksFollowTheFontMetrics()
{
    frmBuild* w = openPrintCentre("Many");
    w->setText("txtPrintFont", "12");
    w->setText("txtTestTitle", "");
    buildTest(w, "optNoAnswers");

    // A new page when the page's height is less than y + the question line's
    // height + 13 line heights; the first question is measured at the
    // frame's size 10, the others at the body size.
    const Metrics first(10), body(12);
    const int th = body.line();
    QList<int> expectedPage;
    int page = 1, y = 50;
    for (int i = 0; i < 101; ++i) {
        const QString line = QString("%1) %2").arg(i + 1).arg(fresh_.data.questions[13 + i].question);
        const Metrics& m = i == 0 ? first : body;
        if (756 < y + m.height(line) + 13 * m.line()) {
            ++page;
            y = 50;
        }
        expectedPage << page;
        y += body.height(line) + th + 4 * th + th;
    }
    const QList<PrintedLine> lines = printedLines(lastPrinted());
    for (int i = 0; i < 101; ++i) {
        const PrintedLine l = lineStarting(lines, QString("%1) Question %1").arg(i + 1));
        QCOMPARE(l.page, expectedPage[i]);
    }
    QVERIFY(expectedPage.last() > 10);
    // Every page carries its own number; an empty title prints none.
    for (int p = 1; p <= expectedPage.last(); ++p) {
        bool numbered = false;
        for (const PrintedLine& l : lines) numbered = numbered || (l.page == p && l.text == QString("Quillfen Software %1").arg(p));
        QVERIFY(numbered);
    }
    QCOMPARE(testing::pdfText(lastPrinted()).count('\f'), expectedPage.last());
}

void TestPrintCentrePrintouts::correctAnswers()
{
    frmBuild* w = openPrintCentre("Rocks");
    // What is typed on screen and not stored is neither printed nor stored.
    frmMain::existing()->setText("txtQuestion", "Typed on screen");
    w->push("PushButton1");
    QCOMPARE(fresh_.bank->value("select Question from Questions where ID=1"), fresh_.data.questions[0].question);
    const QStringList body = {
        "1) Which rock forms from lava?", "A) Basalt", "Notes) Igneous", "It cools fast",
        "2) Which answer is stored wrongly?", "Notes)",
        "3) Which rock is metamorphic?", "C) Marble", "Notes) Heat and pressure",
        "4) Which are rocks?", "A) Granite", "B) Basalt", "C) Marble", "D) ALL THE ABOVE.", "Notes)",
        "5) Which is sedimentary?", "D) Chalk", "Notes) NTQ",
    };
    QCOMPARE(printedTexts(lastPrinted()), framed(body));
    verifyShowsFirst(fresh_.data.questions[0].question);

    // Two line heights after a correct choice, one after a lone D, none
    // without a block.
    const QList<PrintedLine> lines = printedLines(lastPrinted());
    const int th = Metrics(10).line();
    // Line heights from a printed line to the next.
    auto gapAfter = [&](const QString& text) {
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].text == text) return qRound((lines[i + 1].y - lines[i].y) / th);
        return -1;
    };
    QCOMPARE(gapAfter("A) Basalt"), 3);
    QCOMPARE(gapAfter("2) Which answer is stored wrongly?"), 2);
    QCOMPARE(gapAfter("D) ALL THE ABOVE."), 3);
    QCOMPARE(gapAfter("D) Chalk"), 2);
}

void TestPrintCentrePrintouts::testWithPictures()
{
    printfixture::PicturesFolder pictures;
    frmBuild* w = openPrintCentre("Rocks");
    w->push("cmdPrintPictures");
    QVERIFY(Ui::recorder().messages.isEmpty());
    const QList<PrintedLine> lines = printedLines(lastPrinted());
    const int th = Metrics(10).line();
    // The picture stands below the first question's choices; the next
    // question begins its height and three line heights below it. The
    // missing, outside and unreadable pictures print as none.
    const int pictureTop = 50 + 7 * th;
    QVERIFY(qAbs(lineStarting(lines, "2)").y - (pictureTop + printfixture::kPictureHeight + 3 * th)) < kNear);
    for (int i = 2; i <= 4; ++i)
        QVERIFY(qAbs(lineStarting(lines, QString("%1)").arg(i + 1)).y - lineStarting(lines, QString("%1)").arg(i)).y - 7 * th) < kNear);

    QTemporaryDir out;
    QProcess p;
    p.start("pdftoppm", {"-r", "72", "-png", "-f", "1", "-l", "1", lastPrinted(), out.filePath("page")});
    QVERIFY(p.waitForFinished(60000));
    const QImage page(out.filePath("page-1.png"));
    QVERIFY(!page.isNull());
    const QColor inside = page.pixelColor(18 + 50 + 20, 18 + pictureTop + 15);
    QVERIFY2(inside.red() > 200 && inside.green() < 60, qPrintable(inside.name()));
    const QColor beside = page.pixelColor(18 + 50 + printfixture::kPictureWidth + 20, 18 + pictureTop + 15);
    QVERIFY(beside.green() > 200);
    verifyShowsFirst(fresh_.data.questions[0].question);
}

void TestPrintCentrePrintouts::answerGrids_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("answer key") << "cmdAnswers" << QStringList{"1) A", "2)", "3) C", "4) D", "5) D"};
    QTest::newRow("answer sheet") << "cmdAnswerSheet"
                                  << QStringList{"1) A B C D", "2) A B C D", "3) A B C D", "4) A B C D", "5) A B C D"};
    QTest::newRow("correction key") << "cmdCorrection"
                                    << QStringList{"1) X B C D", "2) A B C D", "3) A B X D", "4) A B C X", "5) A B C X"};
}

void TestPrintCentrePrintouts::answerGrids()
{
    QFETCH(QString, button);
    QFETCH(QStringList, lines);
    frmBuild* w = openPrintCentre("Rocks");
    frmMain::existing()->push("cmdNext");
    w->push(button);
    QCOMPARE(printedTexts(lastPrinted()), framed(lines));
    QCOMPARE(w->text("txtP"), QString("1"));
    verifyShowsFirst(fresh_.data.questions[0].question);
}

void TestPrintCentrePrintouts::gridPlaces()
{
    frmBuild* w = openPrintCentre("Many");
    w->push("cmdAnswers");
    const QList<testing::PdfWord> words = testing::pdfWords(lastPrinted());
    auto word = [&](const QString& text) {
        for (const testing::PdfWord& w : words)
            if (w.text == text) return w;
        return testing::PdfWord{};
    };
    const int th = Metrics(10).line();
    // Four columns of 25 lines, 144 points apart on a page 576 wide; the
    // 101st line begins page 2.
    for (int n = 1; n <= 101; ++n) {
        const int onPage = (n - 1) % 100;
        const testing::PdfWord number = word(QString("%1)").arg(n));
        QCOMPARE(number.page, n <= 100 ? 1 : 2);
        QVERIFY2(qAbs(number.x - (40 + 144 * (onPage / 25))) < 1, qPrintable(QString("%1 at x %2").arg(n).arg(number.x)));
        QVERIFY(qAbs(number.y - (50 + 2 * (onPage % 25) * th)) < kNear);
    }
    QVERIFY(qAbs(word("Many").x - 40) < 1);
    QCOMPARE(w->text("txtP"), QString("2"));

    // A full page is followed by another only when a line is left for it.
    frmMain* main = frmMain::existing();
    main->useQuestionSet(bank::Questions(*main->bankConnection()).random(bank::Scope::ofChapter("Many"), 100));
    w->push("cmdAnswerSheet");
    QCOMPARE(testing::pdfText(lastPrinted()).count('\f'), 1);
    QCOMPARE(w->text("txtP"), QString("1"));
    QVERIFY(qAbs(testing::pdfWords(lastPrinted()).first().x - 30) < 1);
}

void TestPrintCentrePrintouts::flashCards()
{
    frmBuild* w = openPrintCentre("Rocks");
    w->setText("txtPrintFont", "14");
    w->push("cmdFlash1");
    QList<PrintedLine> fronts = printedLines(lastPrinted());
    w->push("cmdFlash2");
    QList<PrintedLine> backs = printedLines(lastPrinted());

    // Four cards to a sheet at the same places on both sides; a back whose
    // answer names no choice stays empty and keeps its place.
    const QStringList frontTexts = {"Which rock forms from lava?", "Which answer is stored wrongly?",
                                    "Which rock is metamorphic?", "Which are rocks?", "Which is sedimentary?"};
    const QStringList backTexts = {"Basalt", "", "Marble", "ALL THE ABOVE.", "Chalk"};
    const int ys[] = {75, 250, 425, 600};
    for (int i = 0; i < 5; ++i) {
        const PrintedLine front = lineStarting(fronts, frontTexts[i]);
        QCOMPARE(front.page, i / 4 + 1);
        QVERIFY(qAbs(front.x - 150) < 1 && qAbs(front.y - ys[i % 4]) < kNear);
        if (backTexts[i].isEmpty()) continue;
        const PrintedLine back = lineStarting(backs, backTexts[i]);
        QCOMPARE(back.text, backTexts[i]);
        QCOMPARE(back.page, front.page);
        QVERIFY(qAbs(back.y - front.y) < kNear);
    }
    QCOMPARE(fronts.size(), 5);
    QCOMPARE(backs.size(), 4);
    verifyShowsFirst(fresh_.data.questions[0].question);

    // Eight cards end on a full sheet: no blank sheet after it.
    frmMain::existing()->useQuestionSet(bank::Questions(*frmMain::existing()->bankConnection()).chapter("Eight"));
    w->push("cmdFlash1");
    QCOMPARE(testing::pdfText(lastPrinted()).count('\f'), 2);
}

void TestPrintCentrePrintouts::flashCardDirections()
{
    frmBuild* w = openPrintCentre("Rocks");
    w->push("cmdRead");
    QCOMPARE(Speech::recorded().size(), 5);
    QVERIFY(Speech::recorded()[0].startsWith("When making flashcards"));
    QCOMPARE(Speech::recorded()[4], QString("Print side two.  You paper should be in the correct order."));
    QCOMPARE(w->text("cmdRead"), QString("Stop"));
    w->push("cmdRead");
    QCOMPARE(Speech::recorded().mid(5), (QStringList{"<interrupt>", " "}));
    QCOMPARE(w->text("cmdRead"), QString("Help"));
}

void TestPrintCentrePrintouts::terminologyTests_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstItem");
    QTest::addColumn<int>("items");
    QTest::newRow("custom") << "cmCustomTest" << "Custom Vocab Test" << "1) Tor" << 3;
    QTest::newRow("custom jeopardy") << "cmdCustomJeopardy" << "Custom Jeopardy Vocab Test"
                                     << "1) The Answer Is --> A rocky hill's top" << 3;
    QTest::newRow("random") << "cmdTermTest" << "Random Terminology Test" << "1) " << 4;
    QTest::newRow("random jeopardy") << "cmdRanJep" << "Random Jeopardy Test" << "1) The Answer Is --> " << 4;
}

void TestPrintCentrePrintouts::terminologyTests()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, firstItem);
    QFETCH(int, items);
    {
        auto db = fresh_.bank->open();
        for (const auto& [word, definition] : QList<QPair<QString, QString>>{
                 {"Tor", "A rocky hill's top"}, {"Scree", "Loose stones"}, {"Tor", "Stored twice"}}) {
            DatabaseRecord row;
            row.Column("Terms", word);
            row.Column("Def", definition);
            QVERIFY(db->InsertRecord("Vocab", row));
        }
    }
    frmBuild* w = openPrintCentre("Rocks");
    w->setText("txtRanTest", "10");  // more than the library holds: every term once
    w->setText("txtJep", "10");
    w->push(button);
    QCOMPARE(w->text("txtTestTitle"), title);
    const QStringList texts = printedTexts(lastPrinted());
    QCOMPARE(texts.first(), title);
    QCOMPARE(texts.last(), QString("Quillfen Software 1"));
    QVERIFY2(texts[1].startsWith(firstItem), qPrintable(texts[1]));
    QCOMPARE(texts.size(), 2 + 2 * items);  // each item with its write-in line
    QCOMPARE(texts[2], QString(75, '_'));
    QCOMPARE(w->text("txtN"), QString::number(items));
    QCOMPARE(w->text("txtP"), QString("1"));

    // The write-in line stands a line below its item; the next item a line below it.
    const QList<PrintedLine> lines = printedLines(lastPrinted());
    const int th = Metrics(10).line();
    QVERIFY(qAbs(lines[2].y - (50 + 2 * th)) < kNear);
    QVERIFY(qAbs(lines[3].y - (50 + 4 * th)) < kNear);

    // A custom title stays.
    w->c<QRadioButton>("optCustomTitle")->click();
    w->setText("txtTestTitle", "Quiz");
    w->push(button);
    QCOMPARE(printedTexts(lastPrinted()).first(), QString("Quiz"));
    QVERIFY(frmMain::existing()->text("txtQuestion") == fresh_.data.questions[0].question);
}

void TestPrintCentrePrintouts::randomTermCounts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("items");  // -1: refused
    // A count is a whole number of at least 1.
    for (const char* button : {"cmdTermTest", "cmdRanJep"}) {
        auto row = [button](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString("%1, %2").arg(button, name))) << QString(button);
        };
        row("two") << "2" << 2;
        row("blanks around") << " 3 " << 3;
        row("leading zeros") << "003" << 3;
        row("more than there are") << "99" << 4;
        row("a half") << "2.5" << -1;
        row("blanks and a fraction") << " 3.7 " << -1;
        row("a point and no fraction") << "3." << -1;
        row("none") << "0" << -1;
        row("empty") << "" << -1;
        row("words") << "five" << -1;
        row("negative") << "-1" << -1;
        row("with SQL") << "1; drop table Terms" << -1;
        row("beyond any count") << "99999999999" << -1;
    }
}

void TestPrintCentrePrintouts::randomTermCounts()
{
    QFETCH(QString, button);
    QFETCH(QString, count);
    QFETCH(int, items);
    frmBuild* w = openPrintCentre("Rocks");
    const QString box = button == "cmdTermTest" ? "txtRanTest" : "txtJep";
    w->setText(box, count);
    w->push(button);
    if (items < 0) {
        QCOMPARE(Ui::recorder().messages, QStringList{"You must enter a numeric value."});
        QCOMPARE(PageGraphics::recorder().dialogs, 0);
        QVERIFY(PageGraphics::recorder().printed.isEmpty());
        QCOMPARE(w->text("txtTestTitle"), QString("Rocks"));
        QCOMPARE(w->focusWidget(), w->c(box));
    } else {
        QVERIFY(Ui::recorder().messages.isEmpty());
        QCOMPARE(PageGraphics::recorder().dialogs, 1);
        QCOMPARE(printedTexts(lastPrinted()).size(), 2 + 2 * items);
    }
    QCOMPARE(fresh_.bank->value("select count(*) from Terms"), QString("4"));
}

void TestPrintCentrePrintouts::glossary()
{
    frmBuild* w = openPrintCentre("Rocks");
    w->push("cmdGlossary");
    QCOMPARE(printedTexts(lastPrinted()),
             (QStringList{"Glossary", "Anticline - An arch-shaped fold", "Basalt - A dark volcanic rock",
                          "Basalt - Stored twice", "Magma - Molten rock below ground", "Quillfen Software 1"}));
    w->c<QCheckBox>("chkNumbered")->setChecked(true);
    w->push("cmdGlossary");
    const QStringList numbered = printedTexts(lastPrinted());
    QCOMPARE(numbered[1], QString("1) Anticline - An arch-shaped fold"));
    QCOMPARE(numbered[4], QString("4) Magma - Molten rock below ground"));
    const QList<PrintedLine> lines = printedLines(lastPrinted());
    QVERIFY(qAbs(lines[2].y - lines[1].y - 2 * Metrics(10).line()) < 1);

    // A question printout afterwards carries the glossary's title.
    w->push("cmdAnswers");
    QCOMPARE(printedTexts(lastPrinted()).first(), QString("Glossary"));
}

void TestPrintCentrePrintouts::missingTableIsAMessage()
{
    frmBuild* w = openPrintCentre("Rocks");
    {
        auto db = fresh_.bank->open();
        QVERIFY(db->SQLExecute("drop table Vocab"));
        QVERIFY(db->SQLExecute("drop table Terms"));
    }
    for (const char* button : {"cmCustomTest", "cmdCustomJeopardy", "cmdGlossary"}) {
        Ui::recorder().messages.clear();
        w->push(button);
        QCOMPARE(Ui::recorder().messages.size(), 1);
        QVERIFY(Ui::recorder().messages[0].startsWith("The terminology could not be read from the question bank."));
    }
    QCOMPARE(PageGraphics::recorder().dialogs, 0);
    QVERIFY(!Ui::quitRequested());

    // A random test opens the bank afresh, and a bank without its tables
    // does not open.
    Ui::recorder().messages.clear();
    w->setText("txtJep", "3");
    w->push("cmdRanJep");
    QCOMPARE(Ui::recorder().messages, QStringList{"Cannot open the database.  Aborting."});
    QVERIFY(Ui::quitRequested());
    QCOMPARE(PageGraphics::recorder().dialogs, 0);
}

// A chapter name or a term of a million characters (another program may
// store one) is printed as boxes show it: its first characters, "\u2026" and
// its last ones; a heading, one line, is shortened further to the page. The title field shows the chapter's name shortened and
// keeps it whole; nothing stored changes.
void TestPrintCentrePrintouts::longNamesPrintShortened_data()
{
    QTest::addColumn<QString>("printout");
    QTest::addColumn<QString>("button");
    QTest::newRow("a test titled by its chapter") << "title" << "cmdBuild";
    QTest::newRow("the glossary") << "term" << "cmdGlossary";
    QTest::newRow("a custom vocabulary test") << "vocabulary" << "cmCustomTest";
}

void TestPrintCentrePrintouts::longNamesPrintShortened()
{
    QFETCH(QString, printout);
    QFETCH(QString, button);
    const QString name = "Zircon " + QString("crystals of the old crust ").repeated(40000) + "Ende";
    {
        auto db = fresh_.bank->open();
        QVERIFY(db->SQLExecute("insert into Chapters (Chapter) values (?)", {name}));
        QVERIFY(db->SQLExecute("insert into Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call) values "
                               "('Which is the oldest mineral?', 'Zircon', 'Quartz', 'Mica', 'Talc', 'A', ?, '1', '200')",
                               {name}));
        QVERIFY(db->SQLExecute("insert into Terms (terms, def) values (?, 'The oldest mineral')", {name}));
        QVERIFY(db->SQLExecute("insert into Vocab (Terms, Def) values (?, 'The oldest mineral')", {name}));
    }
    frmBuild* w = openPrintCentre(printout == "title" ? name : QStringLiteral("Rocks"));
    if (printout == "title") {
        QCOMPARE(w->c<QLineEdit>("txtTestTitle")->text(), Ui::elided(name));
        QCOMPARE(w->text("txtTestTitle"), name);
        buildTest(w, "optNoAnswers");
    } else {
        w->push(button);
    }
    QCOMPARE(PageGraphics::recorder().printed.size(), 1);
    const QString pdf = lastPrinted();
    const QStringList texts = printedTexts(pdf);
    const QString printed = texts.join(' ');
    const QString shown = Ui::elided(name);
    if (printout == "title") {
        // The heading is shortened further to the page's width: its
        // beginning and its end both show.
        const QString heading = texts.value(0);
        QVERIFY2(heading.startsWith("Zircon crystals of the old") && heading.contains(QChar(0x2026)) &&
                     heading.endsWith("crust Ende"),
                 qPrintable(heading));
        QCOMPARE(texts.value(1), QString("1) Which is the oldest mineral?"));
    } else {
        // A term is a body line, wrapped: all of it shows.
        const QString item = printout == "term" ? shown + "  -  The oldest mineral" : "1) " + shown;
        QVERIFY2(printed.contains(item.simplified()), qPrintable(printed.left(400)));
    }
    // What is printed is the shortened name: the file holds no more than a
    // few pages of text would.
    QVERIFY(printed.size() < 2000);
    QVERIFY2(QFileInfo(pdf).size() < 100000, qPrintable(QString::number(QFileInfo(pdf).size())));
    QCOMPARE(fresh_.bank->value("select count(*) from Chapters where Chapter = ?", {name}), QString("1"));
    QCOMPARE(fresh_.bank->value("select count(*) from Terms where terms = ?", {name}), QString("1"));
}

QTEST_MAIN(TestPrintCentrePrintouts)
#include "test_printcentre_printouts.moc"
