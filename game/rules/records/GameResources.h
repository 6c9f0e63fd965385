#pragma once

#include "engine/math/Color.h"
#include "game/rules/records/CardData.h"
#include "game/rules/records/CompositeBehaviorData.h"
#include "game/rules/records/EventData.h"
#include "game/rules/records/FlockControllerData.h"
#include "game/rules/records/OfflineEarningsData.h"
#include "game/rules/records/ResearchData.h"
#include "game/rules/records/TierData.h"
#include "game/rules/records/UnitData.h"
#include "game/rules/records/WorkshopUpgradeData.h"
#include "game/rules/records/WorkshopUpgradeGroupData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringfort {

/// The registry of the game data records, loaded once at start-up from the data folder
/// (GameDataLoader) and read by every controller. Groups point at the upgrade records held here,
/// so the registry moves but never copies.
class GameResources {
public:
    /// Unit id of the ranged unit.
    static constexpr int UNIT_ID_RANGED = 0;
    /// Unit id of the rocket unit.
    static constexpr int UNIT_ID_ROCKET = 1;
    /// Unit id of the bomber unit.
    static constexpr int UNIT_ID_BOMBER = 2;
    /// Unit id of the laser unit.
    static constexpr int UNIT_ID_LASER = 3;
    /// Unit id of the base.
    static constexpr int TOWER_UNIT_ID = 50;
    /// Unit id of the basic enemy (pays no crowns).
    static constexpr int UNIT_ID_BASIC_ENEMY = 100;
    /// Unit id of the ranged enemy.
    static constexpr int UNIT_ID_RANGED_ENEMY = 101;
    /// Unit id of the fast enemy.
    static constexpr int UNIT_ID_FAST_ENEMY = 102;
    /// Unit id of the tank enemy.
    static constexpr int UNIT_ID_TANK_ENEMY = 103;
    /// Unit id of the boss.
    static constexpr int BOSS_UNIT_ID = 104;
    /// Number of player-side unit types, the base included.
    static constexpr int TOTAL_UNIT = 5;

    /// An empty registry; GameDataLoader fills it.
    GameResources() = default;
    GameResources(const GameResources&) = delete;
    GameResources& operator=(const GameResources&) = delete;
    GameResources(GameResources&&) = default;
    GameResources& operator=(GameResources&&) = default;

    /// Player units and the base.
    std::vector<UnitData> UnitDatas;
    /// Enemy types: 0 basic, 1 ranged, 2 fast, 3 tank.
    std::vector<UnitData> EnemyUnitDatas;
    /// The boss.
    UnitData BossUnitData;
    /// Every upgrade.
    std::vector<WorkshopUpgradeData> WorkshopUpgradeDatas;
    /// Every upgrade group, in workshop order.
    std::vector<WorkshopUpgradeGroupData> WorkshopUpgradeGroups;
    /// Every card.
    std::vector<CardData> CardDatas;
    /// Every research, in list order.
    std::vector<ResearchData> ResearchDatas;
    /// Live events.
    std::vector<EventData> EventDatas;
    /// Tiers, entry t - 1 for tier t.
    std::vector<TierData> TierDatas;
    /// The rule of the crowns paid for time away.
    OfflineEarningsData OfflineEarnings;
    /// The flock steering records the unit records refer to, by name.
    std::map<std::string, std::shared_ptr<const CompositeBehaviorData>, std::less<>> FlockBehaviors;
    /// Settings of the flock template.
    FlockControllerData FlockController;

    /// Tournament badge pictures.
    std::vector<std::string> BadgeSprites;
    /// Tournament league pictures, one per league.
    std::vector<std::string> TournamentLeagueSprites;
    /// Tournament league colours, one per league.
    std::vector<ringfort::Color> TournamentLeagueColors;
    /// Tournament league names, one per league.
    std::vector<std::string> TournamentLeagueNames;
    /// Tint of the player's units and projectiles.
    ringfort::Color HomeColor;
    /// Tint of the enemies and their projectiles.
    ringfort::Color AwayColor;
    /// Colour of an enabled button.
    ringfort::Color DefaultButtonColor;
    /// Colour of a disabled button.
    ringfort::Color DisabledButtonColor;
    /// Picture of a button.
    std::string DefaultButtonSprite;
    /// Picture of a pressed button.
    std::string DefaultButtonPressedSprite;
    /// The crown icon inside texts.
    std::string CrownSpriteAsset;

    /// Builds the four lookup tables from the lists; false, naming the key in `error`, when a
    /// key is taken twice (the tables are then left empty).
    bool BuildLookupTables(std::string& error);

    /// Player unit or base by id; null when absent.
    const UnitData* GetUnitData(int characterId) const;
    /// Enemy type by id; null when absent.
    const UnitData* GetEnemyUnitData(int unitId) const;
    /// Card by enum; null when absent.
    const CardData* GetCardData(CardEnum cardEnum) const;
    /// Research by type; null when absent.
    const ResearchData* GetResearchData(ringfort::ResearchType researchType) const;
    /// First event record of the type; null when none.
    const EventData* GetEventData(EventTypeEnum eventType) const;
    /// The card whose name equals the text, scanning CardDatas in order; None when no card matches.
    CardEnum GetCardEnum(std::string_view cardKey) const;
    /// First upgrade whose WorkshopUpgrade name equals the text; null when none.
    const WorkshopUpgradeData* GetWorkshopUpgradeData(std::string_view key) const;
    /// The record of an upgrade; null when absent.
    const WorkshopUpgradeData* GetWorkshopUpgradeData(ringfort::WorkshopUpgrade upgrade) const;
    /// First group whose Title equals the text; null when none.
    const WorkshopUpgradeGroupData* GetWorkshopUpgradeGroupData(std::string_view key) const;
    /// First group whose asset name equals the text; null when none.
    const WorkshopUpgradeGroupData* GetWorkshopUpgradeGroupDataByName(std::string_view name) const;

private:
    std::map<int, const UnitData*> _unitDataTable;
    std::map<int, const UnitData*> _enemyUnitDataTable;
    std::map<CardEnum, const CardData*> _cardDataTable;
    std::map<ringfort::ResearchType, const ResearchData*> _researchDataTable;
};

}  // namespace ringfort
