#pragma once

#include "game/systems/battle/Character.h"

namespace ringfort {

/// The player's base at the arena centre: it never attacks or moves, heals over time, and
/// softens every hit by its percentage and then its flat defence.
class BaseCharacter : public Character {
public:
    /// Health regained per second of game time.
    BigNumber BaseHealthRegen = 0;
    /// Damage taken off every hit after the percentage.
    BigNumber DefenseAbsolute = 0;
    /// Percent of every hit taken off first.
    BigNumber DefensePercentage = 0;

    /// Initialises on the player's side and tints the base.
    void Initialize(const ringfort::UnitData& unitData, bool isHome) override;
    /// Heals whatever the run state (the base also heals while paused).
    void Update() override;
    /// Never attacks.
    void HandleAttack() override {}
    /// Never attacks.
    void PerformAttack(Character& target) override { (void)target; }
    /// Percentage then flat defence, never below 0; no push.
    void TakeDamage(Character* source, Character* target, const BigNumber& damage, bool isCritical,
                    float knockbackForce) override;
    /// Keeps the health fraction when the maximum changes after the first update.
    void UpdateStats(bool isInitial) override;

    /// The damage left of a hit after both defences.
    BigNumber EffectiveDamage(const BigNumber& damage) const;
};

}  // namespace ringfort
