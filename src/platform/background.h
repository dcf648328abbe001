// Work begun on a thread of its own, whose result is taken later. When no
// thread can be started (the system refuses one: std::system_error), the work
// is put off instead and runs on the taking thread when its result is taken:
// the caller gets the same result either way, only later.
#pragma once

#include <future>
#include <system_error>
#include <type_traits>

namespace background {

// For tests: while on, every thread start is refused as the system refuses
// one that it cannot make.
void refuseThreads(bool on);
bool threadsRefused();

// Lowers the calling thread's scheduling priority to the least (Linux: its
// nice value; elsewhere nothing).
void lowerThisThread();

template <class F>
std::future<std::invoke_result_t<F>> begin(F work)
{
    try {
        if (threadsRefused()) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, work);
    }
}

// As begin, for work that is to take only the time the program's other
// threads leave: its thread runs at the least priority. Put off, it runs at
// the taking thread's own.
template <class F>
std::future<std::invoke_result_t<F>> beginIdle(F work)
{
    try {
        if (threadsRefused()) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::async(std::launch::async, [work]() mutable {
            lowerThisThread();
            return work();
        });
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, work);
    }
}

}  // namespace background
