/*
 * Walks the cumulative counts to the bucket holding the wanted rank, then interpolates linearly
 * inside it.
 */
#include "server/console/LatencyQuantile.h"

namespace backend {

double LatencyQuantile::Of(const Counts& counts, double q) {
    long long total = 0;
    for (long long c : counts) total += c;
    if (total <= 0) return 0;
    double rank = q * static_cast<double>(total);
    long long below = 0;
    for (size_t b = 0; b < counts.size(); ++b) {
        if (counts[b] > 0 && static_cast<double>(below + counts[b]) >= rank) {
            if (b == Metrics::BUCKETS.size()) return Metrics::BUCKETS.back();
            double lower = b == 0 ? 0 : Metrics::BUCKETS[b - 1];
            // With 10 counts and q 0.5 the rank is 5; if 2 lie below and this bucket holds 6, the
            // share is 0.5, halfway between its bounds.
            double share = (rank - static_cast<double>(below)) / static_cast<double>(counts[b]);
            return lower + (Metrics::BUCKETS[b] - lower) * share;
        }
        below += counts[b];
    }
    return Metrics::BUCKETS.back();
}

}  // namespace backend
