/*
 * Puts the base, the player's units, enemies, bosses and projectiles into the battle scene through
 * an object pool, and answers the targeting queries over them. Awake hooks up events and pool
 * templates, and the Loaded state then builds the spawners, places the base and either restores a
 * saved run or fills each spawner to its maximum. HomeCharacters and AwayCharacters are the shared
 * state: spawns append to them, the CharacterDied handler erases from them, and the queries read
 * them. The death of the base ends the run. Enemy queries go through a cached grid when the crowd
 * is large, so code that changes AwayCharacters must also set _awayDirty.
 */
#include "game/systems/battle/SpawnController.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPool.h"
#include "game/systems/battle/BaseCharacter.h"
#include "game/systems/battle/CharacterLayers.h"
#include "game/systems/battle/CharacterTemplates.h"
#include "game/systems/battle/EnemyCharacter.h"
#include "game/systems/battle/FlockAgent.h"
#include "game/systems/battle/FlockController.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/PlayerCharacter.h"
#include "game/systems/battle/Projectile.h"
#include "game/systems/battle/ProjectileTemplates.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/battle/RunUpgradeEvents.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/creative/CreativeController.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"

#include "game/systems/registry/PopupRequests.h"
#include "game/systems/battle/BattleSettingsEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringfort {

// Resources and user given earlier through SetSources are kept, since they are taken from the
// registry only while null. The creative controller is taken from the registry whenever one
// exists.
void SpawnController::Awake() {
    if (auto* registry = ControllerManager::Instance) {
        _creativeController = registry->CreativeController;
        if (!_gameResources) _gameResources = registry->GameResources;
        if (!_user && registry->UserController) _user = registry->UserController->GetUser();
    }
    CharacterLayers::Configure();
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
    _characterDied = Character::CharacterDied.Subscribe([this](Character& c) { OnCharacterDied(c); });
    _upgraded = RunUpgradeEvents::OnRunUpgradeElementUpgraded.Subscribe(
        [this](const WorkshopUpgradeData& data, int level) { OnRunUpgradeElementUpgraded(data, level); });
    _endRoundClicked = BattleSettingsEvents::EndRoundButtonClicked.Subscribe([this] { EndRoundButtonClicked(); });
    ObjectPool* pool = Pool();
    if (_gameResources) CharacterTemplates::Register(*pool, *_gameResources);
    ProjectileTemplates::Register(*pool);
    // Called for its side effect: it creates the parent node now, before anything is spawned under
    // it.
    Gameplay();
}

// The subscribed lambdas capture this, so they must be dropped before the component goes away.
void SpawnController::OnDestroy() {
    _stateChanged.Reset();
    _characterDied.Reset();
    _endRoundClicked.Reset();
    _upgraded.Reset();
}

void SpawnController::LateUpdate() {
    // The record would otherwise only hold the health the base had when it was placed.
    if (_baseCharacter && !_baseCharacter->IsDead && _runController)
        _runController->GetRunModel().SetBaseHP(_baseCharacter->Health);
}

void SpawnController::SetSources(const ringfort::GameResources* resources, User* user, CreativeController* creative) {
    _gameResources = resources;
    _user = user;
    _creativeController = creative;
}

void SpawnController::Init(GameController& gameController) {
    _gameController = &gameController;
    _levelController = gameController.LevelController;
    _economyController = gameController.EconomyController;
    _runController = gameController.RunController;
}

// Looks for the scene's existing pool first and adds one to this node only when there is none. The
// result is cached, so later calls cost only two null checks.
ObjectPool* SpawnController::Pool() {
    if (!_pool) _pool = ObjectPool::ForScene(GetNode().GetScene());
    if (!_pool) _pool = GetNode().AddComponent<ObjectPool>();
    return _pool;
}

// Created on first use and then passed as the parent of each spawn in this class.
Node* SpawnController::Gameplay() {
    if (!GameplayTransform) GameplayTransform = GetNode().GetScene().CreateNode("GameplayTransform");
    return GameplayTransform;
}

