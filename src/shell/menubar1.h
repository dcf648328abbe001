// The application's menu bar, which the table of contents shows as its own:
// File ("&Quit", "End"), Options (chapter score memory, window size) and Help
// (the maker's pages, the About window). The items only carry the commands;
// the table of contents' `_<item>_Action` handlers carry them out.
#pragma once

#include "platform/menubar.h"
#include "platform/window.h"  // MenuBar's owner must be complete here

class MenuBar1 : public MenuBar {
    Q_OBJECT
public:
    // The one bar of the run, built on first use. Should the window that
    // shows it be closed for good (the Qt bar goes with it), the next call
    // builds the same bar anew.
    static MenuBar1* instance();
    // The menus and items, in order.
    static const QList<MenuEntry>& entries();

private:
    MenuBar1();
};
