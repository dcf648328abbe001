#include "printing/blockprinter.h"

namespace printing {

BlockPrinter::BlockPrinter(PageGraphics& page, const QString& text, int wrapWidth)
    : page_(page), lines_(text.isEmpty() ? QStringList() : page.lines(text, wrapWidth))
{
    // A text ending in a line break has no line after it.
    while (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
}

void BlockPrinter::drawBlock(int left, int top, int height)
{
    const int lineHeight = page_.textHeight();
    const int fit = qMax(1, height / lineHeight);
    for (int i = 0; i < fit && !eof(); ++i) page_.drawString(lines_[next_++], left, top + i * lineHeight);
}

}  // namespace printing
