/*
 * Checks the steering rules that look at neighbours: alignment, avoidance and two forms of
 * cohesion, alone and with a same-flock filter. Tables describe neighbours relative to one asking
 * agent, the fixture turns them into nodes, and the rule's vector is compared with a value worked
 * out by hand. The nodes are handed over as the context directly, without a physics query, so even
 * distant ones reach the rule and its own radius has to sort them out.
 */
#include "FlockTestScene.h"

#include "game/systems/battle/flocking/AlignmentBehavior.h"
#include "game/systems/battle/flocking/AvoidanceBehavior.h"
#include "game/systems/battle/flocking/CohesionBehavior.h"
#include "game/systems/battle/flocking/SameFlockFilter.h"
#include "game/systems/battle/flocking/SteeredCohesionBehavior.h"

#include <memory>

using namespace ringfort;
using ringfort::testing::FlockTestScene;

namespace {

/// A neighbour placed for one case: where it stands, where its up axis points (degrees), and
/// whether it is an agent (of the asking agent's flock or of another one) or a bare collider.
struct Neighbour {
    enum Kind { SameFlock, OtherFlock, Bare };
    // An offset from the asking agent, not a place in the scene.
    Vec2 Position;
    float Rotation = 0.0f;
    Kind Is = SameFlock;
};

struct VectorCase {
    // Becomes part of the gtest name, so it may hold only letters, digits and underscores and must
    // be unique within its table.
    const char* Name;
    std::vector<Neighbour> Neighbours;
    Vec2 Expected;
};

// The asking agent stands at AGENT_AT facing north.
constexpr Vec2 AGENT_AT{1.0f, 1.0f};

class NeighbourBehaviorTest : public FlockTestScene {
protected:
    void SetUp() override {
        FlockTestScene::SetUp();
        flock = &MakeFlock("Flock");
        // The second flock supplies agents that a same-flock filter has to reject.
        otherFlock = &MakeFlock("OtherFlock");
        // The agent stands away from the origin, so a rule that used absolute positions in place
        // of offsets would give a different vector.
        agent = &MakeAgent(*flock, AGENT_AT, 0.0f, 1.0f, "Self");
    }

    // Creates one node for each entry and returns them in the same order. An agent is told which
    // flock it is for but is not added to it.
    std::vector<Node*> Place(const std::vector<Neighbour>& neighbours) {
        std::vector<Node*> context;
        for (const Neighbour& n : neighbours) {
            Vec2 at = AGENT_AT + n.Position;
            if (n.Is == Neighbour::Bare)
                context.push_back(&MakeObstacle(at, FlockAgent::NEIGHBOR_LAYER));
            else
                context.push_back(
                    &MakeAgent(n.Is == Neighbour::SameFlock ? *flock : *otherFlock, at, n.Rotation).GetNode());
        }
        return context;
    }

    // Places new nodes on each call. A test that gives several rules the same neighbours calls
    // Place once and reuses the context.
    Vec2 Ask(FlockBehavior& behavior, const std::vector<Neighbour>& neighbours) {
        return behavior.CalculateMove(*agent, Place(neighbours), *flock);
    }

    FlockController* flock = nullptr;
    FlockController* otherFlock = nullptr;
    FlockAgent* agent = nullptr;
};

// Each rule has its own suite class because gtest runs all tests of a suite with all its tables,
// and the expected vectors differ between rules.
class AlignmentVectorTest : public NeighbourBehaviorTest, public ::testing::WithParamInterface<VectorCase> {};
class AvoidanceVectorTest : public NeighbourBehaviorTest, public ::testing::WithParamInterface<VectorCase> {};
class CohesionVectorTest : public NeighbourBehaviorTest, public ::testing::WithParamInterface<VectorCase> {};

std::string CaseName(const ::testing::TestParamInfo<VectorCase>& info) { return info.param.Name; }

}  // namespace

// Rotation 0 faces north (up axis (0, 1)), -90 east, 90 west, 180 south.

TEST_P(AlignmentVectorTest, SumsNeighbourHeadingsOverDistance) {
    AlignmentBehavior alignment;  // friendRadius 5
    EXPECT_VEC2_NEAR(Ask(alignment, GetParam().Neighbours), GetParam().Expected, TOLERANCE);
}

