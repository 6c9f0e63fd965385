#pragma once

#include <array>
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
    /// Members best first: higher point first; of equal points the one reached earlier, then the
    /// earlier join. No two members share a rank.
    static std::vector<TournamentMemberRecord> Standings(const TournamentRecord& tournament);
    /// Whether a member of the league who finished at rank (1-based) with point moves up.
    static bool IsPromoted(int league, int rank, int point);
    /// Gems and potions of a final rank in a league (the same tables the game shows); nothing for
    /// a member who never reported a score, or for an unknown league.
    static int GemPrize(int league, int rank, int point);
    static int PotionPrize(int league, int rank, int point);
    /// Once the tournament is over: final ranks and prizes of every member, and league changes
    /// (ranks up to the promotion order move up one; members who never reported a score move down
    /// one, not below league 0).
    static Settlement Settle(const TournamentRecord& tournament);
};

}  // namespace backend
