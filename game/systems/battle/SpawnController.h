#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "game/systems/battle/CharacterGrid.h"
#include "game/rules/battle/EnemySpawnChances.h"
#include "game/rules/battle/GameState.h"
#include "game/rules/battle/SpawnerData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ringfort {
class EconomyController;
class GameResources;
struct UnitData;
struct WorkshopUpgradeData;

class BaseCharacter;
class Character;
class CreativeController;
class GameController;
class LevelController;
class Node;
class ObjectPool;
class Projectile;
class RunController;
class User;

/// Owns who is on the battlefield: places the base, fields the player's units (or restores a
/// saved run), releases enemies at the rim, keeps the two lists of living characters, answers
/// the nearest-character queries, creates projectiles and ends the run when the base dies.
class SpawnController : public Component {
public:
    /// Raised when the base has died and the player's units have been killed.
    static inline thread_local Hook<> RunCompleted;
    /// Raised when the player ended the run from the battle settings.
    static inline thread_local Hook<> OnEndRoundButtonClicked;
    /// Raised when a player unit has been placed.
    static inline thread_local Hook<Character&> CharacterSpawned;

    /// Search radius of a rocket that lost its target.
    static constexpr float ROCKET_RETARGET_RADIUS = 10.0f;

    /// Parent of every spawned character and projectile; made under the controller when not set.
    Node* GameplayTransform = nullptr;
    /// The player's side (the base and the units), in spawn order.
    std::vector<Character*> HomeCharacters;
    /// The enemies, in spawn order.
    std::vector<Character*> AwayCharacters;
    /// Radius of the circle on which enemies appear.
    float EnemySpawnDistance = 5.0f;
    /// Pool template of a flock.
    std::string FlockControllerTemplate = "FlockController";
    /// Pool template of the base.
    std::string BaseTemplate = "Base";

    /// Takes the registry's controllers, subscribes to the run hooks, registers the templates.
    void Awake() override;
    /// Drops the subscriptions.
    void OnDestroy() override;
    /// Keeps the run record's base health current, so a resumed run gets the health it left with.
    void LateUpdate() override;

    /// Takes the level, economy and run controllers from the run driver.
    void Init(GameController& gameController);
    /// Sets up the spawners, places the base and fields or restores the units (run state Loaded).
    void StartSpawn();
    /// Fields one more unit of a type; the base's id ends the run.
    void SpawnUnit(int unitId);
    /// Releases one regular enemy of the given wave at the rim.
    void SpawnEnemy(int wave);
    /// Releases the boss at the rim (the wave does not matter).
    void SpawnBoss(int wave);
    /// The four enemy type percentages of a wave.
    EnemySpawnChances GetEnemySpawnChances(int wave) const;
    /// The enemy type (0 basic, 1 ranged, 2 fast, 3 tank) a roll in [0, 100] gives at a wave:
    /// ranged enemies come from wave 50 on and tanks from wave 3 on, fast ones in their place.
    int ChooseEnemyType(int wave, float roll) const;
    /// Returns the character's object to the pool after delay seconds of real time.
    void DespawnCharacter(Character& character, float delay);
    /// Creates and launches a projectile of the unit record's template from source at target.
    Projectile* SpawnProjectile(Character& source, Character* target, const ringfort::UnitData& unitData,
                                float projectileSpeed, const BigNumber& damage, bool ricochet, int ricochetCount,
                                bool isCritical, float knockbackForce, float areaDamageRadius);
    /// Returns every player-side character to the pool at once, without deaths or hooks.
    void RemoveHomeCharacters();

