/*
 * Gives physics tests a running scene and ways to fill it. SetUp loads a scene whose one node
 * carries the PhysicsWorld; the helpers then build nodes in the active scene and step the current
 * world by a fixed time. TriggerLog turns trigger callbacks into strings, so tests can compare
 * what was delivered and in what order.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"

#include <box2d/b2_body.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ringfort::testing {

/// A loaded scene with a physics world, and helpers to put bodies in it.
class PhysicsTestScene : public ::testing::Test {
protected:
    static constexpr float DT = 0.02f;

    void SetUp() override {
        engine.Scenes().RegisterScene("Battle",
                                      [](Scene& s) { s.CreateNode("Physics")->AddComponent<PhysicsWorld>(); });
        engine.Scenes().LoadScene("Battle");
        // The load stays pending until this call; the two accessors below dereference their
        // pointers unchecked and rely on it.
        engine.Scenes().ApplyPendingLoad();
    }

    Scene& GetScene() { return *engine.Scenes().ActiveScene(); }
    PhysicsWorld& World() { return *PhysicsWorld::Current(); }

    /// A node with a circle collider, and a body when def is given.
    Node* MakeCircle(const std::string& name, Vec2 position, float radius, std::optional<RigidBody2DDef> def = {},
                     bool trigger = false, int layer = 0) {
        Node* node = GetScene().CreateNode(name);
        node->SetLayer(layer);
        node->SetPosition(position);
        // The body goes on before the collider so that the collider attaches to it straight away;
        // without def the collider rests on a static body instead.
        if (def) node->AddComponent<RigidBody2D>(*def);
        Collider2DDef shape;
        shape.IsTrigger = trigger;
        node->AddComponent<CircleCollider2D>(radius, shape);
        return node;
    }

    static RigidBody2DDef Dynamic(float mass = 1.0f) {
        RigidBody2DDef def;
        def.Mass = mass;
        return def;
    }
    static RigidBody2DDef Kinematic() {
        RigidBody2DDef def;
        def.Type = BodyType2D::Kinematic;
        return def;
    }

    void StepTimes(int count) {
        for (int i = 0; i < count; ++i) World().Step(DT);
    }

    Engine engine{1};
};

/// Writes "receiver<other" for every trigger entry its node is told about.
class TriggerLog : public Component {
public:
    explicit TriggerLog(std::vector<std::string>& log) : _log(log) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        _log.push_back(GetNode().Name() + "<" + other.GetNode().Name());
    }

private:
    // Held by reference, so several components can share one vector and keep their order; it must
    // be alive whenever a step delivers.
    std::vector<std::string>& _log;
};

}  // namespace ringfort::testing
