// The table of contents' skin: the stored skin applied when the window opens,
// a skin chosen in its popup (applied at once and stored), the skin's picture
// painted over the whole window, and its two lists painted in the skin's
// colours. The painting follows the window's skin at every paint.
#pragma once

#include "appearance/skins.h"
#include "appearance/stretch.h"

#include <QList>
#include <QString>

class Database;
class ListBox;
class QPainter;
class Window;

namespace appearance {

// What the skin needs of the table of contents, which implements it.
class ContentsSkinView {
public:
    virtual ~ContentsSkinView() = default;
    virtual Window& skinnedWindow() = 0;
    // The lists painted in the skin's colours.
    virtual QList<ListBox*> skinnedLists() const = 0;
    // The skin the window holds (shown in its hidden txtSkin).
    virtual QString skinName() const = 0;
    virtual void setSkinName(const QString& name) = 0;
    virtual Database* bankConnection() const = 0;
    // The window's labels in a colour scheme.
    virtual void applyScheme(Skins::Scheme scheme) = 0;
    // No skin: labels in a layout colour meant for a picture take the
    // platform's text colour.
    virtual void CallPlain() = 0;
};

class ContentsSkin {
public:
    explicit ContentsSkin(ContentsSkinView& window);

    // The window's opening, with the stored skin as the window's: that
    // skin's picture and label scheme; with a name that is no skin there is
    // no picture, and the labels take the platform's text colour where the
    // layout gave them one meant for a picture.
    void applyStored();
    // A row picked in the skin popup: the skin's picture and scheme, the
    // lists and the stored skin (which an open main test window follows). The
    // heading, or any text that is no skin, changes nothing.
    void choose(const QString& popupText);
    // Paints the current skin's picture over the whole of `g`.
    void paint(QPainter& g);
    // Whether paint() covers the whole window with an opaque picture.
    bool paintsOver() const;

private:
    void applyLook(const Skins::Look& look);
    void redrawLists();

    ContentsSkinView& w_;
    StretchedPicture painted_;
};

}  // namespace appearance
