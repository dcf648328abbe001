#include "platform/background.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#ifdef __linux__
#include <dirent.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace background {
namespace {
std::atomic<bool> g_refused{false};
std::atomic<int> g_running{0};

// Shared with threads that may still run while the program ends: made once
// and never destroyed.
struct Shared {
    std::mutex lock;
    std::function<void()> gate;
};

Shared& shared()
{
    static Shared* s = new Shared;
    return *s;
}
}  // namespace

void refuseThreads(bool on) { g_refused = on; }
bool threadsRefused() { return g_refused; }

void lowerThisThread()
{
#ifdef __linux__
    // On Linux a nice value is the thread's own.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), idleNiceness);
#endif
}

namespace detail {
void started() { ++g_running; }
void ended() { --g_running; }

void passGate()
{
    std::function<void()> gate;
    {
        const std::lock_guard<std::mutex> hold(shared().lock);
        gate = shared().gate;
    }
    if (gate) gate();
}
}  // namespace detail

namespace {
// Every thread of a process takes a turn of its own to end, a lowered one
// when the other threads on its core leave it one: its priority goes back to
// the calling thread's first where the system lets a process raise it (a
// privilege, or a RLIMIT_NICE that allows it); elsewhere this does nothing.
void raiseLoweredThreads()
{
#ifdef __linux__
    errno = 0;
    const int own = getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
    if (errno != 0) return;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* task = readdir(tasks)) {
            const long tid = std::strtol(task->d_name, nullptr, 10);
            if (tid <= 0) continue;
            errno = 0;
            const int nice = getpriority(PRIO_PROCESS, id_t(tid));
            if (errno == 0 && nice > own) setpriority(PRIO_PROCESS, id_t(tid), own);
        }
        closedir(tasks);
    }
#endif
}
}  // namespace

void leave(int status)
{
    if (g_running == 0) return;
    // Work still runs: the static objects stay as they are (their destructors
    // would wait for it, or pull from under it what it reads) and the process
    // ends here.
    raiseLoweredThreads();
    std::fflush(nullptr);
    std::_Exit(status);
}

void holdIdleWork(std::function<void()> gate)
{
    const std::lock_guard<std::mutex> hold(shared().lock);
    shared().gate = std::move(gate);
}

}  // namespace background
