// Windows of the program: one instance per window class, controls built by a
// compact layout builder (one line per control, in window coordinates), and
// handlers registered by the class that owns a behaviour: it binds its
// controls' and menu items' events to its own callables (bindAction,
// bindMouseDown, bindMenu...). A window binds its own handlers in
// bindHandlers(), right after its layout and before any Open; a part of a
// window (the main test window's) binds its own when it is made.
// A binding whose name is no control, timer or menu item of the window, and a
// second binding of an event already bound, fail loudly: a warning every test
// fails on, fatal in a debug build (a release build keeps the first binding
// and goes on, so no student loses work over it).
// push(), raise() and menu() run the registered handlers, as the events do.
//
// Handler signatures:
//   void  Action  Change  DoubleClick  GotFocus  LostFocus  Open  MouseEnter
//         MouseExit  TextChange                            (bindAction...)
//   bool  MouseDown(int x, int y)       true: the click is taken
//   bool  KeyDown(const QString& key)   true: the key is consumed (a spelling
//         text area's `MagicSpellerTA_KeyDown`)
//   void  KeyUp(const QString& key)
//   bool  ContextMenu(QMenu* menu, int x, int y)  a spelling text area's
//         `MagicSpeller_ConstructContextualMenu`: the menu holds the spelling
//         entries; true shows it
//   void or bool  menu items (bindMenu); a bool gives menu() its result
// Handlers are named for what they handle: `<control>_<Event>`, `_<item>_Action`.
#pragma once

#include "platform/controls.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <functional>

class MenuBar;
class QAction;
class QMenu;

class Window : public QMainWindow {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // Controls by name (each control's objectName is its name in the layout).
    QWidget* c(const QString& name) const;
    template <class T>
    T* c(const QString& name) const { return qobject_cast<T*>(c(name)); }
    Timer* timer(const QString& name) const;
    bool has(const QString& name) const { return controls_.contains(name); }
    // Every control's name, timers included, in the order of creation.
    QStringList controlNames() const { return order_; }

    // Text of any control kind: label, field, area, button caption, group
    // title, popup text, list's selected first cell. A field, popup or list
    // gives its whole text also where it shows it shortened; a label, button
    // or group box gives what it shows.
    QString text(const QString& name) const;
    // A field of a value the window holds (holdValue) is not written here:
    // the text goes to the value's setter, which shows it (showValue).
    // Labels, buttons, group boxes, fields and popups show a text too long
    // to show shortened, as Ui::elided does (see controls.h); a text area
    // shows its text whole.
    void setText(const QString& name, const QString& text);
    // A value the window holds in a typed member and shows in one of its
    // fields (a hidden field other windows know by name, a label): the window
    // works with the member and writes the field only to show it, never
    // reading it back. A write of the field through setText, as another
    // window (or a test) writes a named field, sets the value through `set`.
    // Named once the controls exist; a name that is no control fails as a
    // binding does.
    void holdValue(const QString& field, std::function<void(const QString&)> set);
    // Shows a held value in its field (what the value's setter calls).
    void showValue(const QString& field, const QString& text);
    // A setter of a value held as text: sets `value` and shows it in `field`.
    void setHeld(QString& value, const QString& field, const QString& text)
    {
        value = text;
        showValue(field, text);
    }
    bool shown(const QString& name) const;  // the control's own visible flag
    void setShown(const QString& name, bool on);
    bool enabledOf(const QString& name) const;
    void setEnabledOf(const QString& name, bool on);
    void setBold(const QString& name, bool on);
    // Gives a control a font at the window's design scale: the size is
    // remembered as the design size and follows the window's resizing.
    void applyFont(const QString& name, const QFont& font);
    // Moves a control, in window coordinates.
    void moveTo(const QString& name, int left, int top);
    void resizeTo(const QString& name, int width, int height);
    QRect windowRect(const QString& name) const;  // current rectangle in window coordinates
    QRect designRect(const QString& name) const { return design_.value(name); }

    // Runs the button's Action handler now, also when it is hidden or
    // disabled; returns whether a handler ran. A name that is no control,
    // timer or menu item of the window is warned about.
    bool push(const QString& button);
    // Raises a control's event by hand; returns the handler's result (false
    // when none). An unknown control is warned about, as with push().
    bool raise(const QString& control, const QString& event, const QVariantList& args = {});
    // Runs a menu item's handler on this window, as choosing the item would;
    // warns when the name is neither a menu item nor has a handler.
    bool menu(const QString& item);

