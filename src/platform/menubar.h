// Menu bars built from a table of items. Choosing an item runs the handler
// the owning window has registered for it (Window::bindMenu).
#pragma once

#include <QHash>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class Window;

struct MenuEntry {
    const char* name;      // item name; handlers are `_<name>_Action`
    const char* parent;    // "" for a top-level menu, else the menu's name
    const char* caption;   // "&" before the access letter; "-" a separator
    const char* shortcut;  // "Cmd+Q" style, or ""
    bool autoEnable = true;
    bool visible = true;
};

class MenuBar : public QObject {
    Q_OBJECT
public:
    explicit MenuBar(const QList<MenuEntry>& entries, QObject* parent = nullptr);
    ~MenuBar() override;

    QMenuBar* bar() const { return bar_; }
    QAction* item(const QString& name) const { return items_.value(name); }
    QMenu* menu(const QString& name) const { return menus_.value(name); }

    void setVisible(const QString& name, bool on);
    bool isVisible(const QString& name) const;
    void setAutoEnable(const QString& name, bool on);
    bool autoEnable(const QString& name) const;

    // The window whose handlers the items run.
    void setOwner(Window* w) { owner_ = w; }
    Window* owner() const { return owner_; }
    // Hands the Qt bar to a window; the MenuBar object stays ours.
    QMenuBar* takeBar();

    // "Cmd+Q" -> "Ctrl+Q"
    static QString keyText(const QString& shortcut);

private:
    QPointer<QMenuBar> bar_;
    QHash<QString, QAction*> items_;
    QHash<QString, QMenu*> menus_;
    QPointer<Window> owner_;
};
