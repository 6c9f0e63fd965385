#pragma once

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/shell/GameScenes.h"
#include "services/AnalyticsSender.h"
#include "services/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "SourceDir.h"

namespace ringfort {

/// Remote tuning that arrives exactly when a test says so.
class ScriptedRemoteConfig : public RemoteConfigService {
public:
    void Start() override { _started = true; }
    bool IsInitialized() const override { return _started; }
    void SetUpdatedHandler(std::function<void()> handler) override { _handler = std::move(handler); }
    std::string GetValue(std::string_view key, std::string_view fallback) const override {
        auto it = Values.find(std::string(key));
        return it == Values.end() ? std::string(fallback) : it->second;
    }
    /// Announces a delivery; false when nobody listens yet.
    bool Deliver() {
        if (!_handler) return false;
        _handler();
        return true;
    }

    std::map<std::string, std::string> Values;

private:
    bool _started = false;
    std::function<void()> _handler;
};

class DroppingSender : public AnalyticsSender {
public:
    void Send(const AnalyticsEvent& event) override { Names.push_back(event.Name); }
    std::vector<std::string> Names;
};

/// The real first scene with its registry, on the virtual clock, with the profile in a
/// temporary folder and remote tuning under the test's control.
class StartupFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        _folder =
            std::filesystem::temp_directory_path() / ("ringfort-startup-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        std::string error;
        ASSERT_TRUE(GameDataLoader::Load(std::filesystem::path(RINGFORT_SOURCE_DIR) / "data", _resources, error))
            << error;
        ControllerManager::LoadedGameResources = &_resources;
        ControllerManager::RandomSeedOverride = 5;
        GameScenes::Register(_engine.Scenes());
        _engine.Scenes().LoadScene(GameScenes::STARTER_SCENE);
        _engine.Tick(FRAME);  // builds the scene; its components start next frame
        ControllerManager& registry = *ControllerManager::Instance;
        registry.UserController->SetSavePath(_folder / "profile.save");
        registry.ByteBrewController->SetServices(registry.UserController, &Remote, &Sender);
    }

    void TearDown() override {
        _engine.Scenes().UnloadAll();  // the profile's last save lands before its folder goes
        ControllerManager::LoadedGameResources = nullptr;
        std::filesystem::remove_all(_folder);
    }

    /// Runs frames until the virtual clock reaches seconds.
    void RunUntil(double seconds) {
        while (Time::RealtimeSinceStartup() + 1e-9 < seconds) _engine.Tick(FRAME);
    }
    /// Runs frames until pred holds or seconds have passed; returns whether it held.
    bool RunUntil(const std::function<bool()>& pred, double seconds) {
        double end = Time::RealtimeSinceStartup() + seconds;
        while (!pred() && Time::RealtimeSinceStartup() < end) _engine.Tick(FRAME);
        return pred();
    }
    std::string ActiveSceneName() const {
        Scene* scene = const_cast<Engine&>(_engine).Scenes().ActiveScene();
        return scene ? scene->Name() : "";
    }
    ControllerManager& Registry() { return *ControllerManager::Instance; }

    // The services outlive the engine: its scenes still report while they are torn down.
    ScriptedRemoteConfig Remote;
    DroppingSender Sender;
    GameResources _resources;
    std::filesystem::path _folder;
    Engine _engine{1};
};

}  // namespace ringfort