// Each heading is divided by its distance and the results are added. In NearWeighsMore, east at
// distance 1 gives (1, 0) and south at distance 2 gives (0, -0.5). Two north headings at 0.5 give
// 2 + 2 = 4, with no averaging. A neighbour on the same spot has distance zero and is skipped.
INSTANTIATE_TEST_SUITE_P(
    Headings, AlignmentVectorTest,
    ::testing::Values(
        VectorCase{"AloneKeepsOwnHeading", {}, {0.0f, 1.0f}},
        VectorCase{"NearWeighsMore", {{{1.0f, 0.0f}, -90.0f}, {{0.0f, -2.0f}, 180.0f}}, {1.0f, -0.5f}},
        VectorCase{"NotAveragedNorNormalised", {{{0.5f, 0.0f}, 0.0f}, {{-0.5f, 0.0f}, 0.0f}}, {0.0f, 4.0f}},
        VectorCase{"OtherFlocksAlignToo", {{{0.0f, 4.0f}, 90.0f, Neighbour::OtherFlock}}, {-0.25f, 0.0f}},
        VectorCase{"BareCollidersDoNotCount", {{{1.0f, 0.0f}, 0.0f, Neighbour::Bare}}, {0.0f, 0.0f}},
        VectorCase{"AtOrBeyondRadiusIgnored", {{{5.0f, 0.0f}, -90.0f}, {{0.0f, -6.0f}, -90.0f}}, {0.0f, 0.0f}},
        VectorCase{"SamePlaceIgnored", {{{0.0f, 0.0f}, -90.0f}}, {0.0f, 0.0f}}),
    CaseName);

TEST_P(AvoidanceVectorTest, PushesAwayHarderWhenCloser) {
    AvoidanceBehavior avoidance;  // crowdRadius 2
    EXPECT_VEC2_NEAR(Ask(avoidance, GetParam().Neighbours), GetParam().Expected, TOLERANCE);
}

// Each neighbour pushes directly away with strength one over its distance, so one at 0.5 pushes
// with 2. In Diagonal the distance is the square root of 2, which gives (0.5, 0.5). Unlike in
// alignment, bare colliders count, and a neighbour at exactly 2 is already outside.
INSTANTIATE_TEST_SUITE_P(
    Crowds, AvoidanceVectorTest,
    ::testing::Values(VectorCase{"Alone", {}, {0.0f, 0.0f}}, VectorCase{"OneEast", {{{1.0f, 0.0f}}}, {-1.0f, 0.0f}},
                      VectorCase{"CloseSouth", {{{0.0f, -0.5f}}}, {0.0f, 2.0f}},
                      VectorCase{"Diagonal", {{{-1.0f, -1.0f}}}, Vec2{1.0f, 1.0f}.Normalized() / std::sqrt(2.0f)},
                      VectorCase{"AnyColliderCrowds",
                                 {{{1.0f, 0.0f}, 0.0f, Neighbour::Bare}, {{0.0f, -0.5f}, 0.0f, Neighbour::OtherFlock}},
                                 {-1.0f, 2.0f}},
                      VectorCase{"OppositeCancel", {{{1.0f, 0.0f}}, {{-1.0f, 0.0f}}}, {0.0f, 0.0f}},
                      VectorCase{"AtOrBeyondRadiusIgnored", {{{2.0f, 0.0f}}, {{0.0f, 3.0f}}}, {0.0f, 0.0f}},
                      VectorCase{"SamePlaceIgnored", {{{0.0f, 0.0f}}}, {0.0f, 0.0f}}),
    CaseName);

TEST_P(CohesionVectorTest, BothCohesionsPullTowardsTheLocalCentre) {
    CohesionBehavior cohesion;        // coheseRadius 5, magnitude 0.05
    SteeredCohesionBehavior steered;  // cohesionRadius 5, magnitude 0.05
    // Both rules get the same nodes, so a difference between them can only come from the rules
    // themselves.
    std::vector<Node*> context = Place(GetParam().Neighbours);
    EXPECT_VEC2_NEAR(cohesion.CalculateMove(*agent, context, *flock), GetParam().Expected, TOLERANCE);
    EXPECT_VEC2_NEAR(steered.CalculateMove(*agent, context, *flock), GetParam().Expected, TOLERANCE);
}

