#pragma once

#include <string>
#include <vector>

#include "server/storage/SqliteConnection.h"
#include "server/storage/StorageRecords.h"

namespace backend {

/// The multi-statement SQLite operations, run by SqliteStorage on a reader or inside the writer.
/// Each returns false on a database error (or, for writes, when its changes must be undone).
class SqliteQueries {
public:
    /// Inserts the account and its player row; Exists on a taken e-mail or id.
    static StoreStatus InsertAccount(SqliteConnection& db, const AccountRecord& account);
    /// Which column an account is looked up by.
    enum class AccountKey { Email, UserId };
    /// Selects one account whose key column equals value.
    static bool SelectAccount(SqliteConnection& db, AccountKey key, const std::string& value,
                              StoreResult<AccountRecord>& result);
    /// Consumes the code, sets the hash and revokes refresh tokens.
    static bool ResetPassword(SqliteConnection& db, const std::string& codeHash, const std::string& newHash,
                              int64_t now, StoreResult<AccountRecord>& result);
    /// Selects the stored profile.
    static bool SelectProfile(SqliteConnection& db, const std::string& userId, StoreResult<ProfileRecord>& result);
    /// Stores the profile when newer; otherwise reports the stored one.
    static bool PutProfileIfNewer(SqliteConnection& db, const std::string& userId, const ProfileRecord& profile,
                                  int64_t now, StoreResult<ProfilePutResult>& result);
    /// Selects the player row.
    static bool SelectPlayer(SqliteConnection& db, const std::string& userId, StoreResult<PlayerRecord>& result);
    /// Places the user in a tournament.
    static bool JoinTournament(SqliteConnection& db, const JoinRequest& request, StoreResult<std::string>& result);
    /// Selects a tournament and its members in join order.
    static bool SelectTournament(SqliteConnection& db, const std::string& tournamentId,
                                 StoreResult<TournamentRecord>& result);
    /// Decides a score report; with write set, stores a raised score (Raised means stored).
    static bool SubmitScore(SqliteConnection& db, const std::string& tournamentId, const std::string& userId, int point,
                            int64_t now, bool write, StoreResult<ScoreOutcome>& result);
    /// Selects finished, unsettled tournaments.
    static bool SelectDue(SqliteConnection& db, int64_t now, int limit,
                          StoreResult<std::vector<TournamentRecord>>& result);
    /// Fixes ranks and prizes unless fixed, and applies league changes unless already settled.
    static bool ApplySettlement(SqliteConnection& db, const Settlement& settlement);
    /// Marks the prize claimed unless it was, and says what the claim found.
    static bool ClaimPrize(SqliteConnection& db, const std::string& tournamentId, const std::string& userId,
                           int64_t now, StoreResult<ClaimRecord>& result);
};

}  // namespace backend
