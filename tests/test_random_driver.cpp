// A randomized driver: a seeded sequence of clicks, keys, typed text, menu
// choices, timer ticks, resizes and closes over every window the program
// shows, on a small bank, with every person-facing service recorded (Yes/No
// questions answered at random from the seed).
//
// QF_DRIVER_SEED and QF_DRIVER_STEPS choose the run; by default a fixed seed
// and a short run. Every step is logged on stderr ("driver <seed> #<step>:
// ..."), so a failure replays with the same seed. scripts/driver-asan.sh runs
// many seeds, long, under AddressSanitizer.
//
// A run is the same every time: the driver keeps the program's clock (the
// timers tick only when the driver ticks them, the seconds advance with the
// steps) and the bank's random() draws from the seed. QF_DRIVER_REAL_CLOCK=1
// lets the timers also tick by themselves.
//
// How the driver stays in charge: each step arms the next one before it acts,
// so when an action blocks in the event loop of a menu or a dialog (a context
// menu, the spelling dialog), the next steps run inside that loop and act on
// the menu or the dialog, as a person would. A modal window takes every step
// while it is up. When the program asks to quit, or no window of it is left
// on screen, the program has ended: the driver closes what remains and starts
// it again, from the splash window or the table of contents.
#include "contents/frmcontents.h"
#include "platform/menubar.h"
#include "platform/clock.h"
#include "platform/media.h"
#include "platform/printing.h"
#include "platform/speech.h"
#include "platform/ui.h"
#include "platform/window.h"
#include "app/frmsplash.h"
#include "shell/menubar1.h"
#include "shell/showwindow.h"
#include "testwindow/frmmain.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScreen>
#include <QWheelEvent>
#include <QtTest>

#include <cstdio>
#include <sqlcipher/sqlite3.h>

namespace {

// The short run CTest makes; long runs set QF_DRIVER_SEED / QF_DRIVER_STEPS.
constexpr quint32 kDefaultSeed = 16;
constexpr int kDefaultSteps = 800;

// Every window of the program: a long run reports those it never reached.
const char* const kWindows[] = {"frmSplash", "frmContents", "frmMain", "frmAbout", "frmInput",      "frmRead",
                                "frmBuild",  "frmTerms",    "frmVocab", "frmTeach", "frmImage", "SpellingDialog"};

// What the driver types: numbers for the count dialogs, chapter names, answer
// letters, quotes and wildcards, non-Latin text, blanks and a long line.
QStringList typedTexts()
{
    return {"1", "2", "3", "5", "0", "-1", "12abc", "99999999999999", "A", "b", "Alpha", "Beta", "Gamma",
            "O'Brien's", "New Chapter", "%_", "x' OR '1'='1", "  ", "\u00dcn\u00efc\u00f6de \u2211 \u4e2d\u6587",
            QString(300, QChar('w'))};
}

quint32 envNumber(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

QString describe(const QWidget* w)
{
    if (!w) return QStringLiteral("<none>");
    const QString name = w->objectName();
    return QString::fromLatin1(w->metaObject()->className()) + (name.isEmpty() ? QString() : ' ' + name);
}

// The program's windows and dialogs on screen (or, with `shownOnly` false,
// also those hidden), in a fixed order.
QList<QWidget*> windowsOnScreen(bool shownOnly = true)
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (shownOnly && !w->isVisible()) continue;
        if (auto* win = qobject_cast<Window*>(w); win && !win->isClosing()) out << w;
        else if (qobject_cast<QDialog*>(w)) out << w;
    }
    std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
        const int byClass = qstrcmp(a->metaObject()->className(), b->metaObject()->className());
        return byClass != 0 ? byClass < 0 : a->windowTitle() < b->windowTitle();
    });
    return out;
}

class Driver : public QObject {
public:
    Driver(quint32 seed, int steps, QString pictureFile)
        : rng_(seed), seed_(seed), steps_(steps), picture_(std::move(pictureFile))
    {
        next_.setSingleShot(true);
        next_.setInterval(0);
        connect(&next_, &QTimer::timeout, this, &Driver::step);
    }

