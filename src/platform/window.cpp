/*
 * Lays out named controls from a design description and hands their events to handlers registered
 * under names of the form "control_Event". Each control made by add is recorded by name with its
 * design rectangle, its design font size, its container and its tab index. wire connects its
 * signals and installs the event filter, and these reach call, which picks the bound run, press or
 * key callable by the shape of the arguments. build must run before events are raised: it runs
 * Layout() and bindHandlers() once, chains the tab order, then raises Open on each named control
 * and on the window. When the window is elastic, resizing rescales every control and font from the
 * recorded design values by the area's size over the design size.
 */
#include "platform/window.h"

#include "platform/media.h"
#include "platform/menubar.h"
#include "platform/spell.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// The window's client area: paints the backdrop stretched over it, then the
// window's own painting. The stretched backdrop is kept for its picture and
// size, so a paint at an unchanged size scales nothing. An opaque backdrop
// covers the area whole: the window's background under it is then not
// painted first.
class Area : public QWidget {
public:
    // Keeps the window so that each paint and each press can read its backdrop and reach its
    // handlers.
    explicit Area(Window* w) : QWidget(w), win_(w) { setAutoFillBackground(false); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        const Picture p = win_->backdrop();
        const bool paintedOver = win_->paintCoversArea();
        // The area counts as covered when the window's own painting fills it or the backdrop is an
        // opaque picture.
        const bool covered = paintedOver || (p && !p->isNull() && !p->hasAlphaChannel());
        // Taken for opaque at the last paint, and no longer: the background
        // Qt left out is painted here.
        if (!covered && testAttribute(Qt::WA_OpaquePaintEvent))
            g.fillRect(rect(), win_->palette().brush(QPalette::Window));
        // Set on every paint, so that the next paint can tell whether Qt left the background out.
        setAttribute(Qt::WA_OpaquePaintEvent, covered);
        if (p && !p->isNull() && !paintedOver) {
            // Scales again only for a different picture or a new area size. For example, a 400x300
            // backdrop in an 800x600 area is scaled once, and later paints at 800x600 reuse
            // scaled_.
            if (p != source_ || size() != scaled_.size()) {
                source_ = p;
                // A picture already at the area's size is copied unscaled. Otherwise it is
                // stretched to the area without keeping its aspect ratio.
                scaled_ = p->size() == size() ? *p : p->scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            }
            g.drawPixmap(0, 0, scaled_);
        }
        // Runs after the backdrop, so the window's painting lands on top of it.
        win_->Event_Paint(g);
    }
    // Only a press on the window itself, outside its controls, is the
    // window's: a press that a control passes on (a right click on a text
    // area, say) is not.
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint at = e->position().toPoint();
        // Held while the handler runs, as in call, so that whatever the handler shows belongs to
        // this window.
        const Ui::Asking asking(win_);
        // Qt's own handling runs when a child is under the point, or when the window's handler
        // returns false.
        if (childAt(at) || !win_->Event_MouseDown(at.x(), at.y())) QWidget::mousePressEvent(e);
    }

private:
    Window* win_;
    Picture source_;
    QPixmap scaled_;
};

// Turns a key into the text that key handlers receive. Return and Enter give a carriage return and
// Tab gives a tab. Backspace, Escape and Delete give codes 8, 27 and 127, and the arrows Left,
// Right, Up and Down give 28 to 31. Any other key gives its typed text, which may be empty.
QString keyText(QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    default: return k->text();
    }
}

// A key that only holds a modifier (Shift, Control...): it types nothing, and
// the controls' key handlers do not hear of it.
bool isModifierOnly(const QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return true;
    default: return false;
    }
}

// Flags parsed from a control's description. A flag written without "=" maps to an empty value, so
// has() tells whether it is present and get() gives an empty string when it is absent.
struct Flags {
    QHash<QString, QString> values;
    bool has(const char* k) const { return values.contains(QString::fromUtf8(k)); }
    QString get(const char* k) const { return values.value(QString::fromUtf8(k)); }
};

// Parses "bold|size=12|help=Click here" into bold with an empty value, size "12" and help "Click
// here". Names are trimmed but values are not, and a later repeat of a name replaces the earlier
// one. A null text gives no flags.
Flags parseFlags(const char* text)
{
    Flags f;
    if (!text) return f;
    for (const QString& part : QString::fromUtf8(text).split('|', Qt::SkipEmptyParts)) {
        const int eq = part.indexOf('=');
        if (eq < 0) f.values.insert(part.trimmed(), QString());
        else f.values.insert(part.left(eq).trimmed(), part.mid(eq + 1));
    }
    return f;
}

}  // namespace

