// The main test window's skin: at its opening the window takes its own
// skin's backdrop, question-card picture and label scheme; at every paint it
// stretches the table of contents' current skin's picture over itself, and at
// every change of its size it stretches that skin's card picture over the
// question card.
#pragma once

#include "appearance/skins.h"
#include "appearance/stretch.h"

#include <QString>

class Canvas;
class QPainter;
class Window;

namespace appearance {

// What the skin needs of the main test window (testwindow/looks.h).
class MainSkinView {
public:
    virtual ~MainSkinView() = default;
    virtual Window& skinnedWindow() = 0;
    // The window's own skin (shown in its hidden txtSkin).
    virtual QString skinName() const = 0;
    // The table of contents' skin of the moment ("" without a table of contents).
    virtual QString currentSkin() const = 0;
    virtual Canvas* questionCard() const = 0;
    // The window's labels in a colour scheme.
    virtual void applyScheme(Skins::Scheme scheme) = 0;
};

class MainSkin {
public:
    explicit MainSkin(MainSkinView& window) : w_(window) {}

    // The window's opening: the window's own skin (no skin: no backdrop
    // picture, the question card and the labels as the layout has them).
    void takeOpeningLook();
    // Paints the current skin's picture over the whole of `g`.
    void paint(QPainter& g);
    // Whether paint() covers the whole window with an opaque picture.
    bool paintsOver() const;
    // Stretches the current skin's card picture over the question card; a
    // card with no room, or a picture that cannot be loaded, leaves it as it is.
    void fitCard();

private:
    MainSkinView& w_;
    StretchedPicture painted_;
    StretchedPicture card_;
};

}  // namespace appearance
