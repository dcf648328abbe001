// The page engine and the printed page frame: points of the printable area,
// the top of a text's first line at its position, line breaks and wrapping
// measured as drawn, the lazy page (no job without drawing, no blank last
// sheet), the default size, the recorded printer dialog; the frame's heading,
// foot, page numbers, page-break test and closing page.
#include "printing/pageframe.h"
#include "testsupport.h"

#include <QtTest>

using testing::PdfWord;

namespace {

// The first word of a printed file with this text.
PdfWord wordOf(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& w : words)
        if (w.text == text) return w;
    return {};
}

// A word's box begins a little below the top of its line (the line's
// leading); positions are checked to within this.
constexpr double kNear = 3;

}  // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testing::failOnWrongNames();
        testing::useRecorders();
    }

    void pagesAreLetterLessQuarterInchMargins();
    void textStandsWhereItIsDrawn();
    void lineBreaksAndWrappingAreMeasuredAsDrawn();
    void sizeZeroOrLessIsTheDefaultSize();
    void heightsFollowTheFontInUse();
    void noJobWithoutDrawingAndNoBlankLastSheet();
    void cancelledDialogGivesNoPageGraphics();

    void frameDecoratesEachPageAndNumbersThem();
    void frameBreaksBeforeAnItemThatDoesNotFit();
    void frameClosingPageFollowsTheLastPage();
};

void TestPrinting::pagesAreLetterLessQuarterInchMargins()
{
    auto page = PageGraphics::open("Test");
    QVERIFY(page);
    QCOMPARE(page->width(), 576);
    QCOMPARE(page->height(), 756);
}

void TestPrinting::textStandsWhereItIsDrawn()
{
    {
        auto page = PageGraphics::open("Test");
        page->setTextFont("DejaVu Sans");
        page->setTextSize(10);
        page->drawString("Alpha", 50, 20);
        page->drawString("Beta", 300, 730);
        page->setTextSize(40);
        page->drawString("Gamma", 100, 400);
    }
    QCOMPARE(PageGraphics::recorder().printed.size(), 1);
    const QList<PdfWord> words = testing::pdfWords(PageGraphics::recorder().printed[0]);
    for (const PdfWord& expected : {PdfWord{1, 50, 20, "Alpha"}, PdfWord{1, 300, 730, "Beta"}, PdfWord{1, 100, 400, "Gamma"}}) {
        const PdfWord w = wordOf(words, expected.text);
        QVERIFY2(qAbs(w.x - expected.x) < kNear && qAbs(w.y - expected.y) < kNear,
                 qPrintable(QString("%1 at %2, %3").arg(w.text).arg(w.x).arg(w.y)));
    }
}

void TestPrinting::lineBreaksAndWrappingAreMeasuredAsDrawn()
{
    auto page = PageGraphics::open("Test");
    page->setTextFont("DejaVu Sans");
    page->setTextSize(10);
    const int line = page->textHeight();
    QVERIFY(line >= 10 && line <= 14);
    QCOMPARE(page->stringHeight("one line", 468), line);
    QCOMPARE(page->stringHeight("", 468), line);
    // CR, LF and CRLF each break a line, wrapped or not.
    const QString threeLines = QString("first\rsecond\nthird");
    QCOMPARE(page->stringHeight(threeLines, 468), 3 * line);
    QCOMPARE(page->stringHeight(threeLines, 0), 3 * line);
    QCOMPARE(page->stringHeight("first\r\nsecond", 468), 2 * line);
    // A long text wraps at the width, and not at all without one.
    const QString longText = QString("Which rocks form when lava cools quickly at the surface? ").repeated(6);
    const int wrapped = page->stringHeight(longText, 200);
    QVERIFY(wrapped >= 6 * line);
    QCOMPARE(page->stringHeight(longText, 0), line);
    // A word wider than the width is broken inside.
    QVERIFY(page->stringHeight(QString(200, 'W'), 100) > 4 * line);

    page->drawString(threeLines, 50, 100, 468);
    page->drawString(longText, 50, 200, 200);
    page.reset();
    const QList<PdfWord> words = testing::pdfWords(PageGraphics::recorder().printed[0]);
    QVERIFY(qAbs(wordOf(words, "second").y - (100 + line)) < kNear);
    QVERIFY(qAbs(wordOf(words, "third").y - (100 + 2 * line)) < kNear);
    double lowest = 0, widest = 0;
    for (const PdfWord& w : words)
        if (w.y >= 200 - kNear) {
            lowest = qMax(lowest, w.y);
            widest = qMax(widest, w.x);
        }
    QVERIFY(qAbs(lowest - (200 + wrapped - line)) < kNear);  // the last line drawn is the last one measured
    QVERIFY(widest < 250);
}

void TestPrinting::sizeZeroOrLessIsTheDefaultSize()
{
    auto page = PageGraphics::open("Test");
    page->setTextSize(PageGraphics::kDefaultTextSize);
    const int standard = page->textHeight();
    for (double size : {0.0, -5.0}) {
        page->setTextSize(size);
        QCOMPARE(page->textSize(), PageGraphics::kDefaultTextSize);
        QCOMPARE(page->textHeight(), standard);
    }
    page->setTextSize(1e9);
    QCOMPARE(page->textSize(), PageGraphics::kLargestTextSize);
}

