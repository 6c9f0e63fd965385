/*
 * Exercises the object pool inside a running engine. The fixture loads a scene whose pool has a
 * template that builds a root and a child, both logging their lifecycle calls into one shared log.
 * Tests spawn and despawn through the pool, move time on with Tick, then compare the log, the
 * pool's counts and the number of objects the factory built. Scene loads and node removal are
 * deferred, so several tests tick by zero seconds to carry them out without advancing the clock.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PooledInstance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ringfort;

namespace {

using Log = std::vector<std::string>;

/// Logs its lifecycle and pool calls as "tag:Call".
class Pooled : public Component, public IPoolable {
public:
    Pooled(Log& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    // Adds Field only when it is set, so the log shows whether the factory's value was there by
    // the time Awake ran.
    void Awake() override { _log.push_back(_tag + ":Awake" + (Field.empty() ? "" : "(" + Field + ")")); }
    void OnEnable() override { _log.push_back(_tag + ":OnEnable"); }
    void OnDisable() override { _log.push_back(_tag + ":OnDisable"); }
    void OnDestroy() override { _log.push_back(_tag + ":OnDestroy"); }
    void OnSpawn() override { _log.push_back(_tag + ":OnSpawn"); }
    void OnDespawn() override { _log.push_back(_tag + ":OnDespawn"); }

    std::string Field;  // set by the factory before Awake

private:
    Log& _log;
    std::string _tag;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs when the load is applied, not here, and that is when the pool pointer is set.
        engine.Scenes().RegisterScene("Battle", [this](Scene& s) {
            pool = s.CreateNode("Pool")->AddComponent<ObjectPool>();
            pool->RegisterTemplate("Enemy", [this](Node& root) {
                ++built;
                // Field is assigned after AddComponent returns, so this works only because Awake
                // waits until the factory is done.
                root.AddComponent<Pooled>(log, "root")->Field = "wired";
                root.CreateChild("child")->AddComponent<Pooled>(log, "child");
            });
            pool->RegisterTemplate("Plain", [](Node&) {});
        });
        engine.Scenes().RegisterScene("Menu", [](Scene&) {});
        engine.Scenes().LoadScene("Battle");
        // LoadScene only queues the request. Applying it here builds the scene before the test
        // body starts, without needing a tick.
        engine.Scenes().ApplyPendingLoad();
    }

    Scene& GetScene() { return *engine.Scenes().ActiveScene(); }
    void Tick(float seconds) { engine.Tick(seconds); }

    Log log;  // outlives the engine, whose scenes log while torn down
    int built = 0;
    Engine engine{1};
    // Belongs to the Battle scene, so it must not be used once a test has loaded another scene.
    ObjectPool* pool = nullptr;
};

}  // namespace

TEST_F(ObjectPoolTest, CurrentIsTheActiveScenesPool) {
    EXPECT_EQ(ObjectPool::Current(), pool);
    EXPECT_EQ(ObjectPool::ForScene(GetScene()), pool);
    EXPECT_TRUE(pool->HasTemplate("Enemy"));
    EXPECT_FALSE(pool->HasTemplate("Boss"));
}

TEST_F(ObjectPoolTest, DespawnedObjectIsTheOneSpawnedNext) {
    Node* first = pool->Spawn("Enemy");
    pool->Despawn(first);
    Node* second = pool->Spawn("Enemy");
    EXPECT_EQ(second, first);
    EXPECT_EQ(built, 1);
    Node* third = pool->Spawn("Enemy");  // none idle: a new one
    EXPECT_NE(third, first);
    EXPECT_EQ(built, 2);
}

TEST_F(ObjectPoolTest, CountsFollowSpawnsAndDespawns) {
    struct Expect {
        int Active;
        int Inactive;
    };
    std::vector<Node*> out;
    auto check = [&](Expect e, const char* when) {
        EXPECT_EQ(pool->ActiveCount("Enemy"), e.Active) << when;
        EXPECT_EQ(pool->InactiveCount("Enemy"), e.Inactive) << when;
    };
    check({0, 0}, "at start");
    for (int i = 0; i < 3; ++i) out.push_back(pool->Spawn("Enemy"));
    check({3, 0}, "three out");
    pool->Despawn(out[1]);
    check({2, 1}, "one back");
    // A repeated put back must be ignored. Stored twice, the same object could later be handed to
    // two callers at once.
    pool->Despawn(out[1]);
    check({2, 1}, "the same one back again");
    pool->Spawn("Enemy");
    check({3, 0}, "reused");
    EXPECT_EQ(pool->ActiveCount("Plain"), 0);
    EXPECT_EQ(pool->ActiveCount("Unknown"), 0);
}

TEST_F(ObjectPoolTest, UnknownTemplateSpawnsNothing) { EXPECT_EQ(pool->Spawn("Boss"), nullptr); }

TEST_F(ObjectPoolTest, FactorySetsFieldsBeforeAwakeAndSpawnCallsComeAfterEnable) {
    Node* node = pool->Spawn("Enemy");
    // Each node is awoken and enabled before its child, and OnSpawn starts only when the whole
    // tree is enabled. A component can therefore rely on its children being ready in OnSpawn.
    EXPECT_EQ(log, (Log{"root:Awake(wired)", "root:OnEnable", "child:Awake", "child:OnEnable", "root:OnSpawn",
                        "child:OnSpawn"}));
    log.clear();
    pool->Despawn(node);
    // The order is mirrored on the way back: OnDespawn reaches all nodes while they are still
    // enabled, and only then are they switched off.
    EXPECT_EQ(log, (Log{"root:OnDespawn", "child:OnDespawn", "root:OnDisable", "child:OnDisable"}));
    log.clear();
    pool->Despawn(node);
    EXPECT_TRUE(log.empty());  // put back once
    pool->Spawn("Enemy");
    EXPECT_EQ(log, (Log{"root:OnEnable", "child:OnEnable", "root:OnSpawn", "child:OnSpawn"}));  // no second Awake
}

TEST_F(ObjectPoolTest, InactiveChildrenStillGetSpawnCalls) {
    pool->RegisterTemplate("Hidden", [this](Node& root) {
        Node* child = root.CreateChild("hidden");
        // Switched off before the component is added, so neither Awake nor OnEnable runs. OnSpawn
        // must still arrive, which means the pool walks inactive children too.
        child->SetActive(false);
        child->AddComponent<Pooled>(log, "hidden");
    });
    pool->Spawn("Hidden");
    EXPECT_EQ(log, (Log{"hidden:OnSpawn"}));
}

TEST_F(ObjectPoolTest, DespawnedObjectWaitsSwitchedOffInTheStorage) {
    Node* node = pool->Spawn("Enemy");
    pool->Despawn(node);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_EQ(node->Parent(), &pool->Storage());
    EXPECT_FALSE(pool->Storage().ActiveSelf());
    EXPECT_FALSE(node->GetComponent<PooledInstance>()->IsSpawned());
    EXPECT_EQ(node->GetComponent<PooledInstance>()->TemplateName(), "Enemy");
}

TEST_F(ObjectPoolTest, SpawnPlacesUnderTheParentAtTheWorldPlace) {
    Node* parent = GetScene().CreateNode("Gameplay");
    parent->SetPosition({10.0f, 0.0f});
    parent->SetRotation(90.0f);
    // Place and rotation are given in world terms. Under a parent turned by 90 degrees, the local
    // rotation has to become -60 for the world value to be 30; used as a local value, 30 would end
    // up as 120.
    Node* node = pool->Spawn("Enemy", {3.0f, 4.0f}, 30.0f, parent);
    EXPECT_EQ(node->Parent(), parent);
    EXPECT_NEAR(node->Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(node->Position().y, 4.0f, 1e-4f);
    EXPECT_NEAR(node->Rotation(), 30.0f, 1e-4f);
    EXPECT_TRUE(node->ActiveInHierarchy());

    pool->Despawn(node);
    // The same object is reused, so the earlier parent, place and 30 degree rotation must all be
    // replaced, including by the default rotation of 0.
    Node* top = pool->Spawn("Enemy", {-1.0f, 2.0f});
    EXPECT_EQ(top, node);
    EXPECT_EQ(top->Parent(), nullptr);  // a root of the scene
    EXPECT_EQ(top->Position(), Vec2(-1.0f, 2.0f));
    EXPECT_EQ(top->Rotation(), 0.0f);
}

TEST_F(ObjectPoolTest, ParentInAnotherSceneIsRefused) {
    // The persistent scene is not the pool's own scene. The refusal must leave no trace: no object
    // counted as active and no child under the parent.
    Node* kept = engine.Scenes().PersistentScene().CreateNode("Popups");
    EXPECT_EQ(pool->Spawn("Enemy", {}, 0.0f, kept), nullptr);
    EXPECT_EQ(pool->ActiveCount("Enemy"), 0);
    EXPECT_TRUE(kept->Children().empty());
}

TEST_F(ObjectPoolTest, DelayedDespawnRunsOnTheClock) {
    Node* node = pool->Spawn("Enemy");
    pool->Despawn(node, 1.0f);
    Tick(0.5f);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(pool->ActiveCount("Enemy"), 1);
    // 0.5 + 0.6 = 1.1 s, just past the delay of 1 s.
    Tick(0.6f);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_EQ(pool->ActiveCount("Enemy"), 0);
    EXPECT_EQ(pool->InactiveCount("Enemy"), 1);
}

TEST_F(ObjectPoolTest, DelayedDespawnIsCancelledByAnEarlierPutBackAndRespawn) {
    Node* node = pool->Spawn("Enemy");
    pool->Despawn(node, 1.0f);
    pool->Despawn(node);
    EXPECT_EQ(pool->Spawn("Enemy"), node);  // out again, a new life
    log.clear();
    // Passes the 1 s mark of the old request. Had it survived the respawn, it would take the
    // object away from its new user and log OnDespawn.
    Tick(1.5f);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pool->ActiveCount("Enemy"), 1);
}

TEST_F(ObjectPoolTest, LaterDelayReplacesTheEarlierOne) {
    Node* node = pool->Spawn("Enemy");
    pool->Despawn(node, 1.0f);
    pool->Despawn(node, 3.0f);
    // At 1.5 s the first request would have fired. At 3.5 s in total the second one has, and the
    // object is stored once.
    Tick(1.5f);
    EXPECT_TRUE(node->ActiveSelf());
    Tick(2.0f);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_EQ(pool->InactiveCount("Enemy"), 1);
}

TEST_F(ObjectPoolTest, DelayedDespawnOfAnObjectAlreadyBackDoesNothing) {
    Node* node = pool->Spawn("Enemy");
    pool->Despawn(node);
    // The object is idle, so nothing may be scheduled. A timer started here would fire at 0.5 s
    // and put back the object spawned on the next line.
    pool->Despawn(node, 0.5f);
    EXPECT_EQ(pool->Spawn("Enemy"), node);
    Tick(1.0f);
    EXPECT_TRUE(node->ActiveSelf());
}

TEST_F(ObjectPoolTest, PrewarmBuildsIdleObjectsWithoutWakingThem) {
    // The number is a level to reach, not an amount to add. Awake is held back until the first
    // spawn, so prewarmed objects log nothing.
    pool->Prewarm("Enemy", 3);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(pool->InactiveCount("Enemy"), 3);
    EXPECT_TRUE(log.empty());
    pool->Prewarm("Enemy", 2);  // already has that many
    EXPECT_EQ(built, 3);
    pool->Spawn("Enemy");
    pool->Spawn("Enemy");
    EXPECT_EQ(built, 3);
    EXPECT_EQ(pool->ActiveCount("Enemy"), 2);
    EXPECT_EQ(pool->InactiveCount("Enemy"), 1);
}

TEST_F(ObjectPoolTest, NodeNotFromAPoolIsDestroyed) {
    Node* stranger = GetScene().CreateNode("stranger");
    pool->Despawn(stranger);
    // Destroy only marks the node until the next tick, so the pointer can still be read here.
    EXPECT_TRUE(stranger->IsDestroyed());
    Node* late = GetScene().CreateNode("late");
    pool->Despawn(late, 1.0f);
    Tick(0.5f);
    EXPECT_FALSE(late->IsDestroyed());
    Tick(0.6f);
    // Looked up by name because the tick may have freed the node, and reading the pointer would
    // then be invalid.
    EXPECT_EQ(GetScene().Find("late"), nullptr);
}

TEST_F(ObjectPoolTest, ObjectDestroyedWhileOutIsForgotten) {
    Node* node = pool->Spawn("Enemy");
    node->Destroy();
    // The node is marked but still exists. Storing it would leave a dead object in the idle list,
    // so the next spawn has to build a second one.
    pool->Despawn(node);  // in the same frame: not handed out again
    Tick(0.0f);
    EXPECT_EQ(pool->ActiveCount("Enemy"), 0);
    EXPECT_EQ(pool->InactiveCount("Enemy"), 0);
    pool->Spawn("Enemy");
    EXPECT_EQ(built, 2);
}

TEST_F(ObjectPoolTest, ObjectDestroyedWithItsParentIsForgotten) {
    Node* parent = GetScene().CreateNode("parent");
    Node* node = pool->Spawn("Enemy", {}, 0.0f, parent);
    pool->Despawn(node, 1.0f);
    // The pooled node dies without the pool being asked, so both its active count and its pending
    // despawn have to be dropped.
    parent->Destroy();
    Tick(0.0f);
    EXPECT_EQ(pool->ActiveCount("Enemy"), 0);
    Tick(2.0f);  // the pending despawn went with the node
    EXPECT_EQ(pool->InactiveCount("Enemy"), 0);
}

TEST_F(ObjectPoolTest, PoolAndItsObjectsGoAwayWithTheScene) {
    Node* out = pool->Spawn("Enemy", {}, 0.0f, GetScene().CreateNode("Gameplay"));
    Node* back = pool->Spawn("Enemy");
    pool->Despawn(back);
    pool->Prewarm("Enemy", 3);  // one never awoken
    // Leaves a request pending across the scene change. The 10 s tick at the end passes its due
    // time, when the node no longer exists.
    pool->Despawn(out, 5.0f);
    log.clear();
    engine.Scenes().LoadScene("Menu");
    Tick(0.0f);
    EXPECT_EQ(ObjectPool::Current(), nullptr);
    // The object that was out and the one put back were both destroyed; the unwoken one is silent.
    EXPECT_EQ(std::count(log.begin(), log.end(), "root:OnDestroy"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "child:OnDestroy"), 2);
    Tick(10.0f);  // the pending despawn is gone too
}

TEST_F(ObjectPoolTest, PoolKeptAcrossLoadsServesWhenTheSceneHasNone) {
    Scene& persistent = engine.Scenes().PersistentScene();
    auto* kept = persistent.CreateNode("Popups")->AddComponent<ObjectPool>();
    // Menu registers no pool, so Current falls back to the one in the persistent scene.
    engine.Scenes().LoadScene("Menu");
    Tick(0.0f);
    EXPECT_EQ(ObjectPool::Current(), kept);
    kept->RegisterTemplate("Toast", [](Node&) {});
    // With no parent given, the object becomes part of the pool's own scene, not of the active
    // one.
    Node* toast = kept->Spawn("Toast");
    EXPECT_EQ(&toast->GetScene(), &persistent);
}
