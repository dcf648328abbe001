#include "reports/plainprintout.h"

#include "testwindow/frmmain.h"

namespace reports {

QString questionLine(int number, const SetQuestion& q) { return QString::number(number) + QStringLiteral(") ") + q.question; }

void questionLines(const LineSink& line, const QString& first, const SetQuestion& q)
{
    line(first, 1);
    for (int i = 0; i < 4; ++i) line(q.choiceLine(i), i == 3 ? 1 : 0);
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

PlainPrintout::PlainPrintout(frmMain& main, PageGraphics& page, Heading heading)
    : main_(main), heading_(std::move(heading)), frame_(page, plainLook([this] { return heading_(next_); }))
{
}

void PlainPrintout::items(const std::function<void(PageFrame&, const SetQuestion&)>& ownLines)
{
    printing::forEachQuestion(main_, [&](const SetQuestion& q) {
        next_ = q;
        const QString first = questionLine(frame_.items() + 1, q);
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

void PlainPrintout::answerLines(PageFrame& frame, const SetQuestion& q)
{
    // A letter other than A to D has no choice text.
    const int correct = q.correct();
    const QString choice = correct >= 0 ? q.choice(correct) : QString();
    frame.line(QStringLiteral("You Selected--> ") + q.snoop, 1);
    frame.line(QStringLiteral("The Correct Answer--> ") + q.answer + QStringLiteral("  -  ") + choice, 1);
    frame.line(QStringLiteral("Notes: ") + q.notes, 2);
}

}  // namespace reports