Window::Window(QWidget* parent) : QMainWindow(parent)
{
    // Every control without a named container is a child of this area. Positions in this file are
    // measured in the area's coordinates.
    area_ = new Area(this);
    area_->setObjectName("area");
    setCentralWidget(area_);
}

Window::~Window()
{
    // The unregister callback, when one is set, is run before the handlers are dropped.
    if (unregister_) unregister_();
    // The objects whose handlers are registered may be gone already (a
    // subclass's members): none is run while the controls are deleted.
    bound_.clear();
}

void Window::setDesignSize(int w, int h)
{
    // The design size is the base of all later scaling. The window grows by the menu bar's height
    // only when a MenuBar object is set. For example, 400x300 with a 22-pixel bar gives a 400x322
    // window and a 400x300 area.
    designSize_ = QSize(w, h);
    const int mh = menuBar() && bar_ ? menuBar()->sizeHint().height() : 0;
    resize(w, h + mh);
    area_->resize(w, h);
}

void Window::setFixedFrame(const QString& title, int w, int h, Qt::WindowType kind)
{
    // The window flags are set first, because setting them re-creates the frame.
    setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(title);
    // Runs before setFixedSize, so that the fixed size includes the menu bar's height.
    setDesignSize(w, h);
    setFixedSize(size());
}

void Window::build()
{
    // Runs once, however often it is called.
    if (built_) return;
    built_ = true;
    Layout();
    bindHandlers();
    // Runs after Layout() and bindHandlers(), so that the chain is built from the controls
    // recorded by then.
    applyTabOrder();
    // Open is raised on each control and timer in the order they were added, before the window's
    // own Event_Open.
    for (const QString& n : order_) raise(n, "Open");
    // From here on, bindOpen runs a new Open handler at once.
    controlsOpened_ = true;
    const Ui::Asking asking(this);
    Event_Open();
}

// Does the same as build without raising any Open event, and leaves controlsOpened_ unset, so a
// later bindOpen only registers its handler.
void Window::buildLayoutOnly()
{
    if (built_) return;
    built_ = true;
    Layout();
    bindHandlers();
    applyTabOrder();
}

// Chains the keyboard focus: each container's controls by their tab index
// (those without one after them, in creation order), a container's own
// controls right after it.
void Window::applyTabOrder()
{
    QHash<QString, QStringList> children;
    // Top-level controls are grouped under the empty name.
    for (const QString& n : order_) children[container_.value(n)] << n;
    QList<QWidget*> chain;
    std::function<void(const QString&)> walk = [&](const QString& in) {
        QStringList names = children.value(in);
        // A control without a tab index sorts as INT_MAX, and the stable sort keeps creation order
        // among equals. For example, A with tab 2, B without one and C with tab 1 give C, A, B.
        std::stable_sort(names.begin(), names.end(), [this](const QString& a, const QString& b) {
            return tabIndex_.value(a, INT_MAX) < tabIndex_.value(b, INT_MAX);
        });
        for (const QString& n : names) {
            QWidget* w = controls_.value(n);
            // Only controls that take tab focus join the chain. The walk still enters every
            // control, so a group box's controls follow the group box.
            if (w && (w->focusPolicy() & Qt::TabFocus)) chain << w;
            walk(n);
        }
    };
    walk(QString());
    // Links each control in the chain to the next one.
    for (int i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

QWidget* Window::c(const QString& name) const
{
    QWidget* w = controls_.value(name);
    // A timer's name gives no widget and no warning.
    if (!w && !timers_.contains(name)) qWarning("%s: no control named %s", metaObject()->className(), qPrintable(name));
    return w;
}

Timer* Window::timer(const QString& name) const
{
    Timer* t = timers_.value(name);
    if (!t) qWarning("%s: no timer named %s", metaObject()->className(), qPrintable(name));
    return t;
}

QString Window::text(const QString& name) const
{
    QWidget* w = c(name);
    if (!w) return QString();
    // The casts are tried in order, each widget type matching only one of them. A progress bar
    // reads as its value in decimal, and an unknown kind reads as empty.
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* f = qobject_cast<TextField*>(w)) return f->value();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* p = qobject_cast<PopupMenu*>(w)) return p->text();
    if (auto* l = qobject_cast<ListBox*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* p = qobject_cast<QProgressBar*>(w)) return QString::number(p->value());
    return QString();
}

void Window::setText(const QString& name, const QString& text)
{
    const auto held = held_.constFind(name);
    // A field whose value is held hands the text to the registered setter instead of showing it.
    if (held != held_.cend()) return (*held)(text);
    showValue(name, text);
}

