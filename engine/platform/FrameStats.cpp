/*
 * Summarises recorded frame times as text. Report runs each list through one formatting lambda,
 * which asks Percentile for its ranks; Percentile sorts its own copy, so the members keep their
 * recording order.
 */
#include "engine/platform/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ringfort {

double FrameStats::Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    // Ranks count from 1: for ten samples p95 gives ceil(9.5) = 10, the last one. p0 gives rank 0,
    // which the clamp below lifts to 1 so the index cannot wrap.
    auto rank = static_cast<std::size_t>(std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * samples.size()));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

std::string FrameStats::Report() const {
    auto line = [](const char* what, const std::vector<double>& s) {
        char buffer[200];
        std::snprintf(buffer, sizeof(buffer), "%s ms (%zu frames): p50 %.3f  p95 %.3f  p99 %.3f  max %.3f\n", what,
                      s.size(), Percentile(s, 50), Percentile(s, 95), Percentile(s, 99), Percentile(s, 100));
        return std::string(buffer);
    };
    std::string report = line("update", _update) + line("draw", _draw);
    if (!_present.empty()) report += line("present", _present);
    if (!_frame.empty()) report += line("frame", _frame);
    // Wall time is the divisor, so zero leaves the line out.
    if (_wallSeconds > 0.0 && !_frame.empty()) {
        char buffer[120];
        std::snprintf(buffer, sizeof(buffer), "rate: %zu frames in %.1f s, %.1f frames per second\n", _frame.size(),
                      _wallSeconds, static_cast<double>(_frame.size()) / _wallSeconds);
        report += buffer;
    }
    if (_unchanged > 0) report += "unchanged frames not drawn again: " + std::to_string(_unchanged) + "\n";
    return report;
}

}  // namespace ringfort
