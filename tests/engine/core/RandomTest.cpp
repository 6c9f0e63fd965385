/*
 * Checks the static Random generator by its rolls alone: reseeding replays a sequence, ranges keep
 * their bounds, and one thread's rolls leave another's alone. Every test seeds first, because the
 * state outlives a single test.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <thread>

using namespace ringfort;

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    float a[5];
    for (float& v : a) v = Random::Value();
    Random::InitState(42);
    for (float v : a) EXPECT_EQ(v, Random::Value());
    Random::InitState(43);
    EXPECT_NE(a[0], Random::Value());
}

TEST(Random, RangesStayInsideTheirBoundsAndCoverThem) {
    Random::InitState(7);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 20000; ++i) {
        int n = Random::Range(3, 8);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 8);
        // The integer range excludes its upper bound, so 7 is the largest roll. With 20000 draws
        // over five values, missing 3 or 7 is practically impossible.
        sawMin |= n == 3;
        sawMaxMinusOne |= n == 7;
        float f = Random::Range(0.0f, 100.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 100.0f);
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0001f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, PercentRollsMatchTheirChance) {
    Random::InitState(1);
    int hits = 0;
    for (int i = 0; i < 100000; ++i)
        if (Random::Range(0.0f, 100.0f) < 25.0f) ++hits;
    // One standard deviation here is sqrt(0.25 * 0.75 / 100000), about 0.0014, so 0.01 leaves
    // ample room.
    EXPECT_NEAR(hits / 100000.0, 0.25, 0.01);
}

TEST(Random, AnotherThreadsRollsDoNotShiftThisThreadsSequence) {
    Random::InitState(42);
    float expected[4];
    for (float& v : expected) v = Random::Value();
    Random::InitState(42);
    std::thread other([] {
        Random::InitState(9);
        for (int i = 0; i < 1000; ++i) Random::Value();
    });
    other.join();
    for (float v : expected) EXPECT_EQ(v, Random::Value());
}