void Window::showValue(const QString& name, const QString& text)
{
    QWidget* w = c(name);
    if (!w) return;
    // Labels, buttons and group titles show the text shortened by Ui::elided. SpellTextArea is
    // tried before QTextEdit, so that its own setText runs. List boxes and progress bars are left
    // unchanged.
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(Ui::elided(text));
    else if (auto* f = qobject_cast<TextField*>(w)) f->setValue(text);
    else if (auto* s = qobject_cast<SpellTextArea*>(w)) s->setText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setPlainText(text);
    else if (auto* p = qobject_cast<PopupMenu*>(w)) p->setTextValue(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(Ui::elided(text));
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(Ui::elided(text));
}

bool Window::shown(const QString& name) const
{
    QWidget* w = c(name);
    // Uses isHidden, so a control counts as shown even while its window or container is not on
    // screen.
    return w && !w->isHidden();
}

void Window::setShown(const QString& name, bool on)
{
    if (QWidget* w = c(name)) w->setVisible(on);
}

bool Window::enabledOf(const QString& name) const
{
    QWidget* w = c(name);
    // isEnabled is false as well when a containing widget is disabled.
    return w && w->isEnabled();
}

void Window::setEnabledOf(const QString& name, bool on)
{
    if (QWidget* w = c(name)) w->setEnabled(on);
}

void Window::setBold(const QString& name, bool on)
{
    if (QWidget* w = c(name)) {
        QFont f = w->font();
        f.setBold(on);
        w->setFont(f);
    }
}

void Window::applyFont(const QString& name, const QFont& font)
{
    QWidget* w = c(name);
    if (!w) return;
    const bool pixels = font.pixelSize() > 0;
    const qreal size = pixels ? font.pixelSize() : font.pointSizeF();
    // A negative entry records a pixel size and a positive one a point size, the same convention
    // placeAll reads.
    designFont_.insert(name, pixels ? -size : size);
    double fs = 1;
    // Applies the current scale, the smaller of the two axes, only for a built elastic window with
    // a non-empty area. For example, design 400x300 and area 800x450 give a factor of 1.5, so a
    // 12-pixel font becomes 18 pixels.
    if (elastic_ && built_ && !designSize_.isEmpty() && area_->width() > 0 && area_->height() > 0)
        fs = qMin(double(area_->width()) / designSize_.width(), double(area_->height()) / designSize_.height());
    QFont f = font;
    if (pixels) f.setPixelSize(qMax(1, qRound(size * fs)));
    else if (size > 0) f.setPointSizeF(qMax(1.0, size * fs));
    w->setFont(f);
}

QRect Window::windowRect(const QString& name) const
{
    QWidget* w = c(name);
    if (!w) return {};
    // The rectangle is given in area coordinates, even for a control inside a container.
    return QRect(w->mapTo(area_, QPoint(0, 0)), w->size());
}

void Window::moveTo(const QString& name, int left, int top)
{
    QWidget* w = c(name);
    if (!w) return;
    QPoint origin(0, 0);
    // left and top are area coordinates, turned into the parent's coordinates for a nested
    // control.
    if (w->parentWidget() && w->parentWidget() != area_) origin = w->parentWidget()->mapTo(area_, QPoint(0, 0));
    w->move(QPoint(left, top) - origin);
    QRect d = design_.value(name);
    const double sx = designSize_.width() ? double(area_->width()) / designSize_.width() : 1;
    const double sy = designSize_.height() ? double(area_->height()) / designSize_.height() : 1;
    // The design position is the new one divided by the current scale, so that later rescaling
    // keeps the move. For example, at a scale of 2, a left of 100 is stored as 50. A zero scale is
    // treated as 1.
    d.moveTo(int(left / (sx ? sx : 1)), int(top / (sy ? sy : 1)));
    design_.insert(name, d);
}

void Window::resizeTo(const QString& name, int width, int height)
{
    QWidget* w = c(name);
    if (!w) return;
    w->resize(width, height);
    QRect d = design_.value(name);
    const double sx = designSize_.width() ? double(area_->width()) / designSize_.width() : 1;
    const double sy = designSize_.height() ? double(area_->height()) / designSize_.height() : 1;
    // Divides by the scale in the same way as moveTo, so that later rescaling keeps the new size.
    d.setSize(QSize(int(width / (sx ? sx : 1)), int(height / (sy ? sy : 1))));
    design_.insert(name, d);
}

QWidget* Window::add(const char* cname, Kind kind, const char* in, int left, int top, int width, int height,
                     const QString& caption, const char* flagText)
{
    const QString name = QString::fromUtf8(cname);
    const QString inName = QString::fromUtf8(in ? in : "");
    const Flags f = parseFlags(flagText);
    // A null, empty or unknown container name puts the control on the area.
    QWidget* parent = inName.isEmpty() ? area_ : controls_.value(inName, area_);

    // A timer has no widget and the call returns null. It joins order_ and timers_ but has no
    // design rectangle, and its action calls "<name>_Action".
    if (kind == Kind::Timer) {
        auto* t = new Timer(this);
        t->setObjectName(name);
        if (f.has("period")) t->setPeriod(f.get("period").toInt());
        timers_.insert(name, t);
        order_ << name;
        connect(t, &Timer::action, this, [this, handler = name + "_Action"] { call(handler, {}); });
        // The mode is applied after the action is connected.
        if (f.has("mode")) t->setMode(f.get("mode").toInt());
        return nullptr;
    }

    QWidget* w = nullptr;
    switch (kind) {
    case Kind::PushButton: {
        auto* b = new QPushButton(caption, parent);
        b->setAutoDefault(false);
        if (f.has("default")) b->setDefault(true);
        if (f.has("cancel")) {
            b->setProperty("cancel", true);
            // The Escape shortcut is a child of the button and clicks it.
            auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), b);
            connect(esc, &QShortcut::activated, b, &QPushButton::click);
        }
        w = b;
        break;
    }
    case Kind::Label: {
        auto* l = new Label(caption, parent);
        l->setWordWrap(f.has("multiline"));
        l->setFitsWidth(f.has("fit"));
        l->setLinesKept(f.has("lines"));
        Qt::Alignment a = Qt::AlignVCenter;
        if (f.has("centred")) a |= Qt::AlignHCenter;
        else if (f.has("right")) a |= Qt::AlignRight;
        else a |= Qt::AlignLeft;
        // A multiline label is aligned to the top instead of the vertical centre, keeping its
        // horizontal alignment.
        if (f.has("multiline")) a = (a & ~Qt::AlignVCenter) | Qt::AlignTop;
        l->setAlignment(a);
        w = l;
        break;
    }
    case Kind::TextField: {
        auto* e = new TextField(caption, parent);
        e->setReadOnly(f.has("readonly"));
        if (f.has("limit")) e->setMaxLength(f.get("limit").toInt());
        if (f.has("password")) e->setEchoMode(QLineEdit::Password);
        if (f.has("centred")) e->setAlignment(Qt::AlignCenter);
        else if (f.has("right")) e->setAlignment(Qt::AlignRight);
        w = e;
        break;
    }
    case Kind::TextArea: {
        auto* t = new SpellTextArea(parent);
        t->setPlainText(caption);
        t->setReadOnly(f.has("readonly"));
        t->setAutomaticallyCheckSpelling(f.has("spell"));
        if (f.has("centred")) t->setAlignment(Qt::AlignCenter);
        w = t;
        break;
    }
    case Kind::GroupBox: w = new GroupBox(caption, parent); break;
    case Kind::Canvas:
    case Kind::ImageWell: w = new Canvas(parent); break;
    case Kind::Line: {
        auto* l = new QFrame(parent);
        // The line is horizontal when its width is at least its height, so a square is horizontal.
        l->setFrameShape(width >= height ? QFrame::HLine : QFrame::VLine);
        w = l;
        break;
    }
    case Kind::ListBox: {
        auto* l = new ListBox(parent);
        if (f.has("columns")) l->setColumnCountTo(f.get("columns").toInt());
        if (f.has("drag")) {
            l->setDragEnabled(true);
            l->setDragDropMode(QAbstractItemView::DragOnly);
        }
        w = l;
        break;
    }
    case Kind::PopupMenu:
    case Kind::ComboBox: {
        auto* p = new PopupMenu(parent);
        p->setEditable(kind == Kind::ComboBox);
        // The caption becomes a combo box's edit text, or a popup menu's first item.
        if (!caption.isEmpty()) {
            if (kind == Kind::ComboBox) p->setEditText(caption);
            else p->addItem(caption);
        }
        w = p;
        break;
    }
    case Kind::CheckBox: {
        auto* b = new QCheckBox(caption, parent);
        b->setChecked(f.has("checked"));
        w = b;
        break;
    }
    case Kind::RadioButton: {
        auto* b = new QRadioButton(caption, parent);
        b->setChecked(f.has("checked"));
        w = b;
        break;
    }
    case Kind::Rectangle: w = new RectShape(parent); break;
    case Kind::ProgressBar: {
        auto* p = new QProgressBar(parent);
        p->setTextVisible(false);
        // Without flags, the maximum is 100 and the value is 0.
        p->setMaximum(f.has("max") ? f.get("max").toInt() : 100);
        p->setValue(f.has("value") ? f.get("value").toInt() : 0);
        w = p;
        break;
    }
    case Kind::PopupArrow: {
        auto* a = new PopupArrow(parent);
        // Without a facing flag, get gives an empty string, which toInt reads as 0.
        a->setFacing(f.get("facing").toInt());
        w = a;
        break;
    }
    case Kind::MoviePlayer: {
        auto* m = new MoviePlayer(parent);
        m->setBorder(f.has("border"));
        w = m;
        break;
    }
    // Never reached: timers have already returned above.
    case Kind::Timer: break;
    }

    w->setObjectName(name);
    QFont font = w->font();
    if (f.has("bold")) font.setBold(true);
    if (f.has("italic")) font.setItalic(true);
    // Design sizes are given in pixels (the layouts were drawn at 72 dots per
    // inch, where a point is a pixel), so text fits its control on any screen.
    if (f.has("size")) font.setPixelSize(f.get("size").toInt());
    w->setFont(font);
    if (f.has("help")) w->setToolTip(f.get("help"));

    const QRect r(left, top, width, height);
    QPoint origin(0, 0);
    // A nested control is placed relative to its container's design top-left. For example, a
    // container at (20,30) and a control at (25,40) put the control at (5,10).
    if (parent != area_) origin = design_.value(inName).topLeft();
    w->setGeometry(r.translated(-origin));
    design_.insert(name, r);
    // Records the font's design size for rescaling, negative for a pixel size.
    designFont_.insert(name, font.pixelSize() > 0 ? -qreal(font.pixelSize()) : font.pointSizeF());
    // A control put on the area because its container name is unknown is recorded as top-level.
    container_.insert(name, parent == area_ ? QString() : inName);
    if (f.has("tab")) tabIndex_.insert(name, f.get("tab").toInt());
    controls_.insert(name, w);
    order_ << name;
    // Shown explicitly, because a child created after its parent is shown stays hidden otherwise.
    if (f.has("hidden")) w->setVisible(false);
    else w->show();
    if (f.has("disabled")) w->setEnabled(false);
    wire(w, kind);
    return w;
}

