#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/BigNumber.h"
#include "game/rules/records/CardEnum.h"
#include "game/rules/records/EnemyTuning.h"
#include "game/rules/records/ResearchType.h"
#include "game/rules/records/WorkshopUpgrade.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ringfort {

class ByteBrewController;
class CreativeController;
class RunSources;
class User;

class GameResources;
struct CardData;
struct UnitData;
struct WorkshopUpgradeData;

/// Every stat, cost and reward of the game, computed on demand from the data records, the run's
/// upgrade levels, the profile and the remote tuning; nothing is cached, so callers ask again
/// whenever they need a fresh value. One per scene; the menu uses only the profile and data
/// getters, the battle also the run and wave ones.
class EconomyController : public ringfort::Component {
public:
    /// The run's upgrade levels by WorkshopUpgrade name.
    using LevelTable = std::map<std::string, int>;

    /// Raised by SetGameSpeed with the new speed.
    static inline thread_local ringfort::Hook<float> GameSpeedChanged;

    /// The battle's speed factor; every battle clock advances by frame time times this.
    float GameSpeed = 1.0f;

    /// Takes the data, the profile, the remote tuning and creative mode from the registry.
    void Awake() override;
    /// Remembers the run being played, whose wave and level table the battle getters read;
    /// called by the battle's controller before its first state change.
    void Init(const RunSources& run);
    /// Stores the speed, then raises GameSpeedChanged if anyone listens.
    void SetGameSpeed(float speed);

    // Sources of the formulas. The scene set-up and Init fill them from the registry and the
    // battle; tests fill them directly. A missing source reads as its neutral value.

    /// The data records.
    void SetGameResources(const GameResources* resources) { _gameResources = resources; }
    /// The profile (research levels, cards, current tier).
    void SetUser(const ringfort::User* user) { _user = user; }
    /// The remote tuning controller whose values are read at every call.
    void SetTuningSource(const ringfort::ByteBrewController* byteBrew) { _byteBrew = byteBrew; }
    /// Fixed tuning values in place of the controller's (tests, simulations); null for none.
    void SetTuning(const EnemyTuning* tuning) { _tuning = tuning; }
    /// A fixed run level table in place of the run controller's (tests); null for none.
    void SetRunLevels(const LevelTable* runLevels) { _runLevels = runLevels; }
    /// A wave source in place of the wave clock (tests); without either the wave is 1.
    void SetCurrentWaveSource(std::function<int()> currentWave) { _currentWave = std::move(currentWave); }
    /// An enemy speed override in place of creative mode's (tests): a speed, or nullopt for none.
    void SetCreativeEnemySpeedSource(std::function<std::optional<float>()> source) {
        _creativeEnemySpeed = std::move(source);
    }

    // Unit stats: isHome true answers for a player-side unit, false for an enemy.

    /// Maximum health.
    BigNumber GetMaxHealth(bool isHome, const UnitData& unitData) const;
    /// Health factor of a player unit or the base.
    BigNumber GetCharacterHealthMultiplier(const UnitData& unitData) const;
    /// Damage of one attack.
    BigNumber GetDamage(bool isHome, const UnitData& unitData) const;
    /// Damage factor of a player unit.
    BigNumber GetCharacterDamageMultiplier(const UnitData& unitData) const;
    /// Attacks per second.
    float GetAttackSpeed(bool isHome, const UnitData& unitData) const;
    /// Movement speed.
    float GetMoveSpeed(bool isHome, const UnitData& unitData) const;
    /// Reach of an attack.
    float GetAttackRange(bool isHome, const UnitData& unitData) const;
    /// Projectile speed.
    float GetProjectileSpeed(bool isHome, const UnitData& unitData) const;
    /// Physics mass; enemies grow heavier with the wave.
    float GetMass(bool isHome, const UnitData& unitData) const;

    // Side-wide combat values of the player's units.

    /// Percent chance of a critical hit.
    float GetCriticalChance() const;
    /// Damage factor of a critical hit.
    float GetCriticalDamage() const;
    /// Percent chance that a critical hit is super-critical.
    float GetSuperCriticalChance() const;
    /// Extra damage factor of a super-critical hit.
    float GetSuperCriticalDamage() const;
    /// Percent chance of a ricochet.
    float GetRicochetChance() const;
    /// Extra hits of a ricochet.
    int GetRicochetCount() const;
    /// Percent chance of a multishot.
    float GetMultishotChance() const;
    /// Extra shots of a multishot.
    int GetMultishotCount() const;
    /// Percent chance of a knockback.
    float GetKnockbackChance() const;
    /// Push of a knockback.
    float GetKnockbackForce() const;
    /// Splash radius.
    float GetAreaDamageRadius() const;
    /// Percent more damage per whole unit of the target's distance from the base.
    float GetDamagePerMeter() const;
    /// Base health regained per second of game time.
    BigNumber GetBaseHealthRegen() const;

    // Enemy scaling.

