/*
 * Turns behaviour records into behaviours through the factory and checks the class and parameters
 * that come out. Data builds a record from a kind, float values and bool switches, both keyed by
 * parameter name. One table runs a row per case: CreateBehavior builds from the row's record, then
 * the row's Check casts the result and compares its fields. A centre, a filter and the slots of a
 * composite don't fit those two maps, so separate tests set them on the record.
 */
#include "game/systems/battle/flocking/FlockBehaviorFactory.h"

#include "game/systems/battle/flocking/AlignmentBehavior.h"
#include "game/systems/battle/flocking/AvoidanceBehavior.h"
#include "game/systems/battle/flocking/CohesionBehavior.h"
#include "game/systems/battle/flocking/CompositeBehavior.h"
#include "game/systems/battle/flocking/NoiseBehavior.h"
#include "game/systems/battle/flocking/PhysicsLayerFilter.h"
#include "game/systems/battle/flocking/RangedBehavior.h"
#include "game/systems/battle/flocking/SameFlockFilter.h"
#include "game/systems/battle/flocking/StayInRadiusBehavior.h"
#include "game/systems/battle/flocking/SteeredCohesionBehavior.h"
#include "game/systems/battle/flocking/TargetFollowBehavior.h"
#include "game/systems/battle/flocking/WanderingBehavior.h"
#include "game/rules/records/CompositeBehaviorData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ringfort;

namespace {

::FlockBehaviorData Data(FlockBehaviorKind kind, std::map<std::string, float, std::less<>> values = {},
                         std::map<std::string, bool, std::less<>> switches = {}) {
    ::FlockBehaviorData data;
    // Center and Filter keep their defaults; a test that needs one sets it on the returned record.
    data.Kind = kind;
    data.Values = std::move(values);
    data.Switches = std::move(switches);
    return data;
}

/// One record and what the built behaviour must hold.
struct BuildCase {
    // Becomes the test's name suffix, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* Name;
    ::FlockBehaviorData Record;
    // Takes the base class so rows for different behaviours fit one table; each row casts to the
    // class it expects.
    std::function<void(FlockBehavior&)> Check;
};

/// The behaviour as T, or a failure when the factory built another class.
#define AS(Type, name, behavior)                   \
    auto* name = dynamic_cast<Type*>(&(behavior)); \
    ASSERT_NE(name, nullptr) << "expected a " #Type

class FlockBehaviorFactoryTest : public ::testing::TestWithParam<BuildCase> {};

}  // namespace

