#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/console/MetricsHistory.h"
#include "server/core/Clock.h"

namespace backend {

/// Closes a span of the history at every full minute of the clock, on a thread of its own.
class MetricsSampler {
public:
    MetricsSampler(MetricsHistory& history, const Clock& clock);
    /// Stops the thread.
    ~MetricsSampler();
    MetricsSampler(const MetricsSampler&) = delete;
    MetricsSampler& operator=(const MetricsSampler&) = delete;

private:
    void Run();

    MetricsHistory& _history;
    const Clock& _clock;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace backend