void SpawnController::OnStateChanged(GameState state) {
    if (state == GameState::Loaded) StartSpawn();
}

// The order matters: templates must be registered before the pool can spawn from them, and the
// spawners must exist before units are spawned or saved counts restored.
void SpawnController::StartSpawn() {
    // Records handed over after Awake (headless scenes) still get their templates.
    if (_gameResources) CharacterTemplates::Register(*Pool(), *_gameResources);
    InitSpawners();
    // The base's spawn records its fresh health in the run model, so take the saved one first.
    const bool resume = RunController::IsRunNeedsToLoad && _runController;
    // Without a resume this value is only a placeholder, because LoadRun is the one reader.
    const BigNumber savedBaseHealth = resume ? _runController->GetRunModel().BaseHP : BigNumber(0);
    SpawnBase();
    if (resume)
        LoadRun(savedBaseHealth);
    else
        SpawnAllUnits();
}

// --- spawners ---

void SpawnController::InitSpawners() {
    InitSpawner(GameResources::UNIT_ID_RANGED, "RangeCharacterSpawnRate", "RangeCharacterQuantity");
    InitSpawner(GameResources::UNIT_ID_ROCKET, "RocketCharacterSpawnRate", "RocketCharacterQuantity");
    InitSpawner(GameResources::UNIT_ID_BOMBER, "BomberCharacterSpawnRate", "BomberCharacterQuantity");
    InitSpawner(GameResources::UNIT_ID_LASER, "LaserCharacterSpawnRate", "LaserCharacterQuantity");
}

// Uses the profile's permanent levels, not the run's. A level for the spawn-rate key unlocks the
// unit type, and the quantity key then decides how many to field. A type that is not unlocked gets
// no spawner, so later quantity upgrades for it find nothing and are ignored.
void SpawnController::InitSpawner(int unitId, const std::string& spawnRateKey, const std::string& maxCountKey) {
    const ringfort::UnitData* unitData = UnitDataById(unitId);
    if (!unitData) return;
    static const std::map<std::string, int> NO_LEVELS;
    const auto& levels = _user ? _user->WorkshopUpgradeDataLevels : NO_LEVELS;
    const bool spawnerDisabled = _creativeController && _creativeController->IsSpawnerDisabled();
    // The ranged unit is the exception to unlocking: a profile without its spawn-rate level still
    // fields one.
    if (spawnRateKey == "RangeCharacterSpawnRate" && !levels.count(spawnRateKey)) {
        RegisterSpawner(*unitData, 1);
    } else if (levels.count(spawnRateKey)) {
        // Stays 0 when the quantity upgrade has no level or no record. The spawner is registered
        // all the same, so a quantity upgrade bought during the run can still add units to it.
        // Otherwise the polynomial's value is rounded to the nearest integer, for example 2.6
        // gives 3.
        int maxCount = 0;
        auto level = levels.find(maxCountKey);
        const WorkshopUpgradeData* quantity = _gameResources->GetWorkshopUpgradeData(maxCountKey);
        if (level != levels.end() && quantity)
            maxCount = static_cast<int>(
                std::lround(GameUtilities::GetPolynomial(level->second, quantity->ValuePolynomialData).ToDouble()));
        RegisterSpawner(*unitData, spawnerDisabled ? 0 : maxCount);
    }
    // Runs last so that it overrides the counts set above, including the single ranged unit. A
    // type that was not unlocked gets an empty spawner here, which makes it available to quantity
    // upgrades.
    if (_creativeController && _creativeController->IsCreativeUIEnabled() && spawnerDisabled) {
        auto it = _spawners.find(unitId);
        if (it != _spawners.end())
            it->second.MaxCount = 0;
        else
            RegisterSpawner(*unitData, 0);
    }
}

