/*
 * Replaces the direct strike with a projectile; _attackCount is not raised here, so StrikePower()
 * stays at AttackPower × 1.04⁰ = AttackPower.
 */
#include "game/systems/battle/EnemyRangedCharacter.h"

#include "game/systems/battle/SpawnController.h"

namespace ringfort {

void EnemyRangedCharacter::PerformAttack(Character& target) {
    if (!_spawnController || !UnitData) return;
    _spawnController->SpawnProjectile(*this, &target, *UnitData, ProjectileSpeed, StrikePower(), false, 0, false, 0.0f,
                                      0.0f);
}

}  // namespace ringfort
