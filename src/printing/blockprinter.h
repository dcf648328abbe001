// Prints a long text in blocks: the text is wrapped at a width in the page's
// current typeface and size, and each block takes the next lines that fit
// into a given height.
#pragma once

#include "platform/printing.h"

#include <QStringList>

namespace printing {

class BlockPrinter {
public:
    BlockPrinter(PageGraphics& page, const QString& text, int wrapWidth);
    // True once every line is drawn (at once for an empty text).
    bool eof() const { return next_ >= lines_.size(); }
    // Draws the next lines that fit into `height` from (left, top); at least
    // one line, however tall.
    void drawBlock(int left, int top, int height);

private:
    PageGraphics& page_;
    QStringList lines_;
    int next_ = 0;
};

}  // namespace printing
