#include "server/console/MetricsSampler.h"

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

void MetricsSampler::Run() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (!_stopping) {
        int64_t millis = _clock.NowMillis();
        auto untilMinute = std::chrono::milliseconds(60000 - millis % 60000);
        if (_wake.wait_for(lock, untilMinute, [this] { return _stopping; })) break;
        // Rounded, so a wake a moment before the minute still closes that minute.
        _history.Close((_clock.NowMillis() + 500) / 60000 * 60);
    }
}

}  // namespace backend
