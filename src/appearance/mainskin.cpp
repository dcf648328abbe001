#include "mainskin.h"

#include "appearance/skins.h"
#include "platform/window.h"

#include <QPaintDevice>
#include <QPainter>

namespace appearance {

void MainSkin::takeOpeningLook()
{
    const Skins::MainLook* look = Skins::mainOpening(w_.skinName());
    if (!look) {
        // No skin, no picture: the labels' layout colours, drawn for the
        // skins' pictures, are read on the plain window.
        w_.skinnedWindow().setBackdrop(nullptr);
        return;
    }
    // A picture that cannot be loaded leaves its backdrop as it is.
    if (const Picture p = Skins::picture(look->backdrop)) w_.skinnedWindow().setBackdrop(p);
    if (const Picture p = Skins::picture(look->card))
        if (Canvas* card = w_.questionCard()) card->setBackdrop(p);
    w_.applyScheme(look->scheme);
}

void MainSkin::paint(QPainter& g)
{
    const Skins::Painting* painting = Skins::mainPainting(w_.currentSkin());
    if (!painting || !g.device()) return;
    const QSize size(g.device()->width(), g.device()->height());
    if (const Picture p = painted_.at(Skins::picture(painting->picture), size)) g.drawPixmap(0, 0, *p);
}

bool MainSkin::paintsOver() const
{
    const Skins::Painting* painting = Skins::mainPainting(w_.currentSkin());
    return painting && coversOpaquely(Skins::picture(painting->picture));
}

void MainSkin::fitCard()
{
    const Skins::Painting* painting = Skins::cardPainting(w_.currentSkin());
    Canvas* card = w_.questionCard();
    if (!painting || !card) return;
    const Picture fitted = card_.at(Skins::picture(painting->picture), card->size());
    if (fitted && card->backdrop() != fitted) card->setBackdrop(fitted);
}

}  // namespace appearance
