#include "stretch.h"

#include <QImage>
#include <QPainter>

namespace appearance {

Picture stretched(const Picture& source, const QSize& size)
{
    if (!source || source->isNull() || size.isEmpty()) return nullptr;
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter g(&out);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawPixmap(QRect(QPoint(0, 0), size), *source, source->rect());
    }
    return std::make_shared<const QPixmap>(QPixmap::fromImage(out));
}

Picture StretchedPicture::at(const Picture& source, const QSize& size)
{
    if (!made_ || source != source_ || size != size_) {
        made_ = stretched(source, size);
        source_ = made_ ? source : nullptr;
        size_ = size;
    }
    return made_;
}

}  // namespace appearance
