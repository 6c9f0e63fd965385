/*
 * Sets up a small battle for tests to drive by hand. SetUp fills the records and registers the
 * scene builder but loads nothing, so a test can still adjust Resources and Profile. OpenBattle
 * then builds the lookup tables, loads the scene, which runs Build, and ticks once. After that the
 * helpers advance frames, release and place enemies, and count units.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/systems/battle/BaseCharacter.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/EnemyCharacter.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/PhysicsController.h"
#include "game/systems/battle/PlayerCharacter.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/profile/User.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ringfort;

namespace ringfort::testing {

/// A headless battle: the run driver, physics, economy, run economy and spawner over a small set
/// of records with round numbers. No wave clock, so tests release enemies themselves. By default
/// the profile fields no units (the ranged quantity is 0); tests unlock what they need.
class BattleSceneFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    // An exponent of 1 leaves the growth uncurved, so tests can work out expected values by hand.
    static PolynomialData Linear(float base, float growth) {
        PolynomialData data;
        data.Base = base;
        data.GrowthRate = growth;
        data.Exponent = 1.0f;
        return data;
    }

    void SetUp() override {
        // A fixed seed makes random choices repeat from run to run.
        Random::InitState(77u);
        // The flag is static and outlives a fixture, so it is cleared both here and in TearDown; a
        // leftover true would carry over into the next test.
        RunController::IsRunNeedsToLoad = false;
        AddUnit(GameResources::UNIT_ID_RANGED, "RangerUnit", "Bullet", 2.0f);
        AddUnit(GameResources::UNIT_ID_ROCKET, "RocketUnit", "Rocket", 2.0f);
        AddUnit(GameResources::UNIT_ID_BOMBER, "BomberUnit", "Bomb", 2.0f);
        AddUnit(GameResources::UNIT_ID_LASER, "LaserUnit", "LaserBeam", 2.0f);
        // The tower shares the list with the units but is filled by hand: it has no projectile,
        // 1000 health instead of 50 and a radius three times as large.
        ringfort::UnitData base;
        base.UnitId = GameResources::TOWER_UNIT_ID;
        base.Template = "Base";
        base.BaseHealth = 1000;
        base.Radius = 0.45f;
        Resources.UnitDatas.push_back(base);
        AddEnemy(GameResources::UNIT_ID_BASIC_ENEMY, "GruntEnemy", "");
        AddEnemy(GameResources::UNIT_ID_RANGED_ENEMY, "SlingerEnemy", "EnemyStone");
        AddEnemy(GameResources::UNIT_ID_FAST_ENEMY, "RunnerEnemy", "");
        AddEnemy(GameResources::UNIT_ID_TANK_ENEMY, "BruteEnemy", "");
        // Copies the first enemy record, so it has to come after the AddEnemy calls. The boss then
        // differs from that enemy only in id and template.
        Resources.BossUnitData = Resources.EnemyUnitDatas[0];
        Resources.BossUnitData.UnitId = GameResources::BOSS_UNIT_ID;
        Resources.BossUnitData.Template = "WarlordEnemy";
        // Quantities: level L fields L units (ranged: L, so a fresh profile's level 0 fields none).
        AddUpgrade(WorkshopUpgrade::RangeCharacterQuantity, Linear(0, 1));
        AddUpgrade(WorkshopUpgrade::RocketCharacterQuantity, Linear(1, 1.25f));
        AddUpgrade(WorkshopUpgrade::BomberCharacterQuantity, Linear(1, 1));
        AddUpgrade(WorkshopUpgrade::LaserCharacterQuantity, Linear(1, 1));
        AddUpgrade(WorkshopUpgrade::DamagePerMeter, Linear(0, 10));
        AddUpgrade(WorkshopUpgrade::BaseDefensePercentage, Linear(0, 10));
        AddUpgrade(WorkshopUpgrade::BaseDefenseAbsolute, Linear(0, 10));
        Resources.HomeColor = Color::FromHex(0x3CA0F0);
        Resources.AwayColor = Color::FromHex(0xF05A46);
        Profile.SelectedCards = {"None"};
        Profile.WorkshopUpgradeDataLevels = {{"RangeCharacterSpawnRate", 0}, {"RangeCharacterQuantity", 0}};
        // Only registers the builder. Build runs when OpenBattle loads the scene, and until then
        // the component pointers are null.
        engine.Scenes().RegisterScene("Battle", [this](Scene& scene) { Build(scene); });
    }

    void TearDown() override { RunController::IsRunNeedsToLoad = false; }

    // The units differ only in id, template, projectile and attack distance. The default distance
    // of 2 used above lies inside the target search radius of 3.
    void AddUnit(int id, const std::string& templ, const std::string& projectile, float attackDistance) {
        ringfort::UnitData unit;
        unit.UnitId = id;
        unit.Template = templ;
        unit.ProjectileTemplate = projectile;
        unit.BasePower = 10;
        unit.BaseHealth = 50;
        unit.BaseAttackSpeed = 1;
        unit.AttackDistance = attackDistance;
        unit.ProjectileSpeed = 5;
        unit.FindTargetRadius = 3;
        unit.Radius = 0.15f;
        Resources.UnitDatas.push_back(unit);
    }

    // Unlike AddUnit, this sets the data type explicitly and adds a move speed and a despawn
    // delay. All enemies share the attack distance of 0.6, even the one with a projectile.
    void AddEnemy(int id, const std::string& templ, const std::string& projectile) {
        ringfort::UnitData enemy;
        enemy.UnitId = id;
        enemy.DataType = UnitType::Enemy;
        enemy.Template = templ;
        enemy.ProjectileTemplate = projectile;
        enemy.BasePower = 10;
        enemy.BaseHealth = 100;
        enemy.BaseAttackSpeed = 1;
        enemy.MoveSpeed = 0.5f;
        enemy.AttackDistance = 0.6f;
        enemy.ProjectileSpeed = 4;
        enemy.Radius = 0.12f;
        enemy.DespawnDelay = 1.0f;
        Resources.EnemyUnitDatas.push_back(enemy);
    }

    // Sets only the value curve; the record's other fields keep their defaults.
    void AddUpgrade(WorkshopUpgrade upgrade, PolynomialData value) {
        WorkshopUpgradeData data;
        data.WorkshopUpgrade = upgrade;
        data.ValuePolynomialData = value;
        Resources.WorkshopUpgradeDatas.push_back(data);
    }

    // Links the controllers through the fields of Game and hands over records and profile while
    // the scene is being built, before the first tick needs them.
    void Build(Scene& scene) {
        Node* root = scene.CreateNode("GameController");
        Game = root->AddComponent<GameController>();
        World = root->AddComponent<PhysicsWorld>();
        root->AddComponent<PhysicsController>();
        Game->RunController = Run = root->AddComponent<RunController>();
        Game->EconomyController = Economy = root->AddComponent<ringfort::EconomyController>();
        Economy->SetGameResources(&Resources);
        Economy->SetUser(&Profile);
        Game->SpawnController = Spawner = root->AddComponent<SpawnController>();
        Spawner->SetSources(&Resources, &Profile);
    }

    /// Opens the battle; the opening states pass in the first frame, so the field is set after it.
    void OpenBattle() {
        std::string error;
        // The tables are built from the records present at this moment, so units, enemies and
        // upgrades have to be added before OpenBattle.
        ASSERT_TRUE(Resources.BuildLookupTables(error)) << error;
        engine.Scenes().LoadScene("Battle");
        // Carries out the load at once, so the single tick below is already the battle's first
        // frame.
        engine.Scenes().ApplyPendingLoad();
        engine.Tick(FRAME);
    }

    void Frames(int n, float dt = FRAME) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }

    /// Moves a character by code and lets the spawner and the physics know.
    void Place(Character& character, Vec2 position) {
        character.GetNode().SetPosition(position);
        Spawner->MarkCharactersMoved();
    }

    /// Brings the colliders to their nodes so that overlap queries see them there.
    void SyncPhysics() { World->Step(1e-4f); }

    /// Releases one enemy of the first record and puts it at position.
    EnemyCharacter& Enemy(Vec2 position) {
        // The new enemy is taken from the end of AwayCharacters, which relies on the spawner
        // appending it there. OpenBattle must have run, since Spawner is null before it.
        Spawner->SpawnEnemy(1);
        auto* enemy = dynamic_cast<EnemyCharacter*>(Spawner->AwayCharacters.back());
        Place(*enemy, position);
        return *enemy;
    }

    // Looks at the home side only and compares record ids, so enemies never count.
    int CountUnits(int unitId) const {
        int n = 0;
        for (Character* c : Spawner->HomeCharacters)
            if (c->UnitData->UnitId == unitId) ++n;
        return n;
    }

    // Resources and Profile stand above the engine, so they are destroyed after it; the economy
    // and the spawner hold pointers to both.
    GameResources Resources;
    User Profile;
    Engine engine{1};
    // These point to components owned by the scene's root node. Build sets them again on each
    // load.
    GameController* Game = nullptr;
    PhysicsWorld* World = nullptr;
    RunController* Run = nullptr;
    ringfort::EconomyController* Economy = nullptr;
    SpawnController* Spawner = nullptr;
};

}  // namespace ringfort::testing
