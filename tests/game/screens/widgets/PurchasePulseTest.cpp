/*
 * Plays the purchase pulse on a bare node and samples its scale frame by frame, keeping the
 * largest value seen. The tests check the height of the peak, the return to the starting scale and
 * that repeated purchases share one pulse component.
 */
#include "game/screens/widgets/PurchasePulse.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

class PurchasePulseTest : public ::testing::Test {
protected:
    // A power of two, so the frame time is exact in binary and adding frames up brings no rounding
    // drift.
    static constexpr float FRAME = 1.0f / 64.0f;

    void SetUp() override {
        _engine.Scenes().RegisterScene("Empty", [](Scene&) {});
        _engine.Scenes().LoadScene("Empty");
        _engine.Tick(FRAME);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.Tick(FRAME);
    }
    Node& MakeButton(Vec2 scale) {
        Node& node = *_engine.Scenes().PersistentScene().CreateNode("BuyButton");
        node.SetLocalScale(scale);
        return node;
    }

    Engine _engine{1};
};

TEST_F(PurchasePulseTest, SwellsToItsPeakAndSettlesOnTheRestingSize) {
    Node& button = MakeButton({0.5f, 0.5f});  // a button drawn at half size keeps that size
    PurchasePulse::Play(button);
    float largest = 0.0f;
    // 40 frames are 0.625 s, which must cover the whole pulse, as the checks below expect it to be
    // over.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        largest = std::max(largest, button.LocalScale().x);
    }
    EXPECT_NEAR(largest, 0.5f * PurchasePulse::PEAK_SCALE, 0.01f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(button.LocalScale().y, 0.5f);
    EXPECT_FALSE(button.GetComponent<PurchasePulse>()->IsPulsing());
}

// Purchases come 4 frames apart, 0.0625 s, while the last pulse is still running. If a new pulse
// took the swollen size as its resting size, the growth would multiply with each purchase and the
// button would not come back to 1.
TEST_F(PurchasePulseTest, PurchasesInQuickSuccessionNeverGrowTheButtonPastOnePeak) {
    Node& button = MakeButton({1.0f, 1.0f});
    float largest = 0.0f;
    for (int purchase = 0; purchase < 10; ++purchase) {
        PurchasePulse::Play(button);
        for (int i = 0; i < 4; ++i) {
            Frames(1);
            largest = std::max(largest, button.LocalScale().x);
        }
    }
    EXPECT_LE(largest, PurchasePulse::PEAK_SCALE + 1e-4f);
    Frames(40);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.0f);
    // The node starts with no components, so a count of one means that ten calls to Play added a
    // single pulse.
    EXPECT_EQ(button.Components().size(), 1u) << "one pulse per button, reused";
}

}  // namespace
}  // namespace ringfort