TEST_P(FlockBehaviorFactoryTest, BuildsTheRecordsClassWithItsParameters) {
    std::shared_ptr<FlockBehavior> behavior = FlockBehaviorFactory::CreateBehavior(GetParam().Record);
    // Stops here on null, because Check is handed a reference made from the pointer.
    ASSERT_NE(behavior, nullptr);
    GetParam().Check(*behavior);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FlockBehaviorFactoryTest,
    ::testing::Values(
        BuildCase{"Alignment", Data(FlockBehaviorKind::AlignmentBehavior, {{"friendRadius", 1.25f}}),
                  [](FlockBehavior& b) {
                      // AS declares x and, on a class mismatch, returns from this lambda, so the
                      // lines after it can use x without a null check. The fields compare exactly
                      // because the same float literal goes in and comes out.
                      AS(AlignmentBehavior, x, b);
                      EXPECT_EQ(x->friendRadius, 1.25f);
                  }},
        BuildCase{"Avoidance", Data(FlockBehaviorKind::AvoidanceBehavior, {{"crowdRadius", 0.6f}}),
                  [](FlockBehavior& b) {
                      AS(AvoidanceBehavior, x, b);
                      EXPECT_EQ(x->crowdRadius, 0.6f);
                  }},
        BuildCase{"Cohesion",
                  Data(FlockBehaviorKind::CohesionBehavior, {{"coheseRadius", 2.0f}, {"cohesionMagnitude", 0.2f}}),
                  [](FlockBehavior& b) {
                      // The radius key is coheseRadius for this kind, but cohesionRadius for the
                      // steered one below; each key has to match its own class's field name.
                      AS(CohesionBehavior, x, b);
                      EXPECT_EQ(x->coheseRadius, 2.0f);
                      EXPECT_EQ(x->cohesionMagnitude, 0.2f);
                  }},
        BuildCase{
            "SteeredCohesion",
            Data(FlockBehaviorKind::SteeredCohesionBehavior, {{"cohesionRadius", 3.0f}, {"cohesionMagnitude", 0.3f}}),
            [](FlockBehavior& b) {
                AS(SteeredCohesionBehavior, x, b);
                EXPECT_EQ(x->cohesionRadius, 3.0f);
                EXPECT_EQ(x->cohesionMagnitude, 0.3f);
            }},
        BuildCase{"Noise", Data(FlockBehaviorKind::NoiseBehavior, {{"noiseStrength", 0.4f}}),
                  [](FlockBehavior& b) {
                      AS(NoiseBehavior, x, b);
                      EXPECT_EQ(x->noiseStrength, 0.4f);
                  }},
        BuildCase{"StayInRadius",
                  Data(FlockBehaviorKind::StayInRadiusBehavior, {{"radius", 2.6f},
                                                                 {"boundaryBuffer", 0.3f},
                                                                 {"minPushStrength", 0.02f},
                                                                 {"maxPushStrength", 0.6f},
                                                                 {"pushExponent", 3.0f}}),
                  [](FlockBehavior& b) {
                      // 0.3, 0.6 and 3 differ from the defaults of 0.2, 0.5 and 2 checked in the
                      // last row, so a key that is ignored shows up as a failure.
                      AS(StayInRadiusBehavior, stay, b);
                      EXPECT_EQ(stay->radius, 2.6f);
                      EXPECT_EQ(stay->boundaryBuffer, 0.3f);
                      EXPECT_EQ(stay->minPushStrength, 0.02f);
                      EXPECT_EQ(stay->maxPushStrength, 0.6f);
                      EXPECT_EQ(stay->pushExponent, 3.0f);
                  }},
        BuildCase{"TargetFollow",
                  Data(FlockBehaviorKind::TargetFollowBehavior, {{"chaseStrength", 2.0f}, {"chaseJitterAmount", 0.3f}},
                       {{"addChaseJitter", true}, {"useDistanceWeighting", true}}),
                  [](FlockBehavior& b) {
                      // Numbers travel in the first map and on/off settings in the second, so both
                      // have to be read for this kind.
                      AS(TargetFollowBehavior, follow, b);
                      EXPECT_EQ(follow->chaseStrength, 2.0f);
                      EXPECT_EQ(follow->chaseJitterAmount, 0.3f);
                      EXPECT_TRUE(follow->addChaseJitter);
                      EXPECT_TRUE(follow->useDistanceWeighting);
                  }},
        BuildCase{"Ranged",
                  Data(FlockBehaviorKind::RangedBehavior,
                       {{"retreatStrength", 1.2f}, {"jitterAmount", 0.2f}, {"chaseStrength", 4.0f}},
                       {{"useDistanceWeightingOnRetreat", true},
                        {"addJitter", true},
                        {"useDistanceWeightingOnApproach", true}}),
                  [](FlockBehavior& b) {
                      AS(RangedBehavior, ranged, b);
                      EXPECT_EQ(ranged->retreatStrength, 1.2f);
                      EXPECT_EQ(ranged->jitterAmount, 0.2f);
                      EXPECT_EQ(ranged->chaseStrength, 4.0f);
                      EXPECT_TRUE(ranged->useDistanceWeightingOnRetreat);
                      EXPECT_TRUE(ranged->addJitter);
                      EXPECT_TRUE(ranged->useDistanceWeightingOnApproach);
                  }},
        BuildCase{"Wandering",
                  Data(FlockBehaviorKind::WanderingBehavior, {{"directionChangeInterval", 3.0f},
                                                              {"wanderStrength", 0.6f},
                                                              {"maxWanderRadius", 2.0f},
                                                              {"intervalVariance", 0.25f},
                                                              {"jitterAmount", 0.1f}}),
                  [](FlockBehavior& b) {
                      // Keys belong to a kind: jitterAmount is also used by the ranged record, and
                      // the factory fills the field of whichever class it builds.
                      AS(WanderingBehavior, wander, b);
                      EXPECT_EQ(wander->directionChangeInterval, 3.0f);
                      EXPECT_EQ(wander->wanderStrength, 0.6f);
                      EXPECT_EQ(wander->maxWanderRadius, 2.0f);
                      EXPECT_EQ(wander->intervalVariance, 0.25f);
                      EXPECT_EQ(wander->jitterAmount, 0.1f);
                  }},
        BuildCase{"UnsetParametersKeepTheDefaults", Data(FlockBehaviorKind::StayInRadiusBehavior, {{"radius", 3.0f}}),
                  [](FlockBehavior& b) {
                      // Only radius is in the record, so the other three expectations are the
                      // values in force when a key is missing. Changing one of those defaults
                      // means changing this row too.
                      AS(StayInRadiusBehavior, stay, b);
                      EXPECT_EQ(stay->radius, 3.0f);
                      EXPECT_EQ(stay->boundaryBuffer, 0.2f);
                      EXPECT_EQ(stay->maxPushStrength, 0.5f);
                      EXPECT_EQ(stay->pushExponent, 2.0f);
                  }}),
    [](const auto& info) { return std::string(info.param.Name); });

