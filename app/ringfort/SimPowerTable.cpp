/*
 * Measures how far profiles of rising power get and writes the result as a JSON table. Run takes
 * the power levels in the order given and hands each spending plan to PlayLevel, which has
 * ProfileAt build a profile, stores it as a temporary save and lets Simulator play the configured
 * runs from it. An empty list from PlayLevel means the plan has nothing to add at that level, and
 * a level where both plans are empty ends the table.
 */
#include "app/ringfort/SimPowerTable.h"

#include "app/ringfort/Simulator.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/SaveFile.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/profile/UserController.h"
#include "server/plausibility/PowerLevel.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace ringfort {

namespace {

const char* PlanName(SimSpendPlan plan) { return plan == SimSpendPlan::Combat ? "combat" : "everything"; }

// The profile goes through JSON text and back so that PowerLevel::Of receives a plain
// nlohmann::json value. ProfileAt repeats this after each step it takes.
int Power(const User& user) { return backend::PowerLevel::Of(nlohmann::json::parse(user.ToJson().dump())); }

// rfind with position 0 tests only the start of the name: "0001" matches, "1000" does not.
bool OwnedByNewProfiles(const WorkshopUpgradeGroupData& group) {
    return group.Name.rfind("000", 0) == 0 || group.Name == "Character0";
}

// The groups in the order the plan unlocks them: what a new profile owns first.
std::vector<const WorkshopUpgradeGroupData*> GroupOrder(const GameResources& resources, SimSpendPlan plan) {
    // The pointers refer to elements of resources, which must stay unchanged while the order is in
    // use. The plan filters only the second pass, so a utility group that new profiles own is
    // listed for Combat too.
    std::vector<const WorkshopUpgradeGroupData*> order;
    for (bool owned : {true, false})
        for (const auto& group : resources.WorkshopUpgradeGroups)
            if (OwnedByNewProfiles(group) == owned &&
                (owned || plan == SimSpendPlan::Everything || group.WorkshopCategory != WorkshopCategory::Utility))
                order.push_back(&group);
    return order;
}

bool ResearchFights(const ResearchData& research) {
    return research.ResearchCategory == ResearchCategory::Attack ||
           research.ResearchCategory == ResearchCategory::Defense ||
           research.ResearchCategory == ResearchCategory::Character;
}

// Every level the profile could take next, as (its counter, its cap).
std::vector<std::pair<int*, int>> Raisable(const GameResources& resources, SimSpendPlan plan, User& user) {
    // The entries point into the level maps of user while operator[] may still insert further
    // levels, so those maps must keep their elements in place, as std::map does. The list belongs
    // to this user object and not to a copy of it.
    std::vector<std::pair<int*, int>> raisable;
    for (const auto& group : resources.WorkshopUpgradeGroups) {
        if (std::find(user.UnlockedWorkshopUpgradeGroups.begin(), user.UnlockedWorkshopUpgradeGroups.end(),
                      group.Title) == user.UnlockedWorkshopUpgradeGroups.end())
            continue;
        // Combat profiles can own a utility group from the start, so leaving such groups out of
        // the unlock order is not enough to keep their levels from being raised.
        if (plan == SimSpendPlan::Combat && group.WorkshopCategory == WorkshopCategory::Utility) continue;
        for (const WorkshopUpgradeData* upgrade : group.WorkshopUpgradeDatas) {
            int& level = user.WorkshopUpgradeDataLevels[std::string(EnumName(upgrade->WorkshopUpgrade))];
            if (level < upgrade->MaxLevel) raisable.emplace_back(&level, upgrade->MaxLevel);
        }
    }
    for (const auto& research : resources.ResearchDatas) {
        if (plan == SimSpendPlan::Combat && !ResearchFights(research)) continue;
        int& level = user.ResearchLevels[std::string(EnumName(research.ResearchType))];
        if (level < research.MaxLevel) raisable.emplace_back(&level, research.MaxLevel);
    }
    return raisable;
}

void Unlock(User& user, const WorkshopUpgradeGroupData& group) {
    user.UnlockedWorkshopUpgradeGroups.push_back(group.Title);
    // try_emplace adds missing upgrades at level 0 and leaves a level that is already there as it
    // is.
    for (const WorkshopUpgradeData* upgrade : group.WorkshopUpgradeDatas)
        user.WorkshopUpgradeDataLevels.try_emplace(std::string(EnumName(upgrade->WorkshopUpgrade)), 0);
}

}  // namespace

const std::vector<int>& SimPowerTable::DefaultLevels() {
    static const std::vector<int> levels = {40,  60,  80,  100, 130, 160,  200,  260,
                                            330, 420, 540, 700, 900, 1200, 1600, 2100};
    return levels;
}

SimPowerTable::SimPowerTable(SimOptions options, const GameResources& resources)
    : _options(std::move(options)), _resources(resources) {
    // After this the list has at least one entry, which PlayLevel needs for its call to front().
    if (_options.PowerLevels.empty()) _options.PowerLevels = DefaultLevels();
}

