/*
 * Checks the push that keeps an agent inside a circle: none well inside, a growing one through the
 * band before the edge, and beyond the edge one in proportion to the distance. Each row places an
 * agent, sets the behaviour's fields and compares the resulting move.
 */
#include "FlockTestScene.h"

#include "game/systems/battle/flocking/StayInRadiusBehavior.h"

using namespace ringfort;
using ringfort::testing::FlockTestScene;

namespace {

// The fields after Expected have defaults, so a row lists only what it changes, but in order: a
// new exponent needs centre, radius and buffer written out before it.
struct PushCase {
    const char* Name;
    Vec2 Position;
    Vec2 Expected;
    // Changes from the defaults (centre (0, 0), radius 5, buffer 0.2, push 0.01 to 0.5, exponent 2).
    Vec2 Center{};
    float Radius = 5.0f;
    float BoundaryBuffer = 0.2f;
    float PushExponent = 2.0f;
};

class StayInRadiusBehaviorTest : public FlockTestScene, public ::testing::WithParamInterface<PushCase> {};

}  // namespace

TEST_P(StayInRadiusBehaviorTest, PushesTowardsTheCentreFromTheBoundaryBandOutwards) {
    FlockController& flock = MakeFlock();
    FlockAgent& agent = MakeAgent(flock, GetParam().Position);
    StayInRadiusBehavior stay;
    stay.center = GetParam().Center;
    stay.radius = GetParam().Radius;
    stay.boundaryBuffer = GetParam().BoundaryBuffer;
    stay.pushExponent = GetParam().PushExponent;
    // Distance is measured from the centre: (1, 6.5) lies 5.5 from (1, 1), giving 5.5 / 5 × 0.5 =
    // 0.55. A radius of 0 gives the full 0.5 instead of a division by zero.
    EXPECT_VEC2_NEAR(stay.CalculateMove(agent, {}, flock), GetParam().Expected, TOLERANCE);
}

// With the defaults the band runs from 4 to 5 units.
INSTANTIATE_TEST_SUITE_P(
    Pushes, StayInRadiusBehaviorTest,
    ::testing::Values(PushCase{"AtCentre", {0.0f, 0.0f}, {0.0f, 0.0f}}, PushCase{"Inside", {3.9f, 0.0f}, {0.0f, 0.0f}},
                      PushCase{"BandInnerEdge", {4.0f, 0.0f}, {-0.01f, 0.0f}},
                      PushCase{"BandMiddle", {0.0f, -4.5f}, {0.0f, 0.1325f}},  // 0.01 + 0.49 × 0.5²
                      PushCase{"BandMiddleLinear", {0.0f, -4.5f}, {0.0f, 0.255f}, {}, 5.0f, 0.2f, 1.0f},
                      PushCase{"OnCircle", {-3.0f, 4.0f}, {0.3f, -0.4f}},  // 0.5 along (3, -4) / 5
                      PushCase{"Outside", {0.0f, 7.0f}, {0.0f, -0.7f}},    // 7 / 5 × 0.5
                      PushCase{"FarOutside", {-20.0f, 0.0f}, {2.0f, 0.0f}},
                      PushCase{"OffCentreCircle", {1.0f, 6.5f}, {0.0f, -0.55f}, {1.0f, 1.0f}},
                      PushCase{"NoBandIsAHardEdge", {5.0f, 0.0f}, {-0.01f, 0.0f}, {}, 5.0f, 0.0f},
                      PushCase{"ZeroRadiusPushesFully", {0.0f, 3.0f}, {0.0f, -0.5f}, {}, 0.0f}),
    [](const auto& info) { return std::string(info.param.Name); });
