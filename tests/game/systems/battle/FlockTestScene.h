#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/FlockAgent.h"
#include "game/systems/battle/FlockController.h"
#include "game/systems/battle/flocking/FlockBehavior.h"
#include "game/rules/records/FlockControllerData.h"
#include "game/rules/records/UnitData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ringfort;

namespace ringfort::testing {

/// A steering rule that always answers the same vector and counts its calls.
class FixedBehavior : public FlockBehavior {
public:
    explicit FixedBehavior(Vec2 move) : Move(move) {}
    Vec2 CalculateMove(FlockAgent&, const std::vector<Node*>& context, FlockController&) override {
        ++Calls;
        LastContextSize = context.size();
        return Move;
    }
    Vec2 Move;
    int Calls = 0;
    std::size_t LastContextSize = 0;
};

/// A character that never attacks, for the behaviours that read a unit's combat state.
class StandInCharacter : public Character {
public:
    void PerformAttack(Character&) override {}
};

/// A headless scene with a physics world, where flocks and agents are put together by hand.
class FlockTestScene : public ::testing::Test {
protected:
    static constexpr float DT = 0.1f;
    static constexpr float TOLERANCE = 1e-4f;

    void SetUp() override {
        Random::InitState(20261230u);
        engine.Scenes().RegisterScene("Battle",
                                      [](Scene& s) { s.CreateNode("Physics")->AddComponent<PhysicsWorld>(); });
        engine.Scenes().LoadScene("Battle");
        engine.Scenes().ApplyPendingLoad();
    }

    Scene& GetScene() { return *engine.Scenes().ActiveScene(); }

    /// A flock with the template defaults and no wandering fallback.
    FlockController& MakeFlock(const std::string& name = "Flock") {
        auto* flock = GetScene().CreateNode(name)->AddComponent<FlockController>();
        flock->Configure(ringfort::FlockControllerData{});
        return *flock;
    }

    /// A unit node on the neighbour layer with a collider and an agent of flock (not yet added).
    FlockAgent& MakeAgent(FlockController& flock, Vec2 position, float rotation = 0.0f, float moveSpeed = 1.0f,
                          const std::string& name = "Unit") {
        Node* node = GetScene().CreateNode(name);
        node->SetPosition(position);
        node->SetRotation(rotation);
        node->AddComponent<CircleCollider2D>(0.15f);
        auto* agent = node->AddComponent<FlockAgent>();
        ringfort::UnitData unit;
        unit.MoveSpeed = moveSpeed;
        agent->Initialize(flock, unit);
        return *agent;
    }

    /// A collider node on the given layer, without an agent.
    Node& MakeObstacle(Vec2 position, int layer, const std::string& name = "Obstacle") {
        Node* node = GetScene().CreateNode(name);
        node->SetLayer(layer);
        node->SetPosition(position);
        node->AddComponent<CircleCollider2D>(0.15f);
        return *node;
    }

    /// Brings the colliders to their nodes' places so that queries see them there.
    void SyncPhysics() { PhysicsWorld::Current()->Step(Time::FixedDeltaTime()); }

    static std::vector<std::string> Names(const std::vector<Node*>& nodes) {
        std::vector<std::string> names;
        for (Node* node : nodes) names.push_back(node->Name());
        return names;
    }

    Engine engine{1};
};

}  // namespace ringfort::testing

#define EXPECT_VEC2_NEAR(actual, expected, tolerance)          \
    do {                                                       \
        ::ringfort::Vec2 a_ = (actual), e_ = (expected);       \
        EXPECT_NEAR(a_.x, e_.x, tolerance) << "x of " #actual; \
        EXPECT_NEAR(a_.y, e_.y, tolerance) << "y of " #actual; \
    } while (0)
