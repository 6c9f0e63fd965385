#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ringfort {

/// A few background threads for outside calls (HTTP, sign-in, remote functions). Work runs in
/// submission order per free thread; results go back through MainThread::Post.
class WorkerPool {
public:
    /// Starts the threads; each runs onThreadStart (when given) before its first job.
    explicit WorkerPool(std::size_t threads = 2, std::function<void()> onThreadStart = {});
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    /// Finishes the work already queued, then joins the threads.
    ~WorkerPool();

    /// Queues fn for a worker thread.
    void Submit(std::function<void()> fn);
    /// Blocks until every queued job has finished (tests and shutdown).
    void WaitIdle();
    /// Jobs queued or running now (any thread).
    std::size_t InFlight();

    /// The pool of the running engine.
    static WorkerPool& Main();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    std::size_t _busy = 0;
    bool _stopping = false;
};

}  // namespace ringfort
