#include "platform/background.h"

#include <atomic>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace background {
namespace {
std::atomic<bool> g_refused{false};
}

void refuseThreads(bool on) { g_refused = on; }
bool threadsRefused() { return g_refused; }

void lowerThisThread()
{
#ifdef __linux__
    // On Linux a nice value is the thread's own.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 19);
#endif
}

}  // namespace background
