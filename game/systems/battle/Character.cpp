/*
 * Carries a fighter through its life. Awake finds the controllers and subscribes to the run hooks,
 * Initialize switches the body on and reads the stats, Update drives the attack cycle, and
 * TakeDamage leads to Die, which hands the character to the spawner. Subclasses supply
 * PerformAttack and may replace the other virtual steps. IsDead is the shared gate: while it is
 * set, this code's hits, stat updates and attacks stop until the next Initialize.
 */
#include "game/systems/battle/Character.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleBurst.h"
#include "game/systems/battle/CharacterGrid.h"
#include "game/systems/battle/CharacterView.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/battle/RunUpgradeEvents.h"
#include "game/rules/records/GameResources.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace ringfort {

namespace {

// Identities come from a generator of their own so they never shift the game's random sequence.
std::string NewGuidText() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t hi = generator();
    const std::uint64_t lo = generator();
    char text[37];
    // The fixed 4 is the version digit of a random GUID, and 0x8000 with 14 random bits gives the
    // variant group, 8000 to bfff. The text takes 36 characters plus the terminator.
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFF),
                  static_cast<unsigned>(0x8000 | ((lo >> 48) & 0x3FFF)),
                  static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}

}  // namespace

void Character::Awake() {
    if (GameController* game = GameController::Instance) {
        // Only empty pointers are filled, so controllers given earlier through SetControllers win
        // over the run driver's.
        if (!_economyController) _economyController = game->EconomyController;
        if (!_spawnController) _spawnController = game->SpawnController;
    }
    if (_spawnController && !_gameResources) _gameResources = _spawnController->GetGameResources();
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
    _upgraded = RunUpgradeEvents::OnRunUpgradeElementUpgraded.Subscribe(
        [this](const WorkshopUpgradeData& data, int level) { OnRunUpgradeElementUpgraded(data, level); });
}

void Character::OnDestroy() {
    // The hook callbacks capture this, so they must be dropped before the character goes away.
    _stateChanged.Reset();
    _upgraded.Reset();
}

void Character::SetControllers(ringfort::EconomyController* economy, SpawnController* spawner) {
    _economyController = economy;
    _spawnController = spawner;
    // A null spawner leaves the earlier resources in place, so SideColour can still use them.
    if (spawner) _gameResources = spawner->GetGameResources();
}

void Character::OnStateChanged(GameState state) {
    if (state == GameState::Paused) OnPause();
    if (state == GameState::Playing) OnResume();
}

void Character::OnPause() { _isPaused = true; }

void Character::OnResume() { _isPaused = false; }

void Character::Update() {
    if (_isInitialized && !IsDead && !_isPaused) HandleAttack();
}

Vec2 Character::Position() const { return GetNode().Position(); }

float Character::GameSpeed() const { return _economyController ? _economyController->GameSpeed : 1.0f; }

float Character::GameDelta() const { return Time::DeltaTime() * GameSpeed(); }

Color Character::SideColour(bool isHome) const {
    if (_spawnController) return _spawnController->SideColour(isHome);
    if (_gameResources) return isHome ? _gameResources->HomeColor : _gameResources->AwayColor;
    return Color::White();
}

void Character::SetAlive(bool alive) {
    if (Collider) Collider->SetEnabled(alive);
    if (SpriteView) SpriteView->GetNode().SetActive(alive);
}

void Character::Initialize(const ringfort::UnitData& unitData, bool isHome) {
    SetAlive(true);
    UniqueId = NewGuidText();
    UnitData = &unitData;
    IsHome = isHome;
    IsDead = false;
    _isInitialized = true;
    if (DeadParticleSystem) {
        DeadParticleSystem->StartColour = SideColour(isHome);
        DeadParticleSystem->EndColour = SideColour(isHome).WithAlpha(0.0f);
    }
    // Side, type and the cleared IsDead must be set by now: UpdateStats returns early for a dead
    // or typeless character and asks the economy by side. The spawn hook comes after it, so
    // listeners see finished stats.
    UpdateStats(true);
    CharacterSpawned.Raise(*this);
}