// Stores a pointer to the unit's record, not a copy, so the record must outlive the spawner.
// Registering the same unit id again replaces the entry and gives it a new flock.
void SpawnController::RegisterSpawner(const ringfort::UnitData& unitData, int maxCount) {
    SpawnerData spawner;
    spawner.MaxCount = maxCount;
    spawner.CurrentCount = 0;
    spawner.UnitData = &unitData;
    spawner.FlockController = CreateFlock(unitData);
    _spawners[unitData.UnitId] = spawner;
}

// May return null when the pool yields no node or the node has no flock component. SpawnUnit
// checks for this and then leaves the unit without a flock.
FlockController* SpawnController::CreateFlock(const ringfort::UnitData& unitData) {
    Node* node = Pool()->Spawn(FlockControllerTemplate, {}, 0.0f, Gameplay());
    auto* flock = node ? node->GetComponent<FlockController>() : nullptr;
    if (flock) flock->SetBehavior(unitData.FlockBehavior);
    return flock;
}

const ringfort::UnitData* SpawnController::UnitDataById(int unitId) const {
    return _gameResources ? _gameResources->GetUnitData(unitId) : nullptr;
}

// --- the player's side ---

void SpawnController::SpawnBase() {
    const ringfort::UnitData* data = UnitDataById(GameResources::TOWER_UNIT_ID);
    if (!data) return;
    Node* node = Pool()->Spawn(BaseTemplate, {}, 0.0f, Gameplay());
    auto* base = node ? node->GetComponent<class BaseCharacter>() : nullptr;
    if (!base) return;
    // Controllers are handed over before Initialize here and in the other spawn methods, so they
    // are already in place while it runs.
    base->SetControllers(_economyController, this);
    base->Initialize(*data, true);
    _baseCharacter = base;
    HomeCharacters.push_back(base);
}

// Fills each spawner up to its maximum: with MaxCount 3 and CurrentCount 0, SpawnUnit is called
// three times.
void SpawnController::SpawnAllUnits() {
    for (auto& [unitId, spawner] : _spawners) {
        if (unitId == GameResources::TOWER_UNIT_ID || spawner.MaxCount <= 0) continue;
        while (spawner.CurrentCount < spawner.MaxCount) {
            SpawnUnit(unitId);
            // Advances even when SpawnUnit could not produce a unit, which guarantees that the
            // loop ends.
            ++spawner.CurrentCount;
        }
    }
}

// Rebuilds the player's side from the record rather than from workshop levels. If the workshop
// gives a type 2 units and the record says 4, its MaxCount becomes 4 and four are spawned.
void SpawnController::LoadRun(const BigNumber& savedBaseHealth) {
    RunModel& model = _runController->GetRunModel();
    // A copy is walked because the record's own map is emptied next, and each SpawnUnit raises
    // CharacterSpawned, which the run controller also listens to.
    const std::map<int, int> counts = model.UnitCounts;
    model.UnitCounts.clear();
    for (const auto& [unitId, count] : counts) {
        auto it = _spawners.find(unitId);
        // Saved types without a spawner are skipped, and the base is left out because SpawnBase
        // has already placed it.
        if (unitId == GameResources::TOWER_UNIT_ID || it == _spawners.end()) continue;
        it->second.MaxCount = count;
        it->second.CurrentCount = 0;
        for (int i = 0; i < count; ++i) {
            SpawnUnit(unitId);
            ++it->second.CurrentCount;
        }
    }
    // The saved health replaces the fresh value that Initialize gave the base, and the record is
    // set to match at once instead of waiting for the next LateUpdate.
    if (_baseCharacter) {
        _baseCharacter->Health = savedBaseHealth;
        model.SetBaseHP(savedBaseHealth);
    }
}

