/*
 * Lays out printouts of a question set on framed pages. Each question becomes a numbered item made
 * of its question line, its four choices and the caller's own lines. The page heading is computed
 * from the question about to be printed, so the frame calls heading_ with next_, which must be set
 * before beginItem.
 */
#include "reports/plainprintout.h"

#include "testwindow/reporthost.h"

namespace reports {

void questionLines(const LineSink& line, const QString& first, const Question& q)
{
    line(first, 1);
    // Only D leaves a free line, so the choices print close together with one gap after them.
    for (bank::Choice c : bank::kChoices) line(printing::choiceLine(q, c), c == bank::Choice::D ? 1 : 0);
}

namespace {
FrameLook plainLook(std::function<QString()> heading)
{
    FrameLook look;
    look.heading = std::move(heading);
    look.headingColour = Qt::red;
    look.numberColour = kDarkGrey;
    look.textColour = kDarkGrey;
    look.bodySize = PageFrame::kFootSize;
    return look;
}
}  // namespace

PlainPrintout::PlainPrintout(ReportHost& main, PageGraphics& page, Heading heading)
    : main_(main), heading_(std::move(heading)), frame_(page, plainLook([this] { return heading_(next_); }))
{
}

void PlainPrintout::items(const std::function<void(PageFrame&, const Question&)>& ownLines)
{
    printing::forEachQuestion(main_, [&](const Question& q) {
        next_ = q;
        const QString first = printing::questionLine(frame_.items() + 1, q);
        // The item number from beginItem and the page count feed the window's print counters.
        const int number = frame_.beginItem(first);
        main_.showPrintCounters(number, frame_.pages());
        questionLines([this](const QString& text, int freeLines) { frame_.line(text, freeLines); }, first, q);
        ownLines(frame_, q);
    });
}

void PlainPrintout::closingPage(const QString& user, const QString& text)
{
    frame_.closingPage(QStringLiteral("Report For User: ") + user, text);
}

void PlainPrintout::answerLines(PageFrame& frame, const Question& q)
{
    // A letter other than A to D has no choice text.
    frame.line(QStringLiteral("You Selected--> ") + q.snoop, 1);
    frame.line(QStringLiteral("The Correct Answer--> ") + q.answer + QStringLiteral("  -  ") + q.choice(q.correct()), 1);
    frame.line(QStringLiteral("Notes: ") + q.notes, 2);
}

}  // namespace reports
