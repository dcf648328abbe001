/*
 * Scales smoothly, ignoring aspect ratio, and keeps the last copy keyed by source pointer and
 * size.
 */
#include "stretch.h"


namespace appearance {

Picture stretched(const Picture& source, const QSize& size)
{
    if (!source || source->isNull() || size.isEmpty()) return nullptr;
    return std::make_shared<const QPixmap>(source->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool coversOpaquely(const Picture& p) { return p && !p->isNull() && !p->hasAlphaChannel(); }

Picture StretchedPicture::at(const Picture& source, const QSize& size)
{
    if (!made_ || source != source_ || size != size_) {
        made_ = stretched(source, size);
        // A failed stretch clears the remembered source; made_ being null also makes the next call
        // try again.
        source_ = made_ ? source : nullptr;
        size_ = size;
    }
    return made_;
}

}  // namespace appearance
