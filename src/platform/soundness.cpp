#include "platform/soundness.h"

#include "platform/background.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QSet>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace soundness {

namespace {

using Clock = std::chrono::steady_clock;

constexpr qint64 kLargestChecked = qint64(64) << 20;  // bytes

// One file's check.
struct Check {
    QString fileId, file;
    std::function<sqlite3*()> open;
    sqlite3* handle = nullptr;   // while the check's statement runs (for sqlite3_interrupt)
    bool reading = false;        // while the check's connection may hold a read lock
    qint64 generation = 0;       // the program's writes counted when the statement began
    std::atomic<bool> stop{false};
    bool done = false;
    Verdict verdict = Verdict::Unchecked;
};

// Shared by the program's threads; made once and never destroyed, so that a
// check still ending while the program exits finds it in place.
struct State {
    std::mutex m;
    std::condition_variable changed;  // a check ended, a write came, or the program stops
    QHash<QString, std::shared_ptr<Check>> checks;  // by file identity
    QSet<QString> damaged;
    std::atomic<int> damagedFiles{0};  // damaged.size(), read without the lock
    std::function<void(const QString&)> listener;
    std::atomic<qint64> writes{0};
    Clock::time_point lastWrite{};
    bool ending = false;  // the program is ending: nothing is begun or posted any more
    bool exitHooked = false;
    int quietMs = 1000;
};

State& state()
{
    static State* s = new State;
    return *s;
}

void stopAtExit() { stopAll(); }

// Tells the listener of damage found, on the main thread; `s.m` is held.
void post(State& s, const QString& file)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (s.ending || !app || !s.listener) return;
    const auto listener = s.listener;
    QMetaObject::invokeMethod(app, [listener, file] { listener(file); }, Qt::QueuedConnection);
}

// Interrupts the check's statement when a write of the program came since it began.
int stepAside(void* arg)
{
    const auto* c = static_cast<const Check*>(arg);
    return c->stop || state().writes.load() != c->generation ? 1 : 0;
}

// The verdict of one run of the statement; Unchecked with `again` when it
// was interrupted by a write or met another program's lock.
Verdict runOnce(sqlite3* h, Check& c, bool& again)
{
    again = false;
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(h, "PRAGMA quick_check(1)", -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
    QString result;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st.get());
        if (rc == SQLITE_ROW) result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    }
    st.reset();
    const int code = rc & 0xff;
    if (rc == SQLITE_ROW) return result == QLatin1String("ok") ? Verdict::Sound : Verdict::Damaged;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return Verdict::Damaged;
    again = !c.stop && (code == SQLITE_INTERRUPT || code == SQLITE_BUSY || code == SQLITE_LOCKED);
    return Verdict::Unchecked;
}

void run(const std::shared_ptr<Check>& c)
{
    State& s = state();
    Verdict verdict = Verdict::Unchecked;
    bool again = true;
    while (again) {
        {
            std::unique_lock<std::mutex> lock(s.m);
            // Begins when the program has written nothing for a while.
            for (;;) {
                if (c->stop) break;
                const auto quietSince = s.lastWrite + std::chrono::milliseconds(s.quietMs);
                if (Clock::now() >= quietSince) break;
                s.changed.wait_until(lock, quietSince);
            }
            if (c->stop) break;
            c->generation = s.writes.load();
            c->reading = true;  // from the opening's schema read on, writes wait
        }
        sqlite3* h = c->open();
        if (h) {
            // Another program's lock is not waited for: the check tries again later.
            sqlite3_busy_timeout(h, 0);
            sqlite3_progress_handler(h, 1000, stepAside, c.get());
            {
                std::lock_guard<std::mutex> lock(s.m);
                c->handle = h;
            }
            verdict = runOnce(h, *c, again);
        } else {
            again = false;
        }
        std::unique_lock<std::mutex> lock(s.m);
        c->handle = nullptr;
        if (h) sqlite3_close_v2(h);
        c->reading = false;
        s.changed.notify_all();
        // Another program's lock, or a write of this one: tried again a while later.
        if (again) s.changed.wait_for(lock, std::chrono::milliseconds(s.quietMs), [&] { return c->stop.load(); });
    }
    if (verdict == Verdict::Damaged) noteDamage(c->fileId, c->file);
    std::lock_guard<std::mutex> lock(s.m);
    c->verdict = verdict;
    c->done = true;
    s.changed.notify_all();
}

}  // namespace

void begin(const QString& fileId, const QString& file, std::function<sqlite3*()> open)
{
    // quick_check reads the whole file in one step that cannot be
    // interrupted (SQLite 3.15): a second or so for 64 MB, a minute for a
    // bank of a million questions, during which every write of the program
    // would wait. A larger file is not checked at opening; damage met there
    // is found by the statement that meets it.
    if (QFileInfo(file).size() > kLargestChecked) return;
    State& s = state();
    auto c = std::make_shared<Check>();
    c->fileId = fileId;
    c->file = file;
    c->open = std::move(open);
    {
        std::lock_guard<std::mutex> lock(s.m);
        if (s.ending || s.checks.contains(fileId)) return;
        s.checks.insert(fileId, c);
        if (!s.exitHooked) {
            // The program's end does not wait for a check: it is stopped.
            s.exitHooked = true;
            std::atexit(stopAtExit);
            if (QCoreApplication::instance()) qAddPostRoutine(stopAtExit);
        }
    }
    try {
        if (background::threadsRefused())
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        std::thread(run, c).detach();
    } catch (const std::system_error&) {
        run(c);
    }
}

Verdict await(const QString& fileId)
{
    State& s = state();
    std::unique_lock<std::mutex> lock(s.m);
    const auto c = s.checks.value(fileId);
    if (!c) return Verdict::Unchecked;
    s.changed.wait(lock, [&] { return c->done; });
    return c->verdict;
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
    if (s.damaged.contains(fileId)) return;
    s.damaged.insert(fileId);
    s.damagedFiles = int(s.damaged.size());
    post(s, file);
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
    std::unique_lock<std::mutex> lock(s.m);
    ++s.writes;
    s.lastWrite = Clock::now();
    const auto running = [&s] {
        for (const auto& c : std::as_const(s.checks))
            if (c->reading) return true;
        return false;
    };
    for (const auto& c : std::as_const(s.checks))
        if (c->handle) sqlite3_interrupt(c->handle);
    // The check's read lock would keep the write's commit out (a write that
    // is not to wait would fail): the write waits until the check has let go.
    // SQLite 3.15's quick_check is one step that an interrupt does not
    // reach, so a check in the middle of a file runs on to its end; the
    // files checked are small enough for that to take a moment (see begin).
    s.changed.wait_for(lock, std::chrono::seconds(2), [&running] { return !running(); });
}

void stopAll()
{
    State& s = state();
    std::unique_lock<std::mutex> lock(s.m);
    s.ending = true;
    for (const auto& c : std::as_const(s.checks)) {
        c->stop = true;
        if (c->handle) sqlite3_interrupt(c->handle);
    }
    s.changed.notify_all();
    // An interrupted check ends at once; one that does not is left to the system.
    s.changed.wait_for(lock, std::chrono::milliseconds(500), [&] {
        for (const auto& c : std::as_const(s.checks))
            if (!c->done) return false;
        return true;
    });
}

int quietMs()
{
    std::lock_guard<std::mutex> lock(state().m);
    return state().quietMs;
}

void setQuietMs(int ms)
{
    std::lock_guard<std::mutex> lock(state().m);
    state().quietMs = qMax(0, ms);
}

}  // namespace soundness
