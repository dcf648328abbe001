// Everything that asks or tells the person at the screen goes through here:
// message boxes, Yes/No questions, file and colour choosers, the browser, the
// wait cursor and quitting. Tests switch on the recorder, which answers from
// queues and keeps what was shown.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace Ui {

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
