/*
 * Checks frame pacing through static calls alone, with no window or clock. One table covers the
 * rate chosen from target and focus, the other the splitting of a frame into equal ticks.
 */
#include "engine/platform/FramePacing.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

TEST(FramePacingTest, AnUnfocusedWindowDropsToAFewFramesASecond) {
    struct Case {
        int target;
        bool focused;
        int expected;
    };
    // While focused, a target of 0 or below falls back to 60. Unfocused, the background rate acts
    // as a cap, and a target of 0 still gets that rate.
    const Case cases[] = {
        {60, true, 60},
        {30, true, 30},
        {0, true, 60},
        {-5, true, 60},
        {60, false, FramePacing::BACKGROUND_FRAME_RATE},
        {30, false, FramePacing::BACKGROUND_FRAME_RATE},
        {0, false, FramePacing::BACKGROUND_FRAME_RATE},
        {2, false, 2},  // a target already below the background rate is kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePacing::FrameRate(c.target, c.focused), c.expected)
            << c.target << (c.focused ? " focused" : " unfocused");
}

TEST(FramePacingTest, ALongFrameIsFedAsShortTicksThatAddUpToIt) {
    struct Case {
        float frame;
        int ticks;
    };
    const Case cases[] = {
        {1.0f / 60.0f, 1},
        {1.0f / 30.0f, 1},
        {0.036f, 1},  // a late 30 fps frame stays one tick
        {FramePacing::MAX_TICK_SECONDS, 1},
        {0.051f, 2},
        {1.0f / FramePacing::BACKGROUND_FRAME_RATE, 4},
        {0.25f, 5},
        {0.0f, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramePacing::TickCount(c.frame), c.ticks) << c.frame;
        // A frame of 0.25 s gives 5 ticks of 0.05 s. A zero frame still gets one tick, of zero
        // length. The factor 1.0001 allows for float rounding.
        const float tick = FramePacing::TickSeconds(c.frame);
        EXPECT_LE(tick, FramePacing::MAX_TICK_SECONDS * 1.0001f) << c.frame;
        EXPECT_NEAR(tick * static_cast<float>(FramePacing::TickCount(c.frame)), c.frame, 1e-6f) << c.frame;
    }
}

}  // namespace
}  // namespace ringfort