// Leaves CurrentCount to the callers, which each add one per call. Returns quietly when the type
// has no spawner or the pooled node has no PlayerCharacter.
void SpawnController::SpawnUnit(int unitId) {
    // The base is not spawned here: its id ends the run instead.
    if (unitId == GameResources::TOWER_UNIT_ID) {
        EndRun();
        return;
    }
    auto it = _spawners.find(unitId);
    if (it == _spawners.end() || !it->second.UnitData) return;
    const SpawnerData& spawner = it->second;
    Node* node = Pool()->Spawn(spawner.UnitData->Template, {}, 0.0f, Gameplay());
    auto* unit = node ? node->GetComponent<PlayerCharacter>() : nullptr;
    if (!unit) return;
    unit->SetControllers(_economyController, this);
    unit->Initialize(*spawner.UnitData, true);
    // A random offset of at most one unit from the origin, so units of the same type don't start
    // stacked on one point.
    Vec2 offset = Random::InsideUnitCircle();
    node->SetPosition(offset);
    if (unit->FlockAgent && spawner.FlockController) {
        // The agent gets its flock and unit data before it joins the flock.
        unit->FlockAgent->Initialize(*spawner.FlockController, *spawner.UnitData);
        spawner.FlockController->AddAgent(*unit->FlockAgent);
    }
    HomeCharacters.push_back(unit);
    // Raised last, so listeners see a unit that is initialized, positioned, in its flock and in
    // HomeCharacters.
    CharacterSpawned.Raise(*unit);
}

// Hands the nodes back to the pool without calling Die. Spawner counts and _baseCharacter are left
// as they were.
void SpawnController::RemoveHomeCharacters() {
    for (Character* c : HomeCharacters) Pool()->Despawn(&c->GetNode());
    HomeCharacters.clear();
}

// Keeps counts, flocks and lists in step with each death. A character without unit data gets id
// -1, which matches no spawner, but it is still erased from its list.
void SpawnController::OnCharacterDied(Character& character) {
    if (character.IsHome) {
        const int unitId = character.UnitData ? character.UnitData->UnitId : -1;
        auto it = _spawners.find(unitId);
        if (it != _spawners.end()) {
            --it->second.CurrentCount;
            auto* unit = dynamic_cast<PlayerCharacter*>(&character);
            if (unit && unit->FlockAgent && it->second.FlockController)
                it->second.FlockController->RemoveAgent(*unit->FlockAgent);
        } else if (unitId == GameResources::TOWER_UNIT_ID) {
            // Runs while the base is still in HomeCharacters. EndRun skips it, and the erase below
            // then removes it by pointer, so the removals made in between don't matter.
            EndRun();
        }
        std::erase(HomeCharacters, &character);
    } else {
        if (character.UnitData && character.UnitData->UnitId == GameResources::BOSS_UNIT_ID) _bossCharacter = nullptr;
        std::erase(AwayCharacters, &character);
        // Forces a grid rebuild before the next indexed query, which would otherwise still offer
        // the dead enemy until the next physics step.
        _awayDirty = true;
    }
}

// With the base at index 0 and three units behind it, the walk kills indices 3, 2 and 1 and passes
// over the base. RunCompleted is raised only after these deaths have been handled.
void SpawnController::EndRun() {
    // Each death takes its element out of the list, so walk from the back and re-check the size.
    for (std::size_t i = HomeCharacters.size(); i-- > 0;) {
        // Covers a death that removes more than one element: the index may then lie past the new
        // end.
        if (i >= HomeCharacters.size()) continue;
        Character* c = HomeCharacters[i];
        if (c != _baseCharacter && !c->IsDead) c->Die();
    }
    RunCompleted.Raise();
}

// The open popup is closed before the hook is raised, so listeners can open their own without
// having it closed here.
void SpawnController::EndRoundButtonClicked() {
    if (auto* registry = ControllerManager::Instance; registry && registry->PopupRequests)
        registry->PopupRequests->CloseActivePopup(true, nullptr);
    OnEndRoundButtonClicked.Raise();
}

