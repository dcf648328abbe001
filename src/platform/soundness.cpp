#include "platform/soundness.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#endif

namespace soundness {

namespace {

using Clock = std::chrono::steady_clock;

// Readings without the lock that met a write in progress (its journal, or a
// lock of the moment) before the next one holds the lock; readings with the
// lock that met another program's lock before the check gives up.
constexpr int kUnlockedTries = 3;
constexpr int kLockedTries = 20;

// One file's check. The helper's process lives on the main thread.
struct Check {
    QString fileId, file;
    QString path;    // absolute, for the helper
    QByteArray key;  // never shown: the helper reads it from its standard input
    std::atomic<bool> locked{false};  // the reading holds a read lock (see soundness.h); set on the main thread
    int busyTries = 0;
    QProcess* process = nullptr;
    qint64 pid = 0;             // the helper's while it runs
    bool endedForWrite = false;  // a write of the program killed the locked reading
    bool done = false;
    Verdict verdict = Verdict::Unchecked;
};
using CheckPtr = std::shared_ptr<Check>;

// Shared by the program's threads; made once and never destroyed, so that a
// check still ending while the program exits finds it in place.
struct State {
    std::mutex m;
    QHash<QString, CheckPtr> checks;  // by file identity
    QSet<QString> damaged;
    std::atomic<int> damagedFiles{0};  // damaged.size(), read without the lock
    std::function<void(const QString&)> listener;
    qint64 writes = 0;
    Clock::time_point lastWrite{};
    bool ending = false;  // the program is ending: nothing is begun or posted any more
    bool exitHooked = false;
    int quietMs = 1000;
    QString hold;
};

State& state()
{
    static State* s = new State;
    return *s;
}

void stopAtExit() { stopAll(); }

// Kills a helper; `s.m` is held.
void killHelper(qint64 pid)
{
#ifdef Q_OS_UNIX
    if (pid > 0) ::kill(pid_t(pid), SIGKILL);
#else
    Q_UNUSED(pid);
#endif
}

// Ends every check: its helper killed, its verdict as it is; `s.m` is held.
void endChecks(State& s)
{
    for (const CheckPtr& c : std::as_const(s.checks)) {
        killHelper(c->pid);
        c->done = true;
    }
}

// Waits a moment for a killed helper to be gone, its lock with it (Linux:
// a process lets go of its files before it is a zombie).
void awaitGone(qint64 pid)
{
#ifdef Q_OS_LINUX
    const QString stat = QStringLiteral("/proc/%1/stat").arg(pid);
    for (int i = 0; i < 1000; ++i) {
        QFile f(stat);
        if (!f.open(QIODevice::ReadOnly)) return;
        const QByteArray line = f.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0 || line.mid(close + 2, 1) == "Z") return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
#else
    Q_UNUSED(pid);
#endif
}

// Notes the damage of a file; `s.m` is held. The listener hears it on the
// main thread.
void markDamaged(State& s, const QString& fileId, const QString& file)
{
    if (s.damaged.contains(fileId)) return;
    s.damaged.insert(fileId);
    s.damagedFiles = int(s.damaged.size());
    QCoreApplication* app = QCoreApplication::instance();
    if (s.ending || !app || !s.listener) return;
    const auto listener = s.listener;
    QMetaObject::invokeMethod(app, [listener, file] { listener(file); }, Qt::QueuedConnection);
}

void finish(const CheckPtr& c, Verdict verdict)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    if (c->done) return;
    c->done = true;
    c->verdict = verdict;
    if (verdict == Verdict::Damaged) markDamaged(s, c->fileId, c->file);
}

void start(const CheckPtr& c);

// Starts the check's next reading once the program has written nothing for a while.
void later(const CheckPtr& c)
{
    State& s = state();
    qint64 wait;
    {
        std::lock_guard<std::mutex> lock(s.m);
        if (c->done) return;
        const auto quietSince = s.lastWrite + std::chrono::milliseconds(s.quietMs);
        wait = std::chrono::duration_cast<std::chrono::milliseconds>(quietSince - Clock::now()).count();
        wait = qMax(qint64(s.quietMs), wait);
    }
    QTimer::singleShot(int(qMin(wait, qint64(60000))), QCoreApplication::instance(), [c] {
        State& s = state();
        bool quiet;
        {
            std::lock_guard<std::mutex> lock(s.m);
            quiet = Clock::now() >= s.lastWrite + std::chrono::milliseconds(s.quietMs);
        }
        if (quiet) start(c);
        else later(c);
    });
}

// The helper's reading ended (or could not start): what it found decides.
void ended(const CheckPtr& c, QProcess* p)
{
    const QByteArray found = p->exitStatus() == QProcess::NormalExit && p->error() != QProcess::FailedToStart
                                 ? p->readAllStandardOutput().trimmed()
                                 : QByteArray();
    p->deleteLater();
    State& s = state();
    bool forWrite;
    {
        std::lock_guard<std::mutex> lock(s.m);
        if (c->process != p) return;
        c->process = nullptr;
        c->pid = 0;
        if (c->done) return;
        forWrite = c->endedForWrite;
        c->endedForWrite = false;
    }
    // Killed for a write of the program: read again after the next quiet while.
    if (forWrite) return later(c);
    if (found == "sound") return finish(c, Verdict::Sound);
    if (found == "damaged" && c->locked) return finish(c, Verdict::Damaged);
    if (found == "damaged") {
        c->locked = true;
        return later(c);
    }
    if (found == "busy") {
        if (++c->busyTries >= (c->locked ? kLockedTries : kUnlockedTries)) {
            if (c->locked) return finish(c, Verdict::Unchecked);
            c->locked = true;
            c->busyTries = 0;
        }
        return later(c);
    }
    finish(c, Verdict::Unchecked);
}

QString helper()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quillfen-soundness");
}

