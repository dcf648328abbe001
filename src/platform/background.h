// Work begun on a thread of its own, whose result is taken later. When no
// thread can be started (the system refuses one: std::system_error), the work
// is put off instead and runs on the taking thread when its result is taken:
// the caller gets the same result either way, only later.
//
// Two kinds of work:
// - begin/beginIdle: work the program needs done (its future waits for it
//   when dropped, as std::async's does);
// - beginAbandonable: work whose result is wanted only while the program
//   runs and that writes nothing (a dictionary loaded, a picture read ahead, a
//   check that only reads). Nothing waits for it: its future can be dropped
//   unfinished, and the program's end (leave) abandons it.
#pragma once

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace background {

// For tests: while on, every thread start is refused as the system refuses
// one that it cannot make.
void refuseThreads(bool on);
bool threadsRefused();

// The nice value of a lowered thread: against the program's own threads and
// other programs' at the ordinary priority it gets about a tenth of a core
// they share. Not the least (19): every thread of a process takes a turn of
// its own to end, and a process cannot raise a thread's priority again without
// a privilege, so on a busy machine a thread at the least priority kept the
// process alive for seconds after the program had ended.
constexpr int idleNiceness = 10;

// Lowers the calling thread's scheduling priority to idleNiceness (Linux: its
// nice value; elsewhere nothing).
void lowerThisThread();

namespace detail {
// The count of abandonable work whose thread still runs it.
void started();
void ended();
// The test gate (holdIdleWork), run on the work's thread before the work.
void passGate();
}  // namespace detail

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

// As begin, for work that is to take mostly the time the program's other
// threads leave: its thread runs at a lowered priority (lowerThisThread). Put
// off, it runs at the taking thread's own.
template <class F>
std::future<std::invoke_result_t<F>> beginIdle(F work)
{
    try {
        if (threadsRefused()) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::async(std::launch::async, [work]() mutable {
            lowerThisThread();
            detail::passGate();
            return work();
        });
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, work);
    }
}

// ---------------------------------------------------------------------------
// Abandonable work and the program's end.

enum class Priority { Normal, Idle };

// Work that may be left unfinished: it runs on a thread of its own (detached),
// so dropping its future never waits; it must not write anything that could
// be left half-written, and it must own what it uses (captured by value, or
// kept alive by a shared pointer: it may outlive the object that began it).
// Without a thread it is put off as begin's is (and then runs when, and only if, its result is taken).
template <class F>
std::future<std::invoke_result_t<F>> beginAbandonable(F work, Priority priority = Priority::Normal)
{
    using R = std::invoke_result_t<F>;
    try {
        if (threadsRefused()) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        auto promise = std::make_shared<std::promise<R>>();
        std::future<R> result = promise->get_future();
        auto job = std::make_shared<F>(std::move(work));
        detail::started();
        try {
            std::thread([promise, job, priority]() mutable {
                if (priority == Priority::Idle) lowerThisThread();
                detail::passGate();
                try {
                    if constexpr (std::is_void_v<R>) {
                        (*job)();
                        promise->set_value();
                    } else {
                        promise->set_value((*job)());
                    }
                } catch (...) {
                    promise->set_exception(std::current_exception());
                }
                // What the work holds goes before it counts as ended.
                job.reset();
                promise.reset();
                detail::ended();
            }).detach();
        } catch (...) {
            detail::ended();
            throw;
        }
        return result;
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

// The program's end, once its event loop has ended: when abandonable work
// still runs, ends the process at once with `status`, without the
// destruction of static objects (which would wait for it, or take from under
// it what it uses); else returns and the program ends as usual. Nothing
// abandoned writes, and whatever the program wrote is written by then (its
// statements are durable when they return; buffered output is flushed).
void leave(int status);

// For tests: while set, every job begun by beginIdle or beginAbandonable (the
// work nothing waits for at once) first runs `gate` on its own thread (a test
// holds work there, to see that nothing waits for it). An empty gate lets work
// through.
void holdIdleWork(std::function<void()> gate);

}  // namespace background
