#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/pool/IPoolable.h"
#include "game/rules/battle/GameState.h"

#include <string>

namespace ringfort {
class EconomyController;
class GameResources;
struct UnitData;
struct WorkshopUpgradeData;

class CharacterView;
class Collider2D;
class ParticleBurst;
class SpawnController;

/// A fighter of the battle: the base, a player unit or an enemy. It takes its stats from the
/// economy, attacks on a cooldown of game time, takes damage and dies back into the pool.
class Character : public Component, public IPoolable {
public:
    /// Raised at the end of every initialisation.
    static inline thread_local Hook<Character&> CharacterSpawned;
    /// Raised at every death, after IsDead is set.
    static inline thread_local Hook<Character&> CharacterDied;
    /// Raised when a unit fires a shot or a beam at a target.
    static inline thread_local Hook<Character&> CharacterAttacked;
    /// Raised at every hit on a living character (source, target named by the hit, damage, critical).
    static inline thread_local Hook<Character*, Character*, BigNumber, bool> CharacterReceivedDamaged;

    /// Played at death, tinted with the side's colour; may be none.
    ParticleBurst* DeadParticleSystem = nullptr;
    /// Shown while alive.
    CharacterView* SpriteView = nullptr;
    /// Enabled while alive.
    Collider2D* Collider = nullptr;

    /// A fresh GUID text at every initialisation.
    std::string UniqueId;
    /// True for the player's side.
    bool IsHome = false;
    /// Current health.
    BigNumber Health = 0;
    /// Maximum health.
    BigNumber MaxHealth = 0;
    /// Base damage of one attack.
    BigNumber AttackPower = 0;
    /// Reach of an attack.
    float AttackDistance = 0.0f;
    /// Attacks per second.
    float AttackSpeed = 0.0f;
    /// Movement speed.
    float MoveSpeed = 0.0f;
    /// Percent chance of a critical hit.
    float CriticalChance = 0.0f;
    /// Percent chance that a critical hit is super-critical.
    float SuperCriticalChance = 0.0f;
    /// Damage factor of a critical hit.
    float CriticalFactor = 1.0f;
    /// Extra damage factor of a super-critical hit.
    float SuperCriticalFactor = 1.0f;
    /// Percent chance of a ricochet.
    float RicochetChance = 0.0f;
    /// Percent chance of extra shots.
    float MultishotChance = 0.0f;
    /// Percent chance of a push.
    float KnockbackChance = 0.0f;
    /// Extra hits of a ricochet.
    int RicochetCount = 0;
    /// Extra shots of a multishot.
    int MultishotCount = 0;
    /// Push given to a hit enemy.
    float KnockbackForce = 0.0f;
    /// Set at death.
    bool IsDead = false;
    /// The type's record.
    const ringfort::UnitData* UnitData = nullptr;
    /// The current target (the flock chases it).
    Character* TargetCharacter = nullptr;
    /// True while the attack cooldown runs (the flock holds back).
    bool IsCooldownActive = false;
    /// Divides knockback.
    float Mass = 1.0f;
    /// Radius of explosions of its projectiles.
    float AreaDamageRadius = 0.0f;
    /// Launch speed of its projectiles.
    float ProjectileSpeed = 0.0f;

    /// Takes the economy and the spawner from the run driver; subscribes to the run hooks.
    void Awake() override;
    /// Drops the hook subscriptions.
    void OnDestroy() override;
    /// Runs the attack cycle while initialised, alive and not paused.
    void Update() override;

    /// Resets identity, flags and stats for a fresh life on the given side.
    virtual void Initialize(const ringfort::UnitData& unitData, bool isHome);
    /// One frame of the attack cycle.
    virtual void HandleAttack();
    /// The enemy this character would attack now, or none.
    virtual Character* FindNearestCharacter();
    /// Delivers one attack on target.
    virtual void PerformAttack(Character& target) = 0;
    /// Lowers health, reports the hit, pushes and dies when health runs out.
    virtual void TakeDamage(Character* source, Character* target, const BigNumber& damage, bool isCritical,
                            float knockbackForce);
    /// Pushes the character away from the arena centre (only enemies move).
    virtual void Knockback(float force);
    /// Switches the character off, reports the death and returns it to the pool later.
    virtual void Die();
    /// Recomputes the stats from the economy; health is reset only on the first update.
    virtual void UpdateStats(bool isInitial);
    /// An in-run upgrade was bought: refresh the stats.
    virtual void OnRunUpgradeElementUpgraded(const WorkshopUpgradeData& data, int level);
    /// The run was paused.
    virtual void OnPause();
    /// The run resumed.
    virtual void OnResume();

    /// World position.
    Vec2 Position() const;
    /// Set by the first initialisation.
    bool IsInitialized() const { return _isInitialized; }
    /// True between OnPause and OnResume.
    bool IsPaused() const { return _isPaused; }
    /// Seconds of game time until the next attack.
    float AttackCooldown() const { return _attackCooldown; }
    /// Sets the cooldown (tests, tools).
    void SetAttackCooldown(float seconds) { _attackCooldown = seconds; }
    /// The spawner this character asks (the run driver's unless set).
    SpawnController* Spawner() const { return _spawnController; }
    /// Uses these controllers in place of the run driver's (headless scenes, tools).
    void SetControllers(ringfort::EconomyController* economy, SpawnController* spawner);

protected:
    /// Frame time times the game speed.
    float GameDelta() const;
    /// The economy's game speed (1 without an economy).
    float GameSpeed() const;
    /// One player attack's damage: critical and super-critical rolls, then damage per meter.
    BigNumber RollAttackDamage(const Character& target, bool& isCritical) const;
    /// Percentage roll against a chance, in [min, 100].
    static bool Roll(float chance, float min = 0.0f);
    /// The side's colour from the game resources.
    Color SideColour(bool isHome) const;
    /// Shows or hides the sprite and enables or disables the collider.
    void SetAlive(bool alive);

    float _attackCooldown = 0.0f;
    bool _isInitialized = false;
    bool _isPaused = false;
    ringfort::EconomyController* _economyController = nullptr;
    SpawnController* _spawnController = nullptr;
    const GameResources* _gameResources = nullptr;

private:
    void OnStateChanged(GameState state);

    Subscription _stateChanged;
    Subscription _upgraded;
};

}  // namespace ringfort
