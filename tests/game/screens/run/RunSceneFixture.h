/*
 * Builds a small battle for tests of the run, its economy and its upgrade pages. SetUp fills the
 * data set and the profile and registers the scene; nothing of the battle exists until OpenBattle
 * loads it, which calls Build to create and connect the controllers on one node. Permanent levels
 * and unlocked groups therefore have to be set before OpenBattle, while cash and run levels can be
 * set only after it. The scene reads the same records and the same profile that the helpers
 * change.
 */
#pragma once

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/battle/RunController.h"
#include "game/screens/run/UpgradePagesUI.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "tests/game/systems/profile/RecordingSender.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ringfort {

/// A character with no attack of its own, for raising the life-cycle hooks.
class InertCharacter : public Character {
public:
    void PerformAttack(Character&) override {}
};

/// A battle scene with the run driver, the run economy, the economy formulas and the wave clock
/// over a small data set with round numbers, a profile the test sets up before opening the
/// battle, and optionally the upgrade pages on a canvas.
class RunSceneFixture : public ::testing::Test {
protected:
    // 1/60 has no exact binary form, so summed frame times carry a tiny error, which RunFor allows
    // for.
    static constexpr float FRAME = 1.0f / 60.0f;

    // The value is base + growth x level, with the record's other fields left at their defaults:
    // Linear(0, 5) gives 0, 5, 10.
    static PolynomialData Linear(float base, float growth) {
        PolynomialData data;
        data.Base = base;
        data.GrowthRate = growth;
        return data;
    }

    void SetUp() override {
        // Prices and values are compared as text, so the format must not follow the machine's
        // locale.
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        AppSettings::ScreenWidth = 1080;
        AppSettings::ScreenHeight = 1920;
        // A fixed seed makes random draws repeat from run to run.
        Random::InitState(7);
        // The flag is static and outlives a test. It is cleared here and again in TearDown, so no
        // test inherits it from another.
        RunController::IsRunNeedsToLoad = false;
        // Must come before the profile is filled, as the loop below looks up the groups by title.
        BuildResources();
        // The controller lives in the persistent scene, so the profile can be set up before the
        // battle scene is loaded.
        Users = _engine.Scenes().PersistentScene().CreateNode("UserController")->AddComponent<UserController>();
        User& user = Profile();
        user.SelectedCards = {"None"};
        // Groups are unlocked by their Title, not by their Name. The other three groups stay
        // locked, which leaves the defense page without content.
        user.UnlockedWorkshopUpgradeGroups = {"Ranger", "Marksmanship", "Plunder"};
        // Every upgrade of these groups gets an entry of 0. Groups that a test unlocks later get
        // none here.
        for (const char* title : {"Ranger", "Marksmanship", "Plunder"})
            for (const WorkshopUpgradeData* data : _resources.GetWorkshopUpgradeGroupData(title)->WorkshopUpgradeDatas)
                user.WorkshopUpgradeDataLevels[Name(data->WorkshopUpgrade)] = 0;
        _engine.Scenes().RegisterScene("Battle", [this](Scene& scene) { Build(scene); });
    }

    void TearDown() override { RunController::IsRunNeedsToLoad = false; }

    /// Opens the battle; the four opening states pass in the first frame after the load.
    void OpenBattle(bool withPages = false) {
        // The scene callback receives only the scene, so the choice travels through this member
        // and must be stored before LoadScene.
        _withPages = withPages;
        _engine.Scenes().LoadScene("Battle");
        _engine.Tick(FRAME);
        _engine.Tick(FRAME);
    }

    // Runs whole frames until the clock has moved by at least the given time, so 0.03 s takes two
    // frames of 1/60 s. The small margin in the loop keeps rounding from adding a frame when the
    // time is a whole number of frames.
    void RunFor(double seconds) {
        double end = Time::RealtimeSinceStartup() + seconds;
        while (Time::RealtimeSinceStartup() + 1e-9 < end) _engine.Tick(FRAME);
    }