void Window::wire(QWidget* w, Kind kind)
{
    // The object name is the control's name, given by add before this runs.
    const QString name = w->objectName();
    Handlers h;
    h.name = name;
    h.spell = qobject_cast<SpellTextArea*>(w) != nullptr;
    // Events are matched to the control's name through handlers_, keyed by the widget that
    // receives them.
    handlers_.insert(w, h);
    w->installEventFilter(this);

    // Connects a signal to the control's handler of an event, looked up
    // when the signal comes.
    auto bind = [this, &name](auto* sender, auto signal, const char* event) {
        connect(sender, signal, this, [this, handler = name + '_' + QLatin1String(event)] { call(handler, {}); });
    };
    switch (kind) {
    case Kind::PushButton:
    case Kind::CheckBox: bind(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, "Action"); break;
    case Kind::RadioButton:
        // Fires only when the button becomes checked, so the button unchecked in the same group
        // raises nothing.
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::toggled, this, [this, handler = name + "_Action"](bool on) {
            if (on) call(handler, {});
        });
        break;
    case Kind::PopupMenu:
    case Kind::ComboBox: {
        auto* p = static_cast<PopupMenu*>(w);
        bind(p, &PopupMenu::changed, "Change");
        // Text changes are reported only for an editable combo box.
        if (p->isEditable()) bind(p, &QComboBox::editTextChanged, "TextChange");
        break;
    }
    case Kind::ListBox: {
        auto* l = static_cast<ListBox*>(w);
        bind(l, &QTreeWidget::itemSelectionChanged, "Change");
        bind(l, &QTreeWidget::itemDoubleClicked, "DoubleClick");
        // Presses on a list box arrive at its viewport, which is registered under the same name
        // and marked so that only presses are handled there.
        Handlers v = h;
        v.viewport = true;
        handlers_.insert(l->viewport(), v);
        l->viewport()->installEventFilter(this);
        break;
    }
    case Kind::TextField: bind(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, "TextChange"); break;
    case Kind::TextArea: bind(static_cast<SpellTextArea*>(w), &QTextEdit::textChanged, "TextChange"); break;
    default: break;
    }
}

