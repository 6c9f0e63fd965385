/*
 * Finds an enemy within the unit's target radius and strikes it without a projectile, rolling and
 * applying the damage in one call.
 */
#include "game/systems/battle/MeleeCharacter.h"

#include "game/systems/battle/SpawnController.h"
#include "game/rules/records/UnitData.h"

namespace ringfort {

Character* MeleeCharacter::FindNearestCharacter() {
    // With no spawner or unit data there is no target.
    if (!_spawnController || !UnitData) return nullptr;
    return _spawnController->GetNearestCharacterInDistanceAndRadius(Position(), !IsHome, UnitData->FindTargetRadius);
}

void MeleeCharacter::PerformAttack(Character& target) {
    bool isCritical = false;
    const BigNumber damage = RollAttackDamage(target, isCritical);
    target.TakeDamage(this, &target, damage, isCritical, 0.0f);
}

}  // namespace ringfort
