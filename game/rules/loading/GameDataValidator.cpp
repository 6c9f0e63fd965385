/*
 * Checks the records of a loaded GameResources against each other and against ids, enum members
 * and table sizes fixed in code. Check runs four private passes in turn, each reading the
 * resources without changing them. A pass opens a FileProblems for the data file it judges, adds
 * messages naming record and field, and the collected messages reach the caller's list when that
 * object is destroyed. A finding does not end a pass, so one run gathers the problems of several
 * files. Lookups use sets: a failed insert means a duplicate, an absent member means a missing
 * record.
 */
#include "game/rules/loading/GameDataValidator.h"

#include "engine/io/JsonReader.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/GameUtilities.h"

#include <algorithm>
#include <set>

namespace ringfort {

namespace {

// Problems of one file in the loader's format.
class FileProblems {
public:
    // Folder and file name are joined into the path the reader is built with. The problem list is
    // held by reference, so it must outlive this object.
    FileProblems(const std::filesystem::path& folder, std::string_view file, std::vector<std::string>& problems)
        : _reader((folder / file).string()), _problems(problems) {}
    // Messages reach the caller's list only here, so they appear at the end of the scope that owns
    // the object. Existing entries of the list are kept.
    ~FileProblems() { _problems.insert(_problems.end(), _reader.Errors().begin(), _reader.Errors().end()); }

