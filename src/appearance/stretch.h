// Pictures stretched over a window or a canvas: the whole picture over the
// whole target, width and height each by its own factor. A stretched copy is
// kept for its source and size, so painting at an unchanged size scales
// nothing.
#pragma once

#include "platform/controls.h"

#include <QSize>

namespace appearance {

// A new picture of `size` with the whole of `source` stretched over it; null
// when there is nothing to draw (no picture, an empty one) or no room to draw
// it (a width or height of 0).
Picture stretched(const Picture& source, const QSize& size);

// Whether `p`, stretched, covers what it is stretched over: it is there and opaque.
bool coversOpaquely(const Picture& p);

// The last stretched copy, made again only when the source or the size changed.
class StretchedPicture {
public:
    // `source` stretched to `size`; null as for stretched().
    Picture at(const Picture& source, const QSize& size);
    // Whether `p` is the copy this holds.
    bool holds(const Picture& p) const { return p && p == made_; }

private:
    Picture source_;
    QSize size_;
    Picture made_;
};

}  // namespace appearance
