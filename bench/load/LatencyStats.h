#pragma once

#include <string>
#include <vector>

/// Latencies of one route gathered over a phase.
class LatencyStats {
public:
    /// Adds one request's latency in microseconds (ok = answered as expected).
    void Add(double micros, bool ok);
    /// Merges another thread's samples.
    void Merge(const LatencyStats& other);
    /// Requests counted.
    size_t Count() const { return _samples.size(); }
    /// Requests that failed.
    size_t Failures() const { return _failures; }
    /// The q-quantile in milliseconds (0 when empty).
    double QuantileMs(double q);

private:
    std::vector<double> _samples;
    size_t _failures = 0;
    bool _sorted = false;
};
