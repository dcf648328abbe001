// The program's clock: a monotonic count of whole seconds (the stopwatch
// reads it). Tests give it a source of their own.
#pragma once

#include <QtGlobal>

#include <functional>

namespace Clock {
// Whole seconds on a monotonic clock, counted from its first reading.
qint64 seconds();
// Milliseconds until seconds() next changes (1 to 1000); 1000 with a test source.
int msToNextSecond();

// Test hooks: read the seconds from `source` instead; reset() goes back to
// the monotonic clock.
void setSource(std::function<qint64()> source);
void reset();
}  // namespace Clock