    /// The nearest living character of the side to position, other than target.
    Character* GetNearestCharacter(Vec2 position, bool isHome, const Character* target = nullptr) const;
    /// The nearest living character of the side closer than radius to position.
    Character* GetNearestCharacterInRadius(Vec2 position, bool isHome, float radius) const;
    /// The nearest to position among those closer than radius to the arena centre.
    Character* GetNearestCharacterInDistanceAndRadius(Vec2 position, bool isHome, float radius) const;
    /// The nearest to position among those closer than radius + attackDistance to the arena centre.
    Character* GetNearestCharacterForRangedInDistanceAndRadius(Vec2 position, bool isHome, float radius,
                                                               float attackDistance) const;
    /// Every living enemy closer than radius to position, in list order.
    std::vector<Character*> GetAllCharactersInRadius(Vec2 position, float radius) const;
    /// The same, written into found (emptied first) so a caller can reuse its buffer.
    void GetAllCharactersInRadius(Vec2 position, float radius, std::vector<Character*>& found) const;
    /// Tells the queries that code moved characters outside a physics step (tools, tests).
    void MarkCharactersMoved() { _awayDirty = true; }

    /// The base of this run, or none before it spawned.
    class BaseCharacter* BaseCharacter() const {
        return _baseCharacter;
    }
    /// The living boss, or none.
    Character* BossCharacter() const { return _bossCharacter; }
    /// The spawners by player unit id.
    const std::map<int, SpawnerData>& Spawners() const { return _spawners; }
    /// Regular enemies and bosses released in this run.
    int EnemiesReleased() const { return _enemiesReleased; }
    int BossesReleased() const { return _bossesReleased; }

    /// The data records in use.
    const ringfort::GameResources* GetGameResources() const { return _gameResources; }
    /// The economy in use.
    ringfort::EconomyController* GetEconomyController() const { return _economyController; }
    /// The colour of a side's characters and shots.
    Color SideColour(bool isHome) const;
    /// The current tier's enemy tint (the away colour when the tier has none).
    Color EnemyTierColour() const;
    /// Uses these records and this profile in place of the registry's (headless scenes).
    void SetSources(const ringfort::GameResources* resources, User* user, CreativeController* creative = nullptr);

private:
    void OnStateChanged(GameState state);
    void OnCharacterDied(Character& character);
    void OnRunUpgradeElementUpgraded(const WorkshopUpgradeData& upgrade, int level);
    void EndRoundButtonClicked();
    void InitSpawners();
    void InitSpawner(int unitId, const std::string& spawnRateKey, const std::string& maxCountKey);
    void RegisterSpawner(const ringfort::UnitData& unitData, int maxCount);
    FlockController* CreateFlock(const ringfort::UnitData& unitData);
    void SpawnBase();
    void SpawnAllUnits();
    void LoadRun(const BigNumber& savedBaseHealth);
    void EndRun();
    Character* SpawnEnemyCharacter(const ringfort::UnitData& unitData, bool isBoss);
    Vec2 RandomRimPosition() const;
    const ringfort::UnitData* UnitDataById(int unitId) const;
    ObjectPool* Pool();
    Node* Gameplay();
    const std::vector<Character*>& ListFor(bool isHome) const { return isHome ? HomeCharacters : AwayCharacters; }
    const CharacterGrid* IndexFor(bool isHome) const;

    class BaseCharacter* _baseCharacter = nullptr;
    Character* _bossCharacter = nullptr;
    std::map<int, SpawnerData> _spawners;
    // The enemies' index; valid while no physics step ran and the list did not change.
    mutable CharacterGrid _awayGrid;
    mutable bool _awayDirty = true;
    mutable std::uint64_t _awayGridStep = 0;

    CreativeController* _creativeController = nullptr;
    const ringfort::GameResources* _gameResources = nullptr;
    User* _user = nullptr;
    GameController* _gameController = nullptr;
    LevelController* _levelController = nullptr;
    ringfort::EconomyController* _economyController = nullptr;
    RunController* _runController = nullptr;
    ObjectPool* _pool = nullptr;
    int _enemiesReleased = 0;
    int _bossesReleased = 0;

    Subscription _stateChanged;
    Subscription _characterDied;
    Subscription _endRoundClicked;
    Subscription _upgraded;
};

}  // namespace ringfort
