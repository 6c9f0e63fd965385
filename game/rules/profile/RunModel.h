#pragma once

#include "engine/math/BigNumber.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>

namespace ringfort {

/// The record of the run in progress, kept in the profile so that a run interrupted by closing
/// the app can be resumed. Fields in their saved order.
class RunModel {
public:
    using LevelTable = std::map<std::string, int>;

    /// Most living units of one id a stored run brings back; a larger count is cut to it.
    static constexpr int MOST_UNITS_OF_A_KIND = 1000;

    /// The wave held by the wave clock when the last wave was completed.
    int Level = 1;
    /// The base's health, recorded when the base spawns.
    BigNumber BaseHP = 0;
    /// Living player units per unit id (the base included).
    std::map<int, int> UnitCounts;
    /// The run's cash.
    BigNumber Cash = 0;
    /// Crowns earned in this run.
    BigNumber EarnedCrown = 0;
    /// The run's upgrade levels by upgrade name: the same table the run controller uses.
    std::shared_ptr<LevelTable> RunWorkshopUpgradeDataLevels = std::make_shared<LevelTable>();
    /// The tournament this run is an attempt of; empty for an ordinary run. Kept with the run so
    /// that a resumed attempt still counts.
    std::string TournamentId;
    /// The tier the run is played in; 0 for a run saved before runs kept their tier.
    int Tier = 0;
    /// Enemies killed, by unit id.
    std::map<int, int> Kills;
    /// Cash earned from kills and waves.
    BigNumber EarnedCash = 0;
    /// Seconds of battle played (paused time not counted).
    double PlaySeconds = 0.0;
    /// The run was left and then resumed.
    bool WasResumed = false;
    /// The run is in the profile's history already (it ended, or was counted as abandoned).
    bool IsRecorded = false;

    void SetCash(const BigNumber& cash) { Cash = cash; }
    void SetBaseHP(const BigNumber& baseHP) { BaseHP = baseHP; }
    void SetLevel(int level) { Level = level; }
    /// One more living unit of this id (the first sets the count to 1).
    void IncreaseUnitCount(int unitId) { ++UnitCounts[unitId]; }
    /// One fewer living unit of this id; nothing when the id is absent.
    void DecreaseUnitCount(int unitId) {
        auto it = UnitCounts.find(unitId);
        if (it != UnitCounts.end()) --it->second;
    }

    /// One more kill of an enemy of this id.
    void AddKill(int unitId);

    /// The saved form, one member per field in declared order.
    nlohmann::ordered_json ToJson() const;
    /// The record saved as json; nullptr when it is not a readable run record. Counts and levels
    /// out of their range are brought into it; the run's statistics, which a resume does not need,
    /// fall back to their defaults when unreadable.
    static std::shared_ptr<RunModel> FromJson(const nlohmann::ordered_json& json);
};

}  // namespace ringfort
