/*
 * Checks how the registry of controllers is built, duplicated and rebuilt, and how a screen
 * resolution is scaled down. The registry tests run on the shared startup fixture, which has
 * already loaded the first scene and ticked one frame, so a registry is in place when a test body
 * begins. The static instance pointer is the state they share: a second registry must leave it
 * alone, while a restart clears it and fills it again on the next frame.
 */
#include "StartupFixture.h"

#include "engine/core/AppSettings.h"
#include "game/systems/online/NetworkController.h"

#include <vector>

using namespace ringfort;

TEST(ControllerManagerResolution, WideScreensDropToThreeQuarters) {
    // The cases sit on both sides of the limit: a width of 999 gives no result, 1000 gives 750 by
    // 1500. The last one pins the rounding, since three quarters of 1081 by 1921 is 810.75 by
    // 1440.75 and the fractions are cut off to 810 by 1440.
    struct Case {
        int Width, Height;
        bool Reduced;
        int NewWidth, NewHeight;
    } cases[] = {{999, 2000, false, 0, 0},
                 {1000, 2000, true, 750, 1500},
                 {1080, 2400, true, 810, 1800},
                 {1081, 1921, true, 810, 1440}};
    for (const auto& c : cases) {
        auto r = ControllerManager::ReducedResolution(c.Width, c.Height);
        ASSERT_EQ(r.has_value(), c.Reduced) << c.Width;
        if (r) {
            EXPECT_EQ(r->first, c.NewWidth);
            EXPECT_EQ(r->second, c.NewHeight);
        }
    }
}

class RegistryTest : public StartupFixture {};

TEST_F(RegistryTest, RegistryIsRegisteredPersistentAndFillsEverySlot) {
    ControllerManager& registry = Registry();
    // Addresses are compared, so this asks for the very same scene object and not for one that
    // looks equal.
    EXPECT_EQ(&registry.GetNode().GetScene(), &SceneManager::Main().PersistentScene());
    EXPECT_TRUE(registry.NetworkController->IsInitialized());
    EXPECT_EQ(AppSettings::TargetFrameRate, 60);
    EXPECT_FALSE(AppSettings::MultiTouchEnabled);
    EXPECT_FALSE(AppSettings::RunInBackground);
    // The controllers have unrelated types, so their pointers are held as plain addresses and one
    // loop can check them.
    const void* slots[] = {
        registry.AnalyticsController,     registry.FacebookController,     registry.UserController,
        registry.ConfigController,        registry.SceneLoadingController, registry.AudioController,
        registry.SettingsController,      registry.PopupController,        registry.AdvertisementController,
        registry.VibrationController,     registry.NetworkController,      registry.NotificationController,
        registry.CreativeController,      registry.TrackingController,     registry.CountryFlagController,
        registry.GameAnalyticsController, registry.SessionController,      registry.FunctionsController,
        registry.GameResources,           registry.TimeController,         registry.ByteBrewController};
    for (const void* slot : slots) EXPECT_NE(slot, nullptr);
}

TEST_F(RegistryTest, SecondRegistryDoesNotRegisterButStillInitialisesItsNetwork) {
    ControllerManager* first = ControllerManager::Instance;
    Scene& scene = *SceneManager::Main().ActiveScene();
    // Built in the active scene rather than the persistent one; the last check shows that it stays
    // there.
    ControllerManager& second = ControllerManager::Create(scene);
    EXPECT_EQ(ControllerManager::Instance, first);
    EXPECT_TRUE(second.NetworkController->IsInitialized());
    EXPECT_EQ(&second.GetNode().GetScene(), &scene);
}

namespace {

// Marks the nodes of one registry and counts the marks that went with it.
struct RegistryMark : Component {
    // Points at a counter owned by the test and must be set before the node is destroyed, because
    // OnDestroy writes through it without a check.
    int* Destroyed = nullptr;
    void OnDestroy() override { ++*Destroyed; }
};

}  // namespace

TEST_F(RegistryTest, RestartGameBuildsAFreshRegistry) {
    RunUntil(0.5);
    // The old registry and its controllers carry a mark; the new ones are told apart by not
    // carrying it, not by their addresses, which the allocator may hand out again.
    ControllerManager* first = ControllerManager::Instance;
    std::vector<Node*> oldNodes{&first->GetNode()};
    for (const auto& child : first->GetNode().Children()) oldNodes.push_back(child.get());
    int destroyed = 0;
    // The counter is a local of this test, so the marked nodes have to go while the test body is
    // still running.
    for (Node* node : oldNodes) node->AddComponent<RegistryMark>()->Destroyed = &destroyed;

    first->RestartGame();
    // Checked before any frame runs: the restart drops the instance at once, and the replacement
    // appears only during the tick that follows.
    EXPECT_EQ(ControllerManager::Instance, nullptr);
    _engine.Tick(FRAME);

    // The registry node and its direct children carry one mark each, so equality means that none
    // of them survived and none was destroyed twice.
    EXPECT_EQ(destroyed, static_cast<int>(oldNodes.size()));
    ControllerManager* fresh = ControllerManager::Instance;
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetNode().GetComponent<RegistryMark>(), nullptr);
    // One node per controller, as many as before, none of them the old registry's.
    ASSERT_EQ(fresh->GetNode().Children().size(), oldNodes.size() - 1);
    for (const auto& child : fresh->GetNode().Children())
        EXPECT_EQ(child->GetComponent<RegistryMark>(), nullptr) << child->Name();
    EXPECT_TRUE(fresh->NetworkController->IsInitialized());
    EXPECT_EQ(ActiveSceneName(), "StarterScene");
}