// The centre is a Vec2 with its own record field, as the values map holds single floats.
TEST(FlockBehaviorFactory, StayInRadiusTakesItsCentre) {
    ::FlockBehaviorData data = Data(FlockBehaviorKind::StayInRadiusBehavior);
    data.Center = {1.5f, -2.0f};
    auto stay = std::dynamic_pointer_cast<StayInRadiusBehavior>(FlockBehaviorFactory::CreateBehavior(data));
    ASSERT_NE(stay, nullptr);
    EXPECT_EQ(stay->center, Vec2(1.5f, -2.0f));
}

TEST(FlockBehaviorFactory, FilteredBehavioursGetTheirFilter) {
    ::FlockBehaviorData data = Data(FlockBehaviorKind::AvoidanceBehavior);
    // Two layer bits in one mask: 512 + 256 = 768, and the filter must carry both.
    data.Filter = ::ContextFilterData{ContextFilterKind::PhysicsLayerFilter, 512 | 256};
    auto avoidance = std::dynamic_pointer_cast<AvoidanceBehavior>(FlockBehaviorFactory::CreateBehavior(data));
    ASSERT_NE(avoidance, nullptr);
    auto* layers = dynamic_cast<PhysicsLayerFilter*>(avoidance->filter.get());
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->mask, 768u);

    // The same record is reused with another kind, which shows that filters are not tied to
    // avoidance.
    data.Kind = FlockBehaviorKind::CohesionBehavior;
    data.Filter = ::ContextFilterData{ContextFilterKind::SameFlockFilter, 0};
    auto cohesion = std::dynamic_pointer_cast<CohesionBehavior>(FlockBehaviorFactory::CreateBehavior(data));
    ASSERT_NE(cohesion, nullptr);
    EXPECT_NE(dynamic_cast<SameFlockFilter*>(cohesion->filter.get()), nullptr);

    // With no filter in the record the behaviour's pointer stays null, so code using the filter
    // has to allow for that.
    data.Filter.reset();
    auto unfiltered = std::dynamic_pointer_cast<CohesionBehavior>(FlockBehaviorFactory::CreateBehavior(data));
    EXPECT_EQ(unfiltered->filter, nullptr);
}

// Fills five slots and leaves four empty, so it covers both a built child and a null one. The six
// weights all differ, so a weight copied to the wrong slot fails.
TEST(FlockBehaviorFactory, CompositeTakesEverySlotAndWeight) {
    ::CompositeBehaviorData data;
    data.Alignment = Data(FlockBehaviorKind::AlignmentBehavior);
    data.AlignmentWeight = 0.25f;
    // Obstacle avoidance shares its class with plain avoidance but has its own slot; the null
    // check on avoidance below catches a mix-up.
    data.ObstacleAvoidance = Data(FlockBehaviorKind::AvoidanceBehavior);
    data.ObstacleAvoidanceWeight = 2.0f;
    data.StayInRadius = Data(FlockBehaviorKind::StayInRadiusBehavior);
    data.StayInRadiusWeight = 1.5f;
    data.Ranged = Data(FlockBehaviorKind::RangedBehavior);
    data.RangedWeight = 0.75f;
    data.Wandering = Data(FlockBehaviorKind::WanderingBehavior);
    data.WanderingWeight = 0.5f;
    data.NoiseWeight = 9.0f;  // a weight without a behaviour

    std::shared_ptr<CompositeBehavior> composite = FlockBehaviorFactory::CreateComposite(data);

    // A cast of a null pointer is null as well, so an unfilled slot fails here without being
    // dereferenced.
    EXPECT_NE(dynamic_cast<AlignmentBehavior*>(composite->alignment.get()), nullptr);
    EXPECT_NE(dynamic_cast<AvoidanceBehavior*>(composite->obstacleAvoidance.get()), nullptr);
    EXPECT_NE(dynamic_cast<StayInRadiusBehavior*>(composite->stayInRadius.get()), nullptr);
    EXPECT_NE(dynamic_cast<RangedBehavior*>(composite->ranged.get()), nullptr);
    EXPECT_NE(dynamic_cast<WanderingBehavior*>(composite->wandering.get()), nullptr);
    EXPECT_EQ(composite->avoidance, nullptr);
    EXPECT_EQ(composite->noise, nullptr);
    EXPECT_EQ(composite->cohesion, nullptr);
    EXPECT_EQ(composite->targetFollow, nullptr);
    EXPECT_EQ(composite->alignmentWeight, 0.25f);
    EXPECT_EQ(composite->obstacleAvoidanceWeight, 2.0f);
    EXPECT_EQ(composite->stayInRadiusWeight, 1.5f);
    EXPECT_EQ(composite->rangedWeight, 0.75f);
    EXPECT_EQ(composite->wanderingWeight, 0.5f);
    // Weights are copied whether or not their slot is filled: 9 arrives although noise is null.
    EXPECT_EQ(composite->noiseWeight, 9.0f);
}