void Character::UpdateStats(bool isInitial) {
    if (IsDead || !UnitData || !_economyController) return;
    const ringfort::EconomyController& e = *_economyController;
    const ringfort::UnitData& data = *UnitData;
    MoveSpeed = e.GetMoveSpeed(IsHome, data);
    AttackSpeed = e.GetAttackSpeed(IsHome, data);
    AttackPower = e.GetDamage(IsHome, data);
    // Later updates change the maximum but not current health: a unit at 40 of 100 stays at 40
    // when the maximum becomes 150.
    if (isInitial) Health = e.GetMaxHealth(IsHome, data);
    MaxHealth = e.GetMaxHealth(IsHome, data);
    AttackDistance = e.GetAttackRange(IsHome, data);
    // The values from here to the area radius are asked without side or type, so both sides store
    // the same ones.
    CriticalChance = e.GetCriticalChance();
    CriticalFactor = e.GetCriticalDamage();
    SuperCriticalChance = e.GetSuperCriticalChance();
    SuperCriticalFactor = e.GetSuperCriticalDamage();
    RicochetChance = e.GetRicochetChance();
    RicochetCount = e.GetRicochetCount();
    MultishotChance = e.GetMultishotChance();
    MultishotCount = e.GetMultishotCount();
    KnockbackChance = e.GetKnockbackChance();
    KnockbackForce = e.GetKnockbackForce();
    AreaDamageRadius = e.GetAreaDamageRadius();
    Mass = e.GetMass(IsHome, data);
    ProjectileSpeed = e.GetProjectileSpeed(IsHome, data);
}

void Character::OnRunUpgradeElementUpgraded(const WorkshopUpgradeData& data, int level) {
    (void)data;
    (void)level;
    UpdateStats(false);
}

void Character::HandleAttack() {
    if (TargetCharacter && TargetCharacter->IsDead) TargetCharacter = nullptr;
    Character* target = FindNearestCharacter();
    // The frame that uses up the cooldown still returns, so the next attack comes a frame later at
    // the earliest.
    if (_attackCooldown > 0.0f) {
        IsCooldownActive = true;
        _attackCooldown -= GameDelta();
        return;
    }
    IsCooldownActive = false;
    if (!target) return;
    // The target is set even when out of reach, which gives the flock someone to chase.
    TargetCharacter = target;
    if (AttackDistance >= CharacterGrid::Distance(Position(), target->Position())) {
        PerformAttack(*target);
        // The cooldown starts only after an attack, so a waiting character strikes on the first
        // frame its target is in reach. An AttackSpeed of 2 gives 0.5 seconds of game time, or
        // 0.25 real seconds at game speed 2.
        _attackCooldown = 1.0f / AttackSpeed;
    }
}

Character* Character::FindNearestCharacter() {
    return _spawnController ? _spawnController->GetNearestCharacter(Position(), !IsHome, nullptr) : nullptr;
}

// A raised min makes success rarer: a chance of 75 passes about half the time with min 50, and a
// chance at or below min never passes.
bool Character::Roll(float chance, float min) { return Random::Range(min, 100.0f) < chance; }

BigNumber Character::RollAttackDamage(const Character& target, bool& isCritical) const {
    BigNumber damage = AttackPower;
    isCritical = false;
    if (Roll(CriticalChance)) {
        // The super-critical roll happens only inside a critical hit and the factors multiply:
        // power 10 with factors 3 and 2 gives 60. The flag reports both kinds alike.
        if (Roll(SuperCriticalChance)) damage = damage * static_cast<double>(SuperCriticalFactor);
        damage = damage * static_cast<double>(CriticalFactor);
        isCritical = true;
    }
    // Distance is measured from the arena centre, not from the attacker, and rounded down. At 4.7
    // meters and 5 percent per meter, 60 damage gains 4 times 3 and becomes 72.
    const int meters = static_cast<int>(std::floor(CharacterGrid::Distance(Vec2::Zero(), target.Position())));
    if (meters >= 1 && _economyController) {
        const float perMeter = _economyController->GetDamagePerMeter() * 0.01f;
        damage = damage + damage * static_cast<double>(perMeter) * static_cast<double>(meters);
    }
    return damage;
}

void Character::TakeDamage(Character* source, Character* target, const BigNumber& damage, bool isCritical,
                           float knockbackForce) {
    // Damage always lands on this character; the target argument is only passed on to the hook.
    if (IsDead) return;
    Health = BigNumber::Max(Health - damage, BigNumber(0));
    CharacterReceivedDamaged.Raise(source, target, damage, isCritical);
    // The push comes before the death check, so a killing blow also pushes.
    if (knockbackForce > std::numeric_limits<float>::denorm_min()) Knockback(knockbackForce);
    if (Health <= BigNumber(0)) Die();
}

void Character::Knockback(float force) { (void)force; }

void Character::Die() {
    if (Collider) Collider->SetEnabled(false);
    // Set before the hook is raised, so a listener that deals more damage to this character cannot
    // make it die twice.
    IsDead = true;
    CharacterDied.Raise(*this);
    if (SpriteView) SpriteView->GetNode().SetActive(false);
    if (DeadParticleSystem) {
        // The burst runs at the battle's speed, taken once at the moment of death.
        DeadParticleSystem->TimeScale = GameSpeed();
        DeadParticleSystem->Play();
    }
    if (_spawnController && UnitData) _spawnController->DespawnCharacter(*this, UnitData->DespawnDelay);
}

}  // namespace ringfort