INSTANTIATE_TEST_SUITE_P(
    Centres, CohesionVectorTest,
    ::testing::Values(VectorCase{"Alone", {}, {0.0f, 0.0f}},
                      VectorCase{"OneNeighbour", {{{3.0f, 0.0f}}}, {0.05f, 0.0f}},
                      VectorCase{"MeanOfTwo", {{{2.0f, 0.0f}}, {{0.0f, 2.0f}}}, Vec2{0.05f, 0.05f} / std::sqrt(2.0f)},
                      VectorCase{"MeanLiesOnAgent", {{{1.0f, 0.0f}}, {{-1.0f, 0.0f}}}, {0.0f, 0.0f}},
                      VectorCase{"FarOnesLeftOut", {{{0.0f, -1.0f}}, {{5.0f, 0.0f}}, {{8.0f, 0.0f}}}, {0.0f, -0.05f}},
                      VectorCase{"SamePlaceLeftOut", {{{0.0f, 0.0f}}, {{-4.0f, 0.0f}}}, {-0.05f, 0.0f}},
                      VectorCase{"OnlyFarOnes", {{{6.0f, 0.0f}}}, {0.0f, 0.0f}}),
    CaseName);

TEST_F(NeighbourBehaviorTest, CohesionStrengthAndRadiusFollowTheirFields) {
    CohesionBehavior cohesion;
    cohesion.coheseRadius = 1.0f;
    cohesion.cohesionMagnitude = 0.3f;
    SteeredCohesionBehavior steered;
    steered.cohesionRadius = 1.0f;
    steered.cohesionMagnitude = 0.3f;
    // Radius 1 keeps only the northern neighbour. With the default radius of 5 the mean would lie
    // to the south and the pull would point the other way.
    std::vector<Node*> context = Place({{{0.0f, 0.5f}}, {{0.0f, -2.0f}}});
    EXPECT_VEC2_NEAR(cohesion.CalculateMove(*agent, context, *flock), Vec2(0.0f, 0.3f), TOLERANCE);
    EXPECT_VEC2_NEAR(steered.CalculateMove(*agent, context, *flock), Vec2(0.0f, 0.3f), TOLERANCE);
}

TEST_F(NeighbourBehaviorTest, FiltersNarrowTheNeighbourhood) {
    auto sameFlock = std::make_shared<SameFlockFilter>();
    // Only the second neighbour, one unit north and facing south, belongs to the agent's flock and
    // passes the filter.
    std::vector<Node*> context = Place({{{1.0f, 0.0f}, -90.0f, Neighbour::OtherFlock},
                                        {{0.0f, 1.0f}, 180.0f},
                                        {{-0.5f, 0.0f}, 0.0f, Neighbour::Bare}});

    AlignmentBehavior alignment;
    alignment.filter = sameFlock;
    // Without the filter the other flock's eastward heading would be added, giving (1, -1).
    EXPECT_VEC2_NEAR(alignment.CalculateMove(*agent, context, *flock), Vec2(0.0f, -1.0f), TOLERANCE);

    AvoidanceBehavior avoidance;
    avoidance.filter = sameFlock;
    // Without the filter the bare collider would push east with 2 and the other agent west with 1,
    // again giving (1, -1).
    EXPECT_VEC2_NEAR(avoidance.CalculateMove(*agent, context, *flock), Vec2(0.0f, -1.0f), TOLERANCE);

    CohesionBehavior cohesion;
    cohesion.filter = sameFlock;
    EXPECT_VEC2_NEAR(cohesion.CalculateMove(*agent, context, *flock), Vec2(0.0f, 0.05f), TOLERANCE);
}

TEST_F(NeighbourBehaviorTest, AlignmentWithEveryNeighbourFilteredOutIsZeroNotTheOwnHeading) {
    AlignmentBehavior alignment;
    alignment.filter = std::make_shared<SameFlockFilter>();
    std::vector<Node*> context = Place({{{1.0f, 0.0f}, -90.0f, Neighbour::OtherFlock}});
    // The own heading is the answer only when the context is empty from the start, as in
    // AloneKeepsOwnHeading. Here there is a neighbour, and the filter removes it.
    EXPECT_VEC2_NEAR(alignment.CalculateMove(*agent, context, *flock), Vec2(0.0f, 0.0f), TOLERANCE);
}

TEST_F(NeighbourBehaviorTest, CohesionsAgreeWhenTheFilterLeavesNoOne) {
    CohesionBehavior cohesion;
    cohesion.filter = std::make_shared<SameFlockFilter>();
    SteeredCohesionBehavior steered;
    steered.filter = cohesion.filter;
    std::vector<Node*> context = Place({{{2.0f, 0.0f}, 0.0f, Neighbour::OtherFlock}});
    // Compared exactly rather than within a tolerance, because with nobody left the result must be
    // a true zero vector.
    EXPECT_EQ(cohesion.CalculateMove(*agent, context, *flock), Vec2{});
    EXPECT_EQ(steered.CalculateMove(*agent, context, *flock), Vec2{});
}
