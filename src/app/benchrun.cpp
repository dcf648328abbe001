#include "app/benchrun.h"

#include "app/frmsplash.h"
#include "contents/frmcontents.h"
#include "testwindow/frmmain.h"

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

void report(const char* stage)
{
    long now = 0, peak = 0;
    memoryKb(&now, &peak);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start).count();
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

}  // namespace

void startIfAsked()
{
    const QByteArray stages = qgetenv("QUILLFEN_BENCH");
    if (stages.isEmpty()) return;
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
