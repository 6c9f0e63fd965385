/*
 * Attacks with beams, which are projectiles spawned through the spawn controller and then given
 * this unit's durations. PerformAttack rolls damage, ricochet and knockback, fires one beam and
 * may schedule more after a delay. The latest beam is remembered so that it can fade when the unit
 * dies.
 */
#include "game/systems/battle/LaserCharacter.h"

#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "game/systems/battle/LaserProjectile.h"
#include "game/systems/battle/SpawnController.h"
#include "game/rules/records/UnitData.h"

namespace ringfort {

Character* LaserCharacter::FindNearestCharacter() {
    if (!_spawnController || !UnitData) return nullptr;
    // !IsHome asks for characters of the opposing side.
    return _spawnController->GetNearestCharacterForRangedInDistanceAndRadius(
        Position(), !IsHome, UnitData->FindTargetRadius, AttackDistance);
}

void LaserCharacter::FireBeam(Character* target, const BigNumber& damage, bool ricochet, int ricochetCount,
                              bool isCritical, float force) {
    Projectile* fired = _spawnController->SpawnProjectile(*this, target, *UnitData, ProjectileSpeed, damage, ricochet,
                                                          ricochetCount, isCritical, force, 0.0f);
    // The cast gives null for a null result or another kind of projectile, and _currentLaser then
    // keeps its earlier value.
    if (auto* beam = dynamic_cast<LaserProjectile*>(fired)) {
        beam->LaserDuration = LaserDuration;
        beam->FadeOutDuration = FadeOutDuration;
        _currentLaser = beam;
    }
}

void LaserCharacter::PerformAttack(Character& target) {
    if (!_spawnController || !UnitData) return;
    bool isCritical = false;
    const BigNumber damage = RollAttackDamage(target, isCritical);
    const bool ricochet = Roll(RicochetChance);
    const float force = Roll(KnockbackChance) ? KnockbackForce : 0.0f;
    // Raised once per attack; the delayed extra beams do not raise it again.
    CharacterAttacked.Raise(*this);
    FireBeam(&target, damage, ricochet, ricochet ? RicochetCount : 0, isCritical, force);
    if (!Roll(MultishotChance)) return;
    Character* aim = &target;
    Scheduler::Main().After(
        MULTISHOT_DELAY,
        [this, aim, damage, isCritical] {
            // The unit may have been switched off during the delay, so the conditions are tested
            // again before firing.
            if (!GetNode().ActiveInHierarchy() || !_spawnController || !UnitData) return;
            // Extra beams reuse the first one's damage and critical result, without ricochet or
            // push. A MultishotCount of 2 makes three beams in all.
            for (int i = 0; i < MultishotCount; ++i) FireBeam(aim, damage, false, 0, isCritical, 0.0f);
        },
        &GetNode());
}

void LaserCharacter::Die() {
    // A pooled beam may serve another unit by now; only this unit's own beam fades.
    if (_currentLaser && !_currentLaser->IsDespawned() && _currentLaser->Source() == this)
        _currentLaser->StartFadeOut();
    Character::Die();
}

}  // namespace ringfort
