#pragma once

#include "SourceDir.h"
#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/math/NumberFormat.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/profile/PlayerPrefs.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/shell/GameScenes.h"
#include "game/screens/menu/MenuPageSources.h"
#include "game/screens/menu/MenuSceneController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/WarningUI.h"
#include "tests/game/systems/profile/RecordingSender.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ringfort {

/// The real menu scene over the real registry and game data, on the virtual clock, with the
/// event system so that taps reach it. The profile lives in a temporary folder; the test sets
/// it up and then calls OpenMenu().
class MenuSceneFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        // Below 1000 pixels wide, so the registry keeps the window as it is.
        AppSettings::ScreenWidth = 540;
        AppSettings::ScreenHeight = 960;
        Input::SetDeveloperKeys(true);  // a setting of the thread, not of its engine
        _folder =
            std::filesystem::temp_directory_path() / ("ringfort-menu-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        // Device settings changed by a test stay in its folder, not in the account's data folder.
        _prefs = std::make_unique<Prefs>(_folder / "prefs.json");
        PlayerPrefs::Set(_prefs.get());
        std::string error;
        ASSERT_TRUE(GameDataLoader::Load(std::filesystem::path(RINGFORT_SOURCE_DIR) / "data", _resources, error))
            << error;
        ControllerManager::LoadedGameResources = &_resources;
        ControllerManager::RandomSeedOverride = 5;
        _engine.AddSystem(_events);
        ControllerManager::Create(_engine.Scenes().PersistentScene());
        ControllerManager& registry = Registry();
        registry.UserController->SetSavePath(_folder / "profile.save");
        registry.ByteBrewController->SetServices(registry.UserController, nullptr, &Analytics);
        registry.PopupController->SetBreadcrumbs([this](const std::string& line) { Breadcrumbs.push_back(line); });
        GameScenes::Register(_engine.Scenes());
    }

    void TearDown() override {
        _engine.Scenes().UnloadAll();  // the profile's last save lands before its folder goes
        _engine.RemoveSystem(_events);
        ControllerManager::LoadedGameResources = nullptr;
        PlayerPrefs::Set(nullptr);
        Input::SetDeveloperKeys(false);
        std::filesystem::remove_all(_folder);
    }

    /// Loads the menu and runs the frames in which its pages start and initialise.
    void OpenMenu() {
        _engine.Scenes().LoadScene(GameScenes::MENU_SCENE);
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.Tick(FRAME);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    /// Runs frames until pred holds or seconds have passed; returns whether it held.
    bool RunUntil(const std::function<bool()>& pred, double seconds) {
        double end = Time::RealtimeSinceStartup() + seconds;
        while (!pred() && Time::RealtimeSinceStartup() < end) _engine.Tick(FRAME);
        return pred();
    }

    ControllerManager& Registry() { return *ControllerManager::Instance; }
    User& Profile() { return *Registry().UserController->GetUser(); }
    PWPopupController& Popups() { return *Registry().PopupController; }
    /// What the loaded menu's pages work with: the registry's controllers and the menu's economy.
    MenuPageSources PageSources() {
        MenuSceneController* menu = MenuSceneController::Instance;
        return MenuPageSources::From(Registry().Context(), menu ? menu->EconomyController : nullptr);
    }
    std::string ActiveSceneName() {
        Scene* scene = _engine.Scenes().ActiveScene();
        return scene ? scene->Name() : "";
    }

    /// A node of that name in the loaded scenes (fails the test when there is none).
    Node& Find(const std::string& name) {
        Node* node = UiQuery::Find(_engine.Scenes(), name);
        EXPECT_NE(node, nullptr) << name;
        if (!node) throw std::runtime_error("no node " + name);
        return *node;
    }
    /// A node of that name under parent's subtree, for names several elements share.
    static Node* FindUnder(Node& parent, const std::string& name) {
        for (const auto& child : parent.Children()) {
            if (child->Name() == name) return child.get();
            if (Node* found = FindUnder(*child, name)) return found;
        }
        return nullptr;
    }
    bool Shown(const std::string& name) { return UiQuery::FindShown(_engine.Scenes(), name) != nullptr; }
    template <class T>
    T& Part(const std::string& name) {
        T* part = Find(name).GetComponent<T>();
        EXPECT_NE(part, nullptr) << name;
        if (!part) throw std::runtime_error("no part on " + name);
        return *part;
    }
    /// The element's text with its rich tags left in.
    std::string TextOf(const std::string& name) { return Part<Text>(name).GetText(); }
    /// Taps a shown element as the automation does, then runs the frames that handle it.
    void TapShown(const std::string& name) {
        Node* node = UiQuery::FindShown(_engine.Scenes(), name);
        ASSERT_NE(node, nullptr) << name << " is not shown";
        UiQuery::Tap(*node);
        Frames(2);
    }
    /// Presses a key for one frame.
    void PressKey(Key key) {
        Input::FeedKey(key, true);
        Frames(1);
        Input::FeedKey(key, false);
        Frames(1);
    }
    /// The toast's message, or "" while none shows.
    std::string ToastText() {
        WarningUI* warning = Popups().CurrentWarning();
        return warning && warning->Text ? warning->Text->GetText() : std::string();
    }

    RecordingSender Analytics;
    std::vector<std::string> Breadcrumbs;
    GameResources _resources;
    std::filesystem::path _folder;
    std::unique_ptr<Prefs> _prefs;
    Engine _engine{1};
    EventSystem _events;
};

}  // namespace ringfort