// Each event adds one unit, so a bulk purchase that raises the hook once per level adds one unit
// per level. Upgrades that don't map to a unit type with a spawner are ignored.
void SpawnController::OnRunUpgradeElementUpgraded(const WorkshopUpgradeData& upgrade, int level) {
    (void)level;
    const int unitId = GameUtilities::GetQuantityUpgradeUnitId(upgrade.WorkshopUpgrade);
    auto it = _spawners.find(unitId);
    if (unitId < 0 || it == _spawners.end()) return;
    // Both counts rise before the spawn, so CharacterSpawned listeners already see the new totals.
    // With 2 of 3 units alive this gives 3 of 4: a fallen unit is not replaced.
    ++it->second.MaxCount;
    ++it->second.CurrentCount;
    SpawnUnit(unitId);
}

void SpawnController::DespawnCharacter(Character& character, float delay) {
    Pool()->Despawn(&character.GetNode(), delay);
}

// --- enemies ---

EnemySpawnChances SpawnController::GetEnemySpawnChances(int wave) const {
    const float w = static_cast<float>(wave);
    float basic, ranged, fast, tank;
    if (wave <= 2) {
        basic = 85.0f;
        ranged = 0.0f;
        fast = std::min(5.0f + 0.1f * w, 15.0f);
        tank = 0.0f;
    } else if (wave <= 49) {
        basic = std::max(95.0f - 0.3f * w, 20.0f);
        ranged = 0.0f;
        fast = std::min(5.0f + 0.1f * w, 25.0f);
        tank = std::min(2.0f + 0.3f * (w - 3.0f), 35.0f);
    } else {
        // From wave 50 the basic weight loses a further 10 but never drops below 20. Wave 60 gives
        // 77 - 10 = 67, next to ranged 7, fast 11 and tank 19.1.
        basic = std::max(std::max(95.0f - 0.3f * w, 20.0f) - 10.0f, 20.0f);
        ranged = std::min(5.0f + 0.2f * (w - 50.0f), 30.0f);
        fast = std::min(5.0f + 0.1f * w, 25.0f);
        tank = std::min(2.0f + 0.3f * (w - 3.0f), 35.0f);
    }
    // Cannot be zero, because the basic weight is at least 20 in each branch.
    const float total = basic + ranged + fast + tank;
    auto scale = [total](float weight) { return std::max(weight * 100.0f / total, 0.0f); };
    return {scale(basic), scale(ranged), scale(fast), scale(tank)};
}

void SpawnController::SpawnEnemy(int wave) {
    // Counted before the checks, so a release that produces no enemy still counts.
    ++_enemiesReleased;
    if (!_gameResources || _gameResources->EnemyUnitDatas.empty()) return;
    const int type = ChooseEnemyType(wave, Random::Range(0.0f, 100.0f));
    const auto& list = _gameResources->EnemyUnitDatas;
    // A type beyond the end of the list falls back to the last record: with two records, type 3
    // uses index 1.
    SpawnEnemyCharacter(list[static_cast<std::size_t>(std::min<int>(type, static_cast<int>(list.size()) - 1))], false);
}

// Walks the cumulative chances. In wave 10 a roll of 50 gives type 0, and 93 lies between about
// 90.1 and 96.0 and gives type 2. The roll is a parameter, so the same wave and roll always give
// the same type.
int SpawnController::ChooseEnemyType(int wave, float roll) const {
    const EnemySpawnChances chances = GetEnemySpawnChances(wave);
    // The default catches a roll at the very top of the range, or one just above a sum that
    // rounding left short of 100.
    int type = 3;
    if (roll < chances.Basic)
        type = 0;
    else if (roll < chances.Basic + chances.Ranged)
        type = 1;
    else if (roll < chances.Basic + chances.Ranged + chances.Fast)
        type = 2;
    // These two lines keep type 1 out before wave 50 and type 3 out before wave 3, even when the
    // roll lands on the default.
    if (type == 1 && wave < 50) type = 2;
    if (type == 3 && wave < 3) type = 2;
    return type;
}