// Starts a reading of the check's file (the main thread).
void start(const CheckPtr& c)
{
    State& s = state();
    QStringList args{QStringLiteral("--file"), c->path, QStringLiteral("--parent"),
                     QString::number(QCoreApplication::applicationPid())};
    qint64 writes;
    {
        std::lock_guard<std::mutex> lock(s.m);
        if (c->done || c->process) return;
        if (s.ending) {
            c->done = true;
            return;
        }
        if (c->locked) args << QStringLiteral("--locked");
        if (!s.hold.isEmpty()) args << QStringLiteral("--hold") << s.hold;
        writes = s.writes;
    }
    const QString program = helper();
    if (!QFileInfo(program).isExecutable()) return finish(c, Verdict::Unchecked);
    auto* p = new QProcess;
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, [c, p] { ended(c, p); }, Qt::QueuedConnection);
    QObject::connect(
        p, &QProcess::errorOccurred, p,
        [c, p](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart) ended(c, p);
        },
        Qt::QueuedConnection);
    p->start(program, args);
    p->write(c->key);
    p->closeWriteChannel();
    std::lock_guard<std::mutex> lock(s.m);
    c->process = p;
    c->pid = p->processId();
    // A write that came while the helper started did not see it.
    if (c->locked && s.writes != writes) {
        killHelper(c->pid);
        c->endedForWrite = true;
    }
    if (s.ending) killHelper(c->pid);
}

}  // namespace

void begin(const QString& fileId, const QString& file, const QByteArray& key)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || key.isEmpty()) return;
    State& s = state();
    auto c = std::make_shared<Check>();
    c->fileId = fileId;
    c->file = file;
    c->path = QFileInfo(file).absoluteFilePath();
    c->key = key;
    {
        std::lock_guard<std::mutex> lock(s.m);
        if (s.ending || s.checks.contains(fileId)) return;
        s.checks.insert(fileId, c);
        if (!s.exitHooked) {
            // The program's end does not wait for a check: its helper is killed.
            s.exitHooked = true;
            std::atexit(stopAtExit);
            qAddPostRoutine(stopAtExit);
        }
    }
    // From the event loop: the opening that asked goes on meanwhile.
    QMetaObject::invokeMethod(app, [c] { start(c); }, Qt::QueuedConnection);
}

Verdict await(const QString& fileId)
{
    State& s = state();
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(s.m);
            const CheckPtr c = s.checks.value(fileId);
            if (!c) return Verdict::Unchecked;
            if (c->done) return c->verdict;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool damaged(const QString& fileId)
{
    State& s = state();
    if (s.damagedFiles.load() == 0) return false;
    std::lock_guard<std::mutex> lock(s.m);
    return s.damaged.contains(fileId);
}

void noteDamage(const QString& fileId, const QString& file)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    markDamaged(s, fileId, file);
}

void setListener(std::function<void(const QString&)> listener)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    s.listener = std::move(listener);
}

void noteWrite()
{
    State& s = state();
    QList<qint64> killed;
    {
        std::lock_guard<std::mutex> lock(s.m);
        ++s.writes;
        s.lastWrite = Clock::now();
        for (const CheckPtr& c : std::as_const(s.checks))
            if (c->locked && c->pid > 0 && !c->endedForWrite) {
                killHelper(c->pid);
                c->endedForWrite = true;
                killed << c->pid;
            }
    }
    // The helper's read lock would keep the write's commit out.
    for (const qint64 pid : std::as_const(killed)) awaitGone(pid);
}

void stopAll()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    s.ending = true;
    endChecks(s);
}

void setQuietMs(int ms)
{
    std::lock_guard<std::mutex> lock(state().m);
    state().quietMs = qMax(0, ms);
}

void holdWhile(const QString& path)
{
    std::lock_guard<std::mutex> lock(state().m);
    state().hold = path;
}

QList<qint64> runningChecks()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    QList<qint64> pids;
    for (const CheckPtr& c : std::as_const(s.checks))
        if (c->process && c->pid > 0) pids << c->pid;
    return pids;
}

void forgetAll()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    endChecks(s);
    s.checks.clear();
    s.damaged.clear();
    s.damagedFiles = 0;
    s.ending = false;
}

}  // namespace soundness
