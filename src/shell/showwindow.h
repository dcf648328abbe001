// Showing windows: the single instance the way its class name reaches it
// (created and opened on first use), then shown and brought to the front.
#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>

template <class W>
W* showWindow()
{
    W* w = W::instance();
    // Its opening gave up (the bank could not be opened): null once it closed itself.
    if (!w || w->isClosing()) return w;
    w->show();
    w->QWidget::raise();
    w->activateWindow();
    return w;
}

// Places a top-level window in the middle of its screen.
inline void centreOnScreen(QWidget* w)
{
    const QScreen* s = w->screen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}
