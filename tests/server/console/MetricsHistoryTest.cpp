/*
 * Tests three steps of turning request counts into a history: estimating a latency quantile from
 * bucket counts, cutting the running totals into spans, and closing a span when a minute ends. A
 * sample holds only what was observed since the history began or was last closed. The sampler does
 * the closing in the background, following a clock that the test moves by hand, which is why its
 * test has to wait and poll.
 */
#include <gtest/gtest.h>

#include "server/console/LatencyQuantile.h"
#include "server/console/MetricsHistory.h"

using backend::LatencyQuantile;
using backend::Metrics;
using backend::MetricsHistory;

namespace {

TEST(LatencyQuantile, InterpolatesWithinTheBucketTheRankFallsIn) {
    struct Case {
        const char* Name;
        LatencyQuantile::Counts Counts;
        double Q;
        double Seconds;
    };
    // Bounds: 0.5 ms, 1 ms, 2.5 ms, 5 ms, ... 2.5 s, then unbounded.
    LatencyQuantile::Counts none{};
    LatencyQuantile::Counts firstBucket{};
    firstBucket[0] = 10;
    // With 100 counts, the 0.99 rank is 99, the 49th of 50 in the upper bucket: 2.5 ms + 2.5 ms *
    // 49 / 50 = 4.95 ms.
    LatencyQuantile::Counts split{};
    split[1] = 50;  // 0.5..1 ms
    split[3] = 50;  // 2.5..5 ms
    LatencyQuantile::Counts slow{};
    // The slot after the last bound has no upper edge to interpolate towards, so the answer stays
    // at the last bound, 2.5 s.
    slow[Metrics::BUCKETS.size()] = 4;
    const Case cases[] = {
        {"nothing counted", none, 0.5, 0},
        {"half of the first bucket", firstBucket, 0.5, 0.00025},
        {"whole first bucket", firstBucket, 1.0, 0.0005},
        {"median at the top of the lower bucket", split, 0.5, 0.001},
        {"99th percentile in the upper bucket", split, 0.99, 0.0025 + 0.0025 * 0.98},
        {"past every bound", slow, 0.5, 2.5},
    };
    for (const auto& c : cases) EXPECT_NEAR(LatencyQuantile::Of(c.Counts, c.Q), c.Seconds, 1e-9) << c.Name;
}

TEST(MetricsHistory, EachSpanHoldsOnlyWhatHappenedInIt) {
    Metrics metrics;
    int fast = metrics.AddRoute("fast");
    int slow = metrics.AddRoute("slow");
    metrics.Observe(fast, 200, 0.0002);  // before the history starts: never counted
    MetricsHistory history(metrics, 1000);
    for (int i = 0; i < 6; ++i) metrics.Observe(fast, 200, 0.0002);
    metrics.Observe(slow, 503, 0.2);
    metrics.Observe(slow, 200, 0.2);

    // Looking at the open span does not end it: the close below still finds all 8 requests.
    backend::MetricsSample progress = history.InProgress(1030);
    EXPECT_EQ(progress.Start, 1000);
    EXPECT_EQ(progress.Seconds, 30);
    EXPECT_EQ(progress.Requests, 8);
    EXPECT_TRUE(history.Closed().empty());

    history.Close(1060);
    metrics.Observe(slow, 200, 0.2);
    history.Close(1120);
    auto closed = history.Closed();
    ASSERT_EQ(closed.size(), 2u);
    const auto& first = closed[0];
    EXPECT_EQ(first.Start, 1000);
    EXPECT_EQ(first.Seconds, 60);
    EXPECT_EQ(first.Requests, 8);
    EXPECT_EQ(first.Errors, 1);
    // (1.2 + 400) / 8 = 50.15 ms, which is far from both the fast and the slow requests.
    EXPECT_NEAR(first.MeanMillis, (6 * 0.2 + 2 * 200) / 8.0, 0.01);
    EXPECT_LT(first.P50Millis, 0.5);  // most requests are fast
    EXPECT_GT(first.P99Millis, 100);  // the slowest are not
    using Routes = std::vector<std::pair<std::string, long long>>;
    EXPECT_EQ(first.Routes, (Routes{{"fast", 6}, {"slow", 2}}));
    EXPECT_EQ(closed[1].Start, 1060);
    EXPECT_EQ(closed[1].Requests, 1);
    // A route without requests in the span is left out, so fast is missing here.
    EXPECT_EQ(closed[1].Routes, (Routes{{"slow", 1}}));
    EXPECT_EQ(history.InProgress(1130).Requests, 0);
}

TEST(MetricsHistory, KeepsTheLatestSpansOnly) {
    Metrics metrics;
    int route = metrics.AddRoute("r");
    MetricsHistory history(metrics, 0);
    const int spans = static_cast<int>(MetricsHistory::CAPACITY) + 5;
    for (int minute = 1; minute <= spans; ++minute) {
        metrics.Observe(route, 200, 0.001);
        history.Close(minute * 60);
    }
    auto closed = history.Closed();
    ASSERT_EQ(closed.size(), MetricsHistory::CAPACITY);
    // Five spans more than fit were closed, so those starting at 0 to 240 are gone and 300 is the
    // oldest.
    EXPECT_EQ(closed.front().Start, 5 * 60);
    EXPECT_EQ(closed.back().Start, (spans - 1) * 60);
    for (const auto& sample : closed) EXPECT_EQ(sample.Requests, 1);
}

}  // namespace

#include "server/console/MetricsSampler.h"
#include "tests/server/ManualClock.h"

#include <chrono>
#include <thread>

namespace {

TEST(MetricsSampler, ClosesEachFullMinuteOnce) {
    constexpr int64_t MINUTE = 1798624860;  // a full minute
    Metrics metrics;
    int route = metrics.AddRoute("r");
    ManualClock clock(0);
    clock.SetMillis((MINUTE - 1) * 1000 + 950);  // 50 ms before it
    MetricsHistory history(metrics, MINUTE - 1);
    metrics.Observe(route, 200, 0.001);
    // Being declared last, the sampler is destroyed first, while the history and clock it was
    // given still exist.
    backend::MetricsSampler sampler(history, clock);
    // This clock stands still until moved, so however often the sampler wakes, no minute is due.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(history.Closed().empty());
    clock.SetMillis(MINUTE * 1000 + 10);
    // Polled with a generous bound rather than timed.
    for (int i = 0; i < 400 && history.Closed().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // Leaves time for a second, unwanted close to show up; without it the size check could pass
    // too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto closed = history.Closed();
    ASSERT_EQ(closed.size(), 1u);
    // The history began one second before the minute, so its first span is that short.
    EXPECT_EQ(closed[0].Start, MINUTE - 1);
    EXPECT_EQ(closed[0].Seconds, 1);
    EXPECT_EQ(closed[0].Requests, 1);
}

}  // namespace