namespace {
// A text the person cannot write: selecting all of it is not what a menu
// key means there.
bool isReadOnlyText(const QObject* o)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(o)) return field->isReadOnly();
    if (const auto* area = qobject_cast<const QTextEdit*>(o)) return area->isReadOnly();
    return false;
}
}  // namespace

bool Window::eventFilter(QObject* o, QEvent* e)
{
    // Select All (Ctrl+A) reaches the window's menu from a text that cannot
    // be written, as from any other control; a writable text keeps it.
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->matches(QKeySequence::SelectAll) &&
        isReadOnlyText(o))
        return true;
    // Only these event types reach the handlers. Every other type goes to the base class.
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Enter:
    case QEvent::Leave: break;
    default: return QMainWindow::eventFilter(o, e);
    }
    const auto it = handlers_.constFind(o);
    if (it == handlers_.constEnd()) return QMainWindow::eventFilter(o, e);
    const Handlers& h = *it;
    // For a list box viewport, events other than presses are left to Qt.
    if (h.viewport && e->type() != QEvent::MouseButtonPress) return false;
    const QString& n = h.name;
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(e);
        // The press position is in the receiving object's own coordinates. A true result from the
        // handler consumes the press.
        return call(n + "_MouseDown", {int(m->position().x()), int(m->position().y())});
    }
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // A paste key with nothing to paste is dropped with its release: no
        // key handler hears of it, so it starts no edit.
        if (pasting::bringsNothing(o, k)) {
            // Remembered so that the matching release is dropped as well.
            droppedPaste_ = k->key();
            return true;
        }
        droppedPaste_ = 0;
        // A modifier key alone is passed on, not consumed.
        if (isModifierOnly(k)) return false;
        const QString key = keyText(k);
        bool ran = false;
        // A spelling text area first tries its MagicSpellerTA_KeyDown handler, which is the name
        // bindKeyDown uses for it. If that handler ran, its result decides; otherwise the _KeyDown
        // handler's result does.
        const bool consumed = h.spell ? call(n + "_MagicSpellerTA_KeyDown", {key}, &ran) : false;
        return ran ? consumed : call(n + "_KeyDown", {key});
    }
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (droppedPaste_ && k->key() == droppedPaste_) {
            droppedPaste_ = 0;
            return true;
        }
        // The KeyUp result is ignored, and a release is never consumed.
        if (!isModifierOnly(k)) call(n + "_KeyUp", {keyText(k)});
        return false;
    }
    // Focus changes and the pointer entering or leaving only notify the handlers; the event is
    // never consumed.
    case QEvent::FocusIn: call(n + "_GotFocus", {}); return false;
    case QEvent::FocusOut: call(n + "_LostFocus", {}); return false;
    case QEvent::Enter: call(n + "_MouseEnter", {}); return false;
    case QEvent::Leave: call(n + "_MouseExit", {}); return false;
    default: return false;
    }
}

