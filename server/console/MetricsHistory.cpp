/*
 * Turns ever-growing metric totals into per-span figures by subtracting one reading from the next.
 * Close stores a finished span and makes its reading the new baseline; InProgress measures against
 * the same baseline without moving it. The mutex guards the baseline, its time and the kept spans
 * together.
 */
#include "server/console/MetricsHistory.h"

#include <algorithm>

#include "server/console/LatencyQuantile.h"

namespace backend {

// The first reading is the baseline, so requests counted before construction appear in no span.
MetricsHistory::MetricsHistory(const Metrics& metrics, int64_t now)
    : _metrics(metrics), _last(metrics.Totals()), _lastAt(now) {}

MetricsSample MetricsHistory::Between(const std::vector<Metrics::RouteTotals>& before,
                                      const std::vector<Metrics::RouteTotals>& after, int64_t start, int64_t end) {
    MetricsSample sample;
    sample.Start = start;
    sample.Seconds = end - start;
    LatencyQuantile::Counts buckets{};
    double seconds = 0;
    // Routes are paired by index, so both readings must list them in the same order.
    for (size_t r = 0; r < after.size(); ++r) {
        // Routes are all added before serving; one missing from the earlier reading counted nothing yet.
        Metrics::RouteTotals earlier = r < before.size() ? before[r] : Metrics::RouteTotals{};
        long long count = after[r].Count - earlier.Count;
        if (count <= 0) continue;
        sample.Requests += count;
        sample.Errors += after[r].Errors - earlier.Errors;
        seconds += after[r].SumSeconds - earlier.SumSeconds;
        // Buckets are summed over all routes, so the quantiles describe the whole span's requests
        // and not an average of per-route quantiles.
        for (size_t b = 0; b < buckets.size(); ++b) buckets[b] += after[r].Buckets[b] - earlier.Buckets[b];
        sample.Routes.emplace_back(after[r].Label, count);
    }
    // Stable, so routes with equal counts keep the order of the readings.
    std::stable_sort(sample.Routes.begin(), sample.Routes.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (sample.Requests > 0) sample.MeanMillis = seconds * 1000 / static_cast<double>(sample.Requests);
    sample.P50Millis = LatencyQuantile::Of(buckets, 0.50) * 1000;
    sample.P99Millis = LatencyQuantile::Of(buckets, 0.99) * 1000;
    return sample;
}

void MetricsHistory::Close(int64_t now) {
    auto totals = _metrics.Totals();
    std::lock_guard<std::mutex> lock(_mutex);
    _closed.push_back(Between(_last, totals, _lastAt, now));
    if (_closed.size() > CAPACITY) _closed.pop_front();
    // Moved only after Between has used the reading. The next span starts at this now, leaving
    // neither gap nor overlap between kept spans.
    _last = std::move(totals);
    _lastAt = now;
}

std::vector<MetricsSample> MetricsHistory::Closed() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return {_closed.begin(), _closed.end()};
}

MetricsSample MetricsHistory::InProgress(int64_t now) const {
    auto totals = _metrics.Totals();
    std::lock_guard<std::mutex> lock(_mutex);
    return Between(_last, totals, _lastAt, now);
}

}  // namespace backend
