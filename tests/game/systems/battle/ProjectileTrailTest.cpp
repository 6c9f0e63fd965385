/*
 * Moves a node frame by frame and counts the points its trail holds, to check the limits set by
 * the ring's size, by the age of the points and by Clear.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "game/systems/battle/ProjectileTrail.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

class ProjectileTrailTest : public ::testing::Test {
protected:
    void SetUp() override {
        _engine.Scenes().RegisterScene("Empty", [](Scene&) {});
        _engine.Scenes().LoadScene("Empty");
        // This tick runs before the trail exists, so it leaves no point and the counts below match
        // the frames flown.
        _engine.Tick(FRAME);
        Shot = _engine.Scenes().PersistentScene().CreateNode("Rocket");
        Trail = Shot->AddComponent<ProjectileTrail>();
    }
    void Fly(int frames, float dt = FRAME) {
        for (int i = 0; i < frames; ++i) {
            Shot->SetPosition(Shot->Position() + Vec2{0.05f, 0.0f});
            _engine.Tick(dt);
        }
    }

    static constexpr float FRAME = 1.0f / 60.0f;
    Engine _engine{1};
    Node* Shot = nullptr;
    ProjectileTrail* Trail = nullptr;
};

TEST_F(ProjectileTrailTest, AFastFrameRateFillsTheRingAndTheOldestPointsMakeWay) {
    Trail->PointLifetime = 10.0f;  // nothing ages out: only the ring's size bounds the trail
    // Three times as many points as fit: the count has to stay at the capacity.
    Fly(ProjectileTrail::MOST_POINTS * 3);
    EXPECT_EQ(Trail->PointCount(), static_cast<std::size_t>(ProjectileTrail::MOST_POINTS));
}

TEST_F(ProjectileTrailTest, PointsAgeOutOnceTheTrailStopsAndClearEmptiesIt) {
    Fly(10);
    EXPECT_EQ(Trail->PointCount(), 10u);
    Trail->Emitting = false;
    // The node still moves, but nothing is added. The newest point needs a full lifetime to go,
    // and the two extra frames cover the part cut off by the cast.
    Fly(static_cast<int>(Trail->PointLifetime / FRAME) + 2);
    EXPECT_EQ(Trail->PointCount(), 0u);
    Trail->Emitting = true;
    Fly(5);
    EXPECT_EQ(Trail->PointCount(), 5u) << "the ring starts again after it emptied";
    Trail->Clear();
    EXPECT_EQ(Trail->PointCount(), 0u);
}

}  // namespace
}  // namespace ringfort
