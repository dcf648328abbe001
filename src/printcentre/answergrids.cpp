/*
 * Prints the main test window's question set as one of three answer grids. gridLine builds one
 * question's text line. printGrid opens a print page and frames it, then walks the questions
 * through forEachQuestion. It lays the lines down columns of kRows, steps one quarter of the page
 * width to the right after each column, and starts a new page once no column fits. It returns the
 * frame's page count, or 0 when no page could be opened.
 */
#include "printcentre/answergrids.h"

#include "printing/questionset.h"
#include "testwindow/studyhost.h"

namespace printcentre {

using bank::Choice;
using printing::PageFrame;

namespace {
constexpr int kRows = 25;  // lines in a column
constexpr int kLineSize = 10;
}  // namespace

QString gridLine(Grid grid, int number, Choice correct)
{
    // The number and a closing bracket come first, with two spaces before the letters: question 3
    // with correct choice B gives "3)  B" in the answer key.
    QString line = QString::number(number) + QStringLiteral(")  ");
    if (grid == Grid::AnswerKey) return line + bank::letterOf(correct);
    QStringList letters;
    for (Choice c : bank::kChoices)
        letters << (grid == Grid::CorrectionKey && c == correct ? QStringLiteral("X") : bank::letterOf(c));
    return line + letters.join(QStringLiteral("   "));
}

int printGrid(StudyHost& host, const PrintLook& look, Grid grid)
{
    const std::unique_ptr<PageGraphics> page = PageGraphics::open(QStringLiteral("Answers"));
    if (!page) return 0;

    printing::FrameLook frameLook = look.frame();
    // The answer key's short lines get a wider left margin (40) than the grids with four letters
    // (30).
    frameLook.left = grid == Grid::AnswerKey ? 40 : 30;
    frameLook.numberColour = look.titleColour;
    // The correction key prints in the page's own typeface.
    frameLook.typeface = grid == Grid::CorrectionKey ? QString() : look.typeface;
    if (!frameLook.typeface.isEmpty()) page->setTextFont(frameLook.typeface);
    PageFrame frame(*page, frameLook);
    frame.decorate(1);

    // A quarter of the page width per column gives room for four columns: on a page 600 wide they
    // start at 30, 180, 330 and 480.
    const int columnStep = page->width() / 4;
    int x = frameLook.left, y = PageFrame::kFirstLine, row = 0, number = 0;
    bool pageFull = false;
    printing::forEachQuestion(host, [&](const bank::Question& q) {
        // A full page gives way to the next only when a line is left for it.
        if (pageFull) {
            frame.newPage();
            x = frameLook.left;
            pageFull = false;
        }
        page->setTextSize(kLineSize);
        page->setForeColor(look.textColour);
        page->drawString(gridLine(grid, ++number, q.correct()), x, y);
        y += 2 * page->textHeight();
        // After kRows lines the next line goes to the top of the next column.
        if (++row < kRows) return;
        y = PageFrame::kFirstLine;
        row = 0;
        x += columnStep;
        // With the example widths, a fifth column would start at 630, past 596, so the page is
        // full; the new page is made only when a further question arrives, not after the last one.
        pageFull = x > page->width() - 4;
    });
    return frame.pages();
}

}  // namespace printcentre
