#include "server/console/MetricsSampler.h"

#include <algorithm>
#include <chrono>

namespace backend {

MetricsSampler::MetricsSampler(MetricsHistory& history, const Clock& clock)
    : _history(history), _clock(clock), _thread([this] { Run(); }) {}

MetricsSampler::~MetricsSampler() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

namespace {

constexpr int64_t MINUTE_MILLIS = 60000;

int64_t NextMinute(int64_t millis) { return (millis / MINUTE_MILLIS + 1) * MINUTE_MILLIS; }

}  // namespace

void MetricsSampler::Run() {
    std::unique_lock<std::mutex> lock(_mutex);
    int64_t next = NextMinute(_clock.NowMillis());
    while (!_stopping) {
        // Waits are re-measured on the clock, so an early wake never closes a minute twice.
        int64_t left = next - _clock.NowMillis();
        if (left > 0) {
            auto wait = std::chrono::milliseconds(std::min(left, MINUTE_MILLIS));
            if (_wake.wait_for(lock, wait, [this] { return _stopping; })) break;
            continue;
        }
        _history.Close(next / 1000);
        // After a long stall (a suspended machine) the minutes missed become one longer span.
        next = NextMinute(_clock.NowMillis());
    }
}

}  // namespace backend
