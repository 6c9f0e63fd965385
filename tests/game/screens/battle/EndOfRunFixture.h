/*
 * Hosts tests that need a finished run without playing one. SetUp builds the long-lived services
 * on a registry and registers the battle scene, which BuildBattle fills each time it is loaded. A
 * test then changes Profile(), opens a battle, opens the popup and reads the outcome through the
 * lookup helpers or the recorded events. Time moves just when a helper ticks the engine, so
 * results do not depend on real time.
 */
#pragma once

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/math/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/analytics/TrackingController.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/screens/battle/EndGamePopup.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/profile/RunModel.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/shell/PopupTemplates.h"
#include "game/systems/registry/GameContext.h"
#include "tests/game/systems/profile/RecordingSender.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ringfort {

/// A profile, the popup controller, the analytics and attribution senders on a registry kept
/// across scenes, and a battle scene with the run driver, the run economy and the wave clock.
/// A battle opened at a wave restores a saved run of that wave, so the wave clock stands there.
class EndOfRunFixture : public ::testing::Test {
protected:
    // Fixed step, so a given number of seconds is the same number of ticks on each machine.
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        // Keeps number texts independent of the machine's locale, as the tests compare them
        // literally.
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        AppSettings::ScreenWidth = 1080;
        AppSettings::ScreenHeight = 1920;
        // This flag is static and outlives a fixture. It is cleared here and in TearDown so that
        // one test's saved run does not leak into the next.
        RunController::IsRunNeedsToLoad = false;
        std::string error;
        ASSERT_TRUE(_resources.BuildLookupTables(error)) << error;
        _engine.AddSystem(_events);
        // The persistent scene is kept when LoadScene swaps the battle in, so the pointers to
        // these controllers stay usable.
        Node* registry = _engine.Scenes().PersistentScene().CreateNode("Registry");
        Users = registry->CreateChild("UserController")->AddComponent<UserController>();
        Popups = &PWPopupController::Create(*registry);
        Popups->SetBreadcrumbs([this](const std::string& line) { Breadcrumbs.push_back(line); });
        ByteBrew = registry->CreateChild("ByteBrewController")->AddComponent<ByteBrewController>();
        ByteBrew->SetServices(Users, nullptr, &Analytics);
        Tracking = registry->CreateChild("TrackingController")->AddComponent<TrackingController>();
        Tracking->SetServices(&AttributionSender, std::map<std::string, std::string>{{"achieve_level", "aclvl1"}});
        Tracking->OnTrackingEnabled(true);
        // Has to follow the creation of the controllers, because their pointers are copied into
        // the context at this point.
        PopupTemplates::RegisterDefaults(
            *Popups, GameContext{.Users = Users, .Popups = Popups, .Tracking = Tracking, .ByteBrew = ByteBrew});
        Profile().SelectedCards = {"None"};
        // Building is put off until the scene is loaded, so each load gets fresh battle
        // components.
        _engine.Scenes().RegisterScene("Battle", [this](Scene& scene) { BuildBattle(scene); });
        _engine.Scenes().RegisterScene("Empty", [](Scene&) {});
    }

    void TearDown() override {
        RunController::IsRunNeedsToLoad = false;
        // _events is declared after _engine and so is destroyed first; it must leave the engine
        // while both still exist.
        _engine.RemoveSystem(_events);
    }

    /// Opens the battle on a saved run at wave with the crowns it earned so far.
    void OpenBattleAt(int wave, double earnedCrown = 0) {
        auto run = std::make_shared<RunModel>();
        run->Level = wave;
        run->EarnedCrown = BigNumber(earnedCrown);
        Profile().RunModel = run;
        // Set before loading, so the run driver finds both the flag and the saved run when the
        // battle starts.
        RunController::IsRunNeedsToLoad = true;
        OpenBattle();
    }
    /// Opens the battle as a new run (or the saved one, if IsRunNeedsToLoad is set).
    void OpenBattle() {
        _engine.Scenes().LoadScene("Battle");
        // Lets the new scene tick before a test reads it.
        Frames(2);
    }
    /// Opens the end-of-run popup over the battle as the run driver does.
    void OpenEndGamePopup(std::function<void()> onComplete = {}) {
        Popups->ShowPopup("EndGamePopup", std::move(onComplete));
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.Tick(FRAME);
    }
    // Rounds to the nearest frame: 0.3 s is 18 frames, even if the float division gives slightly
    // less than 18.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    User& Profile() { return *Users->GetUser(); }
    // Reports a missing name as a test failure, so use Shown where absence is a valid outcome.
    Node& Find(const std::string& name) {
        Node* node = UiQuery::Find(_engine.Scenes(), name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    bool Shown(const std::string& name) { return UiQuery::FindShown(_engine.Scenes(), name) != nullptr; }
    std::string TextOf(const std::string& name) { return Find(name).GetComponent<Text>()->GetText(); }
    // The assertion leaves this helper, not the calling test, which runs on after a failure. The
    // extra frame lets the tap take effect.
    void TapShown(const std::string& name) {
        Node* node = UiQuery::FindShown(_engine.Scenes(), name);
        ASSERT_NE(node, nullptr) << name << " is not shown";
        UiQuery::Tap(*node);
        Frames(1);
    }
    /// The parameters of the n-th event of that name, or none.
    const AnalyticsEvent* Event(const std::string& name, int n = 0) const {
        // n goes down on matching names alone, as && skips the decrement otherwise: n = 1 passes
        // over the first match and returns the second. The pointer refers to the stored event, not
        // to a copy.
        for (const auto& event : Analytics.Events)
            if (event.Name == name && n-- == 0) return &event;
        return nullptr;
    }
    static std::string Parameter(const AnalyticsEvent& event, const std::string& key) {
        for (const auto& [name, value] : event.Parameters)
            if (name == key) return value;
        // A visible placeholder makes the comparison in the test fail with a readable message.
        return "<missing>";
    }

    Engine _engine{1};
    EventSystem _events;
    // Handed to the battle components by address in BuildBattle, so the fixture has to own it.
    GameResources _resources;
    EnemyTuning _tuning;
    // Two recorders keep analytics and attribution events apart, so each list can be compared
    // whole.
    RecordingSender Analytics;
    RecordingSender AttributionSender;
    std::vector<std::string> Breadcrumbs;
    UserController* Users = nullptr;
    PWPopupController* Popups = nullptr;
    ByteBrewController* ByteBrew = nullptr;
    TrackingController* Tracking = nullptr;
    // The four battle pointers are null until a battle is opened, and each later load points them
    // at the new components.
    GameController* Game = nullptr;
    RunController* Run = nullptr;
    ringfort::EconomyController* Economy = nullptr;
    LevelController* Level = nullptr;

private:
    // Wires the components by hand: the controller gets its parts, and run and economy get the
    // shared profile and resources before the scene ticks.
    void BuildBattle(Scene& scene) {
        Node* root = scene.CreateNode("GameController");
        Game = root->AddComponent<GameController>();
        Game->RunController = Run = root->AddComponent<RunController>();
        Run->SetSources(Users, &_resources);
        Game->EconomyController = Economy = root->AddComponent<ringfort::EconomyController>();
        Economy->SetGameResources(&_resources);
        Economy->SetUser(&Profile());
        Economy->SetTuning(&_tuning);
        Game->LevelController = Level = root->AddComponent<LevelController>();
    }
};

}  // namespace ringfort
