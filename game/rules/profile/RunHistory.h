#pragma once

#include "game/rules/profile/RunRecord.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace ringfort {

class RunModel;

/// The profile's last runs, oldest first, never more than MOST_RUNS.
class RunHistory {
public:
    /// Runs kept; adding one more drops the oldest.
    static constexpr std::size_t MOST_RUNS = 20;

    /// The kept runs, oldest first.
    const std::vector<RunRecord>& Runs() const { return _runs; }
    bool Empty() const { return _runs.empty(); }

    /// Keeps record as the newest run.
    void Add(RunRecord record);
    /// Records run as ended at wave in the way given, and marks it recorded.
    void AddEnded(RunModel& run, int wave, RunEnd end, int endedAt);
    /// Records run as abandoned at its last saved wave unless it was recorded already, and marks
    /// it recorded. True when it was added.
    bool AddIfLeft(RunModel& run, int endedAt);

    /// The saved form: the runs as a list, oldest first.
    nlohmann::ordered_json ToJson() const;
    /// The history saved as json. Never fails: entries that are not readable runs are skipped,
    /// anything but a list reads as no runs, and of a longer list only the last MOST_RUNS entries
    /// are read.
    static RunHistory FromJson(const nlohmann::ordered_json& json);

    bool operator==(const RunHistory&) const = default;

private:
    std::vector<RunRecord> _runs;
};

}  // namespace ringfort
