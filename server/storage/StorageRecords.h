#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace backend {

/// Outcome of a storage call; Failed means the database could not do it (logged by the storage).
enum class StoreStatus { Ok, NotFound, Exists, Failed };

/// A value together with the status of the call that produced it.
template <typename T>
struct StoreResult {
    StoreStatus Status = StoreStatus::Failed;
    T Value{};
    /// True when Status is Ok.
    bool Ok() const { return Status == StoreStatus::Ok; }
};

/// An e-mail/password account.
struct AccountRecord {
    std::string UserId;
    std::string Email;
    std::string PasswordHash;
    int64_t CreatedAt = 0;
};

/// A stored refresh token (looked up by its hash).
struct RefreshTokenRecord {
    std::string UserId;
    bool Revoked = false;
    int64_t CreatedAt = 0;
};

/// A stored cloud profile.
struct ProfileRecord {
    int64_t SyncVersion = 0;
    std::string Data;
    /// Rated from Data when it was uploaded; -1 for a profile stored before uploads were rated.
    int PowerLevel = -1;
};

/// Result of a conditional profile upload: stored, or the copy that is kept instead.
struct ProfilePutResult {
    bool Stored = false;
    ProfileRecord Current;
};

/// Tournament-facing player data.
struct PlayerRecord {
    std::string UserId;
    std::string Nickname;
    int League = 0;
    int Badge = -1;
};

/// One participant of a tournament.
struct TournamentMemberRecord {
    std::string UserId;
    std::string Nickname;
    int Point = 0;
    int Badge = -1;
    /// Position in join order, 1-based; breaks ties left by ScoredAt.
    int JoinOrder = 0;
    /// When the best score was first reached (Unix seconds); 0 while none was reported. Of two
    /// equal scores the earlier one ranks higher.
    int64_t ScoredAt = 0;
    /// The league the player holds now (after any settlement).
    int League = 0;
    /// Final rank (1-based) and prize, fixed once when the tournament is settled; 0 before.
    int FinalRank = 0;
    int PrizeGem = 0;
    int PrizePotion = 0;
    /// Whether the prize was claimed (a claim pays once).
    bool Claimed = false;
};

/// A tournament with its participants.
struct TournamentRecord {
    std::string TournamentId;
    int League = 0;
    int64_t FinishTime = 0;
    std::vector<TournamentMemberRecord> Users;
    /// Final ranks, prizes and league changes have been applied.
    bool Settled = false;
};

/// Parameters of a join: the round is identified by its finish time.
struct JoinRequest {
    std::string UserId;
    int64_t FinishTime = 0;
    int Capacity = 30;
    int64_t Now = 0;
    /// Id used if a new tournament has to be opened.
    std::string NewTournamentId;
};

/// What happened to a submitted score.
enum class ScoreOutcome { Raised, Kept, NotMember, NotFound, Finished };

/// One member's final rank and prize.
struct MemberResult {
    std::string UserId;
    int Rank = 0;
    int PrizeGem = 0;
    int PrizePotion = 0;
};

/// League changes, final ranks and prizes decided when a finished tournament is settled.
struct Settlement {
    std::string TournamentId;
    std::vector<std::pair<std::string, int>> NewLeagues;
    std::vector<MemberResult> Results;
};

/// What a prize claim found.
enum class ClaimOutcome { Paid, AlreadyClaimed, NotSettled, NotMember, NotFound };

/// A claim's outcome with the member's result (the prize is the one paid, or the one paid before).
struct ClaimRecord {
    ClaimOutcome Outcome = ClaimOutcome::NotFound;
    TournamentMemberRecord Member;
    int TournamentLeague = 0;
};

/// A tournament score refused as beyond what the player's synced profile could reach. One is kept
/// per member and tournament: the highest point refused, how often, and when first and last.
struct RefusedScoreRecord {
    std::string UserId;
    std::string TournamentId;
    int Point = 0;
    /// The power level the score was judged by; -1 when the player had no synced profile.
    int PowerLevel = 0;
    /// The highest point that power level was allowed.
    int MostPlausible = 0;
    int Refusals = 1;
    int64_t FirstRefusedAt = 0;
    int64_t RefusedAt = 0;
};

/// One analytics event as received.
struct EventRecord {
    std::string UserId;
    std::string Name;
    std::string Body;
    int64_t ReceivedAt = 0;
};

}  // namespace backend
