/*
 * Checks how the world steps bodies and reports trigger contacts. Time advances only when a test
 * calls Step; contacts begun in it are delivered afterwards to the enabled components of both
 * nodes, with the world locked while handlers run. Most tests place shots and targets, step, and
 * read the log they share. Others use handlers that destroy, deactivate, create or step, to pin
 * down what delivery does when the scene changes under it.
 */
#include "PhysicsTestScene.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

using namespace ringfort;
using ringfort::testing::PhysicsTestScene;
using ringfort::testing::TriggerLog;

namespace {

using Log = std::vector<std::string>;

class PhysicsWorldTest : public PhysicsTestScene {
protected:
    /// A moving trigger (a shot) that logs what it enters.
    Node* MakeShot(const std::string& name, Vec2 position, Vec2 velocity, int layer = 0) {
        Node* node = MakeCircle(name, position, 0.1f, Dynamic(), true, layer);
        node->AddComponent<TriggerLog>(log);
        node->GetComponent<RigidBody2D>()->SetLinearVelocity(velocity);
        return node;
    }
    Node* MakeTarget(const std::string& name, Vec2 position, int layer = 0) {
        Node* node = MakeCircle(name, position, 0.2f, Dynamic(), false, layer);
        node->AddComponent<TriggerLog>(log);
        return node;
    }
    std::size_t Count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }

    // Shots and targets both write here, so one contact between them gives two entries, one for
    // each receiver.
    Log log;
};

/// Runs a callback from OnTriggerEnter2D.
class OnEnter : public Component {
public:
    explicit OnEnter(std::function<void(Collider2D&)> fn) : _fn(std::move(fn)) {}
    void OnTriggerEnter2D(Collider2D& other) override { _fn(other); }

private:
    std::function<void(Collider2D&)> _fn;
};

}  // namespace

TEST_F(PhysicsWorldTest, CurrentIsTheActiveScenesWorld) {
    PhysicsWorld* world = PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(PhysicsWorld::ForScene(GetScene()), world);
    EXPECT_EQ(PhysicsWorld::ForScene(engine.Scenes().PersistentScene()), nullptr);
    engine.Scenes().RegisterScene("Menu", [](Scene&) {});
    engine.Scenes().LoadScene("Menu");
    engine.Scenes().ApplyPendingLoad();
    // The Menu scene has no world, so Current must turn null instead of keeping the one from the
    // scene that was left.
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
}

