/*
 * Carries out the table of contents' skin through the ContentsSkinView the window implements. The
 * constructor sets the window's lists to paint in whatever skin the window names at each paint.
 * applyStored and choose set the backdrop and label scheme. paint and paintsOver look the skin up
 * afresh on each call. Only choose writes the skin to the bank's settings.
 */
#include "contentsskin.h"

#include "appearance/listpainting.h"
#include "appearance/settingsstore.h"
#include "platform/window.h"

#include <QPaintDevice>
#include <QPainter>

namespace appearance {

ContentsSkin::ContentsSkin(ContentsSkinView& window) : w_(window)
{
    // The lambda holds the view's address rather than a name read now, so a later setSkinName
    // recolours the lists without setting them up again.
    for (ListBox* list : w_.skinnedLists())
        paintInSkinColours(list, [w = &w_] { return w->skinName(); });
}

void ContentsSkin::applyStored()
{
    if (const Skins::Look* look = Skins::contentsOpening(w_.skinName())) applyLook(*look);
    else w_.CallPlain();
}

void ContentsSkin::choose(const QString& popupText)
{
    const Skins::Look* look = Skins::contentsChoice(popupText);
    if (!look) return;
    applyLook(*look);
    w_.setSkinName(popupText);
    storeSettings(w_.bankConnection(), [&](bank::Settings& s) { s.skin = popupText.trimmed(); },
                  QStringLiteral("The skin could not be stored."));
    // The list delegates read the skin name only while painting, so this follows setSkinName and
    // makes their viewports repaint in the new colours.
    redrawLists();
    w_.skinnedWindow().area()->update();
}

void ContentsSkin::paint(QPainter& g)
{
    const Skins::Painting* painting = Skins::contentsPainting(w_.skinName());
    if (!painting || !g.device()) return;
    const QSize size(g.device()->width(), g.device()->height());
    if (const Picture p = painted_.at(Skins::picture(painting->picture), size)) g.drawPixmap(0, 0, *p);
}

bool ContentsSkin::paintsOver() const
{
    const Skins::Painting* painting = Skins::contentsPainting(w_.skinName());
    return painting && coversOpaquely(Skins::picture(painting->picture));
}

// A picture that cannot be loaded leaves the backdrop as it is.
void ContentsSkin::applyLook(const Skins::Look& look)
{
    if (const Picture p = Skins::picture(look.picture)) w_.skinnedWindow().setBackdrop(p);
    w_.applyScheme(look.scheme);
}

void ContentsSkin::redrawLists()
{
    for (ListBox* list : w_.skinnedLists()) list->viewport()->update();
}

}  // namespace appearance