    User& Profile() { return *Users->GetUser(); }
    // The enumerator's name is the key in both level maps, and the upgrade pages name their nodes
    // after it too.
    static std::string Name(WorkshopUpgrade upgrade) { return std::string(EnumName(upgrade)); }
    const WorkshopUpgradeData& Data(WorkshopUpgrade upgrade) { return *_resources.GetWorkshopUpgradeData(upgrade); }
    /// Sets an upgrade's permanent level (before the battle opens, it becomes the run level too).
    void SetPermanentLevel(WorkshopUpgrade upgrade, int level) {
        Profile().WorkshopUpgradeDataLevels[Name(upgrade)] = level;
    }
    // Writes the map directly: nothing is charged and no event is raised, so lines already on
    // screen keep their old level until something refreshes them. Needs an open battle.
    void SetRunLevel(WorkshopUpgrade upgrade, int level) {
        (*Run->RunWorkshopUpgradeDataLevels)[Name(upgrade)] = level;
    }
    int RunLevel(WorkshopUpgrade upgrade) { return Run->GetRunLevel(Data(upgrade)); }
    // Changes the record in the data set itself. An upgrade that isn't in the set changes nothing.
    void SetMaxLevel(WorkshopUpgrade upgrade, int maxLevel) {
        for (WorkshopUpgradeData& data : _resources.WorkshopUpgradeDatas)
            if (data.WorkshopUpgrade == upgrade) data.MaxLevel = maxLevel;
    }

    /// A character of the given unit record and side, not yet announced.
    InertCharacter& MakeCharacter(const UnitData& unitData, bool isHome) {
        // The new node hangs under the game controller, so the battle must be open.
        auto* character = Game->GetNode().CreateChild("Character")->AddComponent<InertCharacter>();
        // Only the address is kept, so the record must outlive the character; those from Unit do,
        // as the fixture owns them.
        character->UnitData = &unitData;
        character->IsHome = isHome;
        return *character;
    }
    // Each call makes a new record, even for an id used before. Holding them by pointer keeps
    // earlier references valid when the list grows.
    const UnitData& Unit(int unitId) {
        _units.push_back(std::make_unique<UnitData>());
        _units.back()->UnitId = unitId;
        return *_units.back();
    }

    Engine _engine{1};
    GameResources _resources;
    EnemyTuning _tuning;
    RecordingSender Analytics;
    UserController* Users = nullptr;
    // This pointer and those below are null until OpenBattle, and Pages stays null unless the
    // pages were asked for.
    ByteBrewController* Tuning = nullptr;
    GameController* Game = nullptr;
    RunController* Run = nullptr;
    ringfort::EconomyController* Economy = nullptr;
    LevelController* Level = nullptr;
    UpgradePagesUI* Pages = nullptr;

private:
    // Adds one record with a maximum of five levels unless told otherwise. Only the run price is
    // set.
    void AddUpgrade(WorkshopUpgrade upgrade, WorkshopGroup group, const std::string& title, PolynomialData value,
                    PolynomialData cost, int maxLevel = 5) {
        WorkshopUpgradeData data;
        data.WorkshopUpgrade = upgrade;
        data.WorkshopGroup = group;
        data.Title = title;
        data.ValuePolynomialData = value;
        data.RunCostPolynomailData = cost;
        data.MaxLevel = maxLevel;
        _resources.WorkshopUpgradeDatas.push_back(data);
    }

    // The group stores pointers to upgrade records, so those records must have been added before.
    void AddGroup(const std::string& name, WorkshopCategory category, const std::string& title,
                  const std::vector<WorkshopUpgrade>& upgrades) {
        WorkshopUpgradeGroupData group;
        group.Name = name;
        group.WorkshopCategory = category;
        group.Title = title;
        for (WorkshopUpgrade upgrade : upgrades)
            group.WorkshopUpgradeDatas.push_back(_resources.GetWorkshopUpgradeData(upgrade));
        _resources.WorkshopUpgradeGroups.push_back(group);
    }

