/*
 * Counts whole seconds on a QElapsedTimer started at its first reading, unless a test source is
 * set, which then gives every reading.
 */
#include "platform/clock.h"

#include <QElapsedTimer>

#include <utility>

namespace {
std::function<qint64()> g_source;

QElapsedTimer& monotonic()
{
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock;
}

qint64 monotonicSeconds() { return monotonic().elapsed() / 1000; }
}  // namespace

namespace Clock {

qint64 seconds() { return g_source ? g_source() : monotonicSeconds(); }

// With a test source the next change is unknown, so a full second is given; else at 2300 ms
// elapsed, 1000 - 300 = 700.
int msToNextSecond() { return g_source ? 1000 : int(1000 - monotonic().elapsed() % 1000); }

void setSource(std::function<qint64()> source) { g_source = std::move(source); }

void reset() { g_source = nullptr; }

}  // namespace Clock
