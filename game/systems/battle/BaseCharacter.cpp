/*
 * Runs the player's base on top of the shared character code. A stats update reads maximum health,
 * regeneration and both defences from the economy; Update then heals at that rate and TakeDamage
 * weakens hits with those defences. A dead base no longer heals, takes hits or refreshes its stats
 * until it is initialised again.
 */
#include "game/systems/battle/BaseCharacter.h"

#include "game/systems/battle/CharacterView.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/WorkshopUpgrade.h"

namespace ringfort {

void BaseCharacter::Initialize(const ringfort::UnitData& unitData, bool isHome) {
    Character::Initialize(unitData, isHome);
    if (SpriteView) SpriteView->Tint = SideColour(true);
}

void BaseCharacter::Update() {
    if (!_isInitialized || IsDead || Health >= MaxHealth) return;
    Health = BigNumber::Min(Health + BaseHealthRegen * static_cast<double>(GameDelta()), MaxHealth);
}

BigNumber BaseCharacter::EffectiveDamage(const BigNumber& damage) const {
    // With 25 percent and 30 flat, a hit of 200 becomes 150, then 120; a hit of 30 becomes 22.5
    // and is absorbed whole.
    const BigNumber afterPercentage = damage * (BigNumber(1) - DefensePercentage / 100.0);
    return BigNumber::Max(afterPercentage - DefenseAbsolute, BigNumber(0));
}

void BaseCharacter::TakeDamage(Character* source, Character* target, const BigNumber& damage, bool isCritical,
                               float knockbackForce) {
    (void)knockbackForce;
    if (IsDead) return;
    const BigNumber effective = EffectiveDamage(damage);
    Health = BigNumber::Max(Health - effective, BigNumber(0));
    // Listeners get the damage after defences, and hear of the hit before the death it may cause.
    CharacterReceivedDamaged.Raise(source, target, effective, isCritical);
    if (Health <= BigNumber(0)) Die();
}

void BaseCharacter::UpdateStats(bool isInitial) {
    if (IsDead || !UnitData || !_economyController) return;
    const ringfort::EconomyController& e = *_economyController;
    AttackSpeed = 0.0f;
    MoveSpeed = 0.0f;
    AttackPower = 0;
    AttackDistance = 0.0f;
    const BigNumber newMax = e.GetMaxHealth(true, *UnitData);
    // Scaling needs the old MaxHealth, so it must come before the assignment below: 50 of 100
    // becomes 75 when the maximum rises to 150. An old maximum of 0 leaves health alone and avoids
    // dividing by zero.
    if (isInitial)
        Health = newMax;
    else if (MaxHealth > BigNumber(0))
        Health = Health * (newMax / MaxHealth);
    MaxHealth = newMax;
    BaseHealthRegen = e.GetBaseHealthRegen();
    DefenseAbsolute = e.GetRunWorkshopUpgradeValue(ringfort::WorkshopUpgrade::BaseDefenseAbsolute, 0.0f);
    DefensePercentage = e.GetRunWorkshopUpgradeValue(ringfort::WorkshopUpgrade::BaseDefensePercentage, 0.0f);
}

}  // namespace ringfort