bool Window::call(const QString& handler, const QVariantList& args, bool* ran)
{
    // The callable is chosen by the shape of the arguments. No arguments run run, two ints run
    // press, and one non-int runs key. For example, {5, 7} goes to press and {"\r"} goes to key. A
    // single int matches nothing. ran is set only when a callable executes, and the result is
    // false when none does.
    if (ran) *ran = false;
    const auto b = bound_.constFind(handler);
    if (b != bound_.constEnd()) {
        // What the handler shows (a box, a chooser) belongs to this window.
        const Ui::Asking asking(this);
        const bool ints = args.size() == 2 && args.at(0).typeId() == QMetaType::Int && args.at(1).typeId() == QMetaType::Int;
        const bool text = args.size() == 1 && args.at(0).typeId() != QMetaType::Int;
        if (args.isEmpty() && b->run) {
            if (ran) *ran = true;
            return b->run();
        }
        if (ints && b->press) {
            if (ran) *ran = true;
            return b->press(args.at(0).toInt(), args.at(1).toInt());
        }
        if (text && b->key) {
            if (ran) *ran = true;
            return b->key(args.at(0).toString());
        }
    }
    return false;
}

bool Window::handles(const QString& handler) const { return bound_.contains(handler); }

bool Window::contextMenu(const QString& area, QMenu* menu, int x, int y)
{
    const QString handler = area + "_MagicSpeller_ConstructContextualMenu";
    const auto b = bound_.constFind(handler);
    // True only when a context-menu handler is bound and it returns true.
    return b != bound_.constEnd() && b->contextMenu && b->contextMenu(menu, x, y);
}

bool Window::isNamed(const QString& name) const
{
    // Counts menu items as names, as well as controls and timers.
    return controls_.contains(name) || timers_.contains(name) || menuItem(name);
}

namespace {
// A binding that must not be made: a warning every test fails on, and in a
// debug build the end of the program.
void bindingFails(const QByteArray& message)
{
    qWarning("%s", message.constData());
#ifdef QT_DEBUG
    qFatal("%s", message.constData());
#endif
}
}  // namespace

