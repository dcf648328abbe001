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
int g_status = 0;
Ui::Recorder g_rec;
}  // namespace

namespace Ui {

namespace {
// The program's texts break lines with carriage returns; show them as lines.
QString shown(const QString& text) { return Label::withLineBreaks(elided(text)); }
QString title() { return elided(QCoreApplication::applicationName()); }

// Counts a box or chooser as up for its lifetime.
struct Showing {
    Showing() { ++g_boxes; }
    ~Showing() { --g_boxes; }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;
};

void recordedShowing()
{
    if (g_rec.whileShown) g_rec.whileShown();
}
}  // namespace

bool boxShown() { return g_boxes > 0; }

QString elided(const QString& text)
{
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
    for (auto it = lineBreak.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        addLine(QStringView(text).mid(from, m.capturedStart() - from));
        out += m.capturedView();
        from = m.capturedEnd();
    }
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
    QMessageBox box(QMessageBox::NoIcon, title(), shown(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool confirm(const QString& text)
{
    const Showing up;
    if (g_recording) {
        g_rec.questions << elided(text);
        recordedShowing();
        return g_rec.answers.isEmpty() ? true : g_rec.answers.takeFirst();
    }
    return QMessageBox::question(QApplication::activeWindow(), title(), shown(text),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

QString openFile(const QString& title, const QString& folder, const QString& filter)
{
    const Showing up;
    if (g_recording) {
        recordedShowing();
        return g_rec.files.isEmpty() ? QString() : g_rec.files.takeFirst();
    }
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), elided(title), folder, filter);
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
    const QColor c = QColorDialog::getColor(colour, QApplication::activeWindow(), elided(prompt));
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
    const QUrl u = QFileInfo(url).isAbsolute() && QFileInfo::exists(url) ? QUrl::fromLocalFile(url) : QUrl(url);
    QDesktopServices::openUrl(u);
}

void quit(int status)
{
    g_quit = true;
    g_status = status;
    if (!g_recording) QCoreApplication::exit(status);
}
bool quitRequested() { return g_quit; }

void quitWhenNoWindowShows()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop) return;
    }
    quit(0);
}
int quitStatus() { return g_status; }

WaitCursor::WaitCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}
WaitCursor::~WaitCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::restoreOverrideCursor();
}

}  // namespace Ui
