#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <string>
#include <vector>

namespace backend {

/// Prometheus counters and latency histograms per route; lock-free on the request path.
class Metrics {
public:
    /// Upper bounds of the latency buckets in seconds (+Inf is implied).
    static constexpr std::array<double, 12> BUCKETS = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                       0.05,   0.1,   0.25,   0.5,   1.0,  2.5};

    /// Adds a route label; call before serving starts. Returns its index.
    int AddRoute(const std::string& label);
    /// Counts one request of the route with its status and duration.
    void Observe(int route, int status, double seconds);
    /// Adds a counter with its help text; call before serving starts. Returns its index.
    int AddCounter(const std::string& name, const std::string& help);
    /// Adds one to the counter.
    void Increment(int counter);
    /// The counter's value now.
    long long Value(int counter) const;
    /// The text exposition format.
    std::string Render() const;

    /// What one route has counted since start.
    struct RouteTotals {
        std::string Label;
        long long Count = 0;
        long long Errors = 0;
        double SumSeconds = 0;
        /// Requests per latency bucket (not cumulative), the last one past every bound.
        std::array<long long, BUCKETS.size() + 1> Buckets{};
    };
    /// Every route's counts, read without stopping the request path.
    std::vector<RouteTotals> Totals() const;

private:
    struct RouteStats {
        std::string Label;
        std::array<std::atomic<long long>, BUCKETS.size() + 1> Buckets{};
        std::atomic<long long> SumMicros{0};
        std::atomic<long long> Count{0};
        std::array<std::atomic<long long>, 6> ByClass{};  // 0xx..5xx
        std::atomic<long long> Errors{0};
    };
    void RenderRoute(const RouteStats& stats, std::string& out) const;

    struct Counter {
        std::string Name;
        std::string Help;
        std::atomic<long long> Value{0};
    };

    std::deque<RouteStats> _routes;
    std::deque<Counter> _counters;
};

}  // namespace backend
