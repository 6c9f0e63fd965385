#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/http/Metrics.h"

namespace backend {

/// Requests, errors and latencies over one span of time (normally a minute).
struct MetricsSample {
    int64_t Start = 0;
    int64_t Seconds = 0;
    long long Requests = 0;
    long long Errors = 0;
    double MeanMillis = 0;
    double P50Millis = 0;
    double P99Millis = 0;
    /// Requests per route label in the span, busiest first; routes with none left out.
    std::vector<std::pair<std::string, long long>> Routes;
};

/// A ring of the latest spans, each the difference between two readings of the metrics' totals.
class MetricsHistory {
public:
    /// Spans kept: three hours of minutes.
    static constexpr size_t CAPACITY = 180;

    /// Takes the first reading at now.
    MetricsHistory(const Metrics& metrics, int64_t now);
    /// Ends the span since the previous reading and keeps it (dropping the oldest past CAPACITY).
    void Close(int64_t now);
    /// The kept spans, oldest first.
    std::vector<MetricsSample> Closed() const;
    /// The span since the last reading, up to now, not kept.
    MetricsSample InProgress(int64_t now) const;

private:
    static MetricsSample Between(const std::vector<Metrics::RouteTotals>& before,
                                 const std::vector<Metrics::RouteTotals>& after, int64_t start, int64_t end);

    const Metrics& _metrics;
    mutable std::mutex _mutex;
    std::deque<MetricsSample> _closed;
    std::vector<Metrics::RouteTotals> _last;
    int64_t _lastAt;
};

}  // namespace backend
