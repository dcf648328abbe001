// Windows of the program: one instance per window class, controls built by a
// compact layout builder (one line per control, in window coordinates), and
// handlers bound by name: a control's event calls the window's method
// `<control>_<Event>` when the window has one (declared Q_INVOKABLE or as a
// slot), as a menu item calls `_<item>_Action`.
//
// Handler signatures:
//   void  x_Action()  x_Change()  x_DoubleClick()  x_GotFocus()  x_LostFocus()
//         x_Open()  x_MouseEnter()  x_MouseExit()  x_DropObject()  x_TextChange()
//   bool  x_MouseDown(int x, int y)       true: the click is taken
//   bool  x_KeyDown(const QString& key)   true: the key is consumed
//   void  x_KeyUp(const QString& key)
//   bool  x_MagicSpellerTA_KeyDown(const QString& key)   (spell text areas)
//   bool  x_MagicSpeller_ConstructContextualMenu(QMenu* menu, int x, int y)
//         (spell text areas: the menu holds the spelling entries; true shows it)
//   bool  _Item_Action()                  menu items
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
    // title, popup text, list's selected first cell.
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text);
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

    MenuBar* menuBarObject() const { return bar_; }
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
    // A mouse press on the window outside its controls.
    virtual bool Event_MouseDown(int, int) { return false; }

    // Creates the controls, raises the controls' Open and then the window's Open.
    void build();
    // Creates the controls only, without any Open event (tests of a layout).
    void buildLayoutOnly();

protected:
    // Subclasses create their controls here.
    virtual void Layout() = 0;
    void setDesignSize(int w, int h);
    // A window of a fixed design size whose title bar has only the close and
    // minimise buttons; `kind` Qt::Window or Qt::Dialog.
    void setFixedFrame(const QString& title, int w, int h, Qt::WindowType kind = Qt::Window);
    // One control: name, kind, container ("" for the window), rectangle in
    // window coordinates, caption, flags separated by '|': hidden disabled
    // default cancel readonly bold italic left centred right multiline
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
    bool elastic_ = false;

private:
    friend class MenuBar;
    template <class T>
    friend class Single;
    // A control's handler methods, resolved once when the control is made
    // (-1: the window has none).
    struct Handlers {
        int action = -1, change = -1, textChange = -1, doubleClick = -1;
        int mouseDown = -1, keyDown = -1, spellKeyDown = -1, keyUp = -1;
        int gotFocus = -1, lostFocus = -1, mouseEnter = -1, mouseExit = -1;
        bool viewport = false;  // a list's viewport: only its mouse presses count
    };
    // Whether the name is a control, a timer or a menu item of the window.
    bool isNamed(const QString& name) const;
    int handlerIndex(const QString& signature) const;
    int handlerIndex(const QString& control, const char* event, const char* args) const;
    bool invoke(int index, QGenericArgument a0 = QGenericArgument(), QGenericArgument a1 = QGenericArgument());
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
    QHash<QString, int> tabIndex_;
    QStringList order_;
    mutable QHash<QString, int> methodCache_;
    int droppedPaste_ = 0;  // a paste key dropped for want of text, until its release
    MenuBar* bar_ = nullptr;
    Picture backdrop_;
    bool closing_ = false;
    bool built_ = false;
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
