#include "platform/clock.h"

#include <QElapsedTimer>

#include <utility>

namespace {
std::function<qint64()> g_source;

qint64 monotonicSeconds()
{
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed() / 1000;
}
}  // namespace

namespace Clock {

qint64 seconds() { return g_source ? g_source() : monotonicSeconds(); }

void setSource(std::function<qint64()> source) { g_source = std::move(source); }

void reset() { g_source = nullptr; }

}  // namespace Clock
