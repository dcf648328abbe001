#include "app/benchrun.h"

#include "app/frmsplash.h"
#include "contents/frmcontents.h"
#include "testwindow/frmmain.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace benchrun {
namespace {

// Taken as the program's statics are made, before main.
const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Resident memory now and at its peak, in kilobytes (Linux; 0 elsewhere).
void memoryKb(long* now, long* peak)
{
    *now = *peak = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) *now = line.mid(6).trimmed().split(' ').value(0).toLong();
        if (line.startsWith("VmHWM:")) *peak = line.mid(6).trimmed().split(' ').value(0).toLong();
    }
}

double sinceStart()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start).count();
}

// A line for `stage`, at `ms` since the start (now when negative).
void report(const char* stage, double ms = -1)
{
    long now = 0, peak = 0;
    memoryKb(&now, &peak);
    if (ms < 0) ms = sinceStart();
    std::fprintf(stderr, "bench %s %.1f cpu %.1f rss-kb %ld peak-kb %ld\n", stage, ms, cpuMs(), now, peak);
    std::fflush(stderr);
}

void finish()
{
    std::fflush(stderr);
    QCoreApplication::exit(0);
}

// Runs `then` once `w` has painted (after the paint pass is over).
class AfterPaint : public QObject {
public:
    AfterPaint(QWidget* w, std::function<void()> then) : w_(w), then_(std::move(then)) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == w_ && e->type() == QEvent::Paint && then_) {
            w_->removeEventFilter(this);
            auto then = std::move(then_);
            then_ = nullptr;
            QTimer::singleShot(0, qApp, then);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> w_;
    std::function<void()> then_;
};

void idle(int left = 3)
{
    // The first second after the opening is the settling's; then seconds alone.
    const double before = cpuMs();
    QTimer::singleShot(1000, qApp, [before, left] {
        if (left < 3) std::fprintf(stderr, "bench idle-cpu %.2f\n", cpuMs() - before);
        left > 1 ? idle(left - 1) : finish();
    });
}

void loadAll(bool thenIdle)
{
    frmContents::instance()->cmdLoadAll_Action();
    if (!frmMain::exists()) {
        std::fprintf(stderr, "bench failed: no main window\n");
        return finish();
    }
    new AfterPaint(frmMain::instance(), [thenIdle] {
        report("loadall");
        thenIdle ? idle() : finish();
    });
}

// ---- the runs that click as a person does

int pauseMs() { return qMax(0, qEnvironmentVariableIntValue("QUILLFEN_BENCH_PAUSE")); }

// Clicks a window's button: the button's own click, which its handler answers
// as it answers the mouse. A missing window or button ends the run.
bool click(Window* w, const char* button)
{
    auto* b = w ? qobject_cast<QAbstractButton*>(w->c(QString::fromLatin1(button))) : nullptr;
    if (!b) {
        std::fprintf(stderr, "bench failed: no button %s\n", button);
        finish();
        return false;
    }
    b->click();
    return true;
}

// When the next click is due: the person clicks then, and waits from then on,
// also while the program is still busy with what it began before.
double g_clickDue = 0;

// Reports `stage` once `w` has painted, then runs `then` after the pause.
void whenSeen(QWidget* w, const char* stage, std::function<void()> then)
{
    new AfterPaint(w, [stage, then = std::move(then)] {
        report(stage);
        g_clickDue = sinceStart() + pauseMs();
        QTimer::singleShot(pauseMs(), qApp, then);
    });
}

void loadAllClicked()
{
    report("loadall-click", g_clickDue);
    if (!click(frmContents::existing(), "cmdLoadAll")) return;
    if (!frmMain::exists()) {
        std::fprintf(stderr, "bench failed: no main window\n");
        return finish();
    }
    new AfterPaint(frmMain::existing(), [] {
        report("loadall");
        finish();
    });
}

// Load Chapter `left` more times, each but the last followed by the main
// window's Exit back to the table of contents.
void loadChapterClicked(int left)
{
    report("chapter-click", g_clickDue);
    if (!click(frmContents::existing(), "cmdLoadChapter")) return;
    if (!frmMain::exists()) {
        std::fprintf(stderr, "bench failed: no main window\n");
        return finish();
    }
    new AfterPaint(frmMain::existing(), [left] {
        report("chapter");
        if (left <= 1) return finish();
        g_clickDue = sinceStart() + pauseMs();
        QTimer::singleShot(pauseMs(), qApp, [left] {
            if (!click(frmMain::existing(), "cmdExit")) return;
            if (!frmContents::exists()) {
                std::fprintf(stderr, "bench failed: no table of contents\n");
                return finish();
            }
            whenSeen(frmContents::existing(), "contents-again", [left] { loadChapterClicked(left - 1); });
        });
    });
}

void asPerson(bool chapters)
{
    whenSeen(frmSplash::instance(), "splash", [chapters] {
        report("launch", g_clickDue);
        if (!click(frmSplash::existing(), "cmdLaunch")) return;
        if (!frmContents::exists() || frmContents::existing()->isClosing()) {
            std::fprintf(stderr, "bench failed: no table of contents\n");
            return finish();
        }
        whenSeen(frmContents::existing(), "contents", [chapters] { chapters ? loadChapterClicked(6) : loadAllClicked(); });
    });
}

}  // namespace

void startIfAsked()
{
    const QByteArray stages = qgetenv("QUILLFEN_BENCH");
    if (stages.isEmpty()) return;
    if (stages == "person" || stages == "chapters") return asPerson(stages == "chapters");
    report("splash");
    QTimer::singleShot(0, qApp, [stages] {
        frmSplash::instance()->cmdLaunch_Action();
        if (!frmContents::exists() || frmContents::instance()->isClosing()) {
            std::fprintf(stderr, "bench failed: no table of contents\n");
            return finish();
        }
        new AfterPaint(frmContents::instance(), [stages] {
            report("contents");
            if (stages == "contents") return finish();
            loadAll(stages == "idle");
        });
    });
}

}  // namespace benchrun