User SimPowerTable::ProfileAt(const GameResources& resources, SimSpendPlan plan, int power) {
    User user;
    auto groups = GroupOrder(resources, plan);
    size_t nextGroup = 0;
    while (nextGroup < groups.size() && OwnedByNewProfiles(*groups[nextGroup])) Unlock(user, *groups[nextGroup++]);
    int sinceUnlock = 0;
    size_t turn = 0;
    for (;;) {
        // Kept as the way back: the step below may lift the profile past the limit, and then this
        // copy is the result.
        User before = user;
        auto raisable = Raisable(resources, plan, user);
        // A group is unlocked after 20 raised levels, or earlier when all that is open has reached
        // its cap.
        if (nextGroup < groups.size() && (sinceUnlock >= LEVELS_PER_GROUP || raisable.empty())) {
            Unlock(user, *groups[nextGroup++]);
            sinceUnlock = 0;
        } else if (!raisable.empty()) {
            // The turn runs on while the list grows and shrinks. Turn 7 with 5 entries raises
            // index 2; if an unlock then makes it 8 entries, turn 8 raises index 0.
            ++*raisable[turn++ % raisable.size()].first;
            ++sinceUnlock;
        } else {
            return user;  // everything is at its cap
        }
        // Unlocking a group is measured like raising a level, so either kind of step can be the
        // one that is taken back.
        if (Power(user) > power) return before;
    }
}

std::vector<int> SimPowerTable::PlayLevel(SimSpendPlan plan, int power, bool& stopped) {
    User profile = ProfileAt(_resources, plan, power);
    // The first level is played even when the profile falls short. With levels 40 and 60, a
    // profile that stops at 35 is played for 40 and skipped for 60.
    int reached = Power(profile);
    // A plan that cannot spend this much was measured at a lower level already.
    if (reached < power && power != _options.PowerLevels.front()) return {};
    // The process id keeps simulators running side by side apart. Within one process the levels
    // and plans use the folder one after another, and it is removed after each.
    auto folder = std::filesystem::temp_directory_path() / ("ringfort-power-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto save = folder / "profile.save";
    std::filesystem::remove(save);
    SaveFile(save).Save(UserController::CURRENT_USER_KEY, profile.ToJson());
    // Seed, speed, wave limit and number of runs carry over; career mode and the JSON report are
    // switched off so that these are plain runs.
    SimOptions runs = _options;
    runs.ProfilePath = save.string();
    runs.Career = 0;
    runs.JsonPath.clear();
    std::printf("power %d, plan %s (profile at %d):\n", power, PlanName(plan), reached);
    std::vector<int> waves;
    for (const SimRunResult& result : Simulator(runs, _resources).PlayAll()) {
        waves.push_back(result.WaveReached);
        // The flag is only ever raised here. Run shares it between both plans, so a single run
        // that ended with its base standing leaves the whole level without a best wave.
        if (!result.BaseDied) stopped = true;
    }
    std::filesystem::remove_all(folder);
    return waves;
}

int SimPowerTable::Run() {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (int power : _options.PowerLevels) {
        bool stopped = false;
        int best = 0;
        nlohmann::ordered_json waves = nlohmann::ordered_json::object();
        for (SimSpendPlan plan : {SimSpendPlan::Everything, SimSpendPlan::Combat}) {
            auto played = PlayLevel(plan, power, stopped);
            // Skipping an empty list also protects max_element below, whose result could not be
            // dereferenced.
            if (played.empty()) continue;
            waves[PlanName(plan)] = played;
            best = std::max(best, *std::max_element(played.begin(), played.end()));
        }
        if (waves.empty()) break;  // no plan can spend this much: the table ends here
        // With waves 12 and 15 for one plan and 14 for the other, bestWave becomes 15. After a
        // stopped run it stays null, while the waves themselves are still listed.
        nlohmann::ordered_json entry = {{"powerLevel", power}, {"bestWave", nullptr}, {"waves", waves}};
        if (!stopped) entry["bestWave"] = best;
        std::printf("power %d: best wave %s\n", power,
                    stopped ? "unknown (a run was stopped)" : std::to_string(best).c_str());
        std::fflush(stdout);
        levels.push_back(entry);
    }
    nlohmann::ordered_json table = {
        {"about",
         "Best wave reached per power level, measured by ringfort sim --power-table; the backend "
         "refuses tournament scores past it (see server/README.md)."},
        {"runsPerPlan", _options.Runs},
        {"seed", _options.Seed},
        {"maxWaves", _options.MaxWaves},
        {"policy", SimOptions::PolicyName(_options.Policy)},
        {"levels", levels}};
    AtomicFile file(_options.PowerTablePath);
    // The measurements exist only in memory until this write, so a failure is reported with exit
    // code 1.
    if (!file.Write(table.dump(2) + "\n")) {
        std::fprintf(stderr, "ringfort sim: cannot write %s: %s\n", _options.PowerTablePath.c_str(),
                     file.LastError().c_str());
        return 1;
    }
    return 0;
}

}  // namespace ringfort
