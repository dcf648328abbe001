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

}  // namespace background
