// The eighteen skins and the tables that give each place of the program its
// look for a skin. A skin is known by its name alone: a name is looked up
// whole, without regard to letter case and without trimming blanks, and a
// text that equals no name is no skin. The name is only ever a key into
// these tables.
//
// Each place that draws something for a skin has a table of its own, and the
// tables do not all agree: the table of contents takes another label scheme
// for "Bluff" and "Beach 2" at its opening than when the skin is chosen; the
// main window's opening sets no picture for "White"; its painting paints
// nothing for "Blue Linin" and paints "Dune" with another picture than the
// one its opening sets; the lists have no colours for "Quillfen 1".
#pragma once

#include "platform/controls.h"

#include <QRgb>
#include <QString>
#include <QStringList>

namespace Skins {

// A picture accessor of Pictures; null where a table gives no picture.
using Accessor = Picture (*)();

// A window's label colour scheme: its method CallWhite, CallBlack, CallGray
// or CallMixColors.
enum class Scheme { White, Black, Gray, Mix };

// The eighteen names, in the order of the skin popup.
QStringList names();
// Whether `name` names a skin (whole, in any letter case).
bool isSkin(const QString& name);

// A picture and a label scheme: what the table of contents takes for a skin.
struct Look {
    const char* name;
    Accessor picture;
    Scheme scheme;
};

// What the main window takes when it opens: its backdrop, the question
// card's picture at the picture's own size, and its label scheme.
struct MainLook {
    const char* name;
    Accessor backdrop;
    Accessor card;
    Scheme scheme;
};

// A picture stretched over a window or the question card.
struct Painting {
    const char* name;
    Accessor picture;
};

// The colours of the rows of the table of contents' two lists.
struct ListColours {
    const char* name;
    bool filled;      // false: the rows are not filled, the selected one not marked
    QRgb other;       // every row but the selected one (empty rows included)
    QRgb selected;
    QRgb text;
};

// The table of contents at its opening, with the skin stored.
const Look* contentsOpening(const QString& name);
// The table of contents when the skin is chosen in its popup.
const Look* contentsChoice(const QString& name);
// The picture the table of contents paints over its whole area.
const Painting* contentsPainting(const QString& name);
// The colours of its two lists.
const ListColours* listColours(const QString& name);
// The main test window at its opening.
const MainLook* mainOpening(const QString& name);
// The picture the main test window paints over its whole area.
const Painting* mainPainting(const QString& name);
// The picture stretched over the question card.
const Painting* cardPainting(const QString& name);

// The picture of an accessor; null for none, or while it cannot be loaded.
inline Picture picture(Accessor a) { return a ? a() : nullptr; }

// Each table's names, in the table's order (tests check them against the
// catalogue).
enum class Table { ContentsOpening, ContentsChoice, ContentsPainting, ListColours, MainOpening, MainPainting, Card };
QStringList namesOf(Table table);

}  // namespace Skins
