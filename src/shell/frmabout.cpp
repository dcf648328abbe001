/*
 * Builds the About window as a fixed-size dialog with a picture, seven grey text labels and an OK
 * button that closes it. display() goes through showWindow, so the About command reuses the window
 * already open rather than stacking a second one. Layout places every control by name and pixel
 * position, and bindHandlers then ties the OK button to cmdExit_Action.
 */
#include "frmabout.h"

#include "appearance/pictures.h"
#include "shell/showwindow.h"

namespace {
// The one grey shared by all seven text labels, set in the loop at the end of Layout.
const QColor kGrey(0x66, 0x66, 0x66);
}

frmAbout::frmAbout() = default;

// Returns whatever showWindow gives back: the instance that Single<frmAbout> reaches, shown and
// raised, or that pointer untouched when its opening gave up.
frmAbout* frmAbout::display() { return showWindow<frmAbout>(); }

void frmAbout::Layout()
{
    setBackdrop(Pictures::White());
    // The frame is fixed at 777 by 576, and every position below is measured inside it.
    setFixedFrame(QStringLiteral("About Quillfen Veltrane Version 5.0 -  For Apple"), 777, 576, Qt::Dialog);

    // The picture spans x 214 to 562 in the 777-wide frame, leaving 214 and 215 pixels on either
    // side, so it sits centred above the text.
    add("Canvas1", Kind::Canvas, "", 214, 0, 348, 258);
    c<Canvas>("Canvas1")->setBackdrop(Pictures::AboutQVR5());
    // Keeps keyboard focus and tabbing off the picture, so they land on the OK button.
    c("Canvas1")->setFocusPolicy(Qt::NoFocus);
    add("cmdExit", Kind::PushButton, "", 680, 536, 71, 20, QStringLiteral("OK"));
    add("StaticText1", Kind::Label, "", 34, 261, 743, 32, QStringLiteral("Quillfen Veltrane Version 5.0"),
        "size=16|bold|multiline");
    add("StaticText2", Kind::Label, "", 34, 291, 165, 24, QStringLiteral("Apple OS X  Version"),
        "size=15|bold|multiline");
    add("StaticText3", Kind::Label, "", 34, 533, 426, 24,
        QStringLiteral("Ombrel Build 3.02 - Last Updated March 29, 2012"), "size=15");
    add("StaticText4", Kind::Label, "", 34, 317, 564, 22,
        QStringLiteral("Copyright \u00a9 2012 Quillfen. All rights reserved."), "size=15|bold|multiline");
    add("StaticText5", Kind::Label, "", 34, 344, 647, 24,
        QStringLiteral("Written and designed by the Quillfen study-software team."), "size=15|multiline");
    add("StaticText6", Kind::Label, "", 34, 462, 708, 52,
        QStringLiteral("Our thanks go to the teachers and students who tried every early build and told us "
                       "what confused them.\n"
                       "Spell checking uses the SCOWL word lists; our thanks to their authors."),
        "size=13|multiline");
    add("StaticText7", Kind::Label, "", 34, 372, 708, 87,
        QStringLiteral("Quillfen\n"
                       "Questions, help and updates: www.quillfen.com\n"
                       "Support: support@quillfen.com\n"
                       "Please tell us your version and build when you write."),
        "size=13|multiline");
    // Each name must match a label added above, because the colour is applied by name lookup.
    for (const char* n : {"StaticText1", "StaticText2", "StaticText3", "StaticText4", "StaticText5", "StaticText6",
                          "StaticText7"})
        c<Label>(n)->setTextColor(kGrey);

    // Centring has to come after setFixedFrame because it uses the window's width and height. For
    // example, on an available area centred at (960, 540) the 777 by 576 window moves to (572,
    // 252).
    centreOnScreen(this);
}

void frmAbout::bindHandlers()
{
    using C = frmAbout;
    bindAction("cmdExit", this, &C::cmdExit_Action);
}

// The only handler bound; it closes this window.
void frmAbout::cmdExit_Action() { closeWindow(); }
