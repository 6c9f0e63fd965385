/*
 * Holds the SQL for accounts, profiles, tournaments, scores and prizes as static functions that
 * keep no state and work on a connection passed in. None of them begins or commits a transaction:
 * that is the caller's part, and a false return from a write means its changes so far must be
 * undone. Writes that could race are conditional statements followed by db.Changes(), which has to
 * be read before the next write. A tournament goes through JoinTournament, SubmitScore, SelectDue,
 * ApplySettlement and ClaimPrize, in that order.
 */
#include "server/storage/SqliteQueries.h"

#include "server/storage/PrizeClaim.h"

namespace backend {

// The account row goes first because players.user_id references it; a broken constraint there
// gives Exists. The player insert names just the id, so nickname, league and badge take the schema
// defaults. If it fails, the account row is already in the transaction, so the caller must roll
// back on Failed.
StoreStatus SqliteQueries::InsertAccount(SqliteConnection& db, const AccountRecord& account) {
    auto insert = db.Prepare("INSERT INTO accounts(user_id, email, password_hash, created_at) VALUES(?, ?, ?, ?)");
    insert.Bind(1, account.UserId).Bind(2, account.Email).Bind(3, account.PasswordHash).Bind(4, account.CreatedAt);
    if (!insert.Execute()) return insert.ConstraintViolated() ? StoreStatus::Exists : StoreStatus::Failed;
    auto player = db.Prepare("INSERT INTO players(user_id) VALUES(?)");
    return player.Bind(1, account.UserId).Execute() ? StoreStatus::Ok : StoreStatus::Failed;
}

// Finding no row is a successful answer: NotFound with true. NotFound is set before the error
// check, so a database error shows in the false return and not in the status.
bool SqliteQueries::SelectAccount(SqliteConnection& db, AccountKey key, const std::string& value,
                                  StoreResult<AccountRecord>& result) {
    auto select = db.Prepare(key == AccountKey::Email
                                 ? "SELECT user_id, email, password_hash, created_at FROM accounts WHERE email = ?"
                                 : "SELECT user_id, email, password_hash, created_at FROM accounts WHERE user_id = ?");
    select.Bind(1, value);
    if (select.Step()) {
        result.Value = {select.Text(0), select.Text(1), select.Text(2), select.Int(3)};
        result.Status = StoreStatus::Ok;
        return true;
    }
    result.Status = StoreStatus::NotFound;
    return !select.Failed();
}

// An unknown code and an expired one both give NotFound, with false although nothing was written.
// The three writes stop at the first failure, and false then has the earlier ones undone, so a
// code is not spent without the new hash being stored.
bool SqliteQueries::ResetPassword(SqliteConnection& db, const std::string& codeHash, const std::string& newHash,
                                  int64_t now, StoreResult<AccountRecord>& result) {
    std::string userId;
    {
        // The comparison is strict: a code with expires_at 1000 works at now = 999 and is refused
        // at 1000. The block ends this select before rows are deleted from the same table.
        auto select = db.Prepare("SELECT user_id FROM oob_codes WHERE code_hash = ? AND expires_at > ?");
        select.Bind(1, codeHash).Bind(2, now);
        if (!select.Step()) {
            result.Status = select.Failed() ? StoreStatus::Failed : StoreStatus::NotFound;
            return false;
        }
        userId = select.Text(0);
    }
    // A reset spends every outstanding code of the account and signs out every device.
    bool ok = db.Prepare("DELETE FROM oob_codes WHERE user_id = ?").Bind(1, userId).Execute() &&
              db.Prepare("UPDATE accounts SET password_hash = ? WHERE user_id = ?")
                  .Bind(1, newHash)
                  .Bind(2, userId)
                  .Execute() &&
              db.Prepare("UPDATE refresh_tokens SET revoked = 1 WHERE user_id = ?").Bind(1, userId).Execute();
    if (!ok) {
        result.Status = StoreStatus::Failed;
        return false;
    }
    return SelectAccount(db, AccountKey::UserId, userId, result) && result.Ok();
}

bool SqliteQueries::SelectProfile(SqliteConnection& db, const std::string& userId, StoreResult<ProfileRecord>& result) {
    auto select = db.Prepare("SELECT sync_version, data, power_level FROM profiles WHERE user_id = ?");
    select.Bind(1, userId);
    if (select.Step()) {
        result.Value = {select.Int(0), select.Text(1), static_cast<int>(select.Int(2))};
        result.Status = StoreStatus::Ok;
        return true;
    }
    result.Status = StoreStatus::NotFound;
    return !select.Failed();
}

// In the SQL, excluded is the uploaded row. With version 7 stored, an upload of 8 replaces it,
// while 7 or 6 changes nothing and gets the stored profile back, marked false. A user's first
// upload is inserted whatever its version.
bool SqliteQueries::PutProfileIfNewer(SqliteConnection& db, const std::string& userId, const ProfileRecord& profile,
                                      int64_t now, StoreResult<ProfilePutResult>& result) {
    // One conditional upsert: the usual (newer) upload never reads the stored bytes.
    auto upsert = db.Prepare(
        "INSERT INTO profiles(user_id, sync_version, data, updated_at, power_level) VALUES(?, ?, ?, ?, ?) "
        "ON CONFLICT(user_id) DO UPDATE SET sync_version = excluded.sync_version, data = excluded.data, "
        "updated_at = excluded.updated_at, power_level = excluded.power_level "
        "WHERE excluded.sync_version > profiles.sync_version");
    if (!upsert.Bind(1, userId)
             .Bind(2, profile.SyncVersion)
             .BindBlob(3, profile.Data)
             .Bind(4, now)
             .Bind(5, profile.PowerLevel)
             .Execute())
        return false;
    // Zero changes means the WHERE turned the update down. A stored row must then exist, so not
    // finding it below is treated as a failure.
    if (db.Changes() > 0) {
        result.Value = {true, profile};
        result.Status = StoreStatus::Ok;
        return true;
    }
    StoreResult<ProfileRecord> stored;
    if (!SelectProfile(db, userId, stored) || !stored.Ok()) return false;
    result.Value = {false, stored.Value};
    result.Status = StoreStatus::Ok;
    return true;
}

bool SqliteQueries::SelectPlayer(SqliteConnection& db, const std::string& userId, StoreResult<PlayerRecord>& result) {
    auto select = db.Prepare("SELECT nickname, league, badge FROM players WHERE user_id = ?");
    select.Bind(1, userId);
    if (select.Step()) {
        result.Value = {userId, select.Text(0), static_cast<int>(select.Int(1)), static_cast<int>(select.Int(2))};
        result.Status = StoreStatus::Ok;
        return true;
    }
    result.Status = StoreStatus::NotFound;
    return !select.Failed();
}

// Tries the user's running tournament, then an open one in the player's league, then creates one.
// Joining again while a tournament runs returns the same id and adds no second membership. The
// steps need one write transaction, or two joins could both take the last free place.
bool SqliteQueries::JoinTournament(SqliteConnection& db, const JoinRequest& request, StoreResult<std::string>& result) {
    {
        auto running = db.Prepare(
            "SELECT t.tournament_id FROM tournament_members m JOIN tournaments t ON t.tournament_id = m.tournament_id "
            "WHERE m.user_id = ? AND t.finish_time > ? ORDER BY t.finish_time DESC LIMIT 1");
        running.Bind(1, request.UserId).Bind(2, request.Now);
        if (running.Step()) {
            result.Value = running.Text(0);
            result.Status = StoreStatus::Ok;
            return true;
        }
        if (running.Failed()) return false;
    }
    StoreResult<PlayerRecord> player;
    if (!SelectPlayer(db, request.UserId, player) || !player.Ok()) {
        result.Status = player.Status;
        return false;
    }
    std::string tournamentId;
    {
        // The oldest open tournament fills first, with rowid settling equal creation times. With a
        // capacity of 30, a count of 29 still matches; this join makes it 30, and the next player
        // is placed elsewhere.
        auto open = db.Prepare(
            "SELECT tournament_id FROM tournaments WHERE league = ? AND finish_time = ? AND member_count < ? "
            "ORDER BY created_at, rowid LIMIT 1");
        open.Bind(1, player.Value.League).Bind(2, request.FinishTime).Bind(3, request.Capacity);
        if (open.Step()) tournamentId = open.Text(0);
        if (open.Failed()) return false;
    }
    if (tournamentId.empty()) {
        tournamentId = request.NewTournamentId;
        auto create =
            db.Prepare("INSERT INTO tournaments(tournament_id, league, finish_time, created_at) VALUES(?, ?, ?, ?)");
        if (!create.Bind(1, tournamentId)
                 .Bind(2, player.Value.League)
                 .Bind(3, request.FinishTime)
                 .Bind(4, request.Now)
                 .Execute())
            return false;
    }
    // The count is raised before the member row copies it as join_order, so the first member gets
    // 1 and the next 2; the other way round, numbering would start at 0. SelectTournament sorts by
    // this number.
    bool ok = db.Prepare("UPDATE tournaments SET member_count = member_count + 1 WHERE tournament_id = ?")
                  .Bind(1, tournamentId)
                  .Execute() &&
              db.Prepare(
                    "INSERT INTO tournament_members(tournament_id, user_id, point, join_order) "
                    "SELECT tournament_id, ?, 0, member_count FROM tournaments WHERE tournament_id = ?")
                  .Bind(1, request.UserId)
                  .Bind(2, tournamentId)
                  .Execute();
    if (!ok) return false;
    result.Value = tournamentId;
    result.Status = StoreStatus::Ok;
    return true;
}

bool SqliteQueries::SelectTournament(SqliteConnection& db, const std::string& tournamentId,
                                     StoreResult<TournamentRecord>& result) {
    {
        auto select = db.Prepare("SELECT league, finish_time, ranked FROM tournaments WHERE tournament_id = ?");
        select.Bind(1, tournamentId);
        if (!select.Step()) {
            result.Status = StoreStatus::NotFound;
            return !select.Failed();
        }
        result.Value.TournamentId = tournamentId;
        result.Value.League = static_cast<int>(select.Int(0));
        result.Value.FinishTime = select.Int(1);
        // Taken from ranked, not from the settled column: a tournament with settled = 1 and ranked
        // = 0 still reads as unsettled, in line with what SelectDue picks.
        result.Value.Settled = select.Int(2) != 0;
    }
    // The league read here is the player's current one, which ApplySettlement may have changed
    // since, not the tournament's. Rows are appended, so Users must be empty on entry.
    auto members = db.Prepare(
        "SELECT m.user_id, p.nickname, m.point, p.badge, m.join_order, m.scored_at, p.league, m.final_rank, "
        "m.prize_gem, m.prize_potion, m.claimed_at IS NOT NULL FROM tournament_members m "
        "JOIN players p ON p.user_id = m.user_id WHERE m.tournament_id = ? ORDER BY m.join_order");
    members.Bind(1, tournamentId);
    while (members.Step()) {
        result.Value.Users.push_back({members.Text(0), members.Text(1), static_cast<int>(members.Int(2)),
                                      static_cast<int>(members.Int(3)), static_cast<int>(members.Int(4)),
                                      members.Int(5), static_cast<int>(members.Int(6)),
                                      static_cast<int>(members.Int(7)), static_cast<int>(members.Int(8)),
                                      static_cast<int>(members.Int(9)), members.Int(10) != 0});
    }
    if (members.Failed()) return false;
    result.Status = StoreStatus::Ok;
    return true;
}

// With write false nothing is stored, and Raised means the score would be a new best: with 120
// stored, 150 gives Raised and 120 gives Kept. With write true, one conditional update both checks
// and stores, so a racing report cannot lower a best. A report at the finish time itself is
// already too late.
bool SqliteQueries::SubmitScore(SqliteConnection& db, const std::string& tournamentId, const std::string& userId,
                                int point, int64_t now, bool write, StoreResult<ScoreOutcome>& result) {
    if (write) {
        // The reader already found a member below this score in a running tournament: try the
        // raise directly, and classify again only if a racing change got in between.
        auto raise = db.Prepare(
            "UPDATE tournament_members SET point = ?, scored_at = ? WHERE tournament_id = ? AND user_id = ? "
            "AND point < ? AND (SELECT finish_time FROM tournaments WHERE tournament_id = ?) > ?");
        if (!raise.Bind(1, point)
                 .Bind(2, now)
                 .Bind(3, tournamentId)
                 .Bind(4, userId)
                 .Bind(5, point)
                 .Bind(6, tournamentId)
                 .Bind(7, now)
                 .Execute())
            return false;
        if (db.Changes() > 0) {
            result = {StoreStatus::Ok, ScoreOutcome::Raised};
            return true;
        }
    }
    // The left join yields a row even when the user is not a member. point is NOT NULL in the
    // table, so a null here means no membership, while no row at all means no such tournament.
    auto select = db.Prepare(
        "SELECT t.finish_time, m.point FROM tournaments t LEFT JOIN tournament_members m "
        "ON m.tournament_id = t.tournament_id AND m.user_id = ? WHERE t.tournament_id = ?");
    select.Bind(1, userId).Bind(2, tournamentId);
    result.Status = StoreStatus::Ok;
    if (!select.Step()) {
        result.Value = ScoreOutcome::NotFound;
        return !select.Failed();
    }
    if (select.IsNull(1)) {
        result.Value = ScoreOutcome::NotMember;
    } else if (select.Int(0) <= now) {
        result.Value = ScoreOutcome::Finished;
    } else {
        // After a failed raise the stored best is at least this point.
        result.Value = !write && point > select.Int(1) ? ScoreOutcome::Raised : ScoreOutcome::Kept;
    }
    return true;
}

// Picks by ranked rather than settled, so tournaments settled before ranks were kept come up once
// more. The ids are collected first, so this select has ended before the queries per tournament
// begin.
bool SqliteQueries::SelectDue(SqliteConnection& db, int64_t now, int limit,
                              StoreResult<std::vector<TournamentRecord>>& result) {
    std::vector<std::string> ids;
    {
        auto select = db.Prepare(
            "SELECT tournament_id FROM tournaments WHERE ranked = 0 AND finish_time <= ? ORDER BY finish_time LIMIT ?");
        select.Bind(1, now).Bind(2, limit);
        while (select.Step()) ids.push_back(select.Text(0));
        if (select.Failed()) return false;
    }
    for (const auto& id : ids) {
        StoreResult<TournamentRecord> one;
        if (!SelectTournament(db, id, one)) return false;
        if (one.Ok()) result.Value.push_back(std::move(one.Value));
    }
    result.Status = StoreStatus::Ok;
    return true;
}

// A fresh tournament (ranked 0, settled 0) passes both guards and gets ranks and leagues; one with
// ranked 0 and settled 1 gets ranks only; with both at 1 nothing changes and the call still
// returns true. Each flag is set before the rows it stands for, so a failure in between has to be
// rolled back, or a later call would skip the rest.
bool SqliteQueries::ApplySettlement(SqliteConnection& db, const Settlement& settlement) {
    // Ranks and leagues have a guard each: a tournament settled before ranks were kept gets its
    // ranks now without its league changes being applied a second time.
    if (!db.Prepare("UPDATE tournaments SET ranked = 1 WHERE tournament_id = ? AND ranked = 0")
             .Bind(1, settlement.TournamentId)
             .Execute())
        return false;
    if (db.Changes() > 0) {
        for (const auto& result : settlement.Results) {
            auto update = db.Prepare(
                "UPDATE tournament_members SET final_rank = ?, prize_gem = ?, prize_potion = ? "
                "WHERE tournament_id = ? AND user_id = ?");
            if (!update.Bind(1, result.Rank)
                     .Bind(2, result.PrizeGem)
                     .Bind(3, result.PrizePotion)
                     .Bind(4, settlement.TournamentId)
                     .Bind(5, result.UserId)
                     .Execute())
                return false;
        }
    }
    if (!db.Prepare("UPDATE tournaments SET settled = 1 WHERE tournament_id = ? AND settled = 0")
             .Bind(1, settlement.TournamentId)
             .Execute())
        return false;
    if (db.Changes() == 0) return true;  // another instance settled it first
    for (const auto& [userId, league] : settlement.NewLeagues) {
        if (!db.Prepare("UPDATE players SET league = ? WHERE user_id = ?").Bind(1, league).Bind(2, userId).Execute())
            return false;
    }
    return true;
}

// The update is itself the guard against paying twice: it needs claimed_at to be null and the
// tournament to be ranked, so a second claim changes no row and paid is false. An unknown
// tournament makes the subquery null, which matches nothing either.
bool SqliteQueries::ClaimPrize(SqliteConnection& db, const std::string& tournamentId, const std::string& userId,
                               int64_t now, StoreResult<ClaimRecord>& result) {
    auto claim = db.Prepare(
        "UPDATE tournament_members SET claimed_at = ? WHERE tournament_id = ? AND user_id = ? AND claimed_at IS NULL "
        "AND (SELECT ranked FROM tournaments WHERE tournament_id = ?) = 1");
    if (!claim.Bind(1, now).Bind(2, tournamentId).Bind(3, userId).Bind(4, tournamentId).Execute()) return false;
    bool paid = db.Changes() > 0;
    StoreResult<TournamentRecord> tournament;
    // Read after the update, so the member already shows as claimed even on a first claim; paid is
    // what tells that apart from a repeat.
    if (!SelectTournament(db, tournamentId, tournament)) return false;
    result.Status = StoreStatus::Ok;
    result.Value = PrizeClaim::Classify(tournament, userId, paid);
    return true;
}

}  // namespace backend
