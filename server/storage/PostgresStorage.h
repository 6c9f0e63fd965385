/*
 * Declares the PostgreSQL side of the Storage interface, so callers can work through Storage
 * without knowing the database. Construction does all the setup and reports trouble through IsOpen
 * instead of throwing a status back; that has to be checked before any operation but Ping.
 * Operations borrow a connection from the shared pool for the length of one call, and no result is
 * cached in the object. Operator queries run on the same pool through a separate object.
 */
#pragma once

#include <memory>
#include <string>

#include "server/storage/PgPool.h"
#include "server/storage/PostgresOperatorQueries.h"
#include "server/storage/Storage.h"

namespace backend {

/// Storage in PostgreSQL through libpq: prepared statements, SERIALIZABLE transactions retried on conflicts.
class PostgresStorage : public Storage {
public:
    /// Migrates the database named by conninfo and opens poolSize connections.
    PostgresStorage(const std::string& conninfo, int poolSize, const DatabaseTimeouts& timeouts = {});
    /// True when the database opened and migrated.
    bool IsOpen() const { return _open; }
    /// The connections, for what else keeps its state in this database (valid while open).
    PgPool& Pool() { return *_pool; }

    // Answers false, and touches no connection, when the storage did not open.
    bool Ping() override;
    StoreStatus CreateAccount(const AccountRecord& account) override;
    StoreResult<AccountRecord> FindAccountByEmail(const std::string& email) override;
    StoreResult<AccountRecord> FindAccountById(const std::string& userId) override;
    StoreStatus StoreOobCode(const std::string& codeHash, const std::string& userId, int64_t expiresAt) override;
    StoreResult<AccountRecord> ResetPassword(const std::string& codeHash, const std::string& newHash,
                                             int64_t now) override;
    StoreStatus StoreRefreshToken(const std::string& tokenHash, const std::string& userId, int64_t createdAt) override;
    StoreResult<RefreshTokenRecord> FindRefreshToken(const std::string& tokenHash) override;
    StoreResult<std::string> FindOobCode(const std::string& codeHash, int64_t now) override;
    StoreResult<ProfileRecord> GetProfile(const std::string& userId) override;
    // The value holds true with the uploaded profile, or false with the stored one that was kept.
    StoreResult<ProfilePutResult> PutProfileIfNewer(const std::string& userId, const ProfileRecord& profile,
                                                    int64_t now) override;
    StoreResult<int> GetPowerLevel(const std::string& userId) override;
    StoreStatus DeleteProfile(const std::string& userId) override;
    StoreResult<PlayerRecord> GetPlayer(const std::string& userId) override;
    StoreStatus SetNickname(const std::string& userId, const std::string& nickname) override;
    StoreResult<std::string> JoinTournament(const JoinRequest& request) override;
    StoreResult<TournamentRecord> GetTournament(const std::string& tournamentId) override;
    StoreResult<ScoreOutcome> SubmitScore(const std::string& tournamentId, const std::string& userId, int point,
                                          int64_t now) override;
    StoreResult<std::vector<TournamentRecord>> DueTournaments(int64_t now, int limit) override;
    // Ok also when the tournament was settled before, so a settler may repeat it.
    StoreStatus ApplySettlement(const Settlement& settlement) override;
    StoreResult<ClaimRecord> ClaimPrize(const std::string& tournamentId, const std::string& userId,
                                        int64_t now) override;
    StoreResult<bool> RecordRefusedScore(const RefusedScoreRecord& refused) override;
    StoreResult<std::vector<RefusedScoreRecord>> RefusedScores(const std::string& tournamentId, int limit) override;
    StoreStatus AppendEvents(const std::vector<EventRecord>& events) override;
    StoreResult<long long> DeleteEventsBefore(int64_t cutoff, int limit) override;
    StoreResult<long long> CountEvents() override;
    // Dereferences a pointer that is null after a failed migration, so it needs an open storage,
    // as Pool() does.
    OperatorQueries& Operator() override { return *_operator; }

private:
    // Null until migration has succeeded.
    std::unique_ptr<PgPool> _pool;
    // Built on *_pool. Members are destroyed in reverse order, so it has to stay declared after
    // the pool to be gone before it.
    std::unique_ptr<PostgresOperatorQueries> _operator;
    // Set once at the end of the constructor and not updated later: a connection lost afterwards
    // shows in Ping, not here.
    bool _open = false;
};

}  // namespace backend
