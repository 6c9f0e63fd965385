#pragma once

#include <optional>
#include <vector>

#include "server/storage/StorageRecords.h"

namespace backend {

/// Standings, promotion and relegation of the five leagues (0 = Bronze ... 4 = Legend).
class TournamentRules {
public:
    /// Highest league index.
    static constexpr int TOP_LEAGUE = 4;
    /// Last promoted rank of a league (the same table the game shows); none for the top league.
    static std::optional<int> PromotionOrder(int league);
    /// Members best first: higher point first, then earlier join.
    static std::vector<TournamentMemberRecord> Standings(const TournamentRecord& tournament);
    /// League changes once the tournament is over: ranks up to the promotion order move up one;
    /// members who never reported a score move down one (not below league 0).
    static Settlement Settle(const TournamentRecord& tournament);
};

}  // namespace backend
