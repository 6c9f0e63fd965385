/*
 * Closes a battle in the middle of a wave and checks what the next start of the game finds. A
 * GameProcess stands for one launch: it builds the engine and controllers around a save file,
 * opens the battle scene and advances it by fixed frames, and its destructor sends the quit before
 * tearing down. PlayAndQuit plays the first launch and returns a snapshot; each test then starts a
 * second GameProcess on the same file, one resuming the run and one starting anew. Launches share
 * static state in ControllerManager, GameController and RunController, so two must not exist at
 * once.
 */
#include "app/ringfort/GameProgram.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/battle/BaseCharacter.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/profile/RunModel.h"
#include "game/rules/records/WorkshopUpgradeData.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/shell/GameScenes.h"
#include "services/AnalyticsSender.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

using namespace ringfort;

namespace {

// One step of the virtual clock. The step is fixed, so game time does not depend on the speed of
// the machine; 30 frames are half a second.
constexpr float FRAME = 1.0f / 60.0f;

class DiscardingSender : public AnalyticsSender {
public:
    void Send(const AnalyticsEvent&) override {}
};

// What the run looked like when the game was closed.
struct RunSnapshot {
    // Waves completed, so 2 while wave 3 is being played.
    int Level = 0;
    int Rangers = 0;
    double BaseHealth = 0.0;
    double Cash = 0.0;
    double EarnedCrown = 0.0;
    std::map<std::string, int> Levels;
};

// Skips dead characters and those without unit data, so the count is of units still standing.
int LivingUnitsOfType(const SpawnController& spawner, int unitId) {
    int count = 0;
    for (const Character* c : spawner.HomeCharacters)
        if (!c->IsDead && c->UnitData && c->UnitData->UnitId == unitId) ++count;
    return count;
}

}  // namespace

// One process of the game: the registry with a profile saved at one path, the battle scene and
// the virtual clock, torn down the way the application loop does when the window closes.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& save, GameResources& resources, unsigned seed) {
        // The resources and the seed are statics, set before Create builds the controllers; the
        // save path likewise goes in before InitUser, so the profile comes from the test's own
        // file.
        ControllerManager::LoadedGameResources = &resources;
        ControllerManager::RandomSeedOverride = seed;
        _engine = std::make_unique<Engine>(1);
        Input::SetHasHardwareKeyboard(false);
        ControllerManager& registry = ControllerManager::Create(_engine->Scenes().PersistentScene());
        registry.UserController->SetSavePath(save);
        registry.ByteBrewController->SetServices(registry.UserController, nullptr, &_sender);
        registry.ByteBrewController->IsTutorialEnabled = false;
        registry.UserController->InitUser();
        GameScenes::Register(_engine->Scenes());
    }

    ~GameProcess() {
        // The quit goes out while the engine and its controllers still exist. The resource pointer
        // and the resume flag are cleared after that, so the next launch does not inherit them.
        _engine->SendApplicationQuit();
        _engine.reset();
        ControllerManager::LoadedGameResources = nullptr;
        RunController::IsRunNeedsToLoad = false;
    }

    User& Profile() { return *ControllerManager::Instance->UserController->GetUser(); }

    GameController& OpenBattle(bool resume) {
        // The flag must be set before the scene loads, and two frames run before Instance is used
        // so that the battle can set itself up.
        RunController::IsRunNeedsToLoad = resume;
        _engine->Scenes().LoadScene(GameScenes::GAMEPLAY_SCENE);
        Tick(2);
        return *GameController::Instance;
    }

    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) _engine->Tick(FRAME);
    }

private:
    DiscardingSender _sender;
    std::unique_ptr<Engine> _engine;
};

class RunResumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameDataLoader::Load(GameProgram::GameDataFolder(), _resources, error)) << error;
        // The process id keeps test processes running side by side off each other's save.
        _save = std::filesystem::temp_directory_path() / ("ringfort-resume-" + std::to_string(::getpid()) + ".save");
        std::filesystem::remove(_save);
    }
    void TearDown() override {
        std::filesystem::remove(_save);
        std::filesystem::remove(_save.string() + ".bak");
    }

    const WorkshopUpgradeData& Upgrade(const char* name) { return *_resources.GetWorkshopUpgradeData(name); }

    // Plays a run started from the play button past its second wave, buys a unit and a damage
    // level, lets the base take a beating, and closes the game in the middle of wave 3.
    RunSnapshot PlayAndQuit() {
        GameProcess game(_save, _resources, 11);
        game.Profile().IsInGame = true;  // as the play button does
        game.Profile().RunCount = 1;
        GameController& battle = game.OpenBattle(false);
        battle.EconomyController->SetGameSpeed(3.0f);
        while (battle.LevelController->CurrentWave() < 3) game.Tick(30);
        RunController& run = *battle.RunController;
        // Pays for both upgrades below, however little the waves brought in.
        run.SetCash(run.Cash + BigNumber(5000));
        EXPECT_TRUE(run.BuyRunUpgrade(Upgrade("RangeCharacterQuantity")));
        EXPECT_TRUE(run.BuyRunUpgrade(Upgrade("RangeCharacterDamage")));
        BaseCharacter& base = *battle.SpawnController->BaseCharacter();
        // At 40% of full health a restored base can be told from one that was simply reset to its
        // maximum.
        base.Health = base.MaxHealth * 0.4;
        game.Tick(1);

        // The values are copied out because the controllers go away with game when this function
        // returns.
        RunSnapshot snapshot;
        snapshot.Level = run.GetRunModel().Level;
        snapshot.Rangers = LivingUnitsOfType(*battle.SpawnController, GameResources::UNIT_ID_RANGED);
        snapshot.BaseHealth = base.Health.ToDouble();
        snapshot.Cash = run.Cash.ToDouble();
        snapshot.EarnedCrown = run.EarnedCrown.ToDouble();
        snapshot.Levels = *run.RunWorkshopUpgradeDataLevels;
        return snapshot;  // the process ends here, mid-wave
    }

    GameResources _resources;
    std::filesystem::path _save;
};

TEST_F(RunResumeTest, RunClosedMidWaveIsRestoredByTheNextStart) {
    const RunSnapshot before = PlayAndQuit();
    ASSERT_EQ(before.Level, 2);  // wave 2 completed, wave 3 running
    // Two rangers at the start of a run plus the one bought.
    ASSERT_EQ(before.Rangers, 3);

    GameProcess game(_save, _resources, 12);
    ASSERT_TRUE(game.Profile().IsInGame);
    ASSERT_TRUE(game.Profile().RunModel);
    EXPECT_EQ(game.Profile().RunModel->Level, before.Level);

    GameController& battle = game.OpenBattle(true);
    RunController& run = *battle.RunController;
    // The restored battle stands at wave 2, the last completed one, not at the interrupted wave 3.
    EXPECT_EQ(battle.LevelController->CurrentWave(), before.Level);
    EXPECT_EQ(LivingUnitsOfType(*battle.SpawnController, GameResources::UNIT_ID_RANGED), before.Rangers);
    // Two frames of regeneration at most since the restore.
    EXPECT_NEAR(battle.SpawnController->BaseCharacter()->Health.ToDouble(), before.BaseHealth, 0.5);
    EXPECT_LT(battle.SpawnController->BaseCharacter()->Health, battle.SpawnController->BaseCharacter()->MaxHealth);
    EXPECT_NEAR(run.Cash.ToDouble(), before.Cash, 1e-6);
    EXPECT_NEAR(run.EarnedCrown.ToDouble(), before.EarnedCrown, 1e-6);
    EXPECT_EQ(*run.RunWorkshopUpgradeDataLevels, before.Levels);
    EXPECT_EQ(run.RunWorkshopUpgradeDataLevels->at("RangeCharacterQuantity"), 1);
    EXPECT_EQ(run.RunWorkshopUpgradeDataLevels->at("RangeCharacterDamage"), 1);
}

TEST_F(RunResumeTest, NewRunAfterAClosedOneStartsAfresh) {
    const RunSnapshot before = PlayAndQuit();
    // Makes the limit of 200 below telling: cash carried over from the closed run would exceed it.
    ASSERT_GT(before.Cash, 1000.0);

    GameProcess game(_save, _resources, 13);
    GameController& battle = game.OpenBattle(false);
    RunController& run = *battle.RunController;
    EXPECT_EQ(battle.LevelController->CurrentWave(), 1);
    EXPECT_LT(run.Cash.ToDouble(), 200.0);
    EXPECT_EQ(run.RunWorkshopUpgradeDataLevels->at("RangeCharacterQuantity"), 0);
    EXPECT_EQ(LivingUnitsOfType(*battle.SpawnController, GameResources::UNIT_ID_RANGED), 2);
    EXPECT_EQ(battle.SpawnController->BaseCharacter()->Health, battle.SpawnController->BaseCharacter()->MaxHealth);
    // The profile now holds the new run's record, not the closed one.
    EXPECT_EQ(game.Profile().RunModel.get(), &run.GetRunModel());
}
