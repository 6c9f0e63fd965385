/*
 * Checks contrast ratios, luminance and alpha blending against fixed numbers, with a tolerance
 * where the expected value is rounded and near-exact comparison elsewhere.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

struct ContrastCase {
    Color Front;
    Color Back;
    float Expected;
};

// White against black gives (1.0 + 0.05) / (0.0 + 0.05) = 21, and equal colours give 1. The
// lighter colour is the numerator in either argument order.
TEST(ColorContrastTest, RatiosMatchKnownPairsEitherWayRound) {
    const ContrastCase cases[] = {
        {Color::Black(), Color::White(), 21.0f},           {Color::White(), Color::White(), 1.0f},
        {Color::FromHex(0x777777), Color::White(), 4.48f}, {Color::FromHex(0xFF0000), Color::White(), 4.0f},
        {Color::FromHex(0x0000FF), Color::Black(), 2.44f}, {Color::White(), Color::FromHex(0xF5B83D), 1.78f},
    };
    for (const ContrastCase& c : cases) {
        EXPECT_NEAR(Color::Contrast(c.Front, c.Back), c.Expected, 0.02f);
        EXPECT_NEAR(Color::Contrast(c.Back, c.Front), c.Expected, 0.02f);
    }
}

TEST(ColorContrastTest, LuminanceIgnoresAlphaAndClampsChannels) {
    EXPECT_FLOAT_EQ(Color(1.0f, 1.0f, 1.0f, 0.1f).Luminance(), 1.0f);
    EXPECT_FLOAT_EQ(Color(2.0f, 2.0f, 2.0f).Luminance(), 1.0f);
    EXPECT_FLOAT_EQ(Color(-1.0f, 0.0f, 0.0f).Luminance(), 0.0f);
    EXPECT_NEAR(Color::FromHex(0x808080).Luminance(), 0.2159f, 0.001f);
}

TEST(ColorContrastTest, TranslucentColourBlendsOverWhatIsBelow) {
    // Each channel mixes by the top alpha, 1 x 0.5 + 0 x 0.5 = 0.5, and the opaque backdrop keeps
    // the result opaque.
    Color half = Color::White().WithAlpha(0.5f).Over(Color::Black());
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 1.0f);
    EXPECT_EQ(Color::FromHex(0x123456).Over(Color::White()), Color::FromHex(0x123456));
}

}  // namespace