    // Starts the program at the table of contents and runs every step.
    void run()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        if (!realClock_) {
            Timer::holdClock(true);
            Clock::setSource([this] { return seconds_; });
        }
        Ui::recorder().whileShown = [this] { whileBoxShown(); };
        log(QStringLiteral("seed %1, %2 steps; the program starts at the table of contents").arg(seed_).arg(steps_));
        startProgram(false);
        next_.start();
        loop_.exec();
        Ui::recorder().whileShown = nullptr;
        Clock::reset();
        Timer::holdClock(false);
        QApplication::setQuitOnLastWindowClosed(true);
    }

    int stepsDone() const { return done_; }
    int starts() const { return starts_; }
    // Each window class (and menu or dialog) seen on screen, with the steps it was seen after.
    const QMap<QString, int>& reached() const { return reached_; }

private:
    void log(const QString& line)
    {
        std::fprintf(stderr, "driver %u #%d: %s\n", seed_, done_, qPrintable(line));
        std::fflush(stderr);
    }

    int pick(int n) { return n > 0 ? int(rng_.bounded(quint32(n))) : 0; }
    bool chance(int percent) { return pick(100) < percent; }

    void startProgram(bool maySplash)
    {
        ++starts_;
        testing::useRecorders();
        if (maySplash && chance(30)) {
            log(QStringLiteral("start: the splash window"));
            MenuBar1::instance();
            frmSplash::instance();
        } else {
            showWindow<frmContents>();
        }
        testing::settle();
    }

    // The answers the recorders give until the next step: Yes or No at
    // random, sometimes a picture or a colour, else a cancelled chooser.
    void prepareAnswers()
    {
        Ui::Recorder& r = Ui::recorder();
        r.messages.clear();
        r.questions.clear();
        r.urls.clear();
        r.answers.clear();
        for (int i = 0; i < 4; ++i) r.answers << chance(50);
        r.files.clear();
        if (chance(30)) r.files << picture_;
        r.colours.clear();
        if (chance(30)) r.colours << QColor::fromRgb(rng_.generate() & 0xffffff);
        PageGraphics::Recorder& printer = PageGraphics::recorder();
        printer.answers = {chance(85)};
        if (printer.printed.size() > 20) {
            for (const QString& file : printer.printed) QFile::remove(file);
            printer.printed.clear();
        }
    }

    void step()
    {
        if (done_ >= steps_) {
            finish();
            return;
        }
        ++done_;
        ++depth_;
        seconds_ += pick(4);
        prepareAnswers();
        const Services before = services();
        QPointer<QWidget> target = chooseTarget();
        if (target && target != QApplication::activePopupWidget()) activate(target);
        next_.start();  // runs inside a menu's or dialog's own loop, should the action block
        if (!target) log(QStringLiteral("nothing on screen"));
        else if (target == QApplication::activePopupWidget()) actOnPopup(target);
        else actOnWindow(target);
        next_.stop();
        testing::settle();
        noteWindows();
        noteServices(before);
        reportWhatWasShown();
        --depth_;
        if (depth_ == 0 && (Ui::quitRequested() || windowsOnScreen().isEmpty())) {
            log(Ui::quitRequested() ? QStringLiteral("the program quits; it starts again")
                                    : QStringLiteral("no window is left; the program starts again"));
            testing::closeAllWindows();
            startProgram(true);
        }
        next_.start();
    }

    // Past the last step: closes what blocks (menus, dialogs) so that every
    // nested loop returns, then ends the run from the outermost one.
    void finish()
    {
        if (depth_ > 0) {
            if (QWidget* p = QApplication::activePopupWidget()) p->close();
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
            next_.start(1);
            return;
        }
        log(QStringLiteral("done"));
        loop_.quit();
    }

    void reportWhatWasShown()
    {
        const Ui::Recorder& r = Ui::recorder();
        for (const QString& m : r.messages) log("  message: " + m.left(120));
        for (const QString& q : r.questions) log("  question: " + q.left(120));
        for (const QString& u : r.urls) log("  browser: " + u);
    }

    // A window by its class; a popup list by the control it belongs to.
    static QString reachedName(const QWidget* w)
    {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        if (cls == QLatin1String("QComboBoxPrivateContainer") && w->parentWidget())
            return "popup list " + w->parentWidget()->objectName();
        return cls;
    }

    // Where a window's control was shown later than the window itself (a
    // button that unlocking showed, a panel that opened), and lately: what
    // appeared after a step is what a person looks at and tries next.
    static QString controlKey(const Window* win, const QString& control)
    {
        return QString::fromLatin1(win->metaObject()->className()) + '/' + control;
    }
    bool isNew(const Window* win, const QString& control) const
    {
        const int since = shownSince_.value(controlKey(win, control), -1);
        return since > shownSince_.value(controlKey(win, QString()), -1) && done_ - since < 30;
    }

    // Notes the step since which each window and each of its controls has been on screen.
    void noteShown()
    {
        QHash<QString, int> now;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* win = qobject_cast<Window*>(w);
            if (!win || !win->isVisible() || win->isClosing()) continue;
            const QString key = controlKey(win, QString());
            now.insert(key, shownSince_.value(key, done_));
            for (const QString& name : win->controlNames()) {
                QWidget* control = win->has(name) ? win->c(name) : nullptr;
                if (!control || !control->isVisible()) continue;
                const QString ckey = controlKey(win, name);
                now.insert(ckey, shownSince_.value(ckey, done_));
            }
        }
        shownSince_ = now;
    }

    void noteWindows()
    {
        noteShown();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            ++reached_[reachedName(w)];
            // The main test window's panels that open over the question card.
            if (auto* main = qobject_cast<frmMain*>(w))
                for (const char* panel : {"canFont", "grpNotes", "grp2", "grpVeltrane", "canChapters", "CanRecall"})
                    if (main->has(panel) && main->c(panel)->isVisible()) ++reached_[QStringLiteral("frmMain %1").arg(panel)];
        }
    }

    // The recorded services' counts, to tell which ones a step used.
    struct Services {
        int printDialogs = 0, printed = 0, spoken = 0, played = 0, browsed = 0, files = 0;
    };
    static Services services()
    {
        const PageGraphics::Recorder& p = PageGraphics::recorder();
        return {p.dialogs, int(p.printed.size()), int(Speech::recorded().size()), int(Media::played().size()),
                int(Ui::recorder().urls.size()), int(Ui::recorder().files.size())};
    }
    void noteServices(const Services& before)
    {
        const Services now = services();
        if (now.printDialogs > before.printDialogs) ++reached_["printer dialog"];
        if (now.printed > before.printed) ++reached_["printed job"];
        if (now.spoken > before.spoken) ++reached_["speech"];
        if (now.played > before.played) ++reached_["sound or video"];
        if (now.browsed > before.browsed) ++reached_["browser"];
        if (now.files < before.files) ++reached_["file chooser answered"];
    }

    // A popup on screen takes the step, else a modal window, else any window.
    QWidget* chooseTarget()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
        const QList<QWidget*> shown = windowsOnScreen();
        return shown.isEmpty() ? nullptr : shown.at(pick(shown.size()));
    }

    // --- input as the window system delivers it ----------------------------------

    void activate(QWidget* top)
    {
        if (QApplication::activeWindow() == top) return;
        top->activateWindow();
        QCoreApplication::processEvents();
    }

    void mouse(QWidget* top, QPoint at, Qt::MouseButton button, bool twice)
    {
        QPointer<QWindow> win = top->windowHandle();
        if (!win) return;
        const QPointF global = top->mapToGlobal(at);
        auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
            if (win) qt_handleMouseEvent(win, at, global, held, button, type, Qt::NoModifier, int(ts_));
        };
        ts_ += 1000;  // apart from the last click: no double click unless asked
        send(QEvent::MouseButtonPress, button);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        if (twice) {
            ts_ += 10;
            send(QEvent::MouseButtonPress, button);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        }
    }

    void key(QWidget* top, int code, Qt::KeyboardModifiers mods, const QString& text)
    {
        QPointer<QWindow> win = top->windowHandle();
        if (!win) return;
        qt_handleKeyEvent(win, QEvent::KeyPress, code, mods, text);
        if (win) qt_handleKeyEvent(win, QEvent::KeyRelease, code, mods, text);
    }

    // --- actions on a window or dialog ------------------------------------------------

    void actOnWindow(QWidget* top)
    {
        const int r = pick(100);
        if (r < 40) return click(top);
        if (r < 56) return pressKey(top);
        if (r < 64) return typeText(top);
        if (r < 82) return chooseMenuItem(top);
        if (r < 87) return tickTimer(top);
        if (r < 90) return hover(top);
        if (r < 94) return wheel(top);
        if (r < 96) return resize(top);
        if (r < 98) return pushHiddenPrint(top);
        if (endsTheProgram("close box")) return click(top);
        closeWindow(top);
    }

    // The main test window's hidden print buttons, which no click reaches,
    // pushed as the program's own code may push them; the printer is the
    // recorder's.
    void pushHiddenPrint(QWidget* top)
    {
        auto* main = qobject_cast<frmMain*>(top);
        if (!main) return closeWindow(top);
        static const char* const buttons[] = {"cmdPrint2", "PushButton2", "cmdPrint"};
        const char* b = buttons[pick(int(std::size(buttons)))];
        log(QStringLiteral("%1: hidden button %2").arg(describe(top), b));
        main->push(b);
    }

    // The window's controls that a click can reach, the window's own area last.
    QList<QWidget*> clickable(QWidget* top)
    {
        QList<QWidget*> out;
        if (auto* win = qobject_cast<Window*>(top)) {
            for (const QString& name : win->controlNames())
                if (win->has(name)) out << win->c(name);
            out << win->area();
        } else {
            out = top->findChildren<QWidget*>();
        }
        QList<QWidget*> usable;
        for (QWidget* w : out)
            if (w && w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0
                && top->rect().intersects(QRect(w->mapTo(top, QPoint(0, 0)), w->size())))
                usable << w;
        return usable;
    }

    // A control to click: the controls that take clicks (buttons, lists,
    // fields, pictures) thrice as often as the group boxes and the window's
    // own area that hold them.
    QWidget* pickControl(QWidget* top, const QList<QWidget*>& controls)
    {
        auto* win = qobject_cast<Window*>(top);
        QWidget* area = win ? win->area() : nullptr;
        auto weight = [&](QWidget* w) {
            if (w == area || qobject_cast<QGroupBox*>(w)) return 1;
            return win && isNew(win, w->objectName()) ? 12 : 3;
        };
        int total = 0;
        for (QWidget* w : controls) total += weight(w);
        int at = pick(total);
        for (QWidget* w : controls)
            if ((at -= weight(w)) < 0) return w;
        return controls.last();
    }

    // The buttons and menu items that end the program (or a window) are
    // chosen again, once, most of the time: runs reach further when the
    // program is not restarted every few steps.
    bool endsTheProgram(const QString& name)
    {
        static const QStringList ending = {"cmdExit", "FileQuit", "FileEnd", "FileExit", "close box"};
        return ending.contains(name) && chance(70);
    }

    void click(QWidget* top)
    {
        const QList<QWidget*> targets = clickable(top);
        if (targets.isEmpty()) return log(describe(top) + ": nothing to click");
        QWidget* target = pickControl(top, targets);
        if (endsTheProgram(target->objectName())) target = pickControl(top, targets);
        QRect inside = QRect(target->mapTo(top, QPoint(0, 0)), target->size()).intersected(top->rect());
        // Lists hold few rows: most clicks go to a row, the others anywhere in the list.
        if (auto* view = qobject_cast<QAbstractItemView*>(target); view && view->model() && chance(60)) {
            if (const int rows = view->model()->rowCount(); rows > 0) {
                const QRect row = view->visualRect(view->model()->index(pick(rows), 0));
                const QRect shown = QRect(view->viewport()->mapTo(top, row.topLeft()), row.size()).intersected(inside);
                if (!shown.isEmpty()) inside = shown;
            }
        }
        const QPoint at(inside.left() + pick(inside.width()), inside.top() + pick(inside.height()));
        const int b = pick(100);
        const Qt::MouseButton button = b < 75 ? Qt::LeftButton : b < 95 ? Qt::RightButton : Qt::MiddleButton;
        const bool twice = chance(12);
        log(QStringLiteral("%1: %2click %3 at %4,%5 (%6)")
                .arg(describe(top), twice ? QStringLiteral("double ") : QString(), describe(target))
                .arg(at.x())
                .arg(at.y())
                .arg(button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle"));
        mouse(top, at, button, twice);
    }

    void pressKey(QWidget* top)
    {
        struct Key {
            int code;
            Qt::KeyboardModifiers mods;
            const char* text;
            const char* name;
        };
        static const Key keys[] = {
            {Qt::Key_Return, Qt::NoModifier, "\r", "Return"},       {Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter"},
            {Qt::Key_Escape, Qt::NoModifier, "\x1b", "Escape"},     {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "", "Shift+Tab"}, {Qt::Key_Left, Qt::NoModifier, "", "Left"},
            {Qt::Key_Right, Qt::NoModifier, "", "Right"},           {Qt::Key_Up, Qt::NoModifier, "", "Up"},
            {Qt::Key_Down, Qt::NoModifier, "", "Down"},             {Qt::Key_Home, Qt::NoModifier, "", "Home"},
            {Qt::Key_End, Qt::NoModifier, "", "End"},               {Qt::Key_PageDown, Qt::NoModifier, "", "PageDown"},
            {Qt::Key_Delete, Qt::NoModifier, "\x7f", "Delete"},     {Qt::Key_Backspace, Qt::NoModifier, "\b", "Backspace"},
            {Qt::Key_Space, Qt::NoModifier, " ", "Space"},          {Qt::Key_A, Qt::NoModifier, "a", "a"},
            {Qt::Key_D, Qt::NoModifier, "d", "d"},                  {Qt::Key_2, Qt::NoModifier, "2", "2"},
            {Qt::Key_A, Qt::ControlModifier, "\x01", "Ctrl+A"},     {Qt::Key_C, Qt::ControlModifier, "\x03", "Ctrl+C"},
            {Qt::Key_V, Qt::ControlModifier, "\x16", "Ctrl+V"},     {Qt::Key_X, Qt::ControlModifier, "\x18", "Ctrl+X"},
            {Qt::Key_Z, Qt::ControlModifier, "\x1a", "Ctrl+Z"},     {Qt::Key_K, Qt::ControlModifier, "\x0b", "Ctrl+K"},
            {Qt::Key_L, Qt::ControlModifier, "\x0c", "Ctrl+L"},     {Qt::Key_U, Qt::ControlModifier, "\x15", "Ctrl+U"},
            {Qt::Key_I, Qt::ControlModifier, "\t", "Ctrl+I"},       {Qt::Key_E, Qt::ControlModifier, "\x05", "Ctrl+E"},
            {Qt::Key_R, Qt::ControlModifier, "\x12", "Ctrl+R"},     {Qt::Key_M, Qt::ControlModifier, "\r", "Ctrl+M"},
            {Qt::Key_Q, Qt::ControlModifier, "\x11", "Ctrl+Q"},
        };
        const Key& k = keys[pick(int(std::size(keys)))];
        log(QStringLiteral("%1: key %2 to %3").arg(describe(top), k.name, describe(top->focusWidget())));
        key(top, k.code, k.mods, QString::fromLatin1(k.text));
    }

    void typeText(QWidget* top)
    {
        static const QStringList texts = typedTexts();
        const QString text = texts.at(pick(texts.size()));
        log(QStringLiteral("%1: type \"%2\" into %3").arg(describe(top), text.left(40), describe(top->focusWidget())));
        // A key may close the window (or run steps inside a wait that do): the rest is not typed then.
        const QPointer<QWidget> target(top);
        for (const QChar ch : text) {
            if (!target) return;
            const int code = ch.isLetterOrNumber() && ch.unicode() < 128 ? ch.toUpper().unicode() : ch.unicode();
            key(target, code, Qt::NoModifier, QString(ch));
        }
    }

    static void collectItems(const QList<QAction*>& actions, QList<QAction*>& out)
    {
        for (QAction* a : actions) {
            if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
            if (a->menu()) collectItems(a->menu()->actions(), out);
            else out << a;
        }
    }

    void chooseMenuItem(QWidget* top)
    {
        auto* mw = qobject_cast<QMainWindow*>(top);
        auto* bar = mw ? qobject_cast<QMenuBar*>(mw->menuWidget()) : nullptr;
        QList<QAction*> items;
        if (bar && bar->isVisible()) collectItems(bar->actions(), items);
        if (items.isEmpty()) return click(top);
        QAction* a = items.at(pick(items.size()));
        if (endsTheProgram(a->objectName())) a = items.at(pick(items.size()));
        log(QStringLiteral("%1: menu %2 \"%3\"").arg(describe(top), a->objectName(), a->text()));
        a->trigger();
    }

    // The running timers of the given windows, in a fixed order.
    static QList<Timer*> runningTimers(const QList<QWidget*>& windows)
    {
        QList<Timer*> running;
        for (QWidget* w : windows) {
            QList<Timer*> own;
            for (Timer* t : w->findChildren<Timer*>())
                if (t->mode() != Timer::Off) own << t;
            std::sort(own.begin(), own.end(), [](Timer* a, Timer* b) { return a->objectName() < b->objectName(); });
            running << own;
        }
        return running;
    }

    void tick(Timer* t)
    {
        log(QStringLiteral("%1: timer %2 ticks").arg(describe(qobject_cast<QWidget*>(t->parent())), t->objectName()));
        t->fire();
    }

    void tickTimer(QWidget* top)
    {
        const QList<Timer*> running = runningTimers({top});
        if (running.isEmpty()) return pressKey(top);
        tick(running.at(pick(running.size())));
    }

    // While a message box or chooser is up, the person reads it: running
    // timers of any window may tick and windows repaint, as the event loop of
    // a real box lets them; nothing is clicked.
    void whileBoxShown()
    {
        if (inBox_) return;
        inBox_ = true;
        const bool armed = next_.isActive();
        next_.stop();
        for (int n = pick(3); n > 0; --n) {
            const QList<Timer*> running = runningTimers(windowsOnScreen(false));
            if (running.isEmpty()) break;
            log(QStringLiteral("  while the box is up:"));
            tick(running.at(pick(running.size())));
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (armed) next_.start();
        inBox_ = false;
    }

    void hover(QWidget* top)
    {
        QPointer<QWindow> win = top->windowHandle();
        if (!win) return;
        const QPoint at(pick(top->width()), pick(top->height()));
        log(QStringLiteral("%1: mouse moves to %2,%3").arg(describe(top)).arg(at.x()).arg(at.y()));
        qt_handleMouseEvent(win, at, top->mapToGlobal(at), Qt::NoButton, Qt::NoButton, QEvent::MouseMove,
                            Qt::NoModifier, int(ts_ += 50));
    }

    // A turn of the mouse wheel over whatever is at a random point (lists
    // scroll, popups change their choice).
    void wheel(QWidget* top)
    {
        const QPoint at(pick(top->width()), pick(top->height()));
        QWidget* under = top->childAt(at);
        if (!under) under = top;
        const int delta = chance(50) ? 120 : -120;
        log(QStringLiteral("%1: wheel %2 over %3 at %4,%5")
                .arg(describe(top), delta > 0 ? "up" : "down", describe(under))
                .arg(at.x())
                .arg(at.y()));
        QWheelEvent e(under->mapFrom(top, QPointF(at)), top->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::sendEvent(under, &e);
    }

    void resize(QWidget* top)
    {
        const int r = pick(3);
        if (r == 0) {
            const bool max = !(top->windowState() & Qt::WindowMaximized);
            log(QStringLiteral("%1: %2").arg(describe(top), max ? "maximise" : "restore"));
            top->setWindowState(max ? top->windowState() | Qt::WindowMaximized : top->windowState() & ~Qt::WindowMaximized);
            return;
        }
        const QSize base = top->size();
        const QSize to(qMax(1, base.width() * (50 + pick(100)) / 100), qMax(1, base.height() * (50 + pick(100)) / 100));
        log(QStringLiteral("%1: resize to %2x%3").arg(describe(top)).arg(to.width()).arg(to.height()));
        top->resize(to);
    }

    void closeWindow(QWidget* top)
    {
        log(describe(top) + ": close box");
        if (QWindow* win = top->windowHandle()) win->close();  // as the window system asks: a spontaneous close
    }

    // --- a popup menu or list on screen ------------------------------------------------

    void actOnPopup(QWidget* popup)
    {
        const int r = pick(100);
        auto* menu = qobject_cast<QMenu*>(popup);
        QList<QAction*> items;
        if (menu)
            for (QAction* a : menu->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator()) items << a;
        if (r < 55 && !items.isEmpty()) {
            QAction* a = items.at(pick(items.size()));
            log(QStringLiteral("%1: choose \"%2\"").arg(describe(popup), a->text()));
            mouse(popup, menu->actionGeometry(a).center(), Qt::LeftButton, false);
        } else if (r < 75) {
            const QPoint at(pick(popup->width()), pick(popup->height()));
            log(QStringLiteral("%1: click at %2,%3").arg(describe(popup)).arg(at.x()).arg(at.y()));
            mouse(popup, at, Qt::LeftButton, false);
        } else {
            static const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape};
            const int k = keys[pick(int(std::size(keys)))];
            log(QStringLiteral("%1: key %2").arg(describe(popup), QKeySequence(k).toString()));
            key(popup, k, Qt::NoModifier, k == Qt::Key_Return ? "\r" : k == Qt::Key_Escape ? "\x1b" : "");
        }
    }

    QRandomGenerator rng_;
    quint32 seed_;
    int steps_;
    QString picture_;
    int done_ = 0;
    int depth_ = 0;
    bool inBox_ = false;
    int starts_ = 0;
    quint64 ts_ = 0;
    qint64 seconds_ = 0;  // the program's clock
    // QF_DRIVER_REAL_CLOCK=1: the timers also tick by themselves, as the
    // clock says (the run is then not the same every time).
    const bool realClock_ = envNumber("QF_DRIVER_REAL_CLOCK", 0) != 0;
    QTimer next_;
    QEventLoop loop_;
    QMap<QString, int> reached_;
    QHash<QString, int> shownSince_;  // window or "window/control" -> the step since which it has been shown
};

// The driver's bank: chapters with questions, pictures, a missing video,
// notes and teaching text, an empty chapter, a name with an apostrophe, and
// a few terms.
bankmaker::Bank driverBank()
{
    bankmaker::Bank b = testing::smallBank();
    b.chapters << "O'Brien's";
    bankmaker::Question pic = testing::question("Which mountain is shown?", "Etna", "Fuji", "Vesuvius", "Hood", "A",
                                                "O'Brien's");
    pic.picture = "volcano.jpg";
    pic.teach = "Etna is on Sicily.";
    pic.memo = "A picture question";
    bankmaker::Question video = testing::question("What does the clip show?", "Rain", "Snow", "Hail", "All the above",
                                                  "D", "O'Brien's");
    video.video = "missing clip.mov";
    video.x = "X";
    video.elephant = "X";
    video.e = "X";
    video.remember = "X";
    b.questions << pic << video;
    b.questions[0].picture = "not there.jpg";
    b.terms = {{"Magma", "Molten rock below the surface."}, {"Lava", "Magma that reached the surface."}};
    return b;
}

// The bank's random() (random question orders and draws) from the seed,
// on every connection the program opens.
QRandomGenerator bankRandom;
void seededRandom(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_int64(context, qint64(bankRandom.generate64()));
}
int seedBankRandom(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    return sqlite3_create_function(db, "random", 0, SQLITE_UTF8, nullptr, seededRandom, nullptr, nullptr);
}

// The offscreen platform cannot raise a window or grab the keyboard; the
// driver activates windows and opens popups all the time, so those warnings
// are dropped and every other one passes on.
QtMessageHandler passOn = nullptr;
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support "))) return;
    passOn(type, context, text);
}

}  // namespace

class TestRandomDriver : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testing::failOnWrongNames();
        passOn = qInstallMessageHandler(dropRaiseWarnings);
    }
    void cleanup()
    {
        testing::closeAllWindows();
        qInstallMessageHandler(passOn);
    }

    void randomRun()
    {
        const quint32 seed = envNumber("QF_DRIVER_SEED", kDefaultSeed);
        const int steps = int(envNumber("QF_DRIVER_STEPS", kDefaultSteps));
        const bankmaker::Bank bank = driverBank();
        TestBank tb(&bank);
        bankRandom.seed(seed);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(seedBankRandom));

        Driver driver(seed, steps, QDir(QCoreApplication::applicationDirPath()).filePath("Pictures/volcano.jpg"));
        driver.run();

        QStringList reached, missed;
        for (auto it = driver.reached().cbegin(); it != driver.reached().cend(); ++it)
            reached << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
        for (const char* w : kWindows)
            if (!driver.reached().contains(QString::fromLatin1(w))) missed << QString::fromLatin1(w);
        std::fprintf(stderr, "driver %u: reached %s\ndriver %u: not reached: %s\ndriver %u: %d starts\n", seed,
                     qPrintable(reached.join(", ")), seed, qPrintable(missed.join(", ")), seed, driver.starts());
        QCOMPARE(driver.stepsDone(), steps);

        // Whatever was done, the bank is still whole.
        testing::closeAllWindows();
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(seedBankRandom));
        QCOMPARE(tb.value("PRAGMA integrity_check"), QString("ok"));
    }
};

QTEST_MAIN(TestRandomDriver)
#include "test_random_driver.moc"