    // --- registered handlers ---------------------------------------------------
    using Run = std::function<void()>;
    using Press = std::function<bool(int x, int y)>;     // true: the click is taken
    using Key = std::function<bool(const QString& key)>;  // true: the key is consumed
    using ContextMenu = std::function<bool(QMenu* menu, int x, int y)>;  // true: show it
    void bindAction(const QString& control, Run run) { bindRun(control, "Action", std::move(run)); }
    void bindChange(const QString& control, Run run) { bindRun(control, "Change", std::move(run)); }
    void bindTextChange(const QString& control, Run run) { bindRun(control, "TextChange", std::move(run)); }
    void bindDoubleClick(const QString& control, Run run) { bindRun(control, "DoubleClick", std::move(run)); }
    void bindGotFocus(const QString& control, Run run) { bindRun(control, "GotFocus", std::move(run)); }
    void bindLostFocus(const QString& control, Run run) { bindRun(control, "LostFocus", std::move(run)); }
    void bindMouseEnter(const QString& control, Run run) { bindRun(control, "MouseEnter", std::move(run)); }
    void bindMouseExit(const QString& control, Run run) { bindRun(control, "MouseExit", std::move(run)); }
    // A control's Open: bound after the controls were opened, it runs at once.
    void bindOpen(const QString& control, Run run);
    void bindMouseDown(const QString& control, Press run);
    // A key pressed in the control; in a spelling text area its
    // `MagicSpellerTA_KeyDown`.
    void bindKeyDown(const QString& control, Key run);
    void bindKeyUp(const QString& control, std::function<void(const QString& key)> run);
    // A spelling text area's contextual menu (`MagicSpeller_ConstructContextualMenu`).
    void bindContextMenu(const QString& area, ContextMenu run);
    // A menu item of the window's bar; a handler that returns a bool gives
    // menu() its result.
    void bindMenu(const QString& item, Run run);
    void bindMenuResult(const QString& item, std::function<bool()> run);
    // The same, for a member function of the owning object.
    template <class C>
    void bindAction(const QString& control, C* o, void (C::*m)()) { bindAction(control, [o, m] { (o->*m)(); }); }
    template <class C>
    void bindChange(const QString& control, C* o, void (C::*m)()) { bindChange(control, [o, m] { (o->*m)(); }); }
    template <class C>
    void bindDoubleClick(const QString& control, C* o, void (C::*m)()) { bindDoubleClick(control, [o, m] { (o->*m)(); }); }
    template <class C>
    void bindMouseEnter(const QString& control, C* o, void (C::*m)()) { bindMouseEnter(control, [o, m] { (o->*m)(); }); }
    template <class C>
    void bindOpen(const QString& control, C* o, void (C::*m)()) { bindOpen(control, [o, m] { (o->*m)(); }); }
    template <class C>
    void bindKeyUp(const QString& control, C* o, void (C::*m)(const QString&))
    {
        bindKeyUp(control, [o, m](const QString& key) { (o->*m)(key); });
    }
    template <class C>
    void bindMouseDown(const QString& control, C* o, bool (C::*m)(int, int))
    {
        bindMouseDown(control, [o, m](int x, int y) { return (o->*m)(x, y); });
    }
    template <class C>
    void bindKeyDown(const QString& control, C* o, bool (C::*m)(const QString&))
    {
        bindKeyDown(control, [o, m](const QString& key) { return (o->*m)(key); });
    }
    template <class C>
    void bindMenu(const QString& item, C* o, void (C::*m)()) { bindMenu(item, [o, m] { (o->*m)(); }); }
    template <class C>
    void bindMenu(const QString& item, C* o, bool (C::*m)()) { bindMenuResult(item, [o, m] { return (o->*m)(); }); }
    // Whether a handler of this name is bound (`cmdNext_Action`,
    // `_FileExit_Action`).
    bool handles(const QString& handler) const;
    // Fills a spelling text area's contextual menu as a right click would;
    // returns whether the menu is to be shown.
    bool contextMenu(const QString& area, QMenu* menu, int x, int y);

    MenuBar* menuBarObject() const { return bar_; }
    // Shows or hides, and enables or disables, an item of the window's bar.
    void setMenuItem(const QString& name, bool visible, bool enabled);
    QAction* menuItem(const QString& name) const;
    void setMenuBarObject(MenuBar* bar);

    void setBackdrop(Picture p);
    Picture backdrop() const { return backdrop_; }
    // Fills the window with a plain colour, under its backdrop and controls.
    void setBackgroundColor(const QColor& colour);
    QWidget* area() const { return area_; }
    QSize designSize() const { return designSize_; }

    // Closes the window for good: the next use of its class creates it anew.
    void closeWindow();
    bool isClosing() const { return closing_; }

    // Window events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // Raised once for each new size, after the controls were rescaled (Qt
    // delivers no separate while-dragging and finished events).
    virtual void Event_Resized() {}
    virtual void Event_Paint(QPainter&) {}
    // Whether Event_Paint covers the whole area with an opaque picture: the
    // backdrop under it is then neither scaled nor drawn.
    virtual bool paintCoversArea() const { return false; }
    // A mouse press on the window outside its controls.
    virtual bool Event_MouseDown(int, int) { return false; }

