#include "platform/background.h"

#include <atomic>

namespace background {
namespace {
std::atomic<bool> g_refused{false};
}

void refuseThreads(bool on) { g_refused = on; }
bool threadsRefused() { return g_refused; }

}  // namespace background
