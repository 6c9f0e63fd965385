#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/PhysicsController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/creative/CreativeController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/screens/widgets/PWPopupController.h"

#include <gtest/gtest.h>

namespace ringfort {

/// A battle scene with the run driver, the wave clock, the economy's game speed and the physics
/// stepper, and a registry for the creative and popup controllers; no spawner, so the tests watch
/// the clock itself.
class BattleClockFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        ControllerManager::RandomSeedOverride = 3;
        ControllerManager::Create(_engine.Scenes().PersistentScene());
        _engine.Scenes().RegisterScene("Battle", [this](Scene& scene) { Build(scene); });
    }

    /// Opens the battle; the four opening states pass in the first frame after the load.
    void OpenBattle() {
        _engine.Scenes().LoadScene("Battle");
        _engine.Tick(FRAME);
        _engine.Tick(FRAME);
    }

    void Build(Scene& scene) {
        Node* root = scene.CreateNode("GameController");
        Game = root->AddComponent<GameController>();
        World = root->AddComponent<PhysicsWorld>();
        Physics = root->AddComponent<PhysicsController>();
        Game->EconomyController = Economy = root->AddComponent<ringfort::EconomyController>();
        Game->LevelController = Level = root->AddComponent<LevelController>();
    }

    void RunFor(double seconds) {
        double end = Time::RealtimeSinceStartup() + seconds;
        while (Time::RealtimeSinceStartup() + 1e-9 < end) _engine.Tick(FRAME);
    }

    CreativeController& Creative() { return *ControllerManager::Instance->CreativeController; }
    PWPopupController& Popups() { return *ControllerManager::Instance->PopupController; }

    Engine _engine{1};
    GameController* Game = nullptr;
    LevelController* Level = nullptr;
    ringfort::EconomyController* Economy = nullptr;
    PhysicsController* Physics = nullptr;
    PhysicsWorld* World = nullptr;
};

}  // namespace ringfort
