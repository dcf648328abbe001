/*
 * Prints the report host's chapter in three ways: on plain pages with a break test, on framed
 * pages with notes through PlainPrintout, and as one carriage-return text split into blocks by
 * BlockPrinter. The two chapter printouts refuse the whole bank with a message, then select the
 * chapter again as the host's set. The notes printout makes only the first check and prints
 * whatever set the window holds. Each printout stops quietly when no page can be opened.
 */
#include "reports/chapterprintouts.h"

#include "bank/questions.h"
#include "bank/words.h"
#include "modes/questionsets.h"
#include "platform/ui.h"
#include "printing/blockprinter.h"
#include "reports/plainprintout.h"
#include "testwindow/reporthost.h"

namespace reports {

using printing::BlockPrinter;

namespace {

// The printouts of one chapter: false, with the message, for the whole bank.
bool oneChapter(ReportHost& main)
{
    if (!bank::isAllChapters(main.chapterKey())) return true;
    Ui::message(kOneChapterAtATime);
    return false;
}

// Makes the window's chapter its set, also when it has no questions.
bool selectChapter(ReportHost& main)
{
    const QString key = main.chapterKey();
    // A null set from the selection stops the printout before any page is opened.
    RecordSetPtr set = modes::selectQuestions(main, [&](bank::Questions& q) { return q.chapter(key); });
    if (!set) return false;
    main.useQuestionSet(set);
    return true;
}

// Lines kept free below a question's first line by the plain pages' break test.
constexpr int kPlainBreakLines = 5;
constexpr int kBlockHeight = 540;

}  // namespace

void printChapterQuestions(ReportHost& main)
{
    if (!oneChapter(main) || !selectChapter(main)) return;
    const std::unique_ptr<PageGraphics> page = PageGraphics::open(QStringLiteral("Questions"));
    if (!page) return;
    page->setTextSize(PageFrame::kFootSize);
    const int left = FrameLook().left;
    int y = PageFrame::kFirstLine;
    int items = 0;
    // Moves y down by the wrapped text's height plus freeLines whole text lines, so freeLines 1
    // leaves one blank line.
    const LineSink line = [&](const QString& text, int freeLines) {
        page->drawString(text, left, y, PageFrame::kWrap);
        y += page->stringHeight(text, PageFrame::kWrap) + freeLines * page->textHeight();
    };
    printing::forEachQuestion(main, [&](const Question& q) {
        main.showPrintCounters(++items);
        const QString first = printing::questionLine(items, q);
        if (page->height() < page->stringHeight(first, PageFrame::kWrap) + kPlainBreakLines * page->textHeight() + y) {
            page->nextPage();
            y = PageFrame::kFirstLine;
        }
        questionLines(line, first, q);
    });
}

void printQuestionsWithNotes(ReportHost& main)
{
    if (!oneChapter(main)) return;
    const std::unique_ptr<PageGraphics> page = PageGraphics::open(QStringLiteral("Questions with notes"));
    if (!page) return;
    PlainPrintout printout(main, *page, [](const Question& next) { return next.chapter; });
    printout.items([](PageFrame& frame, const Question& q) { frame.line(QStringLiteral("Notes) ") + q.notes, 1); });
}

void printChapterText(ReportHost& main)
{
    if (!oneChapter(main) || !selectChapter(main)) return;
    const std::unique_ptr<PageGraphics> page = PageGraphics::open(QStringLiteral("Questions"));
    if (!page) return;
    const QChar CR(13);
    QString text;
    int items = 0;
    printing::forEachQuestion(main, [&](const Question& q) {
        main.showPrintCounters(++items);
        // Each entry is the question line, a blank line, four choice lines and a blank line.
        text += printing::questionLine(items, q) + CR + CR;
        for (bank::Choice c : bank::kChoices) text += printing::choiceLine(q, c) + CR;
        text += CR;
    });
    // The text area's typeface, "System".
    page->setTextFont(QStringLiteral("System"));
    page->setTextSize(PageFrame::kFootSize);
    BlockPrinter blocks(*page, text, PageFrame::kWrap);
    // A new page is begun only while text remains, so no blank page follows the last block.
    while (!blocks.eof()) {
        blocks.drawBlock(FrameLook().left, PageFrame::kFirstLine, kBlockHeight);
        if (!blocks.eof()) page->nextPage();
    }
}

}  // namespace reports
