/*
 * Keeps a bounded list of finished or abandoned runs and saves it with the profile. Ended runs go
 * through AddEnded, which sets the run's IsRecorded flag; AddIfLeft checks that flag, so a run
 * already recorded isn't added again as abandoned.
 */
#include "game/rules/profile/RunHistory.h"

#include "game/rules/profile/RunModel.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace ringfort {

void RunHistory::Add(RunRecord record) {
    _runs.push_back(std::move(record));
    if (_runs.size() > MOST_RUNS) _runs.erase(_runs.begin(), _runs.end() - MOST_RUNS);
}

// This doesn't check IsRecorded itself, so calling it twice for one run adds two entries.
void RunHistory::AddEnded(RunModel& run, int wave, RunEnd end, int endedAt) {
    Add(RunRecord::FromRun(run, wave, end, endedAt));
    run.IsRecorded = true;
}

bool RunHistory::AddIfLeft(RunModel& run, int endedAt) {
    if (run.IsRecorded) return false;
    AddEnded(run, run.Level, RunEnd::Abandoned, endedAt);
    return true;
}

nlohmann::ordered_json RunHistory::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const RunRecord& record : _runs) list.push_back(record.ToJson());
    return list;
}

RunHistory RunHistory::FromJson(const nlohmann::ordered_json& json) {
    RunHistory history;
    if (!json.is_array()) return history;
    // Only the newest entries can be kept, so reading starts where they begin.
    std::size_t first = json.size() > MOST_RUNS ? json.size() - MOST_RUNS : 0;
    // An unreadable entry leaves a gap that no older one fills: with 25 saved and one of the last
    // 20 unreadable, 19 remain.
    for (std::size_t i = first; i < json.size(); ++i)
        if (auto record = RunRecord::FromJson(json[i])) history._runs.push_back(std::move(*record));
    return history;
}

}  // namespace ringfort