void TestPrinting::heightsFollowTheFontInUse()
{
    auto page = PageGraphics::open("Test");
    page->setTextSize(10);
    page->setTextFont("DejaVu Sans");
    const int sans = page->textHeight();
    page->setTextSize(100);
    QVERIFY(page->textHeight() >= 10 * sans - 10);
    const int sansLarge = page->textHeight();
    page->setTextFont("Liberation Serif");
    QVERIFY2(page->textHeight() != sansLarge, qPrintable(QString::number(sansLarge)));  // another face, another line height
    page->setTextSize(10);
    // "System" and an empty name are the system's typeface.
    page->setTextFont("System");
    const int system = page->textHeight();
    page->setTextFont("");
    QCOMPARE(page->textHeight(), system);
}

void TestPrinting::noJobWithoutDrawingAndNoBlankLastSheet()
{
    {
        auto page = PageGraphics::open("Nothing");
        page->setTextSize(10);
        page->nextPage();
        page->drawString("", 50, 50);  // an empty text draws nothing
        QCOMPARE(page->pageCount(), 0);
    }
    QCOMPARE(PageGraphics::recorder().dialogs, 1);
    QVERIFY(PageGraphics::recorder().printed.isEmpty());

    {
        auto page = PageGraphics::open("Two pages");
        page->drawString("one", 50, 50);
        page->nextPage();
        page->nextPage();
        page->drawString("three", 50, 50);  // a page left empty between stays in its place
        page->nextPage();
        QCOMPARE(page->pageCount(), 3);
    }
    QCOMPARE(PageGraphics::recorder().printed.size(), 1);
    const QString text = testing::pdfText(PageGraphics::recorder().printed[0]);
    QCOMPARE(text.count('\f'), 3);
    const QStringList pages = text.split('\f');
    QVERIFY(pages[0].contains("one") && pages[1].trimmed().isEmpty() && pages[2].contains("three"));
}

void TestPrinting::cancelledDialogGivesNoPageGraphics()
{
    PageGraphics::recorder().answers = {false, true};
    QVERIFY(!PageGraphics::open("Cancelled"));
    QVERIFY(PageGraphics::open("Accepted"));
    QCOMPARE(PageGraphics::recorder().dialogs, 2);
    QVERIFY(PageGraphics::recorder().printed.isEmpty());
}

namespace {
printing::FrameLook plainLook(const QString& heading)
{
    printing::FrameLook look;
    look.heading = [heading] { return heading; };
    look.typeface = "DejaVu Sans";
    look.headingColour = Qt::red;
    look.numberColour = QColor(0x33, 0x33, 0x33);
    look.textColour = QColor(0x33, 0x33, 0x33);
    return look;
}
}  // namespace

void TestPrinting::frameDecoratesEachPageAndNumbersThem()
{
    int line = 0;
    {
        auto page = PageGraphics::open("Frame");
        printing::PageFrame frame(*page, plainLook("Rocks"));
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(frame.beginItem(QString("%1) Item").arg(i)), i);
            frame.line(QString("%1) Item").arg(i), 1);
        }
        line = page->textHeight();
        frame.newPage();
        QCOMPARE(frame.pages(), 2);
    }
    const QList<PdfWord> words = testing::pdfWords(PageGraphics::recorder().printed[0]);
    QList<PdfWord> expected = {{1, 50, 20, "Rocks"}, {1, 50, 730, "Quillfen"}, {1, 300, 730, "1"},
                               {2, 50, 20, "Rocks"}, {2, 300, 730, "2"},        {1, 50, 50, "1)"},
                               {1, 50, 50.0 + 2 * line, "2)"}};
    for (const PdfWord& e : expected) {
        bool found = false;
        for (const PdfWord& w : words)
            found = found || (w.page == e.page && w.text == e.text && qAbs(w.x - e.x) < kNear && qAbs(w.y - e.y) < kNear);
        QVERIFY2(found, qPrintable(QString("%1 on page %2 at %3, %4").arg(e.text).arg(e.page).arg(e.x).arg(e.y)));
    }
}

void TestPrinting::frameBreaksBeforeAnItemThatDoesNotFit()
{
    auto page = PageGraphics::open("Breaks");
    printing::PageFrame frame(*page, plainLook("Breaks"));
    page->setTextFont("DejaVu Sans");
    page->setTextSize(10);
    const int line = page->textHeight();
    // Items of one line and no gap: the break test keeps 13 lines free below
    // the first line, so an item begins a new page once y + 14 lines passes
    // the page's height.
    int expectedPage = 1, y = printing::PageFrame::kFirstLine;
    for (int i = 0; i < 80; ++i) {
        if (page->height() < y + 14 * line) {
            ++expectedPage;
            y = printing::PageFrame::kFirstLine;
        }
        frame.beginItem("item");
        QCOMPARE(frame.pages(), expectedPage);
        QCOMPARE(frame.y(), y);
        frame.line("item");
        y += line;
    }
    QVERIFY(expectedPage >= 2);
}

void TestPrinting::frameClosingPageFollowsTheLastPage()
{
    {
        auto page = PageGraphics::open("Closing");
        printing::PageFrame frame(*page, plainLook("Chapter"));
        frame.closingPage("Report For User: Ann", "Score 80");
        QCOMPARE(frame.pages(), 1);  // no item: the closing page is page 1
    }
    {
        auto page = PageGraphics::open("Closing");
        printing::PageFrame frame(*page, plainLook("Chapter"));
        frame.beginItem("1) Q");
        frame.line("1) Q");
        frame.closingPage("Report For User: Ann", "Score 80");
        QCOMPARE(frame.pages(), 2);
    }
    const QList<PdfWord> second = testing::pdfWords(PageGraphics::recorder().printed[1]);
    QCOMPARE(wordOf(second, "Score").page, 2);
    QVERIFY(qAbs(wordOf(second, "Score").y - 150) < kNear);
    QCOMPARE(wordOf(second, "Report").page, 2);
    QCOMPARE(wordOf(second, "Chapter").page, 1);
}

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
