/*
 * Runs submitted jobs on a fixed set of threads that share one locked queue. Submit wakes one
 * sleeper, Run takes jobs from the front, and WaitIdle sleeps until the queue is empty and _busy
 * is zero. The destructor only raises _stopping, so the workers drain the queue before they can be
 * joined.
 */
#include "engine/core/WorkerPool.h"

#include "engine/core/Engine.h"

namespace ringfort {

WorkerPool::WorkerPool(std::size_t threads, std::function<void()> onThreadStart) {
    if (threads == 0) threads = 1;
    for (std::size_t i = 0; i < threads; ++i)
        _threads.emplace_back([this, onThreadStart] {
            if (onThreadStart) onThreadStart();
            Run();
        });
}

WorkerPool::~WorkerPool() {
    {
        // Set under the lock, so a worker between testing its condition and falling asleep cannot
        // miss the wake-up.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& t : _threads) t.join();
}

void WorkerPool::Submit(std::function<void()> fn) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(fn));
    }
    _wake.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && _busy == 0; });
}

std::size_t WorkerPool::InFlight() {
    std::lock_guard lock(_mutex);
    return _jobs.size() + _busy;
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty()) return;  // stopping with nothing left
            job = std::move(_jobs.front());
            _jobs.pop_front();
            // Counted under the same lock as the pop; otherwise WaitIdle could see an empty queue
            // while this job had yet to run.
            ++_busy;
        }
        job();
        {
            std::lock_guard lock(_mutex);
            --_busy;
        }
        _idle.notify_all();
    }
}

WorkerPool& WorkerPool::Main() { return Engine::Instance().GetWorkers(); }

}  // namespace ringfort
