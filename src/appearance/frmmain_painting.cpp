// The main test window's painting: the skin's window picture stretched over
// the whole window at every paint, and the question card's picture refitted
// to the card at every change of the window's size. Both follow the skin of
// the table of contents as it is at that moment.
#include "testwindow/frmmain.h"

#include "appearance/skins.h"
#include "contents/frmcontents.h"

#include <QPainter>
#include <QPaintDevice>

namespace {

// The current skin of the table of contents; null while it names none (or
// there is no table of contents to ask).
const Skins::Skin* currentSkin()
{
    frmContents* contents = frmContents::existing();
    return contents ? Skins::find(contents->skinName()) : nullptr;
}

}  // namespace

void frmMain::Event_Paint(QPainter& g)
{
    const Skins::Skin* skin = currentSkin();
    if (!skin) return;
    const Picture p = Skins::picture(skin->mainPaint);
    if (!p || p->isNull() || !g.device()) return;
    g.drawPixmap(QRect(0, 0, g.device()->width(), g.device()->height()), *p, p->rect());
}

void frmMain::Event_Resized()
{
    DrawMyCanvas();
    area()->update();
}


void frmMain::DrawMyCanvas()
{
    const Skins::Skin* skin = currentSkin();
    auto* card = c<Canvas>("Canvas1");
    if (!skin || !card) return;
    // A picture that cannot be loaded, or a card with no room, leaves the
    // card as it is.
    if (Picture fitted = Skins::stretched(Skins::picture(skin->cardPicture), card->size()))
        card->setBackdrop(std::move(fitted));
}
