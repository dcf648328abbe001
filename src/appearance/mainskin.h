// The main test window's skin: at its opening the window takes its own skin
// field's backdrop, question-card picture and label scheme; at every paint it
// stretches the table of contents' current skin's picture over itself, and at
// every change of its size it stretches that skin's card picture over the
// question card.
#pragma once

#include "appearance/stretch.h"

class QPainter;
class frmMain;

namespace appearance {

class MainSkin {
public:
    explicit MainSkin(frmMain& window) : w_(window) {}

    // The window's opening: the skin in its skin field (no skin: no backdrop
    // picture, the question card and the labels as the layout has them).
    void takeOpeningLook();
    // Paints the current skin's picture over the whole of `g`.
    void paint(QPainter& g);
    // Stretches the current skin's card picture over the question card; a
    // card with no room, or a picture that cannot be loaded, leaves it as it is.
    void fitCard();

private:
    frmMain& w_;
    StretchedPicture painted_;
    StretchedPicture card_;
};

}  // namespace appearance