    // Creates the controls, raises the controls' Open and then the window's Open.
    void build();
    // Creates the controls only, without any Open event (tests of a layout).
    void buildLayoutOnly();

protected:
    // Subclasses create their controls here.
    virtual void Layout() = 0;
    // Subclasses bind their own handlers here (bindAction...): run once,
    // right after Layout(), before the controls' Open events.
    virtual void bindHandlers() {}
    void setDesignSize(int w, int h);
    // A window of a fixed design size whose title bar has only the close and
    // minimise buttons; `kind` Qt::Window or Qt::Dialog.
    void setFixedFrame(const QString& title, int w, int h, Qt::WindowType kind = Qt::Window);
    // One control: name, kind, container ("" for the window), rectangle in
    // window coordinates, caption, flags separated by '|': hidden disabled
    // default cancel readonly bold italic left centred right multiline fit lines
    // password checked spell border help=<text> facing=<n> max=<n> value=<n>
    // size=<points> period=<ms> mode=<n> columns=<n> tab=<n> limit=<chars>
    // drag (list rows can be dragged out). `cancel` makes Escape push the
    // button; `tab` orders the keyboard focus among a container's controls
    // (controls without it follow, in creation order).
    QWidget* add(const char* name, Kind kind, const char* in, int left, int top, int width, int height,
                 const QString& caption = QString(), const char* flags = "");
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // A window that shows while a box waits for its answer (a timer fired
    // inside the box's loop) leaves the box on top, where it can be answered.
    void showEvent(QShowEvent* e) override;
    // A title made from an over-long name is shown elided (Ui::elided).
    void changeEvent(QEvent* e) override;
    bool elastic_ = false;

private:
    friend class MenuBar;
    template <class T>
    friend class Single;
    // The control an event filter watches: its name and what it reports.
    struct Handlers {
        QString name;
        bool spell = false;     // a spelling text area: its keys are MagicSpellerTA_KeyDown
        bool viewport = false;  // a list's viewport: only its mouse presses count
    };
    // A registered handler: one of the callables, by the event's arguments
    // (a key handler's name tells KeyDown from KeyUp).
    struct Bound {
        std::function<bool()> run;
        Press press;
        Key key;
        ContextMenu contextMenu;
    };
    // Whether the name is a control, a timer or a menu item of the window.
    bool isNamed(const QString& name) const;
    // A binding's name must be a control or timer (or a menu item), and
    // its event not bound yet: else it fails loudly (see the top of this
    // file). The binding of `handler`, fresh, or null when it must not be made.
    Bound* bindingFor(const QString& name, bool item, const QString& handler);
    void bindRun(const QString& control, const char* event, Run run);
    // Runs the registered handler `<control>_<Event>` (or `_<item>_Action`)
    // whose arguments match `args`; its result when it has one. `ran`
    // receives whether one ran.
    bool call(const QString& handler, const QVariantList& args, bool* ran = nullptr);
    void wire(QWidget* w, Kind kind);
    void placeAll(double sx, double sy);
    void applyTabOrder();

    QWidget* area_ = nullptr;
    QSize designSize_{640, 480};
    QHash<QString, QWidget*> controls_;
    QHash<QString, Timer*> timers_;
    QHash<QString, QRect> design_;         // design rectangles, window coordinates
    QHash<QString, qreal> designFont_;     // design font sizes: points, or minus the pixels
    QHash<QString, QString> container_;    // control -> container name
    QHash<const QObject*, Handlers> handlers_;
    QHash<QString, Bound> bound_;  // by handler name, `cmdNext_Action`
    QHash<QString, int> tabIndex_;
    QHash<QString, std::function<void(const QString&)>> held_;  // field -> the setter of its value
    QStringList order_;
    int droppedPaste_ = 0;  // a paste key dropped for want of text, until its release
    MenuBar* bar_ = nullptr;
    Picture backdrop_;
    bool closing_ = false;
    bool built_ = false;
    bool controlsOpened_ = false;
    std::function<void()> unregister_;
};

// The window class's single instance, created on first use.
template <class T>
class Single {
public:
    static T* instance()
    {
        if (!s_) {
            T* w = new T;
            s_ = w;
            w->unregister_ = [w] {
                if (s_ == w) s_ = nullptr;
            };
            w->build();
        }
        return s_;
    }
    static bool exists() { return !s_.isNull(); }
    static T* existing() { return s_; }

private:
    static inline QPointer<T> s_;
};

// A window whose controls and fonts scale with it.
class ElasticWindow : public Window {
    Q_OBJECT
public:
    explicit ElasticWindow(QWidget* parent = nullptr) : Window(parent) { elastic_ = true; }
};
