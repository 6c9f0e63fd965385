#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "server/core/Clock.h"
#include "server/storage/Storage.h"

namespace backend {

/// Keeps the stored events within bounds: deletes events older than the retention on a thread of
/// its own, and tells the ingest route whether the database has room for more. The count is this
/// instance's view (read back from the database at every sweep, plus what it stored since), so
/// with several instances the cap holds to within what they store between sweeps.
class EventRetention {
public:
    /// Rows deleted per statement, so a sweep never holds a long lock.
    static constexpr int DELETE_CHUNK = 5000;

    EventRetention(Storage& storage, const Clock& clock, int retentionDays, long long maxEvents);
    ~EventRetention();
    /// Starts sweeping every sweepSeconds (the first sweep at once).
    void Start(int sweepSeconds);
    /// Stops the thread; safe to call twice.
    void Stop();
    /// Deletes what is past retention and re-reads the count; returns the rows deleted (-1 on a
    /// database failure).
    long long SweepNow();
    /// True when count more events stay within the cap.
    bool HasRoomFor(long long count) const;
    /// Counts events just stored.
    void Added(long long count);

private:
    void Run(int sweepSeconds);

    Storage& _storage;
    const Clock& _clock;
    int64_t _retentionSeconds;
    long long _maxEvents;
    std::atomic<long long> _stored{0};
    std::mutex _mutex;
    std::condition_variable _wake;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

}  // namespace backend
