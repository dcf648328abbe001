// The eighteen skins and what each gives the table of contents and the main
// test window: their pictures and the label colour scheme. A skin is known by
// its name alone; a name is looked up whole, without regard to letter case
// and without trimming blanks, and a text that equals no name is no skin.
//
// The windows use a skin in several places, and the places do not all agree:
// the main window's opening sets no picture for "White", its painting paints
// nothing for "Blue Linin" and paints "Dune" with another picture than the one
// its opening sets. Each column below is the table of one place; an empty
// picture means that place does nothing with the picture for that skin.
#pragma once

#include "platform/controls.h"

#include <QString>
#include <QStringList>

namespace Skins {

// A picture accessor of Pictures, or null for "no picture here".
using Accessor = Picture (*)();

// A window's label colour scheme: its method CallWhite, CallBlack, CallGray
// or CallMixColors.
enum class Scheme { White, Black, Gray, Mix };

struct Skin {
    const char* name;
    // Table of contents: its backdrop and the scheme that its opening applies.
    Accessor contentsPicture;
    Scheme contentsScheme;
    // Main test window, at its opening: its backdrop, the question card's
    // backdrop (unscaled) and the labels' scheme.
    Accessor mainBackdrop;
    Accessor mainCard;
    Scheme mainScheme;
    // Main test window: the picture stretched over it at every paint.
    Accessor mainPaint;
    // Main test window: the picture stretched over the question card at
    // every change of the window's size.
    Accessor cardPicture;

    QString displayName() const { return QString::fromUtf8(name); }
};

// The eighteen skins, in the order of the skin popup.
const QList<Skin>& all();
QStringList names();
// The skin of that name, or null.
const Skin* find(const QString& name);

// The picture of an accessor, or null for none.
inline Picture picture(Accessor a) { return a ? a() : nullptr; }

// Calls the window's method of the scheme.
template <class W>
void applyScheme(W* w, Scheme s)
{
    switch (s) {
    case Scheme::White: w->CallWhite(); break;
    case Scheme::Black: w->CallBlack(); break;
    case Scheme::Gray: w->CallGray(); break;
    case Scheme::Mix: w->CallMixColors(); break;
    }
}

// A new picture of the given size with the whole of `source` stretched over
// it, width and height each by its own factor; null when there is nothing to
// draw or no room to draw it.
Picture stretched(const Picture& source, const QSize& size);

}  // namespace Skins
