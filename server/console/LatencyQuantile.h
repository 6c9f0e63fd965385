#pragma once

#include <array>

#include "server/http/Metrics.h"

namespace backend {

/// A latency quantile estimated from histogram counts, interpolated within the bucket it falls in.
class LatencyQuantile {
public:
    using Counts = std::array<long long, Metrics::BUCKETS.size() + 1>;
    /// The q-quantile (0..1) in seconds; 0 when there are no counts. A quantile in the last,
    /// unbounded bucket reads as the highest bound.
    static double Of(const Counts& counts, double q);
};

}  // namespace backend
