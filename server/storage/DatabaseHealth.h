#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "server/storage/Storage.h"

namespace backend {

/// Pings the database on a thread of its own and remembers when it last answered, so a health
/// check reads the verdict at once instead of waiting on a database that may hang.
class DatabaseHealth {
public:
    /// Pings every intervalMillis; the database counts as up while its last good answer is at
    /// most staleMillis old.
    DatabaseHealth(Storage& storage, int intervalMillis, int staleMillis);
    ~DatabaseHealth();
    /// Pings once, then keeps pinging in the background.
    void Start();
    /// Stops the thread; safe to call twice.
    void Stop();
    /// True when the database answered recently enough.
    bool IsUp() const;

private:
    void Run();
    static int64_t NowMillis();

    Storage& _storage;
    int _interval;
    int _stale;
    std::atomic<int64_t> _lastGood{-1};
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace backend
