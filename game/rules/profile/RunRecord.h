#pragma once

#include "engine/math/BigNumber.h"
#include "game/rules/profile/RunEnd.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>

namespace ringfort {

class RunModel;

/// One finished run as the statistics keep it: how far it came, what it earned and how it ended.
struct RunRecord {
    /// The wave the run ended at.
    int Wave = 1;
    /// The difficulty tier it was played in.
    int Tier = 1;
    /// Whole seconds of battle (pauses and the end screen not counted).
    int Seconds = 0;
    /// Enemies killed, by unit id.
    std::map<int, int> KillsByUnit;
    /// Cash earned from kills and waves.
    BigNumber Cash = 0;
    /// Crowns earned in the run (the end screen's bonus not included).
    BigNumber Crowns = 0;
    /// How the run ended.
    RunEnd End = RunEnd::BaseDestroyed;
    /// The run was left and later resumed before it ended.
    bool Resumed = false;
    /// When it ended (Unix seconds, UTC).
    int EndedAt = -1;

    /// Every kill of the run.
    int TotalKills() const;

    /// The record of run ended at wave, with the run's own figures.
    static RunRecord FromRun(const RunModel& run, int wave, RunEnd end, int endedAt);

    /// The saved form.
    nlohmann::ordered_json ToJson() const;
    /// The record saved as json; nullopt when it is not a readable record. Figures out of their
    /// range are brought into it.
    static std::optional<RunRecord> FromJson(const nlohmann::ordered_json& json);

    bool operator==(const RunRecord&) const = default;
};

}  // namespace ringfort
