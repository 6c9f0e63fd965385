/*
 * Turns a ranged unit's attack into projectiles. FindNearestCharacter asks the spawn controller
 * for a target on the other side, and PerformAttack rolls the shot's properties once and has the
 * controller spawn it. Both do nothing without a spawn controller and a unit record.
 */
#include "game/systems/battle/RangeCharacter.h"

#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "game/systems/battle/SpawnController.h"
#include "game/rules/records/UnitData.h"

namespace ringfort {

Character* RangeCharacter::FindNearestCharacter() {
    if (!_spawnController || !UnitData) return nullptr;
    return _spawnController->GetNearestCharacterForRangedInDistanceAndRadius(
        Position(), !IsHome, UnitData->FindTargetRadius, AttackDistance);
}

void RangeCharacter::PerformAttack(Character& target) {
    if (!_spawnController || !UnitData) return;
    bool isCritical = false;
    const BigNumber damage = RollAttackDamage(target, isCritical);
    const bool ricochet = Roll(RicochetChance, 0.02f);
    const float force = Roll(KnockbackChance) ? KnockbackForce : 0.0f;
    // Listeners hear of the attack before its projectile exists.
    CharacterAttacked.Raise(*this);
    _spawnController->SpawnProjectile(*this, &target, *UnitData, ProjectileSpeed, damage, ricochet, RicochetCount,
                                      isCritical, force, AreaDamageRadius);
    // The extra shots reuse the first shot's damage and critical result without rolling again, and
    // carry no ricochet and no push.
    if (!Roll(MultishotChance)) return;
    Character* aim = &target;
    Scheduler::Main().After(
        MULTISHOT_DELAY,
        [this, aim, damage, isCritical] {
            // A unit already back in the pool fires nothing.
            if (!GetNode().ActiveInHierarchy() || !_spawnController || !UnitData) return;
            for (int i = 0; i < MultishotCount; ++i)
                _spawnController->SpawnProjectile(*this, aim, *UnitData, ProjectileSpeed, damage, false, 0, isCritical,
                                                  0.0f, AreaDamageRadius);
        },
        &GetNode());
}

}  // namespace ringfort
