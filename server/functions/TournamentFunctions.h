#pragma once

#include <nlohmann/json.hpp>

#include "server/functions/FunctionReply.h"
#include "server/functions/ScoreHash.h"
#include "server/functions/TournamentCache.h"
#include "server/plausibility/ScorePlausibility.h"
#include "server/storage/Storage.h"

namespace backend {

/// "getTournament", "joinTournament", "updateTournament" and "claimTournament".
class TournamentFunctions {
public:
    /// Highest score accepted (a wave number).
    static constexpr int64_t MAX_POINT = 10'000'000;

    /// cacheMillis: how long a read tournament may be answered from memory (0: never);
    /// plausibility: judges reported scores (null: every score is taken).
    TournamentFunctions(Storage& storage, const ScoreHash& hash, int capacity, int64_t cacheMillis,
                        ScorePlausibility* plausibility = nullptr);
    /// The tournament with its participants, or isRemoved when the player is not in it.
    FunctionReply Get(const FunctionCall& call);
    /// Places the player in a tournament of their league (joining days only).
    FunctionReply Join(const FunctionCall& call);
    /// Reports a score; the best one is kept, none after the finish time, and none beyond what
    /// the player's synced profile could reach (SCORE_NOT_PLAUSIBLE).
    FunctionReply Update(const FunctionCall& call);
    /// Pays the player's prize of a finished tournament once: the prize with success, and
    /// ALREADY_CLAIMED (nothing paid) for every later claim.
    FunctionReply Claim(const FunctionCall& call);
    /// Settles finished tournaments (final ranks, prizes, league changes); safe to call from any
    /// instance at any time.
    bool SettleDue(int64_t now);
    /// The TournamentDTO form of a tournament.
    static nlohmann::json ToJson(const TournamentRecord& tournament);

private:
    bool Load(const std::string& tournamentId, int64_t nowMillis, TournamentCache::Entry& entry, StoreStatus& status);

    Storage& _storage;
    const ScoreHash& _hash;
    int _capacity;
    TournamentCache _cache;
    ScorePlausibility* _plausibility;
};

}  // namespace backend