Window::Bound* Window::bindingFor(const QString& name, bool item, const QString& handler)
{
    const char* cls = metaObject()->className();
    // A menu binding must name a menu item. A control binding must name a control or a timer.
    if (!(item ? menuItem(name) != nullptr : controls_.contains(name) || timers_.contains(name))) {
        bindingFails(QStringLiteral("%1: binding to no %2 named %3")
                         .arg(QLatin1String(cls), QLatin1String(item ? "menu item" : "control"), name)
                         .toUtf8());
        return nullptr;
    }
    // One handler per event: a second one would silently take the first
    // one's place. The first one stays.
    if (bound_.contains(handler)) {
        bindingFails(QStringLiteral("%1: %2 bound twice").arg(QLatin1String(cls), handler).toUtf8());
        return nullptr;
    }
    // Creates the empty entry that the caller fills in.
    return &bound_[handler];
}

void Window::holdValue(const QString& field, std::function<void(const QString&)> set)
{
    const char* cls = metaObject()->className();
    // Only a control's value can be held, and only once.
    if (!controls_.contains(field))
        return bindingFails(QStringLiteral("%1: holding a value in no control named %2").arg(QLatin1String(cls), field).toUtf8());
    if (held_.contains(field))
        return bindingFails(QStringLiteral("%1: the value of %2 held twice").arg(QLatin1String(cls), field).toUtf8());
    // From now on, setText on this field calls set instead of changing the control.
    held_.insert(field, std::move(set));
}

void Window::bindRun(const QString& control, const char* event, Run run)
{
    if (Bound* b = bindingFor(control, false, control + '_' + QLatin1String(event)))
        b->run = [run = std::move(run)] {
            run();
            return false;
        };
}

void Window::bindOpen(const QString& control, Run run)
{
    // Computed before bindRun adds the entry, so that a run at once happens only when this binding
    // will succeed.
    const bool now = controlsOpened_ && run && !bound_.contains(control + "_Open") && isNamed(control);
    bindRun(control, "Open", run);
    if (now) run();
}

void Window::bindMouseDown(const QString& control, Press run)
{
    if (Bound* b = bindingFor(control, false, control + "_MouseDown")) b->press = std::move(run);
}

void Window::bindKeyDown(const QString& control, Key run)
{
    // A spelling text area's key handler is stored under the name eventFilter tries first for it.
    const bool spell = qobject_cast<SpellTextArea*>(controls_.value(control)) != nullptr;
    if (Bound* b = bindingFor(control, false, control + (spell ? "_MagicSpellerTA_KeyDown" : "_KeyDown")))
        b->key = std::move(run);
}

void Window::bindKeyUp(const QString& control, std::function<void(const QString&)> run)
{
    if (Bound* b = bindingFor(control, false, control + "_KeyUp"))
        b->key = [run = std::move(run)](const QString& key) {
            run(key);
            return false;
        };
}

void Window::bindContextMenu(const QString& area, ContextMenu run)
{
    Bound* b = bindingFor(area, false, area + "_MagicSpeller_ConstructContextualMenu");
    if (!b) return;
    b->contextMenu = std::move(run);
    // A spelling text area also gets a hook, so that building its context menu reaches this
    // handler through contextMenu.
    if (auto* t = qobject_cast<SpellTextArea*>(controls_.value(area)))
        t->setContextMenuHook([this, area](QMenu* menu, const QPoint& pos) { return contextMenu(area, menu, pos.x(), pos.y()); });
}

void Window::bindMenu(const QString& item, Run run)
{
    // Wraps run to return false, so the menu action is not reported as handled.
    bindMenuResult(item, [run = std::move(run)] {
        run();
        return false;
    });
}

void Window::bindMenuResult(const QString& item, std::function<bool()> run)
{
    // A menu handler's name starts with "_": item Quit gives "_Quit_Action", kept apart from a
    // control's "Quit_Action".
    if (Bound* b = bindingFor(item, true, '_' + item + "_Action")) b->run = std::move(run);
}

bool Window::push(const QString& button)
{
    // Only warns: the call is still tried.
    if (!isNamed(button)) qWarning("%s: no control named %s", metaObject()->className(), qPrintable(button));
    bool ran = false;
    // The result is whether a handler ran, not what it returned.
    call(button + "_Action", {}, &ran);
    return ran;
}

bool Window::raise(const QString& control, const QString& event, const QVariantList& args)
{
    if (!isNamed(control)) qWarning("%s: no control named %s", metaObject()->className(), qPrintable(control));
    // Returns the handler's result, and false when none is bound.
    return call(control + "_" + event, args);
}

bool Window::menu(const QString& item)
{
    bool ran = false;
    const bool result = call("_" + item + "_Action", {}, &ran);
    // A menu item without a handler raises no warning.
    if (!ran && !menuItem(item)) qWarning("%s: no handler named %s", metaObject()->className(), qPrintable(item));
    return result;
}

void Window::setMenuItem(const QString& name, bool visible, bool enabled)
{
    QAction* item = menuItem(name);
    // An unknown item is ignored.
    if (!item) return;
    item->setVisible(visible);
    item->setEnabled(enabled);
}

