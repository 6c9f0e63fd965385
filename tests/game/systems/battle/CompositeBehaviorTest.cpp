/*
 * Checks how a composite steering behaviour combines its slots, and how the noise behaviour draws
 * its direction. The slots are filled with behaviours that answer a fixed vector and log their
 * name, so a test sees both the weighted sum and which slots ran in which order. The log belongs
 * to the fixture and is shared by all behaviours of a test. The noise test instead replays the
 * random generator from a known seed.
 */
#include "FlockTestScene.h"

#include "game/systems/battle/flocking/CompositeBehavior.h"
#include "game/systems/battle/flocking/NoiseBehavior.h"

#include <memory>
#include <string>

using namespace ringfort;
using ringfort::testing::FixedBehavior;
using ringfort::testing::FlockTestScene;

namespace {

/// Answers a fixed vector and writes its name into a shared log.
class LoggingBehavior : public FixedBehavior {
public:
    LoggingBehavior(Vec2 move, std::string name, std::vector<std::string>& log)
        : FixedBehavior(move), _name(std::move(name)), _log(log) {}
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context, FlockController& flock) override {
        _log.push_back(_name);
        return FixedBehavior::CalculateMove(agent, context, flock);
    }

private:
    std::string _name;
    // A reference, so the log must outlive the behaviour. The fixture's member does, as the
    // composites are local to the tests.
    std::vector<std::string>& _log;
};

class CompositeBehaviorTest : public FlockTestScene {
protected:
    void SetUp() override {
        FlockTestScene::SetUp();
        flock = &MakeFlock();
        agent = &MakeAgent(*flock, {});
    }

    // Makes a slot behaviour tied to the fixture's log; its name should match the slot it goes
    // into, because the expected order is written in slot names.
    std::shared_ptr<FlockBehavior> Logged(Vec2 move, const std::string& name) {
        return std::make_shared<LoggingBehavior>(move, name, log);
    }

    FlockController* flock = nullptr;
    FlockAgent* agent = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(CompositeBehaviorTest, SumsEverySlotTimesItsWeightInSlotOrder) {
    CompositeBehavior composite;
    // The slots are filled in exactly the reverse of the expected order, so the log can only match
    // if the composite follows its own order and not that of assignment.
    composite.ranged = Logged({0.0f, 1.0f}, "ranged");
    composite.targetFollow = Logged({2.0f, 0.0f}, "targetFollow");
    composite.stayInRadius = Logged({0.0f, -1.0f}, "stayInRadius");
    composite.cohesion = Logged({1.0f, 1.0f}, "cohesion");
    composite.noise = Logged({10.0f, 0.0f}, "noise");
    composite.obstacleAvoidance = Logged({0.0f, 1.0f}, "obstacleAvoidance");
    composite.avoidance = Logged({-1.0f, 0.0f}, "avoidance");
    composite.alignment = Logged({1.0f, 0.0f}, "alignment");
    composite.alignmentWeight = 2.0f;
    composite.cohesionWeight = 0.5f;
    // A negative weight turns the slot's move around: (0, 1) counts as (0, -1).
    composite.rangedWeight = -1.0f;

    // With the default weights obstacleAvoidance counts 3 times and noise 0.1.
    Vec2 expected = Vec2{2.0f, 0.0f} + Vec2{-1.0f, 0.0f} + Vec2{0.0f, 3.0f} + Vec2{1.0f, 0.0f} + Vec2{0.5f, 0.5f} +
                    Vec2{0.0f, -1.0f} + Vec2{2.0f, 0.0f} + Vec2{0.0f, -1.0f};
    // The terms are listed in slot order and add up to (4.5, 1.5). Slots whose weight is not set
    // here count once, apart from the two named above.
    EXPECT_VEC2_NEAR(composite.CalculateMove(*agent, {}, *flock), expected, TOLERANCE);
    EXPECT_EQ(log, (std::vector<std::string>{"alignment", "avoidance", "obstacleAvoidance", "noise", "cohesion",
                                             "stayInRadius", "targetFollow", "ranged"}));
}

TEST_F(CompositeBehaviorTest, TheWanderingSlotAndEmptySlotsAddNothing) {
    CompositeBehavior composite;
    // With nothing assigned, the composite must skip the empty slots instead of calling through
    // null pointers.
    EXPECT_EQ(composite.CalculateMove(*agent, {}, *flock), Vec2{});

    composite.wandering = Logged({5.0f, 5.0f}, "wandering");
    composite.targetFollow = Logged({0.0f, 0.5f}, "targetFollow");
    EXPECT_VEC2_NEAR(composite.CalculateMove(*agent, {}, *flock), Vec2(0.0f, 0.5f), TOLERANCE);
    // The log shows that the wandering behaviour was not even called, which the sum alone could
    // not tell from a weight of zero.
    EXPECT_EQ(log, std::vector<std::string>{"targetFollow"});
}

TEST_F(CompositeBehaviorTest, EverySlotSeesTheSameNeighbours) {
    CompositeBehavior composite;
    auto first = std::make_shared<FixedBehavior>(Vec2{});
    auto second = std::make_shared<FixedBehavior>(Vec2{});
    composite.avoidance = first;
    composite.ranged = second;
    // Two neighbours are enough, as each slot records the size of the context it was given and
    // only that is compared.
    std::vector<Node*> context{&MakeObstacle({1.0f, 0.0f}, 9), &MakeObstacle({0.0f, 1.0f}, 9)};
    composite.CalculateMove(*agent, context, *flock);
    EXPECT_EQ(first->LastContextSize, 2u);
    EXPECT_EQ(second->LastContextSize, 2u);
}

TEST_F(CompositeBehaviorTest, NoiseIsARandomDirectionOfItsStrength) {
    NoiseBehavior noise;
    noise.noiseStrength = 0.3f;
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        Random::InitState(seed);
        // Draws x before y, as the behaviour must do; the opposite order would swap the components
        // of the expected direction.
        float x = Random::Range(-1.0f, 1.0f);
        float y = Random::Range(-1.0f, 1.0f);
        // Rewinds the generator so that the behaviour receives the same two numbers. Without this
        // it would continue the sequence and give another direction.
        Random::InitState(seed);
        Vec2 move = noise.CalculateMove(*agent, {}, *flock);
        EXPECT_NEAR(move.Magnitude(), 0.3f, TOLERANCE) << "seed " << seed;
        EXPECT_VEC2_NEAR(move, Vec2(x, y).Normalized() * 0.3f, TOLERANCE);
    }
}
