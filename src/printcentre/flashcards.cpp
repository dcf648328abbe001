/*
 * Prints one side of flash cards from the main test window's question set, or gives the directions
 * for printing both sides. Each question's text, or the text of its correct choice, goes to the
 * next of the kCardSlots places. After every fourth card the page is turned and the slot starts
 * again at the top. Both sides fill the slots in the same order, so card n lands at the same place
 * on the front and on the back.
 */
#include "printcentre/flashcards.h"

#include "printing/questionset.h"
#include "testwindow/studyhost.h"

#include <iterator>

namespace printcentre {

void printFlashCards(StudyHost& host, const PrintLook& look, CardSide side)
{
    const std::unique_ptr<PageGraphics> page = PageGraphics::open(QStringLiteral("Flash cards"));
    if (!page) return;
    // The number of places per sheet comes from the slot table, four with the present table.
    const int places = int(std::size(kCardSlots));
    int slot = 0;
    printing::forEachQuestion(host, [&](const bank::Question& q) {
        page->setTextFont(look.typeface);
        page->setForeColor(look.textColour);
        page->setTextSize(look.printSize);
        // The side chooses the text: the question on side one, the correct choice's text on side
        // two.
        const QString text = side == CardSide::Questions ? q.question : q.choice(q.correct());
        // The card's text wraps at kCardWidth from the slot's top left corner.
        page->drawString(text, kCardSlots[slot].x, kCardSlots[slot].y, kCardWidth);
        if (++slot < places) return;
        page->nextPage();
        slot = 0;
    });
}

QStringList flashCardDirections()
{
    return {
        QStringLiteral("When making flashcards it is important that you know that the software does not automatically "
                       "format the paper for you.  Its simply reads your questions and converts them to flashcards in "
                       "the same order they are displayed."),
        QStringLiteral("So. it is important that you follow these directions. First, print side one of the flash cards. "
                       "Remove the paper from the printer and take the first sheet on top and lay it on a table."),
        QStringLiteral(" Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all the "
                       "sheets are on the table."),
        QStringLiteral("The paper should now placed back into the print in the correct orientation."),
        QStringLiteral("Print side two.  You paper should be in the correct order."),
    };
}

}  // namespace printcentre
