#include "platform/ui.h"

#include "platform/controls.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {
bool g_recording = false;
bool g_quit = false;
int g_status = 0;
Ui::Recorder g_rec;
}  // namespace

namespace Ui {

namespace {
// The program's texts break lines with carriage returns; show them as lines.
QString shown(const QString& text) { return Label::withLineBreaks(text); }

void recordedShowing()
{
    if (g_rec.whileShown) g_rec.whileShown();
}
}  // namespace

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
    if (g_recording) {
        g_rec.messages << text;
        recordedShowing();
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), shown(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool confirm(const QString& text)
{
    if (g_recording) {
        g_rec.questions << text;
        recordedShowing();
        return g_rec.answers.isEmpty() ? true : g_rec.answers.takeFirst();
    }
    return QMessageBox::question(QApplication::activeWindow(), QCoreApplication::applicationName(), shown(text),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

QString openFile(const QString& title, const QString& folder, const QString& filter)
{
    if (g_recording) {
        recordedShowing();
        return g_rec.files.isEmpty() ? QString() : g_rec.files.takeFirst();
    }
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

bool chooseColor(const QString& prompt, QColor& colour)
{
    if (g_recording) {
        recordedShowing();
        if (g_rec.colours.isEmpty()) return false;
        colour = g_rec.colours.takeFirst();
        return true;
    }
    const QColor c = QColorDialog::getColor(colour, QApplication::activeWindow(), prompt);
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
