/*
 * Builds the keyed tables over the record lists and answers lookups from them. The tables hold
 * pointers into the vectors, so BuildLookupTables has to run after the lists are filled, and again
 * after any change that moves or removes their elements. Until then the lookups by unit id, card
 * and research return null. Events, upgrades, groups and card names are found by scanning their
 * lists, so these lookups need no build.
 */
#include "game/rules/records/GameResources.h"

namespace ringfort {

namespace {

// Adds every record of `records` under its key; false at the first key taken twice.
template <class Key, class Record, class KeyOf>
bool FillTable(std::map<Key, const Record*>& table, const std::vector<Record>& records, KeyOf keyOf, Key& duplicate) {
    for (const Record& record : records) {
        // emplace keeps the entry already stored under a key and reports false in `second`, which
        // is how a repeat is noticed.
        if (!table.emplace(keyOf(record), &record).second) {
            // Written only on failure, so the caller's variable means something only when the
            // result is false.
            duplicate = keyOf(record);
            return false;
        }
    }
    return true;
}

template <class Key, class Record>
const Record* Find(const std::map<Key, const Record*>& table, Key key) {
    auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

bool GameResources::BuildLookupTables(std::string& error) {
    // Entries left from an earlier build would make every unchanged key look like a repeat.
    _unitDataTable.clear();
    _enemyUnitDataTable.clear();
    _cardDataTable.clear();
    _researchDataTable.clear();
    int unitId = 0;
    CardEnum card = CardEnum::None;
    ringfort::ResearchType research = ringfort::ResearchType::None;
    // The chain stops at the first list with a repeat, so `error` names one key and unitId can
    // serve both unit lists. With two UnitDatas of id 2, the second insert fails, unitId becomes 2
    // and the later tables are not filled. An id may appear once in each unit list, since their
    // tables are separate.
    if (!FillTable(
            _unitDataTable, UnitDatas, [](const UnitData& unit) { return unit.UnitId; }, unitId))
        error = "UnitDatas: the unit id " + std::to_string(unitId) + " is taken twice";
    else if (!FillTable(
                 _enemyUnitDataTable, EnemyUnitDatas, [](const UnitData& unit) { return unit.UnitId; }, unitId))
        error = "EnemyUnitDatas: the unit id " + std::to_string(unitId) + " is taken twice";
    else if (!FillTable(
                 _cardDataTable, CardDatas, [](const CardData& data) { return data.Card; }, card))
        error = "CardDatas: the card " + std::string(EnumName(card)) + " is taken twice";
    else if (!FillTable(
                 _researchDataTable, ResearchDatas, [](const ResearchData& data) { return data.ResearchType; },
                 research))
        error = "ResearchDatas: the research " + std::string(EnumName(research)) + " is taken twice";
    else
        return true;
    // Reached only after a failure, when earlier tables are full and the failing one is partly
    // filled.
    _unitDataTable.clear();
    _enemyUnitDataTable.clear();
    _cardDataTable.clear();
    _researchDataTable.clear();
    return false;
}

const UnitData* GameResources::GetUnitData(int characterId) const { return Find(_unitDataTable, characterId); }

// BossUnitData is not indexed, so its id is found here only if EnemyUnitDatas also holds it.
const UnitData* GameResources::GetEnemyUnitData(int unitId) const { return Find(_enemyUnitDataTable, unitId); }

const CardData* GameResources::GetCardData(CardEnum cardEnum) const { return Find(_cardDataTable, cardEnum); }

const ResearchData* GameResources::GetResearchData(ringfort::ResearchType researchType) const {
    return Find(_researchDataTable, researchType);
}

const EventData* GameResources::GetEventData(EventTypeEnum eventType) const {
    for (const EventData& event : EventDatas)
        if (event.EventType == eventType) return &event;
    return nullptr;
}

// Only cards with a record can match: a valid CardEnum name that is missing from CardDatas gives
// None.
CardEnum GameResources::GetCardEnum(std::string_view cardKey) const {
    for (const CardData& card : CardDatas)
        if (EnumName(card.Card) == cardKey) return card.Card;
    return CardEnum::None;
}

const WorkshopUpgradeData* GameResources::GetWorkshopUpgradeData(std::string_view key) const {
    for (const WorkshopUpgradeData& data : WorkshopUpgradeDatas)
        if (EnumName(data.WorkshopUpgrade) == key) return &data;
    return nullptr;
}

const WorkshopUpgradeData* GameResources::GetWorkshopUpgradeData(ringfort::WorkshopUpgrade upgrade) const {
    for (const WorkshopUpgradeData& data : WorkshopUpgradeDatas)
        if (data.WorkshopUpgrade == upgrade) return &data;
    return nullptr;
}

const WorkshopUpgradeGroupData* GameResources::GetWorkshopUpgradeGroupData(std::string_view key) const {
    for (const WorkshopUpgradeGroupData& group : WorkshopUpgradeGroups)
        if (group.Title == key) return &group;
    return nullptr;
}

// Compares Name, where GetWorkshopUpgradeGroupData compares Title; the two texts are not
// interchangeable.
const WorkshopUpgradeGroupData* GameResources::GetWorkshopUpgradeGroupDataByName(std::string_view name) const {
    for (const WorkshopUpgradeGroupData& group : WorkshopUpgradeGroups)
        if (group.Name == name) return &group;
    return nullptr;
}

}  // namespace ringfort