QAction* Window::menuItem(const QString& name) const { return bar_ ? bar_->item(name) : nullptr; }

void Window::setMenuBarObject(MenuBar* bar)
{
    // Kept for item lookup. Passing null clears it and leaves the current menu bar in place.
    bar_ = bar;
    if (!bar) return;
    bar->setOwner(this);
    // The window takes over the QMenuBar built by the bar object.
    setMenuBar(bar->takeBar());
}

void Window::setBackdrop(Picture p)
{
    backdrop_ = std::move(p);
    // An opaque backdrop spares Qt the window's background under the area
    // from the first paint on (the area's paint keeps the mark true after).
    if (backdrop_ && !backdrop_->isNull() && !backdrop_->hasAlphaChannel())
        area_->setAttribute(Qt::WA_OpaquePaintEvent);
    // Repaints the area so that the new backdrop shows.
    area_->update();
}

void Window::setBackgroundColor(const QColor& colour)
{
    QPalette p = palette();
    // The area also paints this colour when a backdrop with transparency replaces an opaque one.
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void Window::closeWindow()
{
    // Guards against running twice, as when a close event arrives during the closing.
    if (closing_) return;
    closing_ = true;
    Event_Close();
    if (unregister_) {
        unregister_();
        unregister_ = nullptr;
    }
    // Timers are stopped so that none fires while deletion is pending. Afterwards the window is
    // hidden and deleted on a later turn of the event loop.
    for (Timer* t : timers_) t->setMode(Timer::Off);
    hide();
    deleteLater();
    // Hiding is no close to Qt: the last window gone this way would leave the
    // program running unseen.
    Ui::quitWhenNoWindowShows();
}

void Window::closeEvent(QCloseEvent* e)
{
    // Accepted here; closeWindow then does the hiding and the deletion.
    e->accept();
    closeWindow();
}

void Window::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    QWidget* box = QApplication::activeModalWidget();
    // Only a modal box other than this window counts, and only while Ui::boxShown reports one.
    if (!box || box == this || !Ui::boxShown()) return;
    const QPointer<QWidget> shownBox(box);
    // Waits until the window has been shown, then puts the box back in front. The QPointer skips a
    // box that has been deleted or hidden by then.
    QTimer::singleShot(0, box, [shownBox] {
        if (!shownBox || !shownBox->isVisible()) return;
        shownBox->raise();
        shownBox->activateWindow();
    });
}

void Window::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Setting the shortened title raises this event once more, with a title
    // that is short enough.
    if (e->type() == QEvent::WindowTitleChange) {
        // A title that Ui::elided leaves unchanged is set only once.
        const QString title = windowTitle();
        const QString shown = Ui::elided(title);
        if (shown != title) setWindowTitle(shown);
    }
}

void Window::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // Scales only a built, elastic window with a design size. For example, design 400x300 and area
    // 600x300 give sx 1.5 and sy 1.
    if (!built_ || !elastic_ || designSize_.isEmpty()) return;
    const double sx = double(area_->width()) / designSize_.width();
    const double sy = double(area_->height()) / designSize_.height();
    placeAll(sx, sy);
    // Runs after the controls are placed, so that the handler sees the new geometry.
    Event_Resized();
}

void Window::placeAll(double sx, double sy)
{
    auto scaled = [&](const QRect& r) {
        // Widths and heights are kept at zero or more.
        return QRect(qRound(r.left() * sx), qRound(r.top() * sy), qMax(0, qRound(r.width() * sx)),
                     qMax(0, qRound(r.height() * sy)));
    };
    // Fonts follow the smaller axis, so text still fits when the stretch is uneven.
    const double fs = qMin(sx, sy);
    for (const QString& n : order_) {
        QWidget* w = controls_.value(n);
        // Timers have no widget and are skipped.
        if (!w) continue;
        QRect r = scaled(design_.value(n));
        const QString in = container_.value(n);
        // A nested rectangle is made relative to its container's scaled position. For example, at
        // sx 2 and sy 1, a child at (25,40,10,10) in a container at (20,30) becomes (50,40,20,10)
        // minus (40,30), which gives (10,10,20,10).
        if (!in.isEmpty()) r.translate(-scaled(design_.value(in)).topLeft());
        w->setGeometry(r);
        const qreal size = designFont_.value(n, 0);
        // A zero size means that no design font size is recorded, so the font is left unchanged.
        if (size != 0) {
            QFont f = w->font();
            if (size < 0) f.setPixelSize(qMax(1, qRound(-size * fs)));  // a pixel size
            else f.setPointSizeF(qMax(1.0, size * fs));
            w->setFont(f);
        }
    }
}