void SpawnController::SpawnBoss(int wave) {
    (void)wave;
    ++_bossesReleased;
    if (!_gameResources) return;
    // _bossCharacter changes only when the spawn succeeds, and OnCharacterDied clears it.
    if (Character* boss = SpawnEnemyCharacter(_gameResources->BossUnitData, true)) _bossCharacter = boss;
}

// Shared by normal enemies and bosses. The position and the boss flag are set before Initialize,
// so both are available to it. Unlike SpawnUnit it does not raise CharacterSpawned.
Character* SpawnController::SpawnEnemyCharacter(const ringfort::UnitData& unitData, bool isBoss) {
    Node* node = Pool()->Spawn(unitData.Template, {}, 0.0f, Gameplay());
    auto* enemy = node ? node->GetComponent<EnemyCharacter>() : nullptr;
    if (!enemy) return nullptr;
    node->SetPosition(RandomRimPosition());
    enemy->SetControllers(_economyController, this);
    enemy->SetBoss(isBoss);
    enemy->Initialize(unitData, false);
    AwayCharacters.push_back(enemy);
    _awayDirty = true;
    return enemy;
}

// Normalizes a random point to get a direction: (0.3, 0.4) has length 0.5, becomes (0.6, 0.8) and
// is then scaled to EnemySpawnDistance.
Vec2 SpawnController::RandomRimPosition() const {
    Vec2 p = Random::InsideUnitCircle();
    const float length = p.Magnitude();
    // A point almost at the centre has no usable direction, and dividing by its length could blow
    // up, so the result is then the origin.
    Vec2 direction = length > 0.00001f ? p / length : Vec2::Zero();
    return direction * EnemySpawnDistance;
}

// --- projectiles ---

Projectile* SpawnController::SpawnProjectile(Character& source, Character* target, const ringfort::UnitData& unitData,
                                             float projectileSpeed, const BigNumber& damage, bool ricochet,
                                             int ricochetCount, bool isCritical, float knockbackForce,
                                             float areaDamageRadius) {
    // Starts at the shooter's position. The template comes from the unit data passed in, and the
    // tint from the shooter's side.
    Node* node = Pool()->Spawn(unitData.ProjectileTemplate, source.Position(), 0.0f, Gameplay());
    auto* projectile = node ? node->GetComponent<Projectile>() : nullptr;
    if (!projectile) return nullptr;
    projectile->SetControllers(_economyController, this);
    projectile->Initialize(&source, target, damage, projectileSpeed, SideColour(source.IsHome), ricochet, ricochetCount,
                           isCritical, knockbackForce, areaDamageRadius);
    return projectile;
}

Color SpawnController::SideColour(bool isHome) const {
    if (!_gameResources) return isHome ? Color::FromHex(0x3CA0F0) : Color::FromHex(0xF05A46);
    return isHome ? _gameResources->HomeColor : _gameResources->AwayColor;
}

// Tiers count from 1 while the list counts from 0, so tier 3 reads index 2. Without records or a
// user, or with a tier outside the list, the plain enemy colour is used.
Color SpawnController::EnemyTierColour() const {
    if (!_gameResources || !_user) return SideColour(false);
    const int tier = _user->CurrentTier;
    if (tier < 1 || tier > static_cast<int>(_gameResources->TierDatas.size())) return SideColour(false);
    const Color colour = _gameResources->TierDatas[static_cast<std::size_t>(tier - 1)].EnemyColor;
    // A fully transparent tier colour counts as not set.
    return colour.a > 0.0f ? colour : SideColour(false);
}

}  // namespace ringfort

namespace ringfort {

// --- queries ---

namespace {

// Below this many enemies a plain scan beats building the index.
constexpr std::size_t INDEX_MIN_COUNT = 48;

// Skips the dead and those the filter rejects, and returns null when nobody is left. The
// comparison is strict, so of two at equal distance the one earlier in the list wins.
template <class Accept>
Character* ScanNearest(const std::vector<Character*>& list, Vec2 position, Accept&& accept) {
    Character* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Character* c : list) {
        if (c->IsDead || !accept(*c)) continue;
        const float d = CharacterGrid::Distance(position, c->Position());
        if (d < best) {
            best = d;
            nearest = c;
        }
    }
    return nearest;
}

}  // namespace

