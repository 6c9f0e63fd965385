/*
 * Follows the startup from the first scene to the menu or the battle on a virtual clock. A test
 * either delivers the remote values at a chosen moment or lets the wait of about seven seconds run
 * out; the game then counts as ready, a scene is chosen and the loader changes to it behind a dark
 * overlay. Frames advance only inside RunUntil, so whatever is checked straight after a delivery
 * happened within that call.
 */
#include "StartupFixture.h"

#include "engine/ui/Image.h"
#include "game/shell/LoadingUI.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/shell/StarterSceneController.h"

using namespace ringfort;

namespace {

// Looks in the active scene, so it works only until the change to the next scene; the lookup is
// not checked for null.
StarterSceneController& Starter() {
    return *SceneManager::Main().ActiveScene()->Find("StarterSceneController")->GetComponent<StarterSceneController>();
}

}  // namespace

class StartupTest : public StartupFixture {
protected:
    // The base set-up comes first because it loads the scene and ticks a frame. No test time
    // passes in between, so the handler is in place before the game can become ready.
    void SetUp() override {
        StartupFixture::SetUp();
        _readySub = StarterSceneController::GameReady.Subscribe([this] { ReadyAt = Time::RealtimeSinceStartup(); });
    }
    // Stays at -1 until the game is ready. The clock does not go below zero, so a negative value
    // means not yet.
    double ReadyAt = -1;
    Subscription _readySub;
};

TEST_F(StartupTest, RemoteValuesAfterTwoSecondsStartTheGameAtTwoSeconds) {
    Remote.Values["IsTutorialEnabled"] = "0";
    RunUntil(2.0);
    // The value was stored two seconds ago but never announced, and storing it alone must not
    // start the game.
    EXPECT_LT(ReadyAt, 0);
    ASSERT_TRUE(Remote.Deliver());
    EXPECT_NEAR(ReadyAt, 2.0, 0.02);
    EXPECT_TRUE(Starter().HasStarted());
    bool reached = RunUntil([&] { return ActiveSceneName() == "MenuScene"; }, 2.0);
    EXPECT_TRUE(reached) << ActiveSceneName() << " transitioning "
                         << Registry().SceneLoadingController->IsTransitioning();
}

TEST_F(StartupTest, WithoutRemoteValuesTheGameStartsAfterSevenSecondsAndALateDeliveryChangesNothing) {
    // Set on the controller itself, because in this test no remote value arrives in time to switch
    // the tutorial off.
    Registry().ByteBrewController->IsTutorialEnabled = false;
    RunUntil(6.9);
    EXPECT_LT(ReadyAt, 0);
    RunUntil(7.2);
    EXPECT_NEAR(ReadyAt, 7.0 + 1.0 / 60.0, 0.04);  // the wait was started one frame in
    double firstReady = ReadyAt;
    RunUntil(9.0);
    ASSERT_EQ(ActiveSceneName(), "MenuScene");
    // The result is ignored on purpose: whether anyone still listens does not matter, only that
    // nothing changes afterwards.
    Remote.Deliver();
    RunUntil(10.0);
    // The handler overwrites the time on each raise, so an exact match shows that the game was not
    // announced a second time.
    EXPECT_EQ(ReadyAt, firstReady);
    EXPECT_EQ(ActiveSceneName(), "MenuScene");
}

struct FirstRunCase {
    bool Tutorial;
    const char* Scene;
    int RunCount;
    bool InGame;
};

class FirstRunTest : public StartupFixture, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstRunTest, FirstTimePlayerGoesToTheBattleOnlyWithTheTutorialSwitch) {
    const FirstRunCase& c = GetParam();
    Remote.Values["IsTutorialEnabled"] = c.Tutorial ? "1" : "0";
    RunUntil(0.5);
    ASSERT_TRUE(Remote.Deliver());
    // No frame has run since the delivery, so the scene and the profile values below were settled
    // inside that call, before the scene change.
    EXPECT_EQ(Starter().ChosenScene(), c.Scene);
    User& user = *Registry().UserController->GetUser();
    EXPECT_EQ(user.RunCount, c.RunCount);
    EXPECT_EQ(user.IsUserInGame, c.InGame);
    EXPECT_EQ(user.FirstOpenVersion, RINGFORT_VERSION);
    EXPECT_TRUE(RunUntil([&] { return ActiveSceneName() == c.Scene; }, 2.0)) << ActiveSceneName();
}

INSTANTIATE_TEST_SUITE_P(TutorialSwitch, FirstRunTest,
                         ::testing::Values(FirstRunCase{true, "GameplayScene", 1, true},
                                           FirstRunCase{false, "MenuScene", 0, false}));

TEST_F(StartupTest, LoadingBarIsInItsThirdTweenAtSevenSecondsThenJumpsToFull) {
    LoadingUI* bar = SceneManager::Main().ActiveScene()->Find("StarterCanvas")->GetComponent<LoadingUI>();
    ASSERT_NE(bar, nullptr);
    // With nothing delivered the bar runs its full course. Just before the seven seconds it must
    // be nearly full but not there, between 0.95 and 0.99.
    RunUntil(6.95);
    EXPECT_GT(bar->Fill(), 0.95f);
    EXPECT_LT(bar->Fill(), 0.99f);
    RunUntil(7.1);
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
}

TEST_F(StartupTest, OverlayIsOpaqueBeforeTheOldSceneGoesAndFadesOnlyOnceTheNewOneIsActive) {
    Remote.Values["IsTutorialEnabled"] = "0";
    SceneLoadingController& loader = *Registry().SceneLoadingController;
    std::vector<std::string> log;
    // The alpha is written down at the moment of the change, because by the time the test looks
    // again the fade may have begun.
    auto sub = SceneManager::Main().ActiveSceneChanged.Subscribe([&](Scene& scene) {
        log.push_back("changed:" + scene.Name() + " alpha=" + std::to_string(loader.DarkImage->Colour.a));
    });
    RunUntil(0.5);
    Remote.Deliver();
    EXPECT_TRUE(loader.DarkImage->GetNode().ActiveSelf());
    EXPECT_EQ(loader.DarkImage->Colour.a, 0.0f);  // black, still transparent
    RunUntil([&] { return ActiveSceneName() == "MenuScene"; }, 2.0);
    ASSERT_EQ(log.size(), 1u);
    // std::to_string prints six decimals, so a fully opaque overlay reads 1.000000.
    EXPECT_EQ(log[0], "changed:MenuScene alpha=1.000000");
    EXPECT_TRUE(loader.IsTransitioning());
    // The transition outlasts the scene change: the overlay still has to fade, and only then is
    // its node switched off.
    RunUntil([&] { return !loader.IsTransitioning(); }, 1.0);
    EXPECT_FALSE(loader.DarkImage->GetNode().ActiveSelf());
    EXPECT_EQ(loader.DarkImage->Colour.a, 0.0f);
}
