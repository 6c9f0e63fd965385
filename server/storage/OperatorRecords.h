#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace backend {

/// A page of the player list: players whose e-mail or nickname holds Text (all when empty),
/// ordered by e-mail, starting after the e-mail After (from the start when empty).
struct PlayerSearch {
    std::string Text;
    std::string After;
    int Limit = 50;
};

/// One player as the operator console lists it.
struct PlayerSummary {
    std::string UserId;
    std::string Email;
    std::string Nickname;
    int League = 0;
    int64_t CreatedAt = 0;
    /// When the cloud profile was last stored; -1 when the player never synced.
    int64_t LastSync = -1;
    /// The stored profile's bytes (empty when none), read for the player's progress.
    std::string Profile;
    /// The power level the stored profile was rated at; -1 when none is stored or it was not rated.
    int PowerLevel = -1;
};

/// A page of one league's tournaments, latest finish first, starting after the tournament
/// (BeforeFinish, BeforeId) in that order (from the latest when BeforeId is empty).
struct TournamentListing {
    int League = 0;
    int64_t BeforeFinish = 0;
    std::string BeforeId;
    int Limit = 20;
};

/// One tournament without its members.
struct TournamentSummary {
    std::string TournamentId;
    int League = 0;
    int64_t FinishTime = 0;
    int MemberCount = 0;
    bool Settled = false;
};

/// Events received on one UTC day: the total and the most frequent names with their counts.
struct EventDay {
    /// Days since 1970-01-01 (UTC).
    int64_t Day = 0;
    long long Total = 0;
    std::vector<std::pair<std::string, long long>> TopNames;
};

}  // namespace backend
