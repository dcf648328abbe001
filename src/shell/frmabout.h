// The About window: the product's picture, name, platform, version and build,
// the maker's notice and contact lines; "OK" closes it.
#pragma once

#include "platform/window.h"

class frmAbout : public Window, public Single<frmAbout> {
    Q_OBJECT
public:
    frmAbout();

    // The About command of either menu bar: the open About window, or a new
    // one, shown in front.
    static frmAbout* display();

    void cmdExit_Action();

protected:
    void Layout() override;
    void bindHandlers() override;
};
