/*
 * Deletes events older than the retention period on a background thread and keeps a running count
 * for the room check. Each sweep replaces that count with the storage's own, if it can be read.
 */
#include "server/http/EventRetention.h"

#include <chrono>

namespace backend {

EventRetention::EventRetention(Storage& storage, const Clock& clock, int retentionDays, long long maxEvents)
    : _storage(storage), _clock(clock), _retentionSeconds(int64_t{retentionDays} * 86400), _maxEvents(maxEvents) {
    auto count = _storage.CountEvents();
    if (count.Ok()) _stored = count.Value;
}

EventRetention::~EventRetention() { Stop(); }

void EventRetention::Start(int sweepSeconds) {
    // Assigning over a thread that is still joinable would end the program, so an earlier one is
    // joined first.
    Stop();
    _stopping = false;
    _thread = std::thread([this, sweepSeconds] { Run(sweepSeconds < 1 ? 1 : sweepSeconds); });
}

void EventRetention::Stop() {
    {
        // Without the lock, the wake-up could fall between Run's check and its wait, delaying Stop
        // by a full interval.
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void EventRetention::Run(int sweepSeconds) {
    std::unique_lock<std::mutex> lock(_mutex);
    while (!_stopping) {
        lock.unlock();
        SweepNow();
        lock.lock();
        _wake.wait_for(lock, std::chrono::seconds(sweepSeconds), [this] { return _stopping.load(); });
    }
}

long long EventRetention::SweepNow() {
    int64_t cutoff = _clock.NowSeconds() - _retentionSeconds;
    long long deleted = 0;
    for (;;) {
        auto chunk = _storage.DeleteEventsBefore(cutoff, DELETE_CHUNK);
        if (!chunk.Ok()) return -1;
        deleted += chunk.Value;
        // A partly filled chunk means nothing older is left; stopping ends the sweep between
        // chunks.
        if (chunk.Value < DELETE_CHUNK || _stopping) break;
    }
    auto count = _storage.CountEvents();
    if (count.Ok()) _stored = count.Value;
    return deleted;
}

bool EventRetention::HasRoomFor(long long count) const { return _stored.load() + count <= _maxEvents; }

void EventRetention::Added(long long count) { _stored += count; }

}  // namespace backend