    /// Health of an enemy at a wave (1 for the first) in the current tier.
    BigNumber GetEnemyHealth(int wave, float baseHealth) const;
    /// Damage of an enemy at a wave in the current tier, rounded down.
    BigNumber GetEnemyDamage(int wave, float basePower) const;

    // Tier factors.

    /// Crown factor of a tier; -1 means the profile's current tier.
    float GetTierCrownMultiplier(int tier = -1) const;
    /// Crown factor of a given tier.
    static float TierCrownMultiplier(int tier);
    /// Cash factor of the current tier.
    float GetTierCashMultiplier() const;
    /// The crown factor of every crown reward: the fixed bonus times the crown boost.
    float GetCrownMultiplier() const;
    /// The crown boost's factor: above 1 while stored boost time remains.
    float GetCrownBoostMultiplier() const;
    /// Seconds of crown boost left.
    int GetCrownBoostRemaining() const;
    /// The fixed part of the crown factor.
    static float GetPermanentCrownMultiplier();

    // Rewards.

    /// Cash of one kill.
    BigNumber GetCashKillBonus() const;
    /// Cash of a completed wave.
    BigNumber GetCashPerWaveBonus() const;
    /// Crowns of one kill before the enemy kind's factor.
    BigNumber GetCrownKillBonus() const;
    /// Crowns of a completed wave.
    BigNumber GetCrownPerWaveBonus() const;
    /// Percent interest on the cash at every completed wave.
    float GetInterestPerLevel() const;
    /// Percent chance of a free attack upgrade at a completed wave.
    float GetFreeAttackUpgradeChance() const;
    /// Percent chance of a free base upgrade at a completed wave.
    float GetFreeBaseUpgradeChance() const;
    /// Percent chance of a free utility upgrade at a completed wave.
    float GetFreeUtilityUpgradeChance() const;

    // Costs and values of upgrades, cards and research.

    /// Crowns for the next permanent level.
    BigNumber GetWorkshopUpgradeCost(int level, const WorkshopUpgradeData& data) const;
    /// The crown cost as text.
    std::string GetWorkshopUpgradeCostAsString(int level, const WorkshopUpgradeData& data) const;
    /// Cash for the next in-run level, by in-run levels bought; rounded down below 1000.
    BigNumber GetRunWorkshopUpgradeCost(int level, const WorkshopUpgradeData& data) const;
    /// The cash cost as text.
    std::string GetRunWorkshopUpgradeCostAsString(int level, const WorkshopUpgradeData& data) const;
    /// Value of an upgrade at the run's level (level -1) or at a given level; the default when
    /// the run has no level for it.
    BigNumber GetRunWorkshopUpgradeValue(ringfort::WorkshopUpgrade upgrade, float defaultValue, int level = -1) const;
    /// The run value as text with the record's prefix and suffix.
    std::string GetRunWorkshopUpgradeValueAsString(ringfort::WorkshopUpgrade upgrade, float defaultValue,
                                                   int level = -1) const;
    /// Value of a card at a level (star count - 1).
    BigNumber GetCardValue(int level, const CardData& cardData) const;
    /// Value of a research at the profile's level; the default without a level.
    float GetResearchUpgradeValue(ringfort::ResearchType researchType, float defaultValue) const;
    /// Crowns to start a research level, after the research discount.
    BigNumber GetResearchCost(ringfort::ResearchType researchType, int level) const;
    /// Gems to unlock a research lab.
    int GetResearchSlotUnlockCost(int slotIndex) const;
    /// Gems to finish a running research at once.
    int GetResearchFinishCost(int remainingSeconds) const;
    /// A price as text: from 1000 up in the notation with two decimals, below it the whole number
    /// rounded down.
    static std::string CostAsString(BigNumber cost);

private:
    // The remote tuning's defaults, used while no tuning source is set.
    static const EnemyTuning DEFAULT_TUNING;

    const GameResources* _gameResources = nullptr;
    const ringfort::User* _user = nullptr;
    const ringfort::ByteBrewController* _byteBrew = nullptr;
    const EnemyTuning* _tuning = nullptr;
    const RunSources* _run = nullptr;
    const ringfort::CreativeController* _creative = nullptr;
    const LevelTable* _runLevels = nullptr;
    std::function<int()> _currentWave;
    std::function<std::optional<float>()> _creativeEnemySpeed;

    const LevelTable* RunLevels() const;

    int CurrentWave() const;
    int CurrentTier() const;
    float HealthGrowth() const;
    float DamageGrowth() const;
    const std::optional<WaveDifficultyDTO>& HealthDifficulty() const;
    const std::optional<WaveDifficultyDTO>& DamageDifficulty() const;
    std::optional<int> RunLevel(ringfort::WorkshopUpgrade upgrade) const;
    float Run(ringfort::WorkshopUpgrade upgrade, float defaultValue) const;
    float Research(ringfort::ResearchType researchType, float defaultValue) const;
    float Card(CardEnum card, float defaultValue) const;
    static BigNumber MilestoneFactor(int wave, const std::optional<WaveDifficultyDTO>& difficulty);
};

}  // namespace ringfort
