/*
 * Checks the order in which a component's lifecycle handlers run through scene loads, activation,
 * enabling and destruction, then node transforms and component lookup. Recorder components write
 * each handler call to a shared log, and tests clear it between steps so that each check covers
 * one step only. Scene loads and node destruction wait for the end of a tick, so many expectations
 * depend on how many ticks have run.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

using namespace ringfort;

namespace {

// Global so that entries written in OnDestroy can be read after the component is gone.
std::vector<std::string> gLog;

// Logs each handler as "tag:Handler", so one list shows both the order of handlers and the order
// between components.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    void Awake() override { gLog.push_back(_tag + ":Awake"); }
    void OnEnable() override { gLog.push_back(_tag + ":OnEnable"); }
    void Start() override { gLog.push_back(_tag + ":Start"); }
    void Update() override { gLog.push_back(_tag + ":Update"); }
    void LateUpdate() override { gLog.push_back(_tag + ":LateUpdate"); }
    void OnDisable() override { gLog.push_back(_tag + ":OnDisable"); }
    void OnDestroy() override { gLog.push_back(_tag + ":OnDestroy"); }

    std::string Field;  // set by a builder after AddComponent

private:
    std::string _tag;
};

// Logs what Field holds when Awake runs, to show whether the builder had already set it.
class ReadsFieldInAwake : public Component {
public:
    std::string Field;
    void Awake() override { gLog.push_back("awake sees " + Field); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    Engine engine{1};
};

}  // namespace

TEST_F(LifecycleTest, OrderFromCreationToDestruction) {
    engine.Scenes().RegisterScene("S", [](Scene& s) { s.CreateNode("n")->AddComponent<Recorder>("a"); });
    engine.Scenes().LoadScene("S");
    engine.Tick(0.016f);  // the load happens at the end of this frame
    // The load comes after this frame's updates, so Start and the first Update wait for the next
    // tick.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    gLog.clear();
    engine.Tick(0.016f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
    gLog.clear();
    engine.Scenes().ActiveScene()->Find("n")->Destroy();
    engine.Tick(0.016f);  // still updated in the frame it is destroyed in
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(engine.Scenes().ActiveScene()->Find("n"), nullptr);
}

TEST_F(LifecycleTest, BuilderSetsFieldsBeforeAwake) {
    engine.Scenes().RegisterScene("S", [](Scene& s) {
        auto* c = s.CreateNode("n")->AddComponent<ReadsFieldInAwake>();
        // Set after AddComponent has returned, so Awake must wait until the builder is done; run
        // inside AddComponent it would log an empty field.
        c->Field = "wired";
    });
    engine.Scenes().LoadScene("S");
    engine.Tick(0.016f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"awake sees wired"}));
}

TEST_F(LifecycleTest, InactiveNodeAwakesOnlyWhenActivated) {
    Scene& scene = engine.Scenes().PersistentScene();
    Node* parent = scene.CreateNode("parent");
    // Switched off before the child exists, so the component is added under a parent that is
    // already inactive.
    parent->SetActive(false);
    Node* child = parent->CreateChild("child");
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(gLog.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    // Activation runs these handlers immediately, with no tick in between. Start is missing
    // because it waits for a frame.
    EXPECT_EQ(gLog, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    gLog.clear();
    parent->SetActive(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c:OnDisable"}));
    gLog.clear();
    engine.Tick(0.016f);  // not started while inactive
    EXPECT_TRUE(gLog.empty());
}

TEST_F(LifecycleTest, DisabledComponentIsNotUpdatedAndStartsWhenEnabled) {
    Scene& scene = engine.Scenes().PersistentScene();
    auto* rec = scene.CreateNode("n")->AddComponent<Recorder>("r");
    // Outside a scene builder the component is already awake and enabled at this point, which is
    // why the log below holds OnEnable before OnDisable.
    rec->SetEnabled(false);
    engine.Tick(0.016f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable"}));
    gLog.clear();
    rec->SetEnabled(true);
    engine.Tick(0.016f);
    // Enabling again repeats OnEnable but not Awake, and Start, held back while the component was
    // disabled, runs before its first Update.
    EXPECT_EQ(gLog, (std::vector<std::string>{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadTearsDownOldSceneBeforeRaisingActiveSceneChanged) {
    engine.Scenes().RegisterScene("A", [](Scene& s) { s.CreateNode("a")->AddComponent<Recorder>("a"); });
    engine.Scenes().RegisterScene("B", [](Scene& s) { s.CreateNode("b")->AddComponent<Recorder>("b"); });
    // The returned subscription has to be kept, or the listener would be gone before the first
    // load.
    auto sub = engine.Scenes().ActiveSceneChanged.Subscribe([](Scene& s) { gLog.push_back("changed:" + s.Name()); });
    engine.Scenes().LoadScene("A");
    engine.Tick(0.016f);
    gLog.clear();
    engine.Scenes().LoadScene("B");
    engine.Tick(0.016f);
    // The old scene still gets its full last frame, then is torn down before anything in B awakes.
    // The event comes last, so listeners see a scene whose components are awake but not yet
    // started.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy",
                                              "b:Awake", "b:OnEnable", "changed:B"}));
}

TEST_F(LifecycleTest, PersistentNodeSurvivesSceneLoads) {
    engine.Scenes().RegisterScene("A", [](Scene& s) {
        Node* keep = s.CreateNode("keep");
        keep->AddComponent<Recorder>("k");
        // Called from inside the builder, so the node leaves the scene while that scene is still
        // being built.
        SceneManager::Main().DontDestroyOnLoad(*keep);
    });
    engine.Scenes().RegisterScene("B", [](Scene&) {});
    engine.Scenes().LoadScene("A");
    engine.Tick(0.016f);
    engine.Scenes().LoadScene("B");
    engine.Tick(0.016f);
    // The component started in the second tick, so the third must show only updates; another Awake
    // or Start here would mean the scene change had rebuilt it.
    gLog.clear();
    engine.Tick(0.016f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"k:Update", "k:LateUpdate"}));
    EXPECT_NE(engine.Scenes().PersistentScene().Find("keep"), nullptr);
}

TEST_F(LifecycleTest, DestroyingParentTearsDownChildrenOnceAndIgnoresRepeatedDestroy) {
    Scene& scene = engine.Scenes().PersistentScene();
    Node* parent = scene.CreateNode("p");
    parent->AddComponent<Recorder>("p");
    Node* child = parent->CreateChild("c");
    child->AddComponent<Recorder>("c");
    gLog.clear();
    // The child is now due for destruction twice, on its own and through its parent, and the
    // parent is destroyed twice as well.
    child->Destroy();
    parent->Destroy();
    parent->Destroy();
    engine.Tick(0.016f);
    int destroys = 0;
    for (auto& line : gLog)
        if (line.ends_with(":OnDestroy")) ++destroys;
    // One for each of the two recorders, however often destruction was asked for.
    EXPECT_EQ(destroys, 2);
    EXPECT_EQ(scene.Find("p"), nullptr);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPosition) {
    Scene& scene = engine.Scenes().PersistentScene();
    Node* a = scene.CreateNode("a");
    a->SetLocalPosition({10, 0});
    a->SetLocalRotation(90);
    a->SetLocalScale({2, 2});
    Node* b = scene.CreateNode("b");
    b->SetPosition({10, 4});
    b->SetParent(a);
    // b is (0, 4) away from a. Undoing the 90 degree rotation turns that into (4, 0), and undoing
    // the scale of 2 gives (2, 0).
    EXPECT_NEAR(b->LocalPosition().x, 2.0f, 1e-4);
    EXPECT_NEAR(b->LocalPosition().y, 0.0f, 1e-4);
    EXPECT_NEAR(b->Position().x, 10.0f, 1e-4);
    EXPECT_NEAR(b->Position().y, 4.0f, 1e-4);
    Vec2 back = b->InverseTransformPoint(b->TransformPoint({1, 1}));
    EXPECT_NEAR(back.x, 1.0f, 1e-4);
    EXPECT_NEAR(back.y, 1.0f, 1e-4);
}

namespace {

// Compares bytes because == treats 0.0 and -0.0 as equal, and the sign of zero is part of what is
// tested.
bool SameBits(Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The world point of `local` under a chain of (position, rotation, scale) from the root down,
// by the rotation formula itself.
Vec2 ByFormula(const std::vector<std::tuple<Vec2, float, Vec2>>& chain, Vec2 local) {
    // The chain is listed from the root down but the point starts in the deepest node's space, so
    // the levels are applied in reverse. Each one scales, then rotates, then translates.
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
        const auto& [position, rotation, scale] = *level;
        local = position + Mathf::Rotate({local.x * scale.x, local.y * scale.y}, rotation);
    }
    return local;
}

}  // namespace

// Unrotated nodes skip the sine and cosine; the world pose must keep every bit, the signs of
// zeros included, so what reads it (physics, angles from atan2) sees the same numbers.
TEST_F(LifecycleTest, WorldPointsKeepTheBitsOfTheRotationFormula) {
    Scene& scene = engine.Scenes().PersistentScene();
    // The chains mix zero rotations of both signs with real ones of 90 and 30 degrees, and add
    // negative zeros and mirrored scales, where a shortcut could most easily flip a sign.
    const std::vector<std::vector<std::tuple<Vec2, float, Vec2>>> chains = {
        {{{0.0f, 0.0f}, 0.0f, {1, 1}}},
        {{{-0.0f, 5.0f}, -0.0f, {1, 1}}, {{-0.0f, -3.0f}, 0.0f, {1, 1}}},
        {{{10, 0}, 90, {2, 2}}, {{-0.0f, -3.0f}, 0.0f, {1, -1}}, {{1.5f, -0.0f}, -0.0f, {0.5f, 3}}},
        {{{3, 4}, 0.0f, {-1, 1}}, {{0.25f, -7}, 30, {1, 1}}, {{-0.0f, -0.0f}, 0.0f, {1, 1}}},
    };
    const Vec2 points[] = {{0.0f, 0.0f}, {-0.0f, -2.0f}, {1.0f, -0.0f}, {-0.0f, 0.0f}, {3.5f, -1.25f}};
    for (const auto& chain : chains) {
        Node* parent = nullptr;
        Node* node = nullptr;
        for (const auto& [position, rotation, scale] : chain) {
            node = scene.CreateNode("level");
            // Must come before the local values are set: SetParent keeps the world position by
            // rewriting the local one, which would overwrite the chain's numbers.
            if (parent) node->SetParent(parent);
            node->SetLocalPosition(position);
            node->SetLocalRotation(rotation);
            node->SetLocalScale(scale);
            parent = node;
        }
        for (const Vec2 point : points) {
            const Vec2 expected = ByFormula(chain, point);
            const Vec2 actual = node->TransformPoint(point);
            EXPECT_TRUE(SameBits(actual, expected))
                << actual.x << ", " << actual.y << " for " << expected.x << ", " << expected.y;
        }
        // A node's own rotation and scale do not move its origin, so its world position is its
        // local position carried through the levels above it alone.
        const auto [last, rotation, scale] = chain.back();
        std::vector<std::tuple<Vec2, float, Vec2>> above(chain.begin(), chain.end() - 1);
        EXPECT_TRUE(SameBits(node->Position(), above.empty() ? last : ByFormula(above, last)));
    }
}

namespace {
// Neither marker derives from the other, so a lookup for one must not return the other. The
// unnamed namespace keeps this Marker apart from the one in FramePassTest.cpp.
class Marker : public Component {};
class OtherMarker : public Component {};
}  // namespace

TEST_F(LifecycleTest, ComponentLookupsFollowAddedAndDestroyedComponents) {
    Scene& scene = engine.Scenes().PersistentScene();
    Node* node = scene.CreateNode("n");
    EXPECT_EQ(node->GetComponent<Marker>(), nullptr);  // a remembered miss...
    auto* marker = node->AddComponent<Marker>();
    EXPECT_EQ(node->GetComponent<Marker>(), marker);  // ...is forgotten when a component comes
    // Looking up by the base class finds the marker too, so the match is not limited to the exact
    // type.
    EXPECT_EQ(node->GetComponent<Component>(), marker);
    auto* other = node->AddComponent<OtherMarker>();
    EXPECT_EQ(node->GetComponent<OtherMarker>(), other);
    Node* child = node->CreateChild("c");
    auto* childMarker = child->AddComponent<Marker>();
    // The child has only a Marker, so the search has to climb to its parent.
    EXPECT_EQ(child->GetComponentInParent<OtherMarker>(), other);
    child->Destroy();
    // After this tick childMarker points to a freed component and must not be dereferenced.
    engine.Tick(0.016f);
    EXPECT_EQ(node->GetComponent<Marker>(), marker);
    (void)childMarker;
}