    // The record must be set before the error is added, since the reader is told them separately;
    // a call without SetRecord would leave the previous record in place.
    void Add(const std::string& record, std::string_view field, const std::string& message) {
        _reader.SetRecord(record);
        _reader.AddError(field, message);
    }

private:
    JsonReader _reader;
    std::vector<std::string>& _problems;
};

// Linear search that returns the first match, or null when the id is absent. The pointer refers
// into the vector, so it holds only while the vector is unchanged.
const UnitData* FindUnit(const std::vector<UnitData>& units, int id) {
    for (const UnitData& unit : units)
        if (unit.UnitId == id) return &unit;
    return nullptr;
}

// The free-upgrade draw an upgrade's number block belongs to.
WorkshopGroup GroupOfBlock(WorkshopUpgrade upgrade) {
    // Integer division drops the last two digits: 215 / 100 is 2 and gives Base. Whatever falls
    // outside 100 to 399 counts as Character, including the 400 block that CheckGroups divides
    // among the units.
    switch (static_cast<int>(upgrade) / 100) {
        case 1:
            return WorkshopGroup::Attack;
        case 2:
            return WorkshopGroup::Base;
        case 3:
            return WorkshopGroup::Utility;
        default:
            return WorkshopGroup::Character;
    }
}

}  // namespace

// The passes don't depend on each other; their order only decides the order of the messages.
// Entries already in the list stay in front.
void GameDataValidator::Check(const GameResources& resources, const std::filesystem::path& folder,
                              std::vector<std::string>& problems) {
    CheckUnits(resources, folder, problems);
    CheckUpgrades(resources, folder, problems);
    CheckGroups(resources, folder, problems);
    CheckProgression(resources, folder, problems);
}

// Covers the player units, the enemies and the boss, with all messages under the units file.
void GameDataValidator::CheckUnits(const GameResources& resources, const std::filesystem::path& folder,
                                   std::vector<std::string>& problems) {
    FileProblems file(folder, GameDataLoader::UNITS_FILE, problems);
    std::set<int> seen;
    for (const UnitData& unit : resources.UnitDatas) {
        // insert reports false in second when the id was there already, so the first unit with an
        // id passes and each later one is reported.
        if (!seen.insert(unit.UnitId).second)
            file.Add("UnitDatas " + unit.Name, "UnitId", "unit id " + std::to_string(unit.UnitId) + " is taken twice");
        if (unit.DataType != UnitType::Player)
            file.Add("UnitDatas " + unit.Name, "DataType", "a player-side unit must be of type Player");
    }
    // These ids are looked up by constant, so each needs a unit. The tower must exist too, but it
    // is exempt from the flock rule. The null test comes first because the later branch
    // dereferences the unit.
    for (int id : {GameResources::UNIT_ID_RANGED, GameResources::UNIT_ID_ROCKET, GameResources::UNIT_ID_BOMBER,
                   GameResources::UNIT_ID_LASER, GameResources::TOWER_UNIT_ID}) {
        const UnitData* unit = FindUnit(resources.UnitDatas, id);
        if (!unit)
            file.Add("UnitDatas", "UnitId", "no unit with id " + std::to_string(id));
        else if (id != GameResources::TOWER_UNIT_ID && !unit->FlockBehavior)
            file.Add("UnitDatas " + unit->Name, "FlockBehavior", "a player unit needs a flock behaviour");
    }
    // The spawner indexes the enemy list by type: 0 basic, 1 ranged, 2 fast, 3 tank.
    const int enemyIds[] = {GameResources::UNIT_ID_BASIC_ENEMY, GameResources::UNIT_ID_RANGED_ENEMY,
                            GameResources::UNIT_ID_FAST_ENEMY, GameResources::UNIT_ID_TANK_ENEMY};
    // A wrong count doesn't stop the pass: the entries that do exist are still compared below.
    if (resources.EnemyUnitDatas.size() != 4)
        file.Add("EnemyUnitDatas", "", "expected the four enemy types basic, ranged, fast and tank in this order");
    // The second bound keeps enemyIds[i] inside its four entries when the list is longer; a
    // shorter list ends the loop early.
    for (size_t i = 0; i < resources.EnemyUnitDatas.size() && i < 4; ++i) {
        const UnitData& enemy = resources.EnemyUnitDatas[i];
        if (enemy.UnitId != enemyIds[i])
            file.Add("EnemyUnitDatas[" + std::to_string(i) + "] " + enemy.Name, "UnitId",
                     "entry " + std::to_string(i) + " must have the id " + std::to_string(enemyIds[i]));
        if (enemy.DataType != UnitType::Enemy)
            file.Add("EnemyUnitDatas[" + std::to_string(i) + "] " + enemy.Name, "DataType",
                     "an enemy must be of type Enemy");
    }
    if (resources.BossUnitData.UnitId != GameResources::BOSS_UNIT_ID)
        file.Add("BossUnitData", "UnitId", "the boss must have the id " + std::to_string(GameResources::BOSS_UNIT_ID));
    if (resources.BossUnitData.DataType != UnitType::Enemy)
        file.Add("BossUnitData", "DataType", "the boss must be of type Enemy");
}

// Checks both directions: no upgrade may have two records, and no named upgrade may lack one.
void GameDataValidator::CheckUpgrades(const GameResources& resources, const std::filesystem::path& folder,
                                      std::vector<std::string>& problems) {
    FileProblems file(folder, GameDataLoader::WORKSHOP_UPGRADES_FILE, problems);
    std::set<WorkshopUpgrade> seen;
    for (const WorkshopUpgradeData& data : resources.WorkshopUpgradeDatas) {
        std::string label(EnumName(data.WorkshopUpgrade));
        if (!seen.insert(data.WorkshopUpgrade).second)
            file.Add(label, "WorkshopUpgrade", "a second record for the same upgrade");
        // The group is stored in the record but also follows from the upgrade's number, so the two
        // must agree. An upgrade numbered 104, for instance, has to carry Attack.
        if (data.WorkshopGroup != GroupOfBlock(data.WorkshopUpgrade))
            file.Add(label, "WorkshopGroup",
                     "must be " + std::string(EnumName(GroupOfBlock(data.WorkshopUpgrade))) + " for this upgrade");
    }
    // Walks the enum's name table rather than the records, so an upgrade newly added to that table
    // is reported until it has a record.
    for (const auto& [upgrade, name] : EnumNames<WorkshopUpgrade>::Entries)
        if (!seen.contains(upgrade))
            file.Add("WorkshopUpgradeDatas", "WorkshopUpgrade", "no record for " + std::string(name));
}

// The first loop checks each group by itself and against the earlier ones; the second looks up the
// group each unit needs by its name.
void GameDataValidator::CheckGroups(const GameResources& resources, const std::filesystem::path& folder,
                                    std::vector<std::string>& problems) {
    FileProblems file(folder, GameDataLoader::WORKSHOP_GROUPS_FILE, problems);
    std::set<std::string> names;
    std::set<std::string> titles;
    // Shared by all groups and compared by address, so an upgrade is reported when it appears in
    // two groups and also when one group lists it twice.
    std::set<const WorkshopUpgradeData*> listed;
    bool hasStartingGroup = false;
    for (const WorkshopUpgradeGroupData& group : resources.WorkshopUpgradeGroups) {
        if (!names.insert(group.Name).second) file.Add(group.Name, "Name", "a second group with this name");
        if (!titles.insert(group.Title).second)
            file.Add(group.Name, "Title", "the title \"" + group.Title + "\" is taken twice");
        // Once one group matches, the flag stays true; several groups may carry the prefix.
        hasStartingGroup = hasStartingGroup || group.Name.starts_with("000");
        if (group.WorkshopUpgradeDatas.empty())
            file.Add(group.Name, "WorkshopUpgradeDatas", "a group needs at least one upgrade");
        for (const WorkshopUpgradeData* upgrade : group.WorkshopUpgradeDatas)
            if (!listed.insert(upgrade).second)
                file.Add(group.Name, "WorkshopUpgradeDatas",
                         std::string(EnumName(upgrade->WorkshopUpgrade)) + " is already listed by a group");
    }
    if (!hasStartingGroup)
        file.Add("WorkshopUpgradeGroups", "Name", "no group whose name begins with \"000\" (owned from the start)");
    // Runs from 0 to TOTAL_UNIT - 2, so the last unit number needs no group. The names are built
    // without padding: Character0, Character1 and so on.
    for (int id = 0; id < GameResources::TOTAL_UNIT - 1; ++id) {
        std::string name = "Character" + std::to_string(id);
        const WorkshopUpgradeGroupData* group = resources.GetWorkshopUpgradeGroupDataByName(name);
        if (!group) {
            file.Add("WorkshopUpgradeGroups", "Name", "no group named \"" + name + "\"");
            // Without this jump the checks below would dereference a null group.
            continue;
        }
        if (group->WorkshopCategory != WorkshopCategory::Characters)
            file.Add(name, "WorkshopCategory", "a unit's group belongs to Characters");
        for (const WorkshopUpgradeData* upgrade : group->WorkshopUpgradeDatas) {
            int code = static_cast<int>(upgrade->WorkshopUpgrade);
            // Each unit owns four consecutive codes starting at 400 + id * 4. For unit 2 that is
            // 408 to 411, so 407 and 412 are both reported.
            if (code < 400 + id * 4 || code >= 404 + id * 4)
                file.Add(name, "WorkshopUpgradeDatas",
                         std::string(EnumName(upgrade->WorkshopUpgrade)) + " is not an upgrade of unit " +
                             std::to_string(id));
        }
    }
}

// Each block has its own FileProblems, whose scope end delivers the messages of one data file
// before the next block starts.
void GameDataValidator::CheckProgression(const GameResources& resources, const std::filesystem::path& folder,
                                         std::vector<std::string>& problems) {
    {
        FileProblems file(folder, GameDataLoader::RESEARCH_FILE, problems);
        std::set<ResearchType> seen;
        for (const ResearchData& data : resources.ResearchDatas)
            if (!seen.insert(data.ResearchType).second)
                file.Add(std::string(EnumName(data.ResearchType)), "ResearchType",
                         "a second record for the same research");
        // An empty list is reported here, and again by the next block under the offline earnings
        // file, because no research can then match CapResearch.
        if (resources.ResearchDatas.empty()) file.Add("ResearchDatas", "", "the research list offers nothing");
    }
    {
        // The limit of paid time away is raised by a research the player can actually start.
        FileProblems file(folder, GameDataLoader::OFFLINE_EARNINGS_FILE, problems);
        // The link runs between two files: the name is given in the earnings record, but the
        // research must be in ResearchDatas. The message is filed under the former.
        ResearchType raise = resources.OfflineEarnings.CapResearch;
        bool offered = std::any_of(resources.ResearchDatas.begin(), resources.ResearchDatas.end(),
                                   [raise](const ResearchData& data) { return data.ResearchType == raise; });
        if (!offered)
            file.Add("offline earnings", "CapResearch",
                     "no research record for " + std::string(EnumName(raise)) + " in research.json");
    }
    {
        FileProblems file(folder, GameDataLoader::CARDS_FILE, problems);
        std::set<CardEnum> seen;
        for (const CardData& card : resources.CardDatas)
            if (!seen.insert(card.Card).second)
                file.Add(std::string(EnumName(card.Card)), "Card", "a second record for the same card");
        // Counts through the numeric values from 0 up to, but not including, MaxCardCount, which
        // is the bound and needs no record. This relies on the cards being numbered without gaps.
        for (int id = 0; id < static_cast<int>(CardEnum::MaxCardCount); ++id)
            if (!seen.contains(static_cast<CardEnum>(id)))
                file.Add("CardDatas", "Card", "no record for " + std::string(EnumName(static_cast<CardEnum>(id))));
    }
    {
        FileProblems file(folder, GameDataLoader::TIERS_FILE, problems);
        // The number of tiers must equal the length of the multiplier table in code, so extending
        // one means extending the other.
        if (resources.TierDatas.size() != GameUtilities::TierCrownMultiplier.size())
            file.Add("TierDatas", "",
                     "expected " + std::to_string(GameUtilities::TierCrownMultiplier.size()) + " tiers, found " +
                         std::to_string(resources.TierDatas.size()));
    }
    {
        FileProblems file(folder, GameDataLoader::EVENTS_FILE, problems);
        std::set<EventTypeEnum> seen;
        for (const EventData& event : resources.EventDatas)
            if (!seen.insert(event.EventType).second)
                file.Add(std::string(EnumName(event.EventType)), "EventType", "a second record for the same event");
        // As with upgrades, the name table decides which events are required, not the records.
        for (const auto& [type, name] : EnumNames<EventTypeEnum>::Entries)
            if (!seen.contains(type))
                file.Add("EventDatas", "EventType", "no record for the " + std::string(name) + " event");
    }
}

}  // namespace ringfort
