#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "server/console/MetricsHistory.h"
#include "server/storage/OperatorRecords.h"
#include "server/storage/StorageRecords.h"

namespace backend {

/// The console's records as the JSON its page reads. Times are Unix seconds, null when unset;
/// text is passed as it is stored (the page shows it as text, never as markup).
class ConsoleJson {
public:
    static nlohmann::json Player(const PlayerSummary& player);
    static nlohmann::json Tournament(const TournamentSummary& tournament);
    /// A member's line of the standings at rank (1-based).
    static nlohmann::json Standing(const TournamentMemberRecord& member, int rank);
    /// A refused score; nickname is the member's ("" when not found among the members).
    static nlohmann::json Refused(const RefusedScoreRecord& refused, const std::string& nickname);
    static nlohmann::json Day(const EventDay& day);
    static nlohmann::json Sample(const MetricsSample& sample);
};

}  // namespace backend