TEST_F(PhysicsWorldTest, NeverStepsByItself) {
    Node* node = MakeCircle("body", {}, 0.2f, Dynamic());
    node->GetComponent<RigidBody2D>()->SetLinearVelocity({1.0f, 0.0f});
    // Ten ticks pass 0.2 s; if ticking stepped the world, the node would end at x = 0.2.
    for (int i = 0; i < 10; ++i) engine.Tick(0.02f);
    EXPECT_EQ(node->Position(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(World().StepCount(), 0u);
}

TEST_F(PhysicsWorldTest, BodiesMadeBeforeTheWorldAwokeJoinIt) {
    engine.Scenes().RegisterScene("Late", [](Scene& s) {
        Node* early = s.CreateNode("early");
        early->AddComponent<RigidBody2D>();
        early->AddComponent<CircleCollider2D>(0.5f);
        // The world is added last on purpose: the body and collider already exist and must be
        // picked up when it awakes.
        s.CreateNode("Physics")->AddComponent<PhysicsWorld>();
    });
    engine.Scenes().LoadScene("Late");
    engine.Scenes().ApplyPendingLoad();
    auto* body = GetScene().Find("early")->GetComponent<RigidBody2D>();
    EXPECT_TRUE(body->IsSimulated());
    EXPECT_EQ(World().OverlapCircle({0.0f, 0.0f}, 0.1f).size(), 1u);
}

TEST_F(PhysicsWorldTest, TriggerIsDeliveredAfterTheStepToBothSides) {
    MakeShot("shot", {0.0f, 0.0f}, {});
    // The radii add up to 0.1 + 0.2 = 0.3, more than the distance of 0.2, so the two overlap from
    // the start.
    MakeTarget("enemy", {0.2f, 0.0f});
    EXPECT_TRUE(log.empty());  // nothing before a step
    bool lockedDuringDelivery = false;
    // The lock has to be read inside a handler, because it is released by the time Step returns.
    GetScene().Find("enemy")->AddComponent<OnEnter>([&](Collider2D&) { lockedDuringDelivery = World().IsLocked(); });
    World().Step(DT);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(Count("shot<enemy"), 1u);
    EXPECT_EQ(Count("enemy<shot"), 1u);
    EXPECT_TRUE(lockedDuringDelivery);
    EXPECT_FALSE(World().IsLocked());
}

TEST_F(PhysicsWorldTest, TriggerIsDeliveredOncePerBeginContact) {
    Node* shot = MakeShot("shot", {0.0f, 0.0f}, {});
    MakeTarget("enemy", {0.2f, 0.0f});
    StepTimes(5);
    EXPECT_EQ(Count("shot<enemy"), 1u);  // still touching: no repeat
    // Moving the node reaches the body at the next step, so steps are needed after each move
    // before the contact can end or begin.
    shot->SetPosition({5.0f, 0.0f});
    StepTimes(2);
    shot->SetPosition({0.0f, 0.0f});
    StepTimes(2);
    EXPECT_EQ(Count("shot<enemy"), 2u);  // left and came back: a new contact
}

TEST_F(PhysicsWorldTest, TriggersArriveInTheOrderTheyBegan) {
    MakeShot("shot", {0.0f, 0.0f}, {10.0f, 0.0f});
    // These three are static and carry no log, so only the shot's side of each contact is
    // recorded.
    MakeCircle("a", {1.0f, 0.0f}, 0.1f);
    MakeCircle("b", {2.0f, 0.0f}, 0.1f);
    MakeCircle("c", {3.0f, 0.0f}, 0.1f);
    // The shot travels 20 * 0.02 * 10 = 4 units, past the last circle at 3. At 0.2 a step and 1
    // unit between circles, the contacts begin in different steps.
    StepTimes(20);
    EXPECT_EQ(log, (Log{"shot<a", "shot<b", "shot<c"}));
}

TEST_F(PhysicsWorldTest, SameSceneGivesTheSameDeliveryOrder) {
    // Many contacts begin in the same steps; two identical runs must tell them identically.
    auto run = [this] {
        // Loading the scene again gives each run new nodes and a new world, and clearing the log
        // keeps the first run's entries out of the second.
        log.clear();
        engine.Scenes().LoadScene("Battle");
        engine.Scenes().ApplyPendingLoad();
        for (int i = 0; i < 12; ++i) {
            float angle = i * 30.0f * Mathf::DEG_TO_RAD;
            MakeShot("shot" + std::to_string(i), {}, {6.0f * std::cos(angle), 6.0f * std::sin(angle)});
        }
        // The targets form five rows from y = -0.8 to 0.8 while x runs from -3.0 to 2.85; i = 7,
        // for example, lands at (-1.95, 0.0).
        for (int i = 0; i < 40; ++i)
            MakeTarget("enemy" + std::to_string(i), {-3.0f + 0.15f * i, 0.4f * (i % 5) - 0.8f});
        StepTimes(40);
        return log;
    };
    Log first = run();
    Log second = run();
    // Two empty logs would also be equal, so this makes sure that the comparison covers real
    // deliveries.
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(first, second);
}

TEST_F(PhysicsWorldTest, SolidsCollideWithoutTriggerCalls) {
    Node* left = MakeTarget("left", {0.0f, 0.0f});
    Node* right = MakeTarget("right", {1.0f, 0.0f});
    left->GetComponent<RigidBody2D>()->SetLinearVelocity({3.0f, 0.0f});
    // The surfaces start 1.0 - 0.4 = 0.6 apart, and the left circle would cover 20 * 0.02 * 3 =
    // 1.2 if nothing stopped it, so they do meet.
    StepTimes(20);
    EXPECT_TRUE(log.empty());
    EXPECT_GT(right->Position().x, 1.0f);  // pushed
}

TEST_F(PhysicsWorldTest, OnlyEnabledComponentsOfTheNodeAreTold) {
    MakeShot("shot", {0.0f, 0.0f}, {});
    Node* enemy = MakeCircle("enemy", {0.2f, 0.0f}, 0.2f, Dynamic());
    Log second;
    enemy->AddComponent<TriggerLog>(log);
    // The disabled component gets a log of its own; in the shared one its entry could not be told
    // from those of its two enabled neighbours.
    enemy->AddComponent<TriggerLog>(second)->SetEnabled(false);
    enemy->AddComponent<TriggerLog>(log);
    World().Step(DT);
    EXPECT_EQ(Count("enemy<shot"), 2u);
    EXPECT_TRUE(second.empty());
}

namespace {

// One setting of the matrix and of the mover's trigger flag, with the outcome expected. A trigger
// call and a push exclude each other in these cases, and an ignored pair gives neither.
struct LayerCase {
    const char* Name;
    bool LayersCollide;
    bool FirstIsTrigger;
    bool ExpectTrigger;
    bool ExpectPush;
};

class PhysicsLayerMatrixTest : public PhysicsWorldTest, public ::testing::WithParamInterface<LayerCase> {};

}  // namespace

TEST_P(PhysicsLayerMatrixTest, MatrixDecidesWhatTouches) {
    const LayerCase& c = GetParam();
    PhysicsLayers::SetCollision(8, 9, c.LayersCollide);
    Node* mover = MakeCircle("mover", {0.0f, 0.0f}, 0.2f, Dynamic(), c.FirstIsTrigger, 8);
    mover->AddComponent<TriggerLog>(log);
    Node* still = MakeTarget("still", {1.0f, 0.0f}, 9);
    mover->GetComponent<RigidBody2D>()->SetLinearVelocity({4.0f, 0.0f});
    // At speed 4 the mover would cover 25 * 0.02 * 4 = 2 units, while the surfaces are only 0.6
    // apart, so it reaches the other circle in every case.
    StepTimes(25);
    EXPECT_EQ(Count("mover<still") == 1 && Count("still<mover") == 1, c.ExpectTrigger);
    // Catches a delivery to one side only, which the line above would count as no trigger.
    EXPECT_EQ(log.empty(), !c.ExpectTrigger);
    EXPECT_EQ(still->Position().x > 1.01f, c.ExpectPush);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsLayerMatrixTest,
                         ::testing::Values(LayerCase{"SolidsCollide", true, false, false, true},
                                           LayerCase{"TriggerSenses", true, true, true, false},
                                           LayerCase{"IgnoredSolidsPass", false, false, false, false},
                                           LayerCase{"IgnoredTriggerSensesNothing", false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PhysicsWorldTest, MatrixChangeRefiltersExistingColliders) {
    PhysicsLayers::IgnoreLayerCollision(3, 4);
    Node* shot = MakeShot("shot", {0.0f, 0.0f}, {}, 3);
    MakeTarget("enemy", {0.2f, 0.0f}, 4);
    StepTimes(3);
    EXPECT_TRUE(log.empty());
    PhysicsLayers::IgnoreLayerCollision(3, 4, false);
    // Neither node has moved since the last step, so the contact can begin only because the
    // overlapping pair is filtered again.
    World().Step(DT);
    EXPECT_EQ(Count("shot<enemy"), 1u);
    // Moving a node to an ignored layer counts as a change too.
    PhysicsLayers::IgnoreLayerCollision(5, 4);
    shot->SetLayer(5);
    shot->SetPosition({4.0f, 0.0f});
    World().Step(DT);
    // Leaving and coming back would begin a new contact if layer 5 could touch layer 4; the count
    // staying at 1 shows that it cannot.
    shot->SetPosition({0.0f, 0.0f});
    StepTimes(2);
    EXPECT_EQ(Count("shot<enemy"), 1u);
}

TEST_F(PhysicsWorldTest, LayersAboveSixteenFilterToo) {
    PhysicsLayers::IgnoreLayerCollision(20, 31);
    MakeShot("shot", {0.0f, 0.0f}, {}, 20);
    MakeTarget("ignored", {0.2f, 0.0f}, 31);
    // Both targets are equally far from the shot, so only the layers tell them apart. Box2D's
    // filter categories have 16 bits, too few to give layers 17, 20 and 31 a bit each.
    MakeTarget("seen", {-0.2f, 0.0f}, 17);
    World().Step(DT);
    EXPECT_EQ(Count("shot<seen"), 1u);
    EXPECT_EQ(Count("shot<ignored"), 0u);
}

TEST_F(PhysicsWorldTest, DestroyingNodesInsideTheHandlerIsSafe) {
    Node* shot = MakeShot("shot", {0.0f, 0.0f}, {});
    MakeTarget("a", {0.2f, 0.0f});
    MakeTarget("b", {-0.2f, 0.0f});
    shot->AddComponent<OnEnter>([](Collider2D& other) {
        other.GetNode().Destroy();
        // The node just destroyed is still usable here to reach the scene, since nodes are freed
        // in a later Tick and not by Destroy itself.
        other.GetNode().GetScene().Find("shot")->Destroy();
    });
    World().Step(DT);
    // The shot was destroyed at its first contact: the second contact is skipped.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& e) { return e.rfind("shot<", 0) == 0; }), 1);
    engine.Tick(0.0f);  // frees the nodes
    EXPECT_EQ(GetScene().Find("shot"), nullptr);
    // The shot and the target it met first are gone, which leaves one of the three colliders.
    EXPECT_EQ(World().ColliderCount(), 1u);
    // One more step would run into any contact or body still pointing at the freed nodes.
    World().Step(DT);
}

TEST_F(PhysicsWorldTest, ColliderSwitchedOffByAnEarlierHandlerIsSkipped) {
    Node* shot = MakeShot("shot", {0.0f, 0.0f}, {});
    MakeTarget("a", {0.2f, 0.0f});
    MakeTarget("b", {-0.2f, 0.0f});
    shot->AddComponent<OnEnter>([shot](Collider2D&) { shot->SetActive(false); });  // a shot despawned on hit
    World().Step(DT);
    // rfind from position 0 can match only at the start, so this counts what the shot received and
    // leaves out entries such as "a<shot".
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& e) { return e.rfind("shot<", 0) == 0; }), 1);
    EXPECT_FALSE(shot->GetComponent<RigidBody2D>()->IsSimulated());
}

TEST_F(PhysicsWorldTest, BodiesMadeDuringDeliveryWaitUntilItEnds) {
    Node* shot = MakeShot("shot", {0.0f, 0.0f}, {});
    MakeTarget("enemy", {0.2f, 0.0f});
    RigidBody2D* made = nullptr;
    bool simulatedInHandler = true;
    shot->AddComponent<OnEnter>([&](Collider2D&) {
        // Keeps the spawn to a single node, so that made and simulatedInHandler describe the same
        // body.
        if (made) return;
        Node* spawned = MakeCircle("spawned", {5.0f, 0.0f}, 0.2f, Dynamic());
        made = spawned->GetComponent<RigidBody2D>();
        made->SetLinearVelocity({1.0f, 0.0f});  // kept until the body is made
        simulatedInHandler = made->IsSimulated();
    });
    World().Step(DT);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(simulatedInHandler);
    // Delivery is over once Step has returned, so the waiting body must exist by now and carry the
    // velocity set on it earlier.
    EXPECT_TRUE(made->IsSimulated());
    EXPECT_EQ(made->LinearVelocity(), Vec2(1.0f, 0.0f));
    EXPECT_EQ(World().OverlapCircle({5.0f, 0.0f}, 0.1f).size(), 1u);
}

TEST_F(PhysicsWorldTest, SteppingFromAHandlerIsRefused) {
    Node* shot = MakeShot("shot", {0.0f, 0.0f}, {});
    MakeTarget("enemy", {0.2f, 0.0f});
    // The inner call must return without stepping; otherwise the step count would pass 1 and
    // delivery would start inside delivery.
    shot->AddComponent<OnEnter>([&](Collider2D&) { World().Step(DT); });
    World().Step(DT);
    EXPECT_EQ(World().StepCount(), 1u);
}

TEST_F(PhysicsWorldTest, WorldGoingFirstLeavesBodiesHarmless) {
    Node* body = MakeCircle("body", {}, 0.2f, Dynamic());
    GetScene().Find("Physics")->Destroy();
    engine.Tick(0.0f);
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    EXPECT_FALSE(body->GetComponent<RigidBody2D>()->IsSimulated());
    // Switching off, switching on and destroying all run through the body with no world left, so
    // none of them may reach for the one that was freed.
    body->SetActive(false);
    body->SetActive(true);
    body->Destroy();
    engine.Tick(0.0f);
}