// A null result tells the caller to scan the list itself. The grid is a cache that this const
// method refreshes when needed.
const CharacterGrid* SpawnController::IndexFor(bool isHome) const {
    // Units move every frame by their flock and are few; only the enemies are indexed. Enemies
    // move only by physics steps, so the index stays exact until the next step; inside a step's
    // contact delivery positions are already new while the count is not, so scan there.
    if (isHome || AwayCharacters.size() < INDEX_MIN_COUNT) return nullptr;
    const PhysicsWorld* world = PhysicsWorld::ForScene(GetNode().GetScene());
    if (!world || world->IsLocked()) return nullptr;
    // Rebuilds at most once per physics step, unless a spawn or death has changed the list since.
    // Many queries in one step therefore share a single rebuild.
    if (_awayDirty || world->StepCount() != _awayGridStep) {
        _awayGrid.Rebuild(AwayCharacters);
        _awayDirty = false;
        _awayGridStep = world->StepCount();
    }
    return &_awayGrid;
}

// The target is the one character to leave out, as when looking for the next one to hit. Null
// leaves nobody out.
Character* SpawnController::GetNearestCharacter(Vec2 position, bool isHome, const Character* target) const {
    if (const CharacterGrid* index = IndexFor(isHome)) return index->Nearest(position, target);
    return ScanNearest(ListFor(isHome), position, [target](const Character& c) { return &c != target; });
}

Character* SpawnController::GetNearestCharacterInRadius(Vec2 position, bool isHome, float radius) const {
    if (const CharacterGrid* index = IndexFor(isHome)) return index->NearestWithin(position, position, radius);
    return ScanNearest(ListFor(isHome), position,
                       [&](const Character& c) { return CharacterGrid::Distance(position, c.Position()) < radius; });
}

// Two different centres are in play: candidates must lie within radius of the world origin, but
// the nearest is measured from position. With radius 5 and position (4, 0), an enemy at (6, 0) is
// closer but rejected, so one at (1, 0) is returned.
Character* SpawnController::GetNearestCharacterInDistanceAndRadius(Vec2 position, bool isHome, float radius) const {
    if (const CharacterGrid* index = IndexFor(isHome)) return index->NearestWithin(position, Vec2::Zero(), radius);
    return ScanNearest(ListFor(isHome), position, [&](const Character& c) {
        return CharacterGrid::Distance(Vec2::Zero(), c.Position()) < radius;
    });
}

Character* SpawnController::GetNearestCharacterForRangedInDistanceAndRadius(Vec2 position, bool isHome, float radius,
                                                                            float attackDistance) const {
    // Widens the circle around the origin by the attack distance: radius 5 and attack distance 3
    // accept enemies less than 8 from the origin.
    return GetNearestCharacterInDistanceAndRadius(position, isHome, radius + attackDistance);
}

// Allocates a new vector on each call. Frequent callers can pass their own buffer to the other
// overload.
std::vector<Character*> SpawnController::GetAllCharactersInRadius(Vec2 position, float radius) const {
    std::vector<Character*> found;
    GetAllCharactersInRadius(position, radius, found);
    return found;
}

// Searches enemies only, unlike the nearest queries, which take a side. An enemy exactly at the
// radius is left out by the scan.
void SpawnController::GetAllCharactersInRadius(Vec2 position, float radius, std::vector<Character*>& found) const {
    // Emptied before either path, so a reused buffer carries no results over from an earlier
    // query.
    found.clear();
    if (const CharacterGrid* index = IndexFor(false)) {
        index->AllWithin(position, radius, found);
        return;
    }
    for (Character* c : AwayCharacters)
        if (!c->IsDead && CharacterGrid::Distance(position, c->Position()) < radius) found.push_back(c);
}

}  // namespace ringfort
