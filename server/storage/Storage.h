#pragma once

#include <string>
#include <vector>

#include "server/storage/OperatorQueries.h"
#include "server/storage/StorageRecords.h"

namespace backend {

/// Everything the backend keeps; one implementation per database. All methods are thread-safe,
/// and a call that returns Ok has been committed durably.
class Storage {
public:
    virtual ~Storage() = default;

    /// Cheap round trip to the database, for /healthz.
    virtual bool Ping() = 0;

    /// Creates the account and its player row; Exists when the e-mail is taken.
    virtual StoreStatus CreateAccount(const AccountRecord& account) = 0;
    /// Looks an account up by its (normalised) e-mail.
    virtual StoreResult<AccountRecord> FindAccountByEmail(const std::string& email) = 0;
    /// Looks an account up by user id.
    virtual StoreResult<AccountRecord> FindAccountById(const std::string& userId) = 0;

    /// Remembers a password-reset code (by hash) until expiresAt.
    virtual StoreStatus StoreOobCode(const std::string& codeHash, const std::string& userId, int64_t expiresAt) = 0;
    /// The user of an unexpired, unspent code (NotFound otherwise); spends nothing.
    virtual StoreResult<std::string> FindOobCode(const std::string& codeHash, int64_t now) = 0;
    /// Consumes an unexpired code, sets the new password hash and revokes every refresh token of
    /// the account, in one transaction; returns the account.
    virtual StoreResult<AccountRecord> ResetPassword(const std::string& codeHash, const std::string& newHash,
                                                     int64_t now) = 0;

    /// Remembers a refresh token (by hash). Each device keeps its own: a sign-in on a second device
    /// leaves the first signed in; a password reset revokes them all.
    virtual StoreStatus StoreRefreshToken(const std::string& tokenHash, const std::string& userId,
                                          int64_t createdAt) = 0;
    /// The user of a refresh token, whether it was revoked, and when it was made.
    virtual StoreResult<RefreshTokenRecord> FindRefreshToken(const std::string& tokenHash) = 0;

    /// The cloud profile of the user; NotFound when none is stored.
    virtual StoreResult<ProfileRecord> GetProfile(const std::string& userId) = 0;
    /// Stores the profile when nothing is stored or its version is newer than the stored one.
    virtual StoreResult<ProfilePutResult> PutProfileIfNewer(const std::string& userId, const ProfileRecord& profile,
                                                            int64_t now) = 0;
    /// The power level of the stored profile (-1 when it was stored before uploads were rated);
    /// NotFound when no profile is stored.
    virtual StoreResult<int> GetPowerLevel(const std::string& userId) = 0;
    /// Erases the cloud profile (Ok also when there was none).
    virtual StoreStatus DeleteProfile(const std::string& userId) = 0;

    /// The user's player row.
    virtual StoreResult<PlayerRecord> GetPlayer(const std::string& userId) = 0;
    /// Sets the nickname shown in tournaments.
    virtual StoreStatus SetNickname(const std::string& userId, const std::string& nickname) = 0;

    /// Places the user: their running tournament if any, else the first tournament of their league
    /// and round with room, else a new one. Returns the tournament id.
    virtual StoreResult<std::string> JoinTournament(const JoinRequest& request) = 0;
    /// The tournament with its participants in join order.
    virtual StoreResult<TournamentRecord> GetTournament(const std::string& tournamentId) = 0;
    /// Keeps the better of the stored and submitted score while the tournament runs.
    virtual StoreResult<ScoreOutcome> SubmitScore(const std::string& tournamentId, const std::string& userId, int point,
                                                  int64_t now) = 0;
    /// Finished tournaments not settled yet, oldest first, at most limit.
    virtual StoreResult<std::vector<TournamentRecord>> DueTournaments(int64_t now, int limit) = 0;
    /// Marks the tournament settled and applies its league changes, final ranks and prizes, once.
    virtual StoreStatus ApplySettlement(const Settlement& settlement) = 0;
    /// Marks the member's prize claimed unless it was claimed before; only a settled tournament's
    /// prize can be claimed. Paid exactly once per member, however many instances are asked.
    virtual StoreResult<ClaimRecord> ClaimPrize(const std::string& tournamentId, const std::string& userId,
                                                int64_t now) = 0;

    /// Records a refused score if the user is a member of the tournament (Value true then),
    /// keeping the highest point refused per member and tournament and counting the refusals.
    virtual StoreResult<bool> RecordRefusedScore(const RefusedScoreRecord& refused) = 0;
    /// Refused scores, the latest first, of one tournament (of all when tournamentId is ""), at
    /// most limit.
    virtual StoreResult<std::vector<RefusedScoreRecord>> RefusedScores(const std::string& tournamentId, int limit) = 0;

    /// Appends analytics events.
    virtual StoreStatus AppendEvents(const std::vector<EventRecord>& events) = 0;
    /// Deletes up to limit events received before cutoff, oldest first; returns how many.
    virtual StoreResult<long long> DeleteEventsBefore(int64_t cutoff, int limit) = 0;
    /// Number of stored analytics events.
    virtual StoreResult<long long> CountEvents() = 0;

    /// The operator console's read-only questions, on the same database.
    virtual OperatorQueries& Operator() = 0;
};

}  // namespace backend
