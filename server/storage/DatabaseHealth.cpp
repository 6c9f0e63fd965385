/*
 * Keeps the time of the last good ping in an atomic that IsUp compares with the clock, so readers
 * take no lock. Start pings on the caller's thread before launching Run, which sleeps on a
 * condition variable between pings until Stop wakes it.
 */
#include "server/storage/DatabaseHealth.h"

#include <chrono>

namespace backend {

DatabaseHealth::DatabaseHealth(Storage& storage, int intervalMillis, int staleMillis)
    : _storage(storage), _interval(intervalMillis < 1 ? 1 : intervalMillis), _stale(staleMillis) {}

DatabaseHealth::~DatabaseHealth() { Stop(); }

int64_t DatabaseHealth::NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void DatabaseHealth::Start() {
    Stop();
    if (_storage.Ping()) _lastGood = NowMillis();
    _stopping = false;
    _thread = std::thread([this] { Run(); });
}

void DatabaseHealth::Stop() {
    {
        // Set under the mutex so Run cannot miss the wake-up between testing the flag and going to
        // sleep.
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void DatabaseHealth::Run() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (!_wake.wait_for(lock, std::chrono::milliseconds(_interval), [this] { return _stopping; })) {
        // Unlocked during the ping so Stop can set the flag meanwhile; its join still waits for
        // the ping to end.
        lock.unlock();
        if (_storage.Ping()) _lastGood = NowMillis();
        lock.lock();
    }
}

bool DatabaseHealth::IsUp() const {
    int64_t lastGood = _lastGood.load();
    return lastGood >= 0 && NowMillis() - lastGood <= _stale;
}

}  // namespace backend
