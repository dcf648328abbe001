// The main test window's menu bar: File, Edit, Options, Questions and Help.
// The bar only carries the items; the handlers bound to them on the window
// (Window::bindMenu) carry out the commands. Undo, Cut, Copy, Paste
// and Delete have no handler: they act on the focused text field or area.
//
// Every main test window gets a bar of its own, so what one session shows or
// hides (the lock pair, the answer modes) never carries over into the next.
#pragma once

#include "platform/menubar.h"
#include "platform/window.h"  // MenuBar's owner must be complete here

class MenuBar2 : public MenuBar {
    Q_OBJECT
public:
    explicit MenuBar2(QObject* parent = nullptr);
    // The menus and items, in order.
    static const QList<MenuEntry>& entries();
    // Undo, Cut, Copy, Paste or Delete ("EditUndo" ... "EditClear") on a
    // text field or area; false when `w` is neither or the item is another.
    static bool standardEdit(QWidget* w, const QString& item);
};
