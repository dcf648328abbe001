// What the appearance tests look at: pictures as images, and what a window
// paints over a magenta ground (which stays where nothing is painted).
#pragma once

#include "appearance/skins.h"
#include "platform/window.h"

#include <QImage>
#include <QPainter>

Q_DECLARE_METATYPE(Skins::Accessor)

namespace appearance_fixture {

using Accessor = Skins::Accessor;

inline QImage imageOf(const Picture& p)
{
    return p ? p->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

inline QImage ground(const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    return img;
}

inline QImage painted(Window* w, const QSize& size)
{
    QImage img = ground(size);
    QPainter g(&img);
    w->Event_Paint(g);
    return img;
}

// What the window's area itself shows, without its controls, over a magenta ground.
inline QImage areaShown(Window* w)
{
    QImage img = ground(w->area()->size());
    w->area()->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return img;
}

}  // namespace appearance_fixture
