/*
 * Builds a Qt menu bar from a flat table of entries and keeps two lookups, item name to action and
 * menu name to menu, which the visibility and enabling setters and getters use. A menu must come
 * in the table before the entries that name it as parent. Plain items pass their trigger to the
 * owner window's menu(name), looked up at the moment of the trigger.
 */
#include "platform/menubar.h"

#include "platform/window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

MenuBar::MenuBar(const QList<MenuEntry>& entries, QObject* parent) : QObject(parent)
{
    bar_ = new QMenuBar;
    bar_->setNativeMenuBar(false);
    QSet<QString> parents;  // entries that hold others are submenus
    // A name counts as a submenu when any entry anywhere in the table names it as its parent.
    for (const MenuEntry& e : entries) parents.insert(QString::fromUtf8(e.parent));
    for (const MenuEntry& e : entries) {
        const QString name = QString::fromUtf8(e.name);
        const QString parentName = QString::fromUtf8(e.parent);
        const QString caption = QString::fromUtf8(e.caption);
        QAction* a = nullptr;
        if (parentName.isEmpty()) {
            QMenu* m = bar_->addMenu(caption);
            m->setObjectName(name);
            menus_.insert(name, m);
            a = m->menuAction();
        } else {
            QMenu* host = menus_.value(parentName);
            // When the parent menu is not made yet, the entry is dropped. If that entry is itself
            // a menu, its children are dropped too, because it never enters menus_.
            if (!host) continue;
            if (caption == "-") {
                a = host->addSeparator();
            } else {
                if (parents.contains(name)) {
                    QMenu* m = host->addMenu(caption);
                    m->setObjectName(name);
                    menus_.insert(name, m);
                    a = m->menuAction();
                } else {
                    a = host->addAction(caption);
                    // owner_ is a QPointer, so an owner that is already destroyed or was never set
                    // runs nothing.
                    connect(a, &QAction::triggered, this, [this, name] {
                        if (owner_) owner_->menu(name);
                    });
                }
            }
        }
        a->setObjectName(name);
        const QString sc = QString::fromUtf8(e.shortcut);
        if (!sc.isEmpty()) {
            a->setShortcut(QKeySequence(keyText(sc)));
            // The window context means the key works only while this bar's window is active.
            a->setShortcutContext(Qt::WindowShortcut);
        }
        // On a menu's own action this enables or disables the whole menu title.
        a->setEnabled(e.autoEnable);
        a->setVisible(e.visible);
        items_.insert(name, a);
    }
}

MenuBar::~MenuBar()
{
    // The Qt bar belongs to its window once handed over; otherwise to us.
    if (bar_ && !bar_->parent()) delete bar_;
}

// bar_ is kept after the hand-over. Once a window parents the bar, the destructor leaves it alone,
// and the QPointer goes null if the window deletes it.
QMenuBar* MenuBar::takeBar() { return bar_; }

void MenuBar::setVisible(const QString& name, bool on)
{
    if (QAction* a = items_.value(name)) a->setVisible(on);
}

bool MenuBar::isVisible(const QString& name) const
{
    const QAction* a = items_.value(name);
    return a && a->isVisible();
}

void MenuBar::setAutoEnable(const QString& name, bool on)
{
    if (QAction* a = items_.value(name)) a->setEnabled(on);
}

bool MenuBar::autoEnable(const QString& name) const
{
    const QAction* a = items_.value(name);
    return a && a->isEnabled();
}

QString MenuBar::keyText(const QString& shortcut)
{
    QString s = shortcut;
    // The match ignores case, so "cmd+s" becomes "Ctrl+s".
    s.replace("Cmd+", "Ctrl+", Qt::CaseInsensitive);
    return s;
}
