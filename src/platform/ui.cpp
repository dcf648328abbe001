/*
 * Puts the interface declared in ui.h into effect. Each box, question or chooser first makes a
 * Showing, which counts it in g_boxes and takes its owner from askingWindow(): the innermost
 * visible window on the g_asking stack, or else the active window. While recording, each call
 * answers from the recorder's queues and runs its whileShown hook instead of opening a dialog.
 * Otherwise it builds a Qt dialog as a child of the owner and runs it through accepted(). Quitting
 * only sets flags while recording, so tests can read quitRequested() and quitStatus() afterwards.
 */
#include "platform/ui.h"

#include "platform/controls.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

namespace {
bool g_recording = false;
bool g_quit = false;
int g_boxes = 0;  // boxes and choosers up, nested ones counted
// The status given to the last quit(); forgetQuit() resets it to 0.
int g_status = 0;
Ui::Recorder g_rec;
// The windows whose handlers are running, innermost last.
QList<QPointer<QWidget>> g_asking;
}  // namespace

namespace Ui {

namespace {
// The program's texts break lines with carriage returns; show them as lines.
QString shown(const QString& text) { return Label::withLineBreaks(elided(text)); }
QString title() { return elided(QCoreApplication::applicationName()); }

// True only under a QApplication, not a bare QCoreApplication, so window calls are skipped when
// there are no widgets.
bool widgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void recordedShowing()
{
    if (g_rec.whileShown) g_rec.whileShown();
}
}  // namespace

bool boxShown() { return g_boxes > 0; }

// The owner is taken when the box opens, so it stays with the window that asked even if another
// window becomes active meanwhile.
Showing::Showing() : owner_(askingWindow())
{
    ++g_boxes;
    if (g_recording) g_rec.owners << owner_;
}

Showing::~Showing()
{
    --g_boxes;
    // owner_ is a QPointer, so a window deleted while the box was up is null here and nothing is
    // activated.
    if (owner_ && owner_->isVisible() && widgets() && QApplication::activeWindow() != owner_) owner_->activateWindow();
}

QWidget* Showing::owner() const { return owner_; }

bool accepted(QDialog* made)
{
    // exec() runs a nested event loop in which the owner may be deleted along with this child; the
    // QPointer then becomes null and the box counts as cancelled.
    const QPointer<QDialog> box(made);
    const int result = box->exec();
    return box && result == QDialog::Accepted;
}

Asking::Asking(QWidget* window) { g_asking << QPointer<QWidget>(window); }
// Only the last entry is popped, so Askings must end in reverse order of creation, as nested
// scoped objects do.
Asking::~Asking() { g_asking.removeLast(); }

QWidget* askingWindow()
{
    if (!widgets()) return nullptr;
    // The search runs innermost first and skips deleted windows (null pointers) and hidden ones.
    for (qsizetype i = g_asking.size() - 1; i >= 0; --i) {
        QWidget* w = g_asking.at(i);
        if (w && w->window()->isVisible()) return w->window();
    }
    return QApplication::activeWindow();
}

QString elided(const QString& text)
{
    // A text of at most 400 characters in total comes back as it is, even with several lines. A
    // 1000-character line in a longer text becomes 200 + "…" + 100 = 301 characters.
    if (text.size() <= kLongLine) return text;
    static const QRegularExpression lineBreak(QStringLiteral("(\\r\\n|\\r|\\n)"));
    QString out;
    qsizetype from = 0;
    auto addLine = [&out](QStringView line) {
        if (line.size() <= kLongLine) {
            out += line;
            return;
        }
        out += line.first(kLineHead);
        out += QChar(0x2026);
        out += line.last(kLineTail);
    };
    // Each match adds the line before it, then the break itself, so CR LF, CR and LF all survive
    // unchanged.
    for (auto it = lineBreak.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        addLine(QStringView(text).mid(from, m.capturedStart() - from));
        out += m.capturedView();
        from = m.capturedEnd();
    }
    // The text after the last break, or the whole text when it has no breaks.
    addLine(QStringView(text).mid(from));
    return out;
}

void Recorder::clear()
{
    messages.clear();
    questions.clear();
    urls.clear();
    answers.clear();
    files.clear();
    colours.clear();
    owners.clear();
    forgetQuit();
}

void Recorder::forgetQuit()
{
    g_quit = false;
    g_status = 0;
}

void setRecording(bool on) { g_recording = on; }
bool recording() { return g_recording; }
Recorder& recorder() { return g_rec; }

void message(const QString& text)
{
    const Showing up;
    if (g_recording) {
        g_rec.messages << elided(text);
        recordedShowing();
        return;
    }
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, title(), shown(text), QMessageBox::Ok, up.owner());
    accepted(box);
    delete box;
}

bool confirm(const QString& text)
{
    const Showing up;
    if (g_recording) {
        g_rec.questions << elided(text);
        recordedShowing();
        // With no queued answer, Yes is assumed.
        return g_rec.answers.isEmpty() ? true : g_rec.answers.takeFirst();
    }
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Question, title(), shown(text), QMessageBox::Yes | QMessageBox::No, up.owner());
    box->setDefaultButton(QMessageBox::No);
    accepted(box);
    // The box is null if its owner was deleted during exec(); that reads as No.
    const bool yes = box && box->standardButton(box->clickedButton()) == QMessageBox::Yes;
    delete box;
    return yes;
}

QString openFile(const QString& title, const QString& folder, const QString& filter)
{
    const Showing up;
    if (g_recording) {
        recordedShowing();
        return g_rec.files.isEmpty() ? QString() : g_rec.files.takeFirst();
    }
    const QPointer<QFileDialog> chooser = new QFileDialog(up.owner(), elided(title), folder, filter);
    chooser->setFileMode(QFileDialog::ExistingFile);
    const QString chosen = accepted(chooser) ? chooser->selectedFiles().value(0) : QString();
    delete chooser;
    return chosen;
}

bool chooseColor(const QString& prompt, QColor& colour)
{
    const Showing up;
    if (g_recording) {
        recordedShowing();
        if (g_rec.colours.isEmpty()) return false;
        colour = g_rec.colours.takeFirst();
        return true;
    }
    const QPointer<QColorDialog> chooser = new QColorDialog(colour, up.owner());
    chooser->setWindowTitle(elided(prompt));
    // A cancelled chooser yields an invalid QColor, so `colour` keeps its old value.
    const QColor c = accepted(chooser) ? chooser->selectedColor() : QColor();
    delete chooser;
    if (!c.isValid()) return false;
    colour = c;
    return true;
}

void showUrl(const QString& url)
{
    if (g_recording) {
        g_rec.urls << url;
        return;
    }
    // An existing absolute path becomes a file URL; anything else is parsed as an address.
    const QUrl u = QFileInfo(url).isAbsolute() && QFileInfo::exists(url) ? QUrl::fromLocalFile(url) : QUrl(url);
    QDesktopServices::openUrl(u);
}

void quit(int status)
{
    g_quit = true;
    g_status = status;
    // While recording, the event loop keeps running and only the flags show the request.
    if (!g_recording) QCoreApplication::exit(status);
}
bool quitRequested() { return g_quit; }

void quitWhenNoWindowShows()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows) {
        const Qt::WindowType type = w->windowType();
        // Popups, tooltips and the desktop do not count as windows the user could bring back.
        if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop) return;
    }
    quit(0);
}
int quitStatus() { return g_status; }

WaitCursor::WaitCursor()
{
    // Set and restored under the same test, so the override-cursor stack stays balanced.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}
WaitCursor::~WaitCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::restoreOverrideCursor();
}

}  // namespace Ui
