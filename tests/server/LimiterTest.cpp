/*
 * Drives the rate limiter and the log throttle with plain numbers for time, so no test waits. Both
 * count per key inside a window opened by the key's first use, and a key's count starts again once
 * its window is over. The limiter tests also bound how many keys stay in memory.
 */
#include <string>

#include <gtest/gtest.h>

#include "server/auth/RateLimiter.h"
#include "server/storage/LogThrottle.h"

using backend::LogThrottle;
using backend::RateLimiter;

TEST(RateLimiter, TakesUpToTheLimitPerWindowAndGivesBack) {
    RateLimiter limiter(3, 60);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.TryTake("k", 100));
    EXPECT_FALSE(limiter.TryTake("k", 100));
    // The window opened at 100 and lasts 60, so 159 is still inside it and 160 starts afresh.
    EXPECT_TRUE(limiter.Exceeded("k", 159));
    limiter.Refund("k", 110);
    EXPECT_TRUE(limiter.TryTake("k", 110));
    EXPECT_FALSE(limiter.TryTake("k", 110));
    EXPECT_TRUE(limiter.TryTake("other", 110));
    EXPECT_TRUE(limiter.TryTake("k", 160));  // a new window
    limiter.Clear("k", 161);
    EXPECT_FALSE(limiter.Exceeded("k", 161));
}

TEST(RateLimiter, AFloodOfDistinctKeysDoesNotPileUp) {
    // One new key a second, each window a minute long: only the last minute's keys need keeping.
    RateLimiter limiter(5, 60, 1000000);
    for (int second = 0; second < 100000; ++second) limiter.Record("flood-" + std::to_string(second), second);
    // The upper bound leaves room for about two windows of keys, so expired ones may linger a
    // while.
    EXPECT_LE(limiter.Size(), 130u);
    EXPECT_GE(limiter.Size(), 60u);
    // The keys still inside their window keep their count.
    for (int i = 0; i < 4; ++i) limiter.Record("flood-99999", 99999);
    EXPECT_TRUE(limiter.Exceeded("flood-99999", 99999));
}

TEST(RateLimiter, NeverHoldsMoreThanItsCapacity) {
    RateLimiter limiter(5, 3600, 1000);
    // Every key arrives at time 10, so none expires and capacity alone holds the size down.
    for (int i = 0; i < 50000; ++i) limiter.Record("key-" + std::to_string(i), 10);
    EXPECT_EQ(limiter.Size(), 1000u);
    EXPECT_FALSE(limiter.Exceeded("never-seen", 10));
    EXPECT_EQ(limiter.Size(), 1000u);  // asking creates nothing
}

TEST(LogThrottle, LetsAFewLinesOfAKindThroughPerIntervalAndCountsTheRest) {
    LogThrottle throttle(2, 10000);
    long long suppressed = -1;
    EXPECT_TRUE(throttle.Admit("connect", 0, suppressed));
    EXPECT_EQ(suppressed, 0);
    EXPECT_TRUE(throttle.Admit("connect", 1, suppressed));
    // Times run from 2 to 4901, all within the interval that began at 0.
    for (int i = 0; i < 49000; ++i) EXPECT_FALSE(throttle.Admit("connect", 2 + i / 10, suppressed));
    EXPECT_TRUE(throttle.Admit("other kind", 5000, suppressed));
    EXPECT_EQ(suppressed, 0);
    EXPECT_TRUE(throttle.Admit("connect", 10000, suppressed));
    EXPECT_EQ(suppressed, 49000);
}
