/*
 * Runs whole frames on components that override different per-frame handlers and checks who is
 * called, in what order, and how many components each pass still holds. Components append to one
 * shared log, which the fixture clears before each test. Scene::PassSizes gives the fixed update,
 * update and late update counts, in that order, and is read after a frame has run.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace ringfort;

namespace {

// Global so that it can be read after the components that wrote to it are destroyed.
std::vector<std::string> gCalls;

// Overrides only the update.
class Mover : public Component {
public:
    explicit Mover(std::string tag) : _tag(std::move(tag)) {}
    void Update() override { gCalls.push_back(_tag + ":Update"); }

private:
    std::string _tag;
};

// Overrides only the late update.
class Follower : public Component {
public:
    void LateUpdate() override { gCalls.push_back("follower:LateUpdate"); }
};

// Overrides no per-frame handler.
class Marker : public Component {};

// Overrides the fixed update in a base and the update in the derived class.
class Stepper : public Component {
public:
    void FixedUpdate() override { gCalls.push_back("stepper:FixedUpdate"); }
};
// Inherits the fixed update, so it belongs in two passes; looking only at what the most derived
// class declares would miss one.
class StepperWithUpdate : public Stepper {
public:
    void Update() override { gCalls.push_back("stepper:Update"); }
};

class FramePassTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    void Frame() { engine.Tick(0.02f); }  // one fixed step per frame
    Scene& Persistent() { return engine.Scenes().PersistentScene(); }
    Engine engine{1};
};

}  // namespace

TEST_F(FramePassTest, EachPassKeepsOnlyTheComponentsThatOverrideItsHandler) {
    Scene& scene = Persistent();
    scene.CreateNode("a")->AddComponent<Mover>("a");
    scene.CreateNode("m")->AddComponent<Marker>();
    scene.CreateNode("f")->AddComponent<Follower>();
    scene.CreateNode("s")->AddComponent<StepperWithUpdate>();
    scene.CreateNode("b")->AddComponent<Mover>("b");
    Frame();
    // Within a pass the order is that of creation, so the stepper updates between a and b.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"stepper:FixedUpdate", "a:Update", "stepper:Update", "b:Update",
                                                "follower:LateUpdate"}));
    // fixed update, update, late update
    EXPECT_EQ(scene.PassSizes(), (std::array<std::size_t, 3>{1, 3, 1}));
    // The second frame must repeat the first exactly: trimming the passes may neither lose a
    // component nor list one twice.
    gCalls.clear();
    Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"stepper:FixedUpdate", "a:Update", "stepper:Update", "b:Update",
                                                "follower:LateUpdate"}));
}

TEST_F(FramePassTest, SwitchedOffDestroyedAndMovedComponentsKeepTheirPlace) {
    Scene& scene = Persistent();
    auto* a = scene.CreateNode("a")->AddComponent<Mover>("a");
    Node* b = scene.CreateNode("b");
    b->AddComponent<Mover>("b");
    scene.CreateNode("c")->AddComponent<Mover>("c");
    // Lets the passes settle with a, b and c in them before anything changes.
    Frame();
    gCalls.clear();

    a->SetEnabled(false);
    b->Destroy();
    Frame();  // b still updates in the frame it is destroyed in
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b:Update", "c:Update"}));
    gCalls.clear();

    a->SetEnabled(true);
    scene.CreateNode("d")->AddComponent<Mover>("d");
    Frame();  // d, added between frames, starts at the top of this one and updates in it
    // a comes back ahead of c, in its old place, and is not appended after d.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Update", "c:Update", "d:Update"}));
    // a, c and d; the destroyed b has left the pass.
    EXPECT_EQ(scene.PassSizes()[1], 3u);
}

TEST_F(FramePassTest, AComponentMovedToAnotherSceneUpdatesThereAlone) {
    engine.Scenes().RegisterScene("S", [](Scene& s) {
        s.CreateNode("kept")->AddComponent<Mover>("kept");
        s.CreateNode("quiet")->AddComponent<Marker>();
    });
    engine.Scenes().LoadScene("S");
    // The first frame loads the scene at its end, and the second runs the new components.
    Frame();
    Frame();
    Scene& active = *engine.Scenes().ActiveScene();
    engine.Scenes().DontDestroyOnLoad(*active.Find("kept"));
    engine.Scenes().DontDestroyOnLoad(*active.Find("quiet"));
    gCalls.clear();
    Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"kept:Update"}));
    EXPECT_EQ(active.PassSizes(), (std::array<std::size_t, 3>{0, 0, 0}));
    // Two components moved in, but quiet overrides no handler, so only kept counts.
    EXPECT_EQ(Persistent().PassSizes()[1], 1u);
}
