/*
 * Computes the numbers the battle and the shops run on: unit stats, enemy scaling, rewards, costs
 * and upgrade values. Awake takes the game data, user and tuning from the registry and Init
 * supplies the run; each may be absent, and the getters then fall back to defaults. Most values
 * are a base times, or plus, what Run, Research and Card return for the workshop, research and
 * card sources. Results are worked out afresh at each call, so a changed level or wave shows at
 * once.
 */
#include "game/systems/economy/EconomyController.h"
#include "game/rules/store/CrownBoost.h"

#include "game/systems/analytics/ByteBrewController.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/creative/CreativeController.h"
#include "game/systems/economy/RunSources.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace ringfort {

namespace {

// The per-unit upgrades of the four player units, by unit id.
constexpr std::array<WorkshopUpgrade, 4> HEALTH_UPGRADES{
    WorkshopUpgrade::RangeCharacterHealth, WorkshopUpgrade::RocketCharacterHealth,
    WorkshopUpgrade::BomberCharacterHealth, WorkshopUpgrade::LaserCharacterHealth};
// Indexed directly by UnitId, like the other two tables, so the order must follow the unit ids.
constexpr std::array<WorkshopUpgrade, 4> DAMAGE_UPGRADES{
    WorkshopUpgrade::RangeCharacterDamage, WorkshopUpgrade::RocketCharacterDamage,
    WorkshopUpgrade::BomberCharacterDamage, WorkshopUpgrade::LaserCharacterDamage};
constexpr std::array<WorkshopUpgrade, 4> SPAWN_RATE_UPGRADES{
    WorkshopUpgrade::RangeCharacterSpawnRate, WorkshopUpgrade::RocketCharacterSpawnRate,
    WorkshopUpgrade::BomberCharacterSpawnRate, WorkshopUpgrade::LaserCharacterSpawnRate};

// Crowns earned anywhere carry this factor.
constexpr float CROWN_MULTIPLIER = 4.5f;
// Enemies grow 3 % heavier per wave, up to a hundred times their mass.
constexpr float ENEMY_MASS_GROWTH = 1.03f;
// Reached at wave 156, as 1.03 to the power 156 is just over 100.
constexpr float ENEMY_MASS_CAP = 100.0f;
constexpr int RESEARCH_SLOT_PRICE = 100;

// Must be checked before indexing the three upgrade tables: the tower's and enemies' ids have no
// entry there.
bool IsPlayerUnit(const UnitData& unit) {
    return unit.UnitId >= GameResources::UNIT_ID_RANGED && unit.UnitId <= GameResources::UNIT_ID_LASER;
}

// A float as its shortest round-trip text ("0", "0.5", "1.25").
std::string PlainFloatText(float value) {
    // to_chars writes no terminating zero, so the text's length comes from result.ptr. The
    // shortest form of any float fits in 32 characters.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// One straight piece of the finish price: up to `Days`, from the previous point to this one.
struct FinishCostPoint {
    double Days;
    double Gems;
};
// Days must rise from point to point, because GetResearchFinishCost takes the first piece whose
// end is not below the remaining time.
constexpr std::array<FinishCostPoint, 5> FINISH_COST_LINE{{{1, 163}, {7, 1000}, {30, 3550}, {90, 8000}, {360, 25000}}};
constexpr int FINISH_COST_LAST_HOUR = 8;
constexpr double FINISH_COST_PER_DAY = 180;

}  // namespace

// Has static lifetime, so the difficulty getters can return references into it.
const EnemyTuning EconomyController::DEFAULT_TUNING{};

// The pointers are read once, so whatever the registry should provide has to be in place before
// this runs; anything added later is not picked up. Each pointer may stay null, which the getters
// allow for.
void EconomyController::Awake() {
    ringfort::ControllerManager* registry = ringfort::ControllerManager::Instance;
    if (!registry) return;
    _gameResources = registry->GameResources;
    if (registry->UserController) _user = registry->UserController->GetUser();
    _byteBrew = registry->ByteBrewController;
    _creative = registry->CreativeController;
}

// Keeps a pointer, not a copy, so the run object must outlive its use here.
void EconomyController::Init(const RunSources& run) { _run = &run; }

// The field is set before the hook is raised, so a listener that reads GameSpeed sees the new
// value.
void EconomyController::SetGameSpeed(float speed) {
    GameSpeed = speed;
    if (GameSpeedChanged.HasListeners()) GameSpeedChanged.Raise(speed);
}

// ---- sources ----

int EconomyController::CurrentWave() const {
    // A wave function, when set, overrides the run; with neither, calculations use wave 1.
    if (_currentWave) return _currentWave();
    return _run ? _run->CurrentWave() : 1;
}

int EconomyController::CurrentTier() const { return _user ? _user->CurrentTier : 1; }

// Explicit tuning comes first, then the remote values, then the defaults. The three getters below
// keep the same order, so health and damage draw on the same source.
float EconomyController::HealthGrowth() const {
    if (_tuning) return _tuning->EnemyHealthGrowth;
    return _byteBrew ? _byteBrew->EnemyHealthGrowth : DEFAULT_TUNING.EnemyHealthGrowth;
}

float EconomyController::DamageGrowth() const {
    if (_tuning) return _tuning->EnemyDamageGrowth;
    return _byteBrew ? _byteBrew->EnemyDamageGrowth : DEFAULT_TUNING.EnemyDamageGrowth;
}

// Returns a reference into whichever source was chosen; it is valid only while that source lives
// and is not replaced.
const std::optional<WaveDifficultyDTO>& EconomyController::HealthDifficulty() const {
    if (_tuning) return _tuning->EnemyHealthDifficulty;
    return _byteBrew ? _byteBrew->EnemyHealthDifficulty : DEFAULT_TUNING.EnemyHealthDifficulty;
}

const std::optional<WaveDifficultyDTO>& EconomyController::DamageDifficulty() const {
    if (_tuning) return _tuning->EnemyDamageDifficulty;
    return _byteBrew ? _byteBrew->EnemyDamageDifficulty : DEFAULT_TUNING.EnemyDamageDifficulty;
}

// A table set directly takes precedence over the run's.
const EconomyController::LevelTable* EconomyController::RunLevels() const {
    if (_runLevels) return _runLevels;
    // Read at every call: a resumed run swaps in the saved table after Init.
    return _run ? _run->RunLevels() : nullptr;
}

// An empty result means the upgrade is not in the run's table, which differs from having it at
// level 0: the first gives the caller's default, the second the polynomial's value at 0. Keys are
// the enumerators' names, so renaming one cuts it off from levels already stored.
std::optional<int> EconomyController::RunLevel(WorkshopUpgrade upgrade) const {
    const LevelTable* levels = RunLevels();
    if (!levels) return std::nullopt;
    auto found = levels->find(std::string(EnumName(upgrade)));
    if (found == levels->end()) return std::nullopt;
    return found->second;
}

// The float form of the run value, for chances, ranges and factors that do not need BigNumber's
// reach.
float EconomyController::Run(WorkshopUpgrade upgrade, float defaultValue) const {
    return GetRunWorkshopUpgradeValue(upgrade, defaultValue).ToFloat();
}

// Gives the default unless the user has a level for this research and the game data describes it.
// Callers pass the neutral value for their formula: 1 where it multiplies, 0 where it adds.
float EconomyController::Research(ResearchType researchType, float defaultValue) const {
    if (!_user || !_gameResources) return defaultValue;
    auto found = _user->ResearchLevels.find(std::string(EnumName(researchType)));
    const ResearchData* data = _gameResources->GetResearchData(researchType);
    if (found == _user->ResearchLevels.end() || !data) return defaultValue;
    return GameUtilities::GetPolynomial(found->second, data->ValuePolynomialData).ToFloat();
}

// A card counts only while it is selected; owning copies is not enough.
float EconomyController::Card(CardEnum card, float defaultValue) const {
    if (!_user || !_gameResources) return defaultValue;
    std::string name(EnumName(card));
    const auto& selected = _user->SelectedCards;
    const CardData* data = _gameResources->GetCardData(card);
    if (!data || std::find(selected.begin(), selected.end(), name) == selected.end()) return defaultValue;
    auto count = _user->CardCounts.find(name);
    // The number of copies decides the stars, and a missing count is taken as 0.
    int stars = GameUtilities::GetCardStarCount(count == _user->CardCounts.end() ? 0 : count->second);
    // The value is read at level stars - 1, so a one-star card uses level 0.
    return GetCardValue(stars - 1, *data).ToFloat();
}

// ---- unit stats ----

BigNumber EconomyController::GetMaxHealth(bool isHome, const UnitData& unitData) const {
    // Enemy health depends on the wave and tier alone; no upgrade or card of the player's enters
    // it.
    if (!isHome) return GetEnemyHealth(CurrentWave(), unitData.BaseHealth);
    return BigNumber(static_cast<double>(unitData.BaseHealth)) * GetCharacterHealthMultiplier(unitData);
}

// The four player units use their own health upgrade, the tower the base's upgrade and card. Any
// other unit keeps its base health.
BigNumber EconomyController::GetCharacterHealthMultiplier(const UnitData& unitData) const {
    if (IsPlayerUnit(unitData)) return GetRunWorkshopUpgradeValue(HEALTH_UPGRADES[unitData.UnitId], 1.0f);
    if (unitData.UnitId == GameResources::TOWER_UNIT_ID)
        return GetRunWorkshopUpgradeValue(WorkshopUpgrade::BaseHealth, 1.0f) * Card(CardEnum::BaseHealth, 1.0f);
    return BigNumber(1);
}

BigNumber EconomyController::GetDamage(bool isHome, const UnitData& unitData) const {
    // Enemy damage goes through the wave scaling and skips the card and research factors below,
    // which strengthen only the player's side.
    if (!isHome) return GetEnemyDamage(CurrentWave(), unitData.BasePower);
    return BigNumber(static_cast<double>(unitData.BasePower)) * GetCharacterDamageMultiplier(unitData) *
           Card(CardEnum::Power, 1.0f) * Research(ResearchType::Damage, 1.0f);
}

// The tower has no damage upgrade, so its factor is 1; the Power card and damage research still
// apply to it in GetDamage.
BigNumber EconomyController::GetCharacterDamageMultiplier(const UnitData& unitData) const {
    if (IsPlayerUnit(unitData)) return GetRunWorkshopUpgradeValue(DAMAGE_UPGRADES[unitData.UnitId], 1.0f);
    return BigNumber(1);
}

float EconomyController::GetAttackSpeed(bool isHome, const UnitData& unitData) const {
    if (!isHome) return unitData.BaseAttackSpeed;
    // A player unit's spawn rate upgrade works as a factor on its attack speed; the tower uses 1
    // there but still gets the card.
    float spawnRate = IsPlayerUnit(unitData) ? Run(SPAWN_RATE_UPGRADES[unitData.UnitId], 1.0f) : 1.0f;
    return spawnRate * unitData.BaseAttackSpeed * Card(CardEnum::AttackSpeed, 1.0f);
}

float EconomyController::GetMoveSpeed(bool isHome, const UnitData& unitData) const {
    if (isHome) return unitData.MoveSpeed;
    // Once set, this function alone decides: an empty answer means the unit's own speed, and the
    // creative controller is not asked.
    if (_creativeEnemySpeed) return _creativeEnemySpeed().value_or(unitData.MoveSpeed);
    if (_creative && _creative->IsEnemyMoveSpeedEnabled()) return _creative->EnemyMoveSpeed;
    return unitData.MoveSpeed;
}

// Card, workshop and research factors multiply, so a missing one counts as 1 and leaves the rest
// unchanged. Enemies keep the distance in their data.
float EconomyController::GetAttackRange(bool isHome, const UnitData& unitData) const {
    if (!isHome) return unitData.AttackDistance;
    return Card(CardEnum::Range, 1.0f) * unitData.AttackDistance * Run(WorkshopUpgrade::AttackRange, 1.0f) *
           Research(ResearchType::Range, 1.0f);
}

float EconomyController::GetProjectileSpeed(bool isHome, const UnitData& unitData) const {
    if (!isHome) return unitData.ProjectileSpeed;
    return unitData.ProjectileSpeed * Run(WorkshopUpgrade::ProjectileSpeed, 1.0f);
}

float EconomyController::GetMass(bool isHome, const UnitData& unitData) const {
    if (isHome) return unitData.Mass;
    // The exponent is the wave itself, so wave 1 already weighs 1.03 times the base and wave 10
    // about 1.34 times.
    float growth = std::pow(ENEMY_MASS_GROWTH, static_cast<float>(CurrentWave()));
    return unitData.Mass * std::min(growth, ENEMY_MASS_CAP);
}

// ---- side-wide combat values ----

float EconomyController::GetCriticalChance() const {
    // Chances are added and default to 0, while the damage factors multiply and default to 1, so a
    // missing source changes neither.
    return Card(CardEnum::CriticalChance, 0.0f) + Run(WorkshopUpgrade::CriticalChance, 0.0f) +
           Research(ResearchType::CriticalChance, 0.0f);
}

float EconomyController::GetCriticalDamage() const {
    return Run(WorkshopUpgrade::CriticalFactor, 1.0f) * Research(ResearchType::CriticalFactor, 1.0f);
}

float EconomyController::GetSuperCriticalChance() const { return Research(ResearchType::SuperCritChance, 0.0f); }

float EconomyController::GetSuperCriticalDamage() const { return Research(ResearchType::SuperCritMultiplier, 1.0f); }

float EconomyController::GetRicochetChance() const { return Run(WorkshopUpgrade::RicochetChance, 0.0f); }

int EconomyController::GetRicochetCount() const {
    // A fractional value counts only its whole part: 2.7 gives 2.
    return static_cast<int>(std::floor(Run(WorkshopUpgrade::RicochetCount, 0.0f)));
}

float EconomyController::GetMultishotChance() const { return Run(WorkshopUpgrade::MultishotChance, 0.0f); }

int EconomyController::GetMultishotCount() const {
    // Rounded down in the same way as the ricochet count.
    return static_cast<int>(std::floor(Run(WorkshopUpgrade::MultishotCount, 0.0f)));
}

float EconomyController::GetKnockbackChance() const { return Run(WorkshopUpgrade::KnockbackChance, 0.0f); }

float EconomyController::GetKnockbackForce() const { return Run(WorkshopUpgrade::KnockbackForce, 0.0f); }

// The default is 0.5 rather than 0, so area hits have some reach even when the run has no such
// upgrade.
float EconomyController::GetAreaDamageRadius() const { return Run(WorkshopUpgrade::AreaDamageRadius, 0.5f); }

float EconomyController::GetDamagePerMeter() const { return Run(WorkshopUpgrade::DamagePerMeter, 0.0f); }

// The upgrade defaults to 0 and the rest multiply it, so card and research alone give no
// regeneration.
BigNumber EconomyController::GetBaseHealthRegen() const {
    return GetRunWorkshopUpgradeValue(WorkshopUpgrade::BaseHealthRegen, 0.0f) * Card(CardEnum::BaseHealthRegen, 1.0f) *
           Research(ResearchType::BaseHealthRegen, 1.0f);
}

// ---- enemy scaling ----

BigNumber EconomyController::MilestoneFactor(int wave, const std::optional<WaveDifficultyDTO>& difficulty) {
    // A milestone raises 1 + M/100 to the number of whole S-wave steps since its start SW. With SW
    // 10, S 5 and M 20, wave 22 has made 2 steps, giving 1.2 x 1.2 = 1.44. The list's order
    // matters, since the last milestone that has started decides the result.
    BigNumber factor(1);
    if (!difficulty) return factor;
    // Every matching milestone replaces the factor of the ones before it.
    for (const DifficultyMilestoneDTO& milestone : difficulty->WaveDifficulty) {
        // A milestone that has not started leaves the earlier factor in place.
        if (wave < milestone.SW) continue;
        // Wide arithmetic and a positive step: the milestones are remote tuning, and no value
        // of theirs may overflow or divide by zero here.
        std::int64_t steps = milestone.S <= 0 ? 0 : (std::int64_t(wave) - milestone.SW) / milestone.S;
        // At its own starting wave a milestone has made 0 steps, so the factor goes back to 1 even
        // if an earlier one had raised it.
        factor = BigNumber(1.0 + static_cast<double>(milestone.M) / 100.0).Pow(static_cast<double>(steps));
    }
    return factor;
}

BigNumber EconomyController::GetEnemyHealth(int wave, float baseHealth) const {
    // Each tier above the first adds half the base: at tier 3 a base of 100 becomes 200. The
    // growth exponent is wave - 1, so wave 1 has no growth yet.
    float health = (static_cast<float>(CurrentTier() - 1) * 0.5f + 1.0f) * baseHealth;
    return BigNumber(static_cast<double>(health)) * BigNumber(static_cast<double>(HealthGrowth())).Pow(wave - 1) *
           MilestoneFactor(wave, HealthDifficulty());
}

BigNumber EconomyController::GetEnemyDamage(int wave, float basePower) const {
    // Damage adds 0.4 of the base per tier, so a base of 10 becomes 18 at tier 3. Unlike health,
    // growth is raised to the wave itself and so already acts on wave 1.
    float damage = (static_cast<float>(CurrentTier() - 1) * 0.4f + 1.0f) * basePower;
    BigNumber value = BigNumber(static_cast<double>(damage)) *
                      BigNumber(static_cast<double>(DamageGrowth())).Pow(wave) *
                      MilestoneFactor(wave, DamageDifficulty());
    // Rounded down only after all the factors, so that fractions are not lost on the way; a result
    // below 1 becomes 0.
    return value.Floor();
}

// ---- tier factors ----

float EconomyController::GetTierCrownMultiplier(int tier) const {
    // -1 stands for the user's current tier, or tier 1 without a user.
    if (tier == -1) tier = CurrentTier();
    return TierCrownMultiplier(tier);
}

// Linear: tier 1 gives 1, tier 2 gives 1.8 and tier 3 gives 2.6.
float EconomyController::TierCrownMultiplier(int tier) { return static_cast<float>(tier - 1) * 0.8f + 1.0f; }

// Compounds by 5 % a tier, unlike the crown factor: tier 3 gives 1.1025.
float EconomyController::GetTierCashMultiplier() const { return static_cast<float>(std::pow(1.05, CurrentTier() - 1)); }

// The permanent factor times the timed boost; GetPermanentCrownMultiplier leaves the boost out.
float EconomyController::GetCrownMultiplier() const { return CROWN_MULTIPLIER * GetCrownBoostMultiplier(); }

float EconomyController::GetPermanentCrownMultiplier() { return CROWN_MULTIPLIER; }

int EconomyController::GetCrownBoostRemaining() const { return _user ? _user->CrownMultiplierRemainingTime : 0; }

// The factor follows from the remaining boost time at each call, so no separate reset is needed
// when the time changes.
float EconomyController::GetCrownBoostMultiplier() const {
    return _user ? CrownBoost::Factor(_user->CrownMultiplierRemainingTime) : 1.0f;
}

// ---- rewards ----

BigNumber EconomyController::GetCashKillBonus() const {
    // With no upgrade, research or card, the result is the tier factor alone.
    return BigNumber(static_cast<double>(GetTierCashMultiplier())) *
           GetRunWorkshopUpgradeValue(WorkshopUpgrade::CashKillBonus, 1.0f) *
           Research(ResearchType::CashKillBonus, 1.0f) * Card(CardEnum::Cash, 1.0f);
}

BigNumber EconomyController::GetCashPerWaveBonus() const {
    // CashPerWave defaults to 0, so a run without that upgrade earns nothing per wave. The kill
    // bonus upgrade is a factor here too, so a change to its curve moves both kinds of cash
    // income.
    return BigNumber(static_cast<double>(GetTierCashMultiplier())) *
           GetRunWorkshopUpgradeValue(WorkshopUpgrade::CashPerWave, 0.0f) * Research(ResearchType::CashPerWave, 1.0f) *
           Card(CardEnum::Cash, 1.0f) * GetRunWorkshopUpgradeValue(WorkshopUpgrade::CashKillBonus, 1.0f);
}

BigNumber EconomyController::GetCrownKillBonus() const {
    // The permanent factor, timed boost and tier factor all multiply. With no boost running and no
    // upgrades, tier 3 gives 4.5 x 2.6 = 11.7, provided the boost factor is then 1.
    return BigNumber(static_cast<double>(GetCrownMultiplier())) * GetTierCrownMultiplier(-1) *
           GetRunWorkshopUpgradeValue(WorkshopUpgrade::CrownsKillBonus, 1.0f) *
           Research(ResearchType::CrownsKillBonus, 1.0f) * Card(CardEnum::Crowns, 1.0f);
}

BigNumber EconomyController::GetCrownPerWaveBonus() const {
    // The workshop default is 1 here, not 0 as for cash per wave, so crowns are paid per wave even
    // when the run's table lacks the upgrade.
    return BigNumber(static_cast<double>(GetCrownMultiplier())) * GetTierCrownMultiplier(-1) *
           GetRunWorkshopUpgradeValue(WorkshopUpgrade::CorwnsPerWave, 1.0f) *
           Research(ResearchType::CrownsPerWave, 1.0f) * Card(CardEnum::Crowns, 1.0f);
}

float EconomyController::GetInterestPerLevel() const {
    // Research only scales the workshop's interest; without that upgrade the result is 0.
    return Run(WorkshopUpgrade::InterestPerWave, 0.0f) * Research(ResearchType::InterestPerWave, 1.0f);
}

float EconomyController::GetFreeAttackUpgradeChance() const {
    // The FreeUpgrades card adds the same amount to all three chances, attack, base and utility,
    // on top of each one's own upgrade.
    return Card(CardEnum::FreeUpgrades, 0.0f) + Run(WorkshopUpgrade::FreeAttackUpgrade, 0.0f);
}

float EconomyController::GetFreeBaseUpgradeChance() const {
    return Card(CardEnum::FreeUpgrades, 0.0f) + Run(WorkshopUpgrade::FreeBaseUpgrade, 0.0f);
}

float EconomyController::GetFreeUtilityUpgradeChance() const {
    return Card(CardEnum::FreeUpgrades, 0.0f) + Run(WorkshopUpgrade::FreeUtilityUpgrade, 0.0f);
}

// ---- costs and values ----

std::string EconomyController::CostAsString(BigNumber cost) {
    // Below 1000 the text is the whole part, so 999.9 shows as 999; from 1000 up it is put in
    // short notation.
    if (cost >= BigNumber(1000)) return Methods::Notate(cost, 2);
    return std::to_string(cost.Floor().ToInt64());
}

BigNumber EconomyController::GetWorkshopUpgradeCost(int level, const WorkshopUpgradeData& data) const {
    // This is the permanent workshop's price curve; upgrades bought during a run use
    // RunCostPolynomailData instead.
    return GameUtilities::GetPolynomial(level, data.CostPolynomailData);
}

std::string EconomyController::GetWorkshopUpgradeCostAsString(int level, const WorkshopUpgradeData& data) const {
    return CostAsString(GetWorkshopUpgradeCost(level, data));
}

BigNumber EconomyController::GetRunWorkshopUpgradeCost(int level, const WorkshopUpgradeData& data) const {
    BigNumber cost = GameUtilities::GetPolynomial(level, data.RunCostPolynomailData);
    // Below 1000 the price is rounded down to match the text CostAsString shows: a cost of 12.7 is
    // both shown and charged as 12. Larger prices keep their fraction, which the short notation
    // hides.
    return cost < BigNumber(1000) ? cost.Floor() : cost;
}

std::string EconomyController::GetRunWorkshopUpgradeCostAsString(int level, const WorkshopUpgradeData& data) const {
    // The raw cost can be passed on, since CostAsString does its own rounding below 1000.
    return CostAsString(GameUtilities::GetPolynomial(level, data.RunCostPolynomailData));
}

BigNumber EconomyController::GetRunWorkshopUpgradeValue(WorkshopUpgrade upgrade, float defaultValue, int level) const {
    std::optional<int> current = RunLevel(upgrade);
    const WorkshopUpgradeData* data = _gameResources ? _gameResources->GetWorkshopUpgradeData(upgrade) : nullptr;
    // The default is returned even when a level is given: a preview of another level still needs
    // the upgrade to be in the run's table.
    if (!current || !data) return BigNumber(static_cast<double>(defaultValue));
    // -1 asks for the run's current level; any other number is used as it is, for instance current
    // + 1 to show the next step.
    return GameUtilities::GetPolynomial(level == -1 ? *current : level, data->ValuePolynomialData);
}

std::string EconomyController::GetRunWorkshopUpgradeValueAsString(WorkshopUpgrade upgrade, float defaultValue,
                                                                  int level) const {
    std::optional<int> current = RunLevel(upgrade);
    const WorkshopUpgradeData* data = _gameResources ? _gameResources->GetWorkshopUpgradeData(upgrade) : nullptr;
    // Follows the same conditions as the numeric getter, so text and value agree; the default is
    // written without the upgrade's prefix and suffix.
    if (!current || !data) return PlainFloatText(defaultValue);
    return GameUtilities::GetPolynomialString(level == -1 ? *current : level, data->ValuePolynomialData, data->Prefix,
                                              data->Suffix);
}

BigNumber EconomyController::GetCardValue(int level, const CardData& cardData) const {
    return GameUtilities::GetPolynomial(level, cardData.ValuePolynomialData);
}

float EconomyController::GetResearchUpgradeValue(ResearchType researchType, float defaultValue) const {
    return Research(researchType, defaultValue);
}

BigNumber EconomyController::GetResearchCost(ResearchType researchType, int level) const {
    const ResearchData* data = _gameResources ? _gameResources->GetResearchData(researchType) : nullptr;
    if (!data) return BigNumber();
    BigNumber cost = GameUtilities::GetPolynomial(level, data->CostPolynomialData);
    // Lab speed is priced undiscounted, as its own duration is never shortened.
    if (researchType == ResearchType::ResearchSpeed) return cost;
    // The discount is a divisor, so a value of 1.25 brings a cost of 1000 down to 800, and the
    // default 1 leaves it unchanged.
    return cost / BigNumber(static_cast<double>(Research(ResearchType::ResearchCrownDiscount, 1.0f)));
}

// Slot 0 is free and each further one costs 100 more: slot 2 costs 200.
int EconomyController::GetResearchSlotUnlockCost(int slotIndex) const { return slotIndex * RESEARCH_SLOT_PRICE; }

int EconomyController::GetResearchFinishCost(int remainingSeconds) const {
    double days = remainingSeconds / 86400.0;
    // Up to one hour the price is flat, and a remaining time of zero falls in here as well.
    if (days * 24.0 <= 1.0) return FINISH_COST_LAST_HOUR;
    // Up to a day the price is in proportion and rounded up: 12 hours are 0.5 x 180 = 90.
    if (days <= 1.0) return static_cast<int>(std::ceil(days * FINISH_COST_PER_DAY));
    // Starts at 1 because each piece needs the point before it; the time is over one day here, so
    // it never lies before the first point. Four days fall halfway between 163 and 1000, at 581.5,
    // and cost 582.
    for (size_t i = 1; i < FINISH_COST_LINE.size(); ++i) {
        const FinishCostPoint& from = FINISH_COST_LINE[i - 1];
        const FinishCostPoint& to = FINISH_COST_LINE[i];
        if (days <= to.Days)
            return static_cast<int>(
                std::ceil(GameUtilities::Interpolate(days, from.Days, to.Days, from.Gems, to.Gems)));
    }
    // Beyond the last point, 360 days, the price stops rising at 25000.
    return static_cast<int>(FINISH_COST_LINE.back().Gems);
}

}  // namespace ringfort