    void BuildResources() {
        using U = WorkshopUpgrade;
        using G = WorkshopGroup;
        const PolynomialData cost = Linear(10, 5);  // 10, 15, 20, ... by levels bought in the run
        // Priced apart from the others: 40, 65, 90 by levels bought.
        AddUpgrade(U::RangeCharacterQuantity, G::Character, "Ranger Count", Linear(1, 1), Linear(40, 25));
        AddUpgrade(U::RangeCharacterSpawnRate, G::Character, "Ranger Attack Speed", Linear(1, 0.1f), cost);
        AddUpgrade(U::RangeCharacterDamage, G::Character, "Ranger Damage", Linear(1, 0.5f), cost);
        AddUpgrade(U::RangeCharacterHealth, G::Character, "Ranger Health", Linear(1, 0.5f), cost);
        // With the default maximum of five levels the value runs from 0 to 25.
        AddUpgrade(U::CriticalChance, G::Attack, "Critical Chance", Linear(0, 5), cost);
        AddUpgrade(U::CriticalFactor, G::Attack, "Critical Factor", Linear(1.5f, 0.5f), Linear(100, 100));
        AddUpgrade(U::BaseHealth, G::Base, "Fort Health", Linear(1, 1), cost);
        AddUpgrade(U::BaseHealthRegen, G::Base, "Fort Regeneration", Linear(1, 1), cost);
        AddUpgrade(U::CashKillBonus, G::Utility, "Cash per Kill", Linear(1, 1), cost);
        AddUpgrade(U::CashPerWave, G::Utility, "Cash per Wave", Linear(10, 10), cost);
        AddUpgrade(U::InterestPerWave, G::Utility, "Interest", Linear(0, 5), cost);
        AddUpgrade(U::CrownsKillBonus, G::Utility, "Crowns per Kill", Linear(1, 1), cost);
        AddUpgrade(U::CorwnsPerWave, G::Utility, "Crowns per Wave", Linear(2, 1), cost);
        // This value and the next two jump from 0 at level 0 to 100 at level 1, so a test switches
        // each of them with a single level.
        AddUpgrade(U::FreeAttackUpgrade, G::Utility, "Free Attack", Linear(0, 100), cost);
        AddUpgrade(U::FreeBaseUpgrade, G::Utility, "Free Defense", Linear(0, 100), cost);
        AddUpgrade(U::FreeUtilityUpgrade, G::Utility, "Free Utility", Linear(0, 100), cost);
        // Groups start only after the last upgrade is added, because growing the upgrade list
        // could move the records they point to.
        AddGroup(
            "Character0", WorkshopCategory::Characters, "Ranger",
            {U::RangeCharacterQuantity, U::RangeCharacterSpawnRate, U::RangeCharacterDamage, U::RangeCharacterHealth});
        AddGroup("000Attack", WorkshopCategory::Attack, "Marksmanship", {U::CriticalChance, U::CriticalFactor});
        AddGroup("000Defense", WorkshopCategory::Defense, "Fortification", {U::BaseHealth, U::BaseHealthRegen});
        AddGroup("000Utility", WorkshopCategory::Utility, "Plunder",
                 {U::CashKillBonus, U::CashPerWave, U::InterestPerWave});
        AddGroup("UtilityCrowns", WorkshopCategory::Utility, "Royal Favour", {U::CrownsKillBonus, U::CorwnsPerWave});
        AddGroup("UtilityFortune", WorkshopCategory::Utility, "Fortune",
                 {U::FreeAttackUpgrade, U::FreeBaseUpgrade, U::FreeUtilityUpgrade});
        // The only research in this set: 20 at level 0 and 10 more for each level.
        ResearchData startCash;
        startCash.ResearchType = ResearchType::StartCash;
        startCash.ValuePolynomialData = Linear(20, 10);
        _resources.ResearchDatas.push_back(startCash);
        std::string error;
        // The tables come last, when upgrades, groups and research are complete.
        ASSERT_TRUE(_resources.BuildLookupTables(error)) << error;
    }

    void Build(Scene& scene) {
        Node* root = scene.CreateNode("GameController");
        Game = root->AddComponent<GameController>();
        // Each controller is stored twice, in the game controller for the battle and in the
        // fixture for the test, so both work on the same object.
        Game->RunController = Run = root->AddComponent<RunController>();
        Tuning = root->AddComponent<ByteBrewController>();
        Tuning->SetServices(Users, nullptr, &Analytics);
        // The run gets the same user controller that SetUp filled, so levels set before OpenBattle
        // reach it.
        Run->SetSources(Users, &_resources, Tuning);
        Game->EconomyController = Economy = root->AddComponent<ringfort::EconomyController>();
        Economy->SetGameResources(&_resources);
        Economy->SetUser(&Profile());
        Economy->SetTuning(&_tuning);
        Game->LevelController = Level = root->AddComponent<LevelController>();
        // Tests of the run alone stop here and need no canvas.
        if (!_withPages) return;
        Node* canvas = scene.CreateNode("GameplayCanvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->SetStretch();
        Pages = &UpgradePagesUI::Build(*canvas, GameContext{.Resources = &_resources, .Users = Users});
        // Comes last because the pages take the game controller, whose run, economy and level
        // parts have to be connected by then.
        Pages->Init(*Game);
    }

    bool _withPages = false;
    std::vector<std::unique_ptr<UnitData>> _units;
};

}  // namespace ringfort
