/*
 * Keeps every latency sample and sorts only when a quantile is asked for; adding or merging marks
 * the order stale. The index is truncated, so q = 0.5 over four samples picks the second smallest.
 */
#include "bench/load/LatencyStats.h"

#include <algorithm>

void LatencyStats::Add(double micros, bool ok) {
    _samples.push_back(micros);
    if (!ok) ++_failures;
    _sorted = false;
}

void LatencyStats::Merge(const LatencyStats& other) {
    _samples.insert(_samples.end(), other._samples.begin(), other._samples.end());
    _failures += other._failures;
    _sorted = false;
}

double LatencyStats::QuantileMs(double q) {
    if (_samples.empty()) return 0;
    if (!_sorted) std::sort(_samples.begin(), _samples.end());
    _sorted = true;
    size_t index = static_cast<size_t>(q * static_cast<double>(_samples.size() - 1));
    return _samples[index] / 1000.0;
}
