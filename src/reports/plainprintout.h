// The printouts of the main test window's question set on plain pages: the
// system's typeface, the heading and firm name in red, the page number and
// the body in dark grey at 10 points. Each question is one numbered item:
// its question line, its four choices and the printout's own lines.
#pragma once

#include "printing/pageframe.h"
#include "printing/questionset.h"

#include <QColor>
#include <functional>

class ReportHost;

namespace reports {

using bank::Question;
using printing::FrameLook;
using printing::PageFrame;

// The colour of the page number and the body.
inline const QColor kDarkGrey{0x33, 0x33, 0x33};
// The message for the printouts of one chapter when the window studies the whole bank.
inline const char* const kOneChapterAtATime = "Quillfen Recommends That You Print One Chapter At A Time";

// Draws the lines every question item begins with through `line` (a text
// and the line heights left free below it): the first line and a free line,
// the four choices and a free line.
using LineSink = std::function<void(const QString& text, int freeLines)>;
void questionLines(const LineSink& line, const QString& first, const Question& q);

class PlainPrintout {
public:
    // How a page is headed, from the question about to be printed on it.
    using Heading = std::function<QString(const Question& next)>;

    PlainPrintout(ReportHost& main, PageGraphics& page, Heading heading);

    // One item per question of the window's set, from its first question;
    // `ownLines` draws what follows the choices. Afterwards the window shows
    // the set's first question.
    void items(const std::function<void(PageFrame&, const Question&)>& ownLines);
    // The page after the items, headed "Report For User: " and the name, with
    // `text` laid out by its own line breaks.
    void closingPage(const QString& user, const QString& text);

    // The lines after the choices in the reports of wrong answers: the letter
    // chosen, the correct letter with its choice's text, and the notes.
    static void answerLines(PageFrame& frame, const Question& q);

private:
    ReportHost& main_;
    Heading heading_;
    Question next_;
    PageFrame frame_;
};

}  // namespace reports
