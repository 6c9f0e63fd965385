/*
 * Passes callbacks from any thread through a mutex-guarded queue that Engine::Tick drains near the
 * start of each frame.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Engine.h"

namespace ringfort {

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(fn));
}

void MainThread::Post(ComponentHandle<> component, std::function<void()> fn) {
    Post([component = std::move(component), fn = std::move(fn)] {
        if (component.IsAlive()) fn();
    });
}

std::size_t MainThread::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Swapped out so callbacks run without the lock: one that posts again does not deadlock,
        // and its callback waits for the next call.
        batch.swap(_queue);
    }
    for (auto& fn : batch) fn();
    return batch.size();
}

MainThread& MainThread::Main() { return Engine::Instance().GetMainThread(); }

}  // namespace ringfort
