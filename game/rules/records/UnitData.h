#pragma once

#include "game/rules/records/CompositeBehaviorData.h"
#include "game/rules/records/EnumNames.h"

#include <memory>
#include <string>
#include <vector>

namespace ringfort {

/// Which side a unit record fights for.
enum class UnitType {
    Player = 0,
    Enemy = 1,
};

template <>
struct EnumNames<UnitType> {
    static constexpr std::array<std::pair<UnitType, std::string_view>, 2> Entries{{
        {UnitType::Player, "Player"},
        {UnitType::Enemy, "Enemy"},
    }};
};

/// One unit type: a player unit, the base, an enemy type or the boss.
struct UnitData {
    /// Identity (GameResources' unit ids).
    int UnitId = 0;
    /// Shown when the unit is unlocked.
    std::string Name;
    /// Shown when the unit is unlocked.
    std::string Description;
    /// Body radius.
    float Radius = 0.2f;
    /// Damage before multipliers.
    float BasePower = 0.0f;
    /// Health before multipliers.
    float BaseHealth = 0.0f;
    /// Attacks per second before multipliers.
    float BaseAttackSpeed = 0.0f;
    /// Movement speed.
    float MoveSpeed = 0.0f;
    /// Turning speed.
    float RotateSpeed = 0.0f;
    /// Attack range before multipliers.
    float AttackDistance = 0.0f;
    /// Projectile speed before multipliers.
    float ProjectileSpeed = 0.0f;
    /// Splash radius.
    float AreaDamageRadius = 0.0f;
    /// Name of the unit's picture.
    std::string Sprite;
    /// Name of the template the unit is made from.
    std::string Template;
    /// Name of the template of its projectile; empty for units that strike directly.
    std::string ProjectileTemplate;
    /// Side of the unit.
    UnitType DataType = UnitType::Player;
    /// Names of the sounds played on hits.
    std::vector<std::string> HitAudios;
    /// Declared spawn odds; the spawner uses its own per-wave formula.
    int SpawnPercentage = 0;
    /// Declared spawn odds; the spawner uses its own per-wave formula.
    int SpawnLevel = 0;
    /// Declared spawn odds; the spawner uses its own per-wave formula.
    int SpawnChangePerLevel = 0;
    /// The flock steering of this unit type; none for units that do not flock.
    std::shared_ptr<const CompositeBehaviorData> FlockBehavior;
    /// Radius of the target search.
    float FindTargetRadius = 0.0f;
    /// Seconds a dead unit stays before it is removed.
    float DespawnDelay = 2.5f;
    /// Physics mass before the enemy mass growth.
    float Mass = 1.0f;
};

}  // namespace ringfort
