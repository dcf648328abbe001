// Everything that asks or tells the person at the screen goes through here:
// message boxes, Yes/No questions, file and colour choosers, the browser, the
// wait cursor and quitting. Tests switch on the recorder, which answers from
// queues and keeps what was shown.
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace Ui {

// Every box, question and chooser belongs to the window that asked for it:
// it shows over that window, and when it closes that window is made the
// active one again, so it takes the next key, push or chooser. (With no
// window manager nothing else gives the focus back: it would go to no window
// at all, or stay with whichever window had it last.) The window that asks
// is the innermost window whose handler is running (a push, a menu item, a
// key, a click or a timer: a window makes an Asking for each), as long as it
// is on screen; where no handler of a shown window runs, it is the active
// window, if any.
class Asking {
public:
    explicit Asking(QWidget* window);
    ~Asking();
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
};
// The window a box or chooser shown now would belong to; null when none.
QWidget* askingWindow();

// A box or chooser while it is up (the printer's dialog is one too): counted
// by boxShown(), recorded, shown as a child of owner(), the window that asks,
// which is made the active window again when it closes.
class Showing {
public:
    Showing();
    ~Showing();
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;
    QWidget* owner() const;

private:
    QPointer<QWidget> owner_;
};
// Runs a box or chooser made as a child of its owner; whether it was
// accepted. The owner may be closed, and deleted with its children, while the
// box is up (by the window system, or by a timer): that counts as cancelled.
bool accepted(QDialog* box);

void message(const QString& text);
// A Yes/No question with a question icon; true for Yes.
bool confirm(const QString& text);
// An open-file chooser starting in `folder`; "" when cancelled.
QString openFile(const QString& title, const QString& folder, const QString& filter = QString());
// A colour chooser; false when cancelled.
bool chooseColor(const QString& prompt, QColor& colour);
// Opens an address (or a local file) in the user's browser.
void showUrl(const QString& url);
// Ends the program with the given status once control returns to the event loop.
void quit(int status = 0);
// A window that leaves the screen other than by its close box (its own Exit,
// Cancel, OK) calls this: with no window of the program left on screen,
// nothing could bring one back, so the program quits (status 0), as Qt quits
// when the last window is closed by its close box.
void quitWhenNoWindowShows();
bool quitRequested();
int quitStatus();

// True while a message box, question or chooser is up (a recorded one too):
// a prompt raised by a timer waits for it to be answered instead of opening
// a second box inside the first one's loop.
bool boxShown();

// The text as boxes and window titles show it: a line longer than kLongLine
// characters (a name another program stored can be a million characters
// long) keeps its first kLineHead and its last kLineTail characters with
// "…" between them, so the box fits the screen and shows at once.
// Shorter texts come back unchanged; what is stored is never touched.
constexpr int kLongLine = 400;
constexpr int kLineHead = 200;
constexpr int kLineTail = 100;
QString elided(const QString& text);

// Shows the wait cursor for the lifetime of the object.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
};

// --- test recorder ---
struct Recorder {
    QStringList messages;      // every message box text, in order, as shown (elided)
    QStringList questions;     // every Yes/No question asked, as shown
    QStringList urls;          // every address opened
    QList<bool> answers;       // queued answers to questions (default Yes when empty)
    QStringList files;         // queued answers to open-file choosers (default cancel)
    QList<QColor> colours;     // queued colour choices (default cancel)
    // The window every box, question and chooser belonged to, in order
    // (null: none); it is made the active window again as the box closes.
    QList<QPointer<QWidget>> owners;
    // Runs while a recorded box or chooser is up, before it answers: what the
    // event loop of a real one would run meanwhile (timers, painting). Kept by clear().
    std::function<void()> whileShown;
    void clear();  // also forgets a requested quit
    void forgetQuit();  // forgets a requested quit only
};
void setRecording(bool on);
bool recording();
Recorder& recorder();

}  // namespace Ui
