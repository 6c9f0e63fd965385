/*
 * Keeps the backend's data in SQLite by running callbacks through Read or Write. Read lends a
 * pooled reader connection, or the writer's own connection for an in-memory database; Write queues
 * the callback as a job on the single writer thread and waits for the commit. Callbacks fill a
 * result captured by reference, and its status becomes Failed when the read or the commit does not
 * go through. The constructor migrates the schema before the readers open, and both paths refuse
 * to run if opening did not succeed.
 */
#include "server/storage/SqliteStorage.h"

#include "server/storage/SqliteQueries.h"
#include "server/storage/SqliteSchema.h"

namespace backend {
namespace {

// SQLite treats an empty path as a private temporary database, which like ":memory:" is visible to
// one connection only, so both must do without a reader pool.
bool IsMemory(const std::string& path) { return path == ":memory:" || path.empty(); }

constexpr int CHECKPOINT_MILLIS = 100;

// RefusedRow reads these columns by position, so the order must match it; the trailing space lets
// RefusedScores append WHERE or ORDER BY directly.
constexpr const char* REFUSED_COLUMNS =
    "SELECT user_id, tournament_id, point, power_level, most_plausible, refusals, first_refused_at, refused_at "
    "FROM refused_scores ";

// Fills the record in field order: column 0 lands in UserId, column 7 in RefusedAt. The casts are
// needed because braces reject an implicit narrowing from int64_t.
RefusedScoreRecord RefusedRow(const SqliteStatement& row) {
    return {row.Text(0),
            row.Text(1),
            static_cast<int>(row.Int(2)),
            static_cast<int>(row.Int(3)),
            static_cast<int>(row.Int(4)),
            static_cast<int>(row.Int(5)),
            row.Int(6),
            row.Int(7)};
}

}  // namespace

SqliteStorage::SqliteStorage(const std::string& path, int readerCount) {
    auto writeConnection = std::make_unique<SqliteConnection>(path);
    // Migration comes first so that the readers opened below find the tables in place. Later steps
    // only add to _open, and the object is built even when it ends up false.
    _open = writeConnection->IsOpen() && SqliteSchema::Migrate(*writeConnection);
    // A private in-memory database exists on one connection only, so reads go through the writer.
    if (!IsMemory(path)) {
        // Checkpoints run beside the writer instead of inside its commits.
        _open = _open && writeConnection->Exec("PRAGMA wal_autocheckpoint=0");
        // A count below 1 is raised to 1, so 0 or -3 still gives one reader.
        _readers = std::make_unique<SqliteReaderPool>(path, readerCount < 1 ? 1 : readerCount);
        _open = _open && _readers->IsOpen();
        _checkpointer =
            std::make_unique<SqliteCheckpointer>(std::make_unique<SqliteConnection>(path), CHECKPOINT_MILLIS);
    }
    _writer = std::make_unique<SqliteWriter>(std::move(writeConnection));
    // The lambda holds this, so operator queries take the same route as other reads and the
    // storage must outlive them.
    _operator = std::make_unique<SqliteOperatorQueries>([this](const Reader& reader) { return Read(reader); });
}

bool SqliteStorage::Read(const Reader& reader) {
    if (!_open) return false;
    if (_readers) return _readers->Read(reader);
    bool ok = false;
    // The job returns false so that its savepoint is rolled back, which leaves ok as the only
    // carrier of the reader's own verdict.
    bool committed = _writer->Run([&](SqliteConnection& db) {
        ok = reader(db);
        return false;  // nothing to keep
    });
    return committed && ok;
}

// Run answers for the whole batch, not for this job: a job that refuses is undone while its batch
// still commits, giving committed = true and kept = false. Both must hold before a change counts
// as stored.
bool SqliteStorage::Write(const SqliteWriter::Job& job) {
    if (!_open) return false;
    bool kept = false;
    bool committed = _writer->Run([&](SqliteConnection& db) {
        kept = job(db);
        return kept;
    });
    return committed && kept;
}

// Without a reader pool this waits its turn in the writer's queue, so it then also proves that the
// writer thread responds.
bool SqliteStorage::Ping() {
    return Read([](SqliteConnection& db) { return db.Prepare("SELECT 1").Execute(); });
}

StoreStatus SqliteStorage::CreateAccount(const AccountRecord& account) {
    StoreStatus status = StoreStatus::Failed;
    bool kept = Write([&](SqliteConnection& db) {
        status = SqliteQueries::InsertAccount(db, account);
        return status == StoreStatus::Ok;
    });
    // A status other than Ok, such as Exists, is the job's own answer and passes through. Ok
    // without kept means the insert worked but the commit did not, so it becomes Failed.
    return kept || status != StoreStatus::Ok ? status : StoreStatus::Failed;
}

StoreResult<AccountRecord> SqliteStorage::FindAccountByEmail(const std::string& email) {
    StoreResult<AccountRecord> result;
    // A false return replaces whatever status the query left in result, so a lookup that finds no
    // row has to return true to be reported as NotFound.
    if (!Read([&](SqliteConnection& db) {
            return SqliteQueries::SelectAccount(db, SqliteQueries::AccountKey::Email, email, result);
        }))
        result.Status = StoreStatus::Failed;
    return result;
}

StoreResult<AccountRecord> SqliteStorage::FindAccountById(const std::string& userId) {
    StoreResult<AccountRecord> result;
    if (!Read([&](SqliteConnection& db) {
            return SqliteQueries::SelectAccount(db, SqliteQueries::AccountKey::UserId, userId, result);
        }))
        result.Status = StoreStatus::Failed;
    return result;
}

StoreStatus SqliteStorage::StoreOobCode(const std::string& codeHash, const std::string& userId, int64_t expiresAt) {
    bool kept = Write([&](SqliteConnection& db) {
        return db.Prepare("INSERT INTO oob_codes(code_hash, user_id, expires_at) VALUES(?, ?, ?)")
            .Bind(1, codeHash)
            .Bind(2, userId)
            .Bind(3, expiresAt)
            .Execute();
    });
    return kept ? StoreStatus::Ok : StoreStatus::Failed;
}

StoreResult<AccountRecord> SqliteStorage::ResetPassword(const std::string& codeHash, const std::string& newHash,
                                                        int64_t now) {
    StoreResult<AccountRecord> result;
    // Only an Ok is downgraded: a status the job refused with stands, while a reset that worked
    // but was not committed turns into Failed.
    if (!Write(
            [&](SqliteConnection& db) { return SqliteQueries::ResetPassword(db, codeHash, newHash, now, result); }) &&
        result.Ok())
        result.Status = StoreStatus::Failed;
    return result;
}

StoreStatus SqliteStorage::StoreRefreshToken(const std::string& tokenHash, const std::string& userId,
                                             int64_t createdAt) {
    bool kept = Write([&](SqliteConnection& db) {
        return db.Prepare("INSERT INTO refresh_tokens(token_hash, user_id, created_at) VALUES(?, ?, ?)")
            .Bind(1, tokenHash)
            .Bind(2, userId)
            .Bind(3, createdAt)
            .Execute();
    });
    return kept ? StoreStatus::Ok : StoreStatus::Failed;
}

// A revoked token still comes back with Ok, so the caller has to look at Revoked itself.
StoreResult<RefreshTokenRecord> SqliteStorage::FindRefreshToken(const std::string& tokenHash) {
    StoreResult<RefreshTokenRecord> result;
    bool ok = Read([&](SqliteConnection& db) {
        auto select = db.Prepare("SELECT user_id, revoked, created_at FROM refresh_tokens WHERE token_hash = ?");
        select.Bind(1, tokenHash);
        bool found = select.Step();
        // Step returns false both at the end of the rows and on an error, so NotFound is
        // provisional; Failed() below tells the two apart.
        result.Status = found ? StoreStatus::Ok : StoreStatus::NotFound;
        if (found) result.Value = {select.Text(0), select.Int(1) != 0, select.Int(2)};
        return !select.Failed();
    });
    if (!ok) result.Status = StoreStatus::Failed;
    return result;
}

StoreResult<std::string> SqliteStorage::FindOobCode(const std::string& codeHash, int64_t now) {
    StoreResult<std::string> result;
    bool ok = Read([&](SqliteConnection& db) {
        // The comparison is strict: a code with expires_at 1000 is found at now = 999 but not at
        // now = 1000.
        auto select = db.Prepare("SELECT user_id FROM oob_codes WHERE code_hash = ? AND expires_at > ?");
        select.Bind(1, codeHash).Bind(2, now);
        bool found = select.Step();
        result.Status = found ? StoreStatus::Ok : StoreStatus::NotFound;
        if (found) result.Value = select.Text(0);
        return !select.Failed();
    });
    if (!ok) result.Status = StoreStatus::Failed;
    return result;
}

StoreResult<ProfileRecord> SqliteStorage::GetProfile(const std::string& userId) {
    StoreResult<ProfileRecord> result;
    if (!Read([&](SqliteConnection& db) { return SqliteQueries::SelectProfile(db, userId, result); }))
        result.Status = StoreStatus::Failed;
    return result;
}

StoreResult<ProfilePutResult> SqliteStorage::PutProfileIfNewer(const std::string& userId, const ProfileRecord& profile,
                                                               int64_t now) {
    StoreResult<ProfilePutResult> result;
    // Here a false return becomes Failed whatever the status was, so keeping the stored copy has
    // to be reported with true and told through Stored.
    if (!Write(
            [&](SqliteConnection& db) { return SqliteQueries::PutProfileIfNewer(db, userId, profile, now, result); }))
        result.Status = StoreStatus::Failed;
    return result;
}

StoreResult<int> SqliteStorage::GetPowerLevel(const std::string& userId) {
    StoreResult<int> result;
    bool ok = Read([&](SqliteConnection& db) {
        auto select = db.Prepare("SELECT power_level FROM profiles WHERE user_id = ?");
        select.Bind(1, userId);
        bool found = select.Step();
        result.Status = found ? StoreStatus::Ok : StoreStatus::NotFound;
        if (found) result.Value = static_cast<int>(select.Int(0));
        return !select.Failed();
    });
    if (!ok) result.Status = StoreStatus::Failed;
    return result;
}

StoreStatus SqliteStorage::DeleteProfile(const std::string& userId) {
    bool kept = Write([&](SqliteConnection& db) {
        // Deleting zero rows completes normally, hence Ok for a user without a profile.
        return db.Prepare("DELETE FROM profiles WHERE user_id = ?").Bind(1, userId).Execute();
    });
    return kept ? StoreStatus::Ok : StoreStatus::Failed;
}

StoreResult<PlayerRecord> SqliteStorage::GetPlayer(const std::string& userId) {
    StoreResult<PlayerRecord> result;
    if (!Read([&](SqliteConnection& db) { return SqliteQueries::SelectPlayer(db, userId, result); }))
        result.Status = StoreStatus::Failed;
    return result;
}

StoreStatus SqliteStorage::SetNickname(const std::string& userId, const std::string& nickname) {
    StoreStatus status = StoreStatus::Failed;
    bool kept = Write([&](SqliteConnection& db) {
        if (!db.Prepare("UPDATE players SET nickname = ? WHERE user_id = ?")
                 .Bind(1, nickname)
                 .Bind(2, userId)
                 .Execute())
            return false;
        // Read inside the job, because a later job in the batch changes the count. SQLite counts a
        // matched row even if its value stays the same, so an identical nickname gives Ok and zero
        // means no such player.
        status = db.Changes() > 0 ? StoreStatus::Ok : StoreStatus::NotFound;
        // True for NotFound as well: there is nothing to undo, and kept must be true for the
        // status to reach the caller.
        return true;
    });
    return kept ? status : StoreStatus::Failed;
}

StoreResult<std::string> SqliteStorage::JoinTournament(const JoinRequest& request) {
    StoreResult<std::string> result;
    if (!Write([&](SqliteConnection& db) { return SqliteQueries::JoinTournament(db, request, result); }) && result.Ok())
        result.Status = StoreStatus::Failed;
    return result;
}

StoreResult<TournamentRecord> SqliteStorage::GetTournament(const std::string& tournamentId) {
    StoreResult<TournamentRecord> result;
    if (!Read([&](SqliteConnection& db) { return SqliteQueries::SelectTournament(db, tournamentId, result); }))
        result.Status = StoreStatus::Failed;
    return result;
}

StoreResult<ScoreOutcome> SqliteStorage::SubmitScore(const std::string& tournamentId, const std::string& userId,
                                                     int point, int64_t now) {
    StoreResult<ScoreOutcome> result;
    // Most reports do not beat the best: decide those on a reader and spare the writer.
    bool ok = Read([&](SqliteConnection& db) {
        return SqliteQueries::SubmitScore(db, tournamentId, userId, point, now, false, result);
    });
    if (!ok) result.Status = StoreStatus::Failed;
    // Outcomes other than Raised are final. With a best of 500, a report of 400 ends here and
    // queues no job.
    if (!result.Ok() || result.Value != ScoreOutcome::Raised) return result;
    bool kept = Write([&](SqliteConnection& db) {
        // Decides again on the writer, since another report may have been stored after the read:
        // if the best went from 500 to 700 meanwhile, 600 is no longer a raise.
        return SqliteQueries::SubmitScore(db, tournamentId, userId, point, now, true, result);
    });
    if (!kept) result.Status = StoreStatus::Failed;
    return result;
}

StoreResult<std::vector<TournamentRecord>> SqliteStorage::DueTournaments(int64_t now, int limit) {
    StoreResult<std::vector<TournamentRecord>> result;
    if (!Read([&](SqliteConnection& db) { return SqliteQueries::SelectDue(db, now, limit, result); }))
        result.Status = StoreStatus::Failed;
    return result;
}

StoreStatus SqliteStorage::ApplySettlement(const Settlement& settlement) {
    // The settlement is one job, so its changes are kept or undone together.
    return Write([&](SqliteConnection& db) { return SqliteQueries::ApplySettlement(db, settlement); })
               ? StoreStatus::Ok
               : StoreStatus::Failed;
}

StoreResult<ClaimRecord> SqliteStorage::ClaimPrize(const std::string& tournamentId, const std::string& userId,
                                                   int64_t now) {
    StoreResult<ClaimRecord> result;
    // Claims run one after another on the writer thread, so two calls through this storage cannot
    // both find the prize unclaimed.
    if (!Write([&](SqliteConnection& db) { return SqliteQueries::ClaimPrize(db, tournamentId, userId, now, result); }))
        result.Status = StoreStatus::Failed;
    return result;
}

// On a repeat the point only rises, while the power level and its limit come from the latest
// report: 900 followed by 700 leaves point 900 with the second report's power level. On insert
// first_refused_at takes RefusedAt, and it is not touched again; the record's own FirstRefusedAt
// and Refusals are ignored.
StoreResult<bool> SqliteStorage::RecordRefusedScore(const RefusedScoreRecord& refused) {
    StoreResult<bool> result;
    bool kept = Write([&](SqliteConnection& db) {
        // Only members leave a row, so made-up tournament ids cannot fill the table.
        auto upsert = db.Prepare(
            "INSERT INTO refused_scores(user_id, tournament_id, point, power_level, most_plausible, first_refused_at, "
            "refused_at) SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?6 FROM tournament_members WHERE tournament_id = ?2 AND user_id = ?1 "
            "ON CONFLICT(user_id, tournament_id) DO UPDATE SET point = MAX(point, excluded.point), "
            "power_level = excluded.power_level, most_plausible = excluded.most_plausible, refusals = refusals + 1, "
            "refused_at = excluded.refused_at");
        if (!upsert.Bind(1, refused.UserId)
                 .Bind(2, refused.TournamentId)
                 .Bind(3, refused.Point)
                 .Bind(4, refused.PowerLevel)
                 .Bind(5, refused.MostPlausible)
                 .Bind(6, refused.RefusedAt)
                 .Execute())
            return false;
        // The SELECT yields no row for a non-member, so zero changes gives Ok with Value false
        // rather than an error.
        result = {StoreStatus::Ok, db.Changes() > 0};
        return true;
    });
    if (!kept) result.Status = StoreStatus::Failed;
    return result;
}

StoreResult<std::vector<RefusedScoreRecord>> SqliteStorage::RefusedScores(const std::string& tournamentId, int limit) {
    StoreResult<std::vector<RefusedScoreRecord>> result;
    bool ok = Read([&](SqliteConnection& db) {
        bool all = tournamentId.empty();
        // The limit is ?1 although it comes last in the text, so its number stays the same whether
        // or not the filter adds ?2.
        std::string sql = std::string(REFUSED_COLUMNS) + (all ? "" : "WHERE tournament_id = ?2 ") +
                          "ORDER BY refused_at DESC LIMIT ?1";
        auto select = db.Prepare(sql);
        select.Bind(1, int64_t{limit});
        // Without the filter the statement has no second parameter, and binding one would mark it
        // as failed.
        if (!all) select.Bind(2, tournamentId);
        while (select.Step()) result.Value.push_back(RefusedRow(select));
        return !select.Failed();
    });
    // No matching rows gives Ok with an empty list. After an error Value may still hold the rows
    // read before it.
    result.Status = ok ? StoreStatus::Ok : StoreStatus::Failed;
    return result;
}

StoreStatus SqliteStorage::AppendEvents(const std::vector<EventRecord>& events) {
    bool kept = Write([&](SqliteConnection& db) {
        // All events share one job: if the third of five inserts fails, the two before it are
        // undone too. An empty list succeeds without inserting.
        for (const auto& event : events) {
            auto insert = db.Prepare("INSERT INTO events(user_id, name, body, received_at) VALUES(?, ?, ?, ?)");
            if (!insert.Bind(1, event.UserId)
                     .Bind(2, event.Name)
                     .Bind(3, event.Body)
                     .Bind(4, event.ReceivedAt)
                     .Execute())
                return false;
        }
        return true;
    });
    return kept ? StoreStatus::Ok : StoreStatus::Failed;
}

// The limit keeps each job short: 2500 old rows with limit 1000 take three calls, returning 1000,
// 1000 and 500. It sits in a subquery because LIMIT directly on DELETE is an optional SQLite build
// feature.
StoreResult<long long> SqliteStorage::DeleteEventsBefore(int64_t cutoff, int limit) {
    StoreResult<long long> result;
    bool kept = Write([&](SqliteConnection& db) {
        // Ids grow with arrival, so the oldest rows come first without an index on the time.
        if (!db.Prepare(
                   "DELETE FROM events WHERE id IN (SELECT id FROM events WHERE received_at < ? ORDER BY id LIMIT ?)")
                 .Bind(1, cutoff)
                 .Bind(2, int64_t{limit})
                 .Execute())
            return false;
        result = {StoreStatus::Ok, db.Changes()};
        return true;
    });
    if (!kept) result.Status = StoreStatus::Failed;
    return result;
}

StoreResult<long long> SqliteStorage::CountEvents() {
    StoreResult<long long> result;
    bool ok = Read([&](SqliteConnection& db) {
        auto select = db.Prepare("SELECT COUNT(*) FROM events");
        // COUNT(*) yields a row even for an empty table, so a missing row can only mean a failure.
        if (!select.Step()) return false;
        result.Value = select.Int(0);
        result.Status = StoreStatus::Ok;
        return true;
    });
    if (!ok) result.Status = StoreStatus::Failed;
    return result;
}

}  // namespace backend
