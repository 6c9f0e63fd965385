#pragma once

#include "engine/core/ComponentHandle.h"

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ringfort {

/// Hands work from worker threads to the main thread: posted callbacks run at the start of the
/// next frame, in the order they were posted.
class MainThread {
public:
    MainThread() : _mainId(std::this_thread::get_id()) {}

    /// Queues fn to run on the main thread; safe from any thread.
    void Post(std::function<void()> fn);
    /// Post, bound to a component: when the time comes, fn runs only if the component still
    /// exists. Safe from any thread (the handle is only asked on the main thread).
    void Post(ComponentHandle<> component, std::function<void()> fn);
    /// Runs what was posted before this call (main thread only); returns how many ran.
    std::size_t RunPending();
    /// True on the thread that created this dispatcher.
    bool IsMainThread() const { return std::this_thread::get_id() == _mainId; }

    /// The dispatcher of the running engine.
    static MainThread& Main();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
    std::thread::id _mainId;
};

}  // namespace ringfort
