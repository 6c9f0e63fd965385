/*
 * Registration hands out an index into a deque, and the request path passes that index back to
 * count against its slot with relaxed atomic additions. Observe files a request under one latency
 * bucket and, where it fits, one status class. Render and Totals read the same atomics while
 * counting goes on, so the figures of one reading can be a few requests apart. The deques have no
 * lock, so slots must be added before other threads use them.
 */
#include "server/http/Metrics.h"

#include <cstdio>

namespace backend {

int Metrics::AddRoute(const std::string& label) {
    // Built in place because a slot holds atomics, which can be neither copied nor moved; a deque
    // grows at its end without moving the elements it has.
    _routes.emplace_back();
    _routes.back().Label = label;
    return static_cast<int>(_routes.size()) - 1;
}

int Metrics::AddCounter(const std::string& name, const std::string& help) {
    _counters.emplace_back();
    _counters.back().Name = name;
    _counters.back().Help = help;
    return static_cast<int>(_counters.size()) - 1;
}

void Metrics::Increment(int counter) {
    // An index outside the registered range is ignored, and Value answers 0 for one.
    if (counter >= 0 && counter < static_cast<int>(_counters.size()))
        _counters[static_cast<size_t>(counter)].Value.fetch_add(1, std::memory_order_relaxed);
}

long long Metrics::Value(int counter) const {
    if (counter < 0 || counter >= static_cast<int>(_counters.size())) return 0;
    return _counters[static_cast<size_t>(counter)].Value.load(std::memory_order_relaxed);
}

void Metrics::Observe(int route, int status, double seconds) {
    if (route < 0 || route >= static_cast<int>(_routes.size())) return;
    RouteStats& stats = _routes[static_cast<size_t>(route)];
    // Finds the first bound that is not below the duration: 0.003 s passes 0.0005, 0.001 and
    // 0.0025 and stops at index 3 (0.005), as exactly 0.005 s does. 3 s passes all twelve bounds
    // and lands in the extra slot, index 12.
    size_t bucket = 0;
    while (bucket < BUCKETS.size() && seconds > BUCKETS[bucket]) ++bucket;
    stats.Buckets[bucket].fetch_add(1, std::memory_order_relaxed);
    // Whole microseconds let the sum be an integer atomic; the fraction is cut off, so 0.0123456 s
    // adds 12345.
    stats.SumMicros.fetch_add(static_cast<long long>(seconds * 1e6), std::memory_order_relaxed);
    stats.Count.fetch_add(1, std::memory_order_relaxed);
    // 404 gives class 4. A status of 600 or more has no slot here, but still counts in Count,
    // Errors and the buckets.
    int statusClass = status / 100;
    if (statusClass >= 0 && statusClass < 6)
        stats.ByClass[static_cast<size_t>(statusClass)].fetch_add(1, std::memory_order_relaxed);
    if (status >= 400) stats.Errors.fetch_add(1, std::memory_order_relaxed);
}

void Metrics::RenderRoute(const RouteStats& stats, std::string& out) const {
    // Labels must be short enough for the longest line to fit in 255 characters, since snprintf
    // cuts off the rest, newline included.
    char line[256];
    const char* route = stats.Label.c_str();
    // Starts at 1, so class 0 is counted but gets no line.
    for (size_t c = 1; c < stats.ByClass.size(); ++c) {
        std::snprintf(line, sizeof line, "ringfort_http_requests_total{route=\"%s\",code=\"%zuxx\"} %lld\n", route, c,
                      stats.ByClass[c].load(std::memory_order_relaxed));
        out += line;
    }
    std::snprintf(line, sizeof line, "ringfort_http_errors_total{route=\"%s\"} %lld\n", route,
                  stats.Errors.load(std::memory_order_relaxed));
    out += line;
    // Histogram buckets are stored separately but exposed as running totals: stored counts 2, 1, 0
    // are written as 2, 3, 3. The +Inf line therefore covers every bucket.
    long long cumulative = 0;
    for (size_t b = 0; b <= BUCKETS.size(); ++b) {
        cumulative += stats.Buckets[b].load(std::memory_order_relaxed);
        if (b < BUCKETS.size())
            std::snprintf(line, sizeof line,
                          "ringfort_http_request_duration_seconds_bucket{route=\"%s\",le=\"%g\"} %lld\n", route,
                          BUCKETS[b], cumulative);
        else
            std::snprintf(line, sizeof line,
                          "ringfort_http_request_duration_seconds_bucket{route=\"%s\",le=\"+Inf\"} %lld\n", route,
                          cumulative);
        out += line;
    }
    // Turns microseconds back into seconds; six decimals keep the last microsecond.
    std::snprintf(line, sizeof line, "ringfort_http_request_duration_seconds_sum{route=\"%s\"} %.6f\n", route,
                  static_cast<double>(stats.SumMicros.load(std::memory_order_relaxed)) / 1e6);
    out += line;
    std::snprintf(line, sizeof line, "ringfort_http_request_duration_seconds_count{route=\"%s\"} %lld\n", route,
                  stats.Count.load(std::memory_order_relaxed));
    out += line;
}

std::vector<Metrics::RouteTotals> Metrics::Totals() const {
    std::vector<RouteTotals> totals;
    for (const auto& stats : _routes) {
        RouteTotals route;
        route.Label = stats.Label;
        route.Count = stats.Count.load(std::memory_order_relaxed);
        route.Errors = stats.Errors.load(std::memory_order_relaxed);
        route.SumSeconds = static_cast<double>(stats.SumMicros.load(std::memory_order_relaxed)) / 1e6;
        for (size_t b = 0; b < route.Buckets.size(); ++b)
            route.Buckets[b] = stats.Buckets[b].load(std::memory_order_relaxed);
        totals.push_back(route);
    }
    return totals;
}

std::string Metrics::Render() const {
    std::string out =
        "# HELP ringfort_http_requests_total Requests answered, by route and status class.\n"
        "# TYPE ringfort_http_requests_total counter\n"
        "# HELP ringfort_http_errors_total Requests answered with status 400 or above, by route.\n"
        "# TYPE ringfort_http_errors_total counter\n"
        "# HELP ringfort_http_request_duration_seconds Time spent handling a request, by route.\n"
        "# TYPE ringfort_http_request_duration_seconds histogram\n";
    for (const auto& stats : _routes) RenderRoute(stats, out);
    // These counters carry no labels, so each writes its own HELP and TYPE lines next to its
    // single value.
    for (const auto& counter : _counters)
        out += "# HELP " + counter.Name + " " + counter.Help + "\n# TYPE " + counter.Name + " counter\n" +
               counter.Name + " " + std::to_string(counter.Value.load(std::memory_order_relaxed)) + "\n";
    return out;
}

}  // namespace backend
