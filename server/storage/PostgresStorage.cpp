/*
 * Turns storage operations into named statements run on pooled connections, and maps the rows and
 * affected-row counts that come back to records and statuses. Lookups and writes that decide by
 * themselves go through _pool->Use, whose lambda returns false when a query fails. Work whose
 * statements must stand or fall together goes through _pool->Transaction, whose lambda picks
 * Commit, Rollback for a decided answer such as NotFound, or Failed for an error. Lambdas hand
 * their answer out through variables captured by reference. The pool exists only after a
 * successful migration, so callers check IsOpen first.
 */
#include "server/storage/PostgresStorage.h"

#include "server/storage/PostgresSchema.h"
#include "server/storage/PrizeClaim.h"

namespace backend {
namespace {

// Reads row 0 without checking that it exists, so callers test Rows() first. The fields are filled
// by position: account_by_email and account_by_id both have to return their columns in the order
// of AccountRecord's fields.
AccountRecord AccountRow(const PgResult& rows) {
    return {rows.Text(0, 0), rows.Text(0, 1), rows.Text(0, 2), rows.Int(0, 3)};
}

// Treats an empty result as an answer, not an error. Callers come here after rows.Ok(), so a
// failed query leaves the status the result was constructed with.
template <typename T>
void SetFound(StoreResult<T>& result, bool found) {
    result.Status = found ? StoreStatus::Ok : StoreStatus::NotFound;
}

// Loads a tournament and its members in two statements, for GetTournament, DueTournaments and
// ClaimPrize. The return value tells only whether the queries worked: a missing tournament returns
// true with NotFound in result, so callers have to look at both.
bool SelectTournament(PgConnection& db, const std::string& tournamentId, StoreResult<TournamentRecord>& result) {
    PgResult head = db.Run("select_tournament", {tournamentId});
    if (!head.Ok()) return false;
    if (head.Rows() == 0) {
        result.Status = StoreStatus::NotFound;
        return true;
    }
    // PostgreSQL writes a boolean in text form as t or f, hence the comparison. The member list
    // starts empty and is filled below.
    result.Value = {tournamentId, static_cast<int>(head.Int(0, 0)), head.Int(0, 1), {}, head.Text(0, 2) == "t"};
    PgResult members = db.Run("select_members", {tournamentId});
    if (!members.Ok()) return false;
    // The eleven columns go into the member record by position, so a change to select_members has
    // to keep their order. A tournament without members gets an empty list.
    for (int r = 0; r < members.Rows(); ++r) {
        result.Value.Users.push_back({members.Text(r, 0), members.Text(r, 1), static_cast<int>(members.Int(r, 2)),
                                      static_cast<int>(members.Int(r, 3)), static_cast<int>(members.Int(r, 4)),
                                      members.Int(r, 5), static_cast<int>(members.Int(r, 6)),
                                      static_cast<int>(members.Int(r, 7)), static_cast<int>(members.Int(r, 8)),
                                      static_cast<int>(members.Int(r, 9)), members.Text(r, 10) == "t"});
    }
    // Set last, so a failed member query does not leave a half-loaded tournament marked Ok.
    result.Status = StoreStatus::Ok;
    return true;
}

// Fills the record by position from eight columns: two texts, four numbers narrowed to int and two
// kept at 64 bits. Both statements used by RefusedScores must return this layout.
RefusedScoreRecord RefusedRow(const PgResult& rows, int r) {
    return {rows.Text(r, 0),
            rows.Text(r, 1),
            static_cast<int>(rows.Int(r, 2)),
            static_cast<int>(rows.Int(r, 3)),
            static_cast<int>(rows.Int(r, 4)),
            static_cast<int>(rows.Int(r, 5)),
            rows.Int(r, 6),
            rows.Int(r, 7)};
}

// Ends a lambda on its last statement. An error becomes Failed and not Rollback, because
// CreateAccount reads Rollback as a decided answer.
PgOutcome CommitIf(bool ok) { return ok ? PgOutcome::Commit : PgOutcome::Failed; }

}  // namespace

// When migration fails, _pool and _operator stay null and _open stays false; a pool that was built
// can still report itself closed. Apart from Ping, the operations use _pool without testing it, so
// IsOpen must be true before they are called.
PostgresStorage::PostgresStorage(const std::string& conninfo, int poolSize, const DatabaseTimeouts& timeouts) {
    // Runs before the pool exists, so that pooled connections meet the finished schema.
    if (!PostgresSchema::Migrate(conninfo, timeouts.ConnectSeconds)) return;
    _pool = std::make_unique<PgPool>(conninfo, poolSize, timeouts);
    _operator = std::make_unique<PostgresOperatorQueries>(*_pool);
    _open = _pool->IsOpen();
}

bool PostgresStorage::Ping() {
    // _open is tested first because _pool may be null; after a failed start the short circuit
    // answers false.
    return _open && _pool->Use([](PgConnection& db) { return db.Run("ping", {}).Ok(); });
}

// Writes the account and its player row in one transaction, so that a new account has the player
// that GetPlayer, SetNickname and JoinTournament look up.
StoreStatus PostgresStorage::CreateAccount(const AccountRecord& account) {
    StoreStatus status = StoreStatus::Failed;
    PgOutcome outcome = _pool->Transaction(
        [&](PgConnection& db) {
            PgResult insert =
                db.Run("insert_account", {account.UserId, account.Email, account.PasswordHash, account.CreatedAt});
            if (!insert.Ok()) return PgOutcome::Failed;
            // No inserted row and no error means the account is already there. Rollback carries
            // that out as Exists, apart from real failures.
            if (insert.Affected() == 0) {
                status = StoreStatus::Exists;
                return PgOutcome::Rollback;
            }
            status = StoreStatus::Ok;
            return CommitIf(db.Run("insert_player", {account.UserId}).Ok());
        },
        PgIsolation::ReadCommitted);  // the unique e-mail decides between racing sign-ups; SERIALIZABLE
                                      // made concurrent sign-ups fail on index-page conflicts
    if (outcome == PgOutcome::Rollback) return status;
    // Taken from the outcome and not from status, which is already Ok when insert_player or the
    // commit fails.
    return outcome == PgOutcome::Commit ? StoreStatus::Ok : StoreStatus::Failed;
}

StoreResult<AccountRecord> PostgresStorage::FindAccountByEmail(const std::string& email) {
    StoreResult<AccountRecord> result;
    // The return value of Use is not needed: on an error the lambda leaves before it touches
    // result, so the initial status stands. The other single-row lookups follow the same pattern.
    _pool->Use([&](PgConnection& db) {
        PgResult rows = db.Run("account_by_email", {email});
        if (!rows.Ok()) return false;
        SetFound(result, rows.Rows() > 0);
        if (rows.Rows() > 0) result.Value = AccountRow(rows);
        return true;
    });
    return result;
}

StoreResult<AccountRecord> PostgresStorage::FindAccountById(const std::string& userId) {
    StoreResult<AccountRecord> result;
    _pool->Use([&](PgConnection& db) {
        PgResult rows = db.Run("account_by_id", {userId});
        if (!rows.Ok()) return false;
        SetFound(result, rows.Rows() > 0);
        if (rows.Rows() > 0) result.Value = AccountRow(rows);
        return true;
    });
    return result;
}

// Keeps the hash of the code with its user and expiry. FindOobCode and ResetPassword later search
// by the same hash together with the current time.
StoreStatus PostgresStorage::StoreOobCode(const std::string& codeHash, const std::string& userId, int64_t expiresAt) {
    bool ok = _pool->Use([&](PgConnection& db) { return db.Run("insert_oob", {codeHash, userId, expiresAt}).Ok(); });
    return ok ? StoreStatus::Ok : StoreStatus::Failed;
}

// Spends a code to set a new password. Lookup, removal of the user's codes, password change and
// token revocation share one transaction, so a code cannot be used up without the password
// changing, nor the password change while old tokens stay valid.
StoreResult<AccountRecord> PostgresStorage::ResetPassword(const std::string& codeHash, const std::string& newHash,
                                                          int64_t now) {
    StoreResult<AccountRecord> result;
    PgOutcome outcome = _pool->Transaction([&](PgConnection& db) {
        // The transaction may be run again after a serialization conflict, so what an earlier
        // attempt left in result is cleared first.
        result = {};
        PgResult code = db.Run("select_oob", {codeHash, now});
        if (!code.Ok()) return PgOutcome::Failed;
        // An unknown code and one that select_oob rejects for the given time look the same to the
        // caller: NotFound.
        if (code.Rows() == 0) {
            result.Status = StoreStatus::NotFound;
            return PgOutcome::Rollback;
        }
        std::string userId = code.Text(0, 0);
        // Removes the user's codes, not just the one presented, so another code sent earlier
        // cannot reset the password again.
        if (!db.Run("delete_oob_of_user", {userId}).Ok() || !db.Run("update_password", {userId, newHash}).Ok() ||
            !db.Run("revoke_tokens", {userId}).Ok())
            return PgOutcome::Failed;
        // Read after the update, so the returned account carries the new hash. A missing account
        // counts as Failed, which gives up the changes above.
        PgResult account = db.Run("account_by_id", {userId});
        if (!account.Ok() || account.Rows() == 0) return PgOutcome::Failed;
        result.Value = AccountRow(account);
        result.Status = StoreStatus::Ok;
        return PgOutcome::Commit;
    });
    // Overrides an Ok set inside the lambda when the commit itself fails. After a Rollback the
    // NotFound stays as it is.
    if (outcome == PgOutcome::Failed) result.Status = StoreStatus::Failed;
    return result;
}

StoreStatus PostgresStorage::StoreRefreshToken(const std::string& tokenHash, const std::string& userId,
                                               int64_t createdAt) {
    PgOutcome outcome = _pool->Transaction(
        [&](PgConnection& db) {
            return CommitIf(db.Run("insert_refresh", {tokenHash, userId, createdAt}).Ok());
        },
        PgIsolation::ReadCommitted);
    // The lambda never asks for a rollback, so anything but Commit is an error.
    return outcome == PgOutcome::Commit ? StoreStatus::Ok : StoreStatus::Failed;
}

StoreResult<RefreshTokenRecord> PostgresStorage::FindRefreshToken(const std::string& tokenHash) {
    StoreResult<RefreshTokenRecord> result;
    _pool->Use([&](PgConnection& db) {
        PgResult rows = db.Run("select_refresh", {tokenHash});
        if (!rows.Ok()) return false;
        SetFound(result, rows.Rows() > 0);
        if (rows.Rows() > 0) result.Value = {rows.Text(0, 0), rows.Text(0, 1) == "t", rows.Int(0, 2)};
        return true;
    });
    return result;
}

// Tells which user a code belongs to without spending it. It uses the same statement as
// ResetPassword, so both judge a code's validity alike.
StoreResult<std::string> PostgresStorage::FindOobCode(const std::string& codeHash, int64_t now) {
    StoreResult<std::string> result;
    _pool->Use([&](PgConnection& db) {
        PgResult rows = db.Run("select_oob", {codeHash, now});
        if (!rows.Ok()) return false;
        SetFound(result, rows.Rows() > 0);
        if (rows.Rows() > 0) result.Value = rows.Text(0, 0);
        return true;
    });
    return result;
}

StoreResult<ProfileRecord> PostgresStorage::GetProfile(const std::string& userId) {
    StoreResult<ProfileRecord> result;
    _pool->Use([&](PgConnection& db) {
        PgResult rows = db.Run("select_profile", {userId});
        if (!rows.Ok()) return false;
        SetFound(result, rows.Rows() > 0);
        if (rows.Rows() > 0) result.Value = {rows.Int(0, 0), rows.Bytes(0, 1), static_cast<int>(rows.Int(0, 2))};
        return true;
    });
    return result;
}

// Stores the upload or returns the copy that beat it. With version 9 stored, an upload of version
// 5 changes no row and the caller gets false with the version 9 profile; an accepted upload comes
// back as true with the caller's own data.
StoreResult<ProfilePutResult> PostgresStorage::PutProfileIfNewer(const std::string& userId,
                                                                 const ProfileRecord& profile, int64_t now) {
    StoreResult<ProfilePutResult> result;
    // No explicit transaction: the conditional upsert is atomic on its own row, and a refused
    // upload only needs some stored copy newer than itself, which the later read still gives.
    bool ok = _pool->Use([&](PgConnection& db) {
        PgResult upsert = db.Run("upsert_profile_if_newer",
                                 {userId, profile.SyncVersion, PgParam::Blob(profile.Data), now, profile.PowerLevel});
        if (!upsert.Ok()) return false;
        if (upsert.Affected() > 0) {
            result.Value = {true, profile};
            return true;
        }
        // Reached only when the upsert changed nothing, which implies a stored row. If it has gone
        // by now, for example through DeleteProfile, there is no copy to return and the call
        // fails.
        PgResult stored = db.Run("select_profile", {userId});
        if (!stored.Ok() || stored.Rows() == 0) return false;
        result.Value = {false, {stored.Int(0, 0), stored.Bytes(0, 1), static_cast<int>(stored.Int(0, 2))}};
        return true;
    });
    result.Status = ok ? StoreStatus::Ok : StoreStatus::Failed;
    return result;
}

// Answers from one number, without fetching the profile's data bytes as GetProfile does.
StoreResult<int> PostgresStorage::GetPowerLevel(const std::string& userId) {
    StoreResult<int> result;
    _pool->Use([&](PgConnection& db) {
        PgResult rows = db.Run("select_power_level", {userId});
        if (!rows.Ok()) return false;
        SetFound(result, rows.Rows() > 0);
        if (rows.Rows() > 0) result.Value = static_cast<int>(rows.Int(0, 0));
        return true;
    });
    return result;
}

StoreStatus PostgresStorage::DeleteProfile(const std::string& userId) {
    // Success means the statement ran. Deleting a profile that does not exist is Ok too, so the
    // call can be repeated.
    bool ok = _pool->Use([&](PgConnection& db) { return db.Run("delete_profile", {userId}).Ok(); });
    return ok ? StoreStatus::Ok : StoreStatus::Failed;
}

StoreResult<PlayerRecord> PostgresStorage::GetPlayer(const std::string& userId) {
    StoreResult<PlayerRecord> result;
    _pool->Use([&](PgConnection& db) {
        // JoinTournament runs this statement too and takes the league from column 1, so the column
        // order serves both.
        PgResult rows = db.Run("select_player", {userId});
        if (!rows.Ok()) return false;
        SetFound(result, rows.Rows() > 0);
        if (rows.Rows() > 0)
            result.Value = {userId, rows.Text(0, 0), static_cast<int>(rows.Int(0, 1)),
                            static_cast<int>(rows.Int(0, 2))};
        return true;
    });
    return result;
}

StoreStatus PostgresStorage::SetNickname(const std::string& userId, const std::string& nickname) {
    StoreStatus status = StoreStatus::Failed;
    _pool->Use([&](PgConnection& db) {
        PgResult update = db.Run("set_nickname", {userId, nickname});
        if (!update.Ok()) return false;
        // PostgreSQL counts matched rows even when the value stays the same, so setting the same
        // nickname again is Ok and zero rows means there is no such player.
        status = update.Affected() > 0 ? StoreStatus::Ok : StoreStatus::NotFound;
        return true;
    });
    return status;
}

// Returns the tournament the player sits in, seating them first if needed: an existing seat wins,
// then an open tournament of the player's league, then a new one under request.NewTournamentId.
StoreResult<std::string> PostgresStorage::JoinTournament(const JoinRequest& request) {
    StoreResult<std::string> result;
    // Joins of one round take turns on an advisory lock: under READ COMMITTED every statement
    // after it sees the seats taken before, so no tournament is overfilled and no player seated twice.
    PgOutcome outcome = _pool->Transaction(
        [&](PgConnection& db) {
            result = {};
            // Has to stay the first statement: a membership or free seat read before the lock
            // could be outdated by the time it is used.
            if (!db.Run("lock_round", {request.FinishTime}).Ok()) return PgOutcome::Failed;
            PgResult running = db.Run("running_membership", {request.UserId, request.Now});
            if (!running.Ok()) return PgOutcome::Failed;
            // Makes a repeated join harmless: the player gets the tournament they are already in,
            // and no seat is counted twice.
            if (running.Rows() > 0) {
                result = {StoreStatus::Ok, running.Text(0, 0)};
                return PgOutcome::Commit;
            }
            PgResult player = db.Run("select_player", {request.UserId});
            if (!player.Ok()) return PgOutcome::Failed;
            if (player.Rows() == 0) {
                result.Status = StoreStatus::NotFound;
                return PgOutcome::Rollback;
            }
            int64_t league = player.Int(0, 1);
            PgResult open = db.Run("open_tournament", {league, request.FinishTime, request.Capacity});
            if (!open.Ok()) return PgOutcome::Failed;
            // The id offered by the request is used only when no tournament is open; otherwise it
            // is dropped and the existing one is joined.
            std::string tournamentId = open.Rows() > 0 ? open.Text(0, 0) : request.NewTournamentId;
            if (open.Rows() == 0 &&
                !db.Run("create_tournament", {tournamentId, league, request.FinishTime, request.Now}).Ok())
                return PgOutcome::Failed;
            // The counter is raised before the member is inserted, and the number it returns is
            // stored with the member: if it returns 7, the row is written with 7. Both changes
            // share the transaction, so a failed insert does not leave a seat counted.
            PgResult count = db.Run("bump_member_count", {tournamentId});
            if (!count.Ok() || count.Rows() == 0) return PgOutcome::Failed;
            if (!db.Run("insert_member", {tournamentId, request.UserId, count.Int(0, 0)}).Ok())
                return PgOutcome::Failed;
            result = {StoreStatus::Ok, tournamentId};
            return PgOutcome::Commit;
        },
        PgIsolation::ReadCommitted);
    if (outcome == PgOutcome::Failed) result.Status = StoreStatus::Failed;
    return result;
}

StoreResult<TournamentRecord> PostgresStorage::GetTournament(const std::string& tournamentId) {
    StoreResult<TournamentRecord> result;
    // SelectTournament has already set Ok or NotFound, so only a failed query needs a status here.
    if (!_pool->Use([&](PgConnection& db) { return SelectTournament(db, tournamentId, result); }))
        result.Status = StoreStatus::Failed;
    return result;
}

// The status tells whether the database answered; what became of the score is in the value. A
// refused report is therefore still Ok, with an outcome such as Kept or Finished.
StoreResult<ScoreOutcome> PostgresStorage::SubmitScore(const std::string& tournamentId, const std::string& userId,
                                                       int point, int64_t now) {
    StoreResult<ScoreOutcome> result;
    _pool->Use([&](PgConnection& db) {
        // The raise checks best score and finish time itself, so a racing report cannot lower it;
        // only when nothing was raised is a second look needed to say why.
        PgResult raise = db.Run("raise_score", {tournamentId, userId, point, now});
        if (!raise.Ok()) return false;
        result.Status = StoreStatus::Ok;
        if (raise.Affected() > 0) {
            result.Value = ScoreOutcome::Raised;
            return true;
        }
        PgResult state = db.Run("score_state", {tournamentId, userId});
        if (!state.Ok()) {
            // Takes back the Ok set after the raise, since without this second query the outcome
            // is unknown.
            result.Status = StoreStatus::Failed;
            return false;
        }
        // The order of the tests matters: no row means no tournament, and a NULL in column 1 means
        // the tournament exists without this member. Only then is the finish time compared, and
        // the finish second itself is already too late: with finish 1000, a report at 1000 is
        // Finished, while one at 999 that raised nothing is Kept.
        if (state.Rows() == 0) {
            result.Value = ScoreOutcome::NotFound;
        } else if (state.IsNull(0, 1)) {
            result.Value = ScoreOutcome::NotMember;
        } else if (state.Int(0, 0) <= now) {
            result.Value = ScoreOutcome::Finished;
        } else {
            result.Value = ScoreOutcome::Kept;
        }
        return true;
    });
    return result;
}

// Loads the due tournaments in full, one after another on the same connection. A single failed
// load fails the whole call and may leave some entries in the value, so callers check the status
// before using the list.
StoreResult<std::vector<TournamentRecord>> PostgresStorage::DueTournaments(int64_t now, int limit) {
    StoreResult<std::vector<TournamentRecord>> result;
    bool ok = _pool->Use([&](PgConnection& db) {
        PgResult due = db.Run("select_due", {now, limit});
        if (!due.Ok()) return false;
        for (int r = 0; r < due.Rows(); ++r) {
            StoreResult<TournamentRecord> one;
            if (!SelectTournament(db, due.Text(r, 0), one)) return false;
            // A tournament that is gone by the time it is loaded is skipped and does not fail the
            // batch.
            if (one.Ok()) result.Value.push_back(std::move(one.Value));
        }
        return true;
    });
    result.Status = ok ? StoreStatus::Ok : StoreStatus::Failed;
    return result;
}

// Can be repeated without applying anything twice. A first call changes both marks and writes
// ranks and leagues; a repeat finds both marks set, changes nothing and still reports Ok.
StoreStatus PostgresStorage::ApplySettlement(const Settlement& settlement) {
    PgOutcome outcome = _pool->Transaction(
        [&](PgConnection& db) {
            // Ranks and leagues have a guard each, as in the SQLite storage.
            PgResult ranked = db.Run("mark_ranked", {settlement.TournamentId});
            if (!ranked.Ok()) return PgOutcome::Failed;
            // Ranks and prizes are written only by the call that set the mark, so a later
            // settlement cannot overwrite them.
            if (ranked.Affected() > 0) {
                for (const auto& r : settlement.Results) {
                    if (!db.Run("set_result", {settlement.TournamentId, r.UserId, r.Rank, r.PrizeGem, r.PrizePotion})
                             .Ok())
                        return PgOutcome::Failed;
                }
            }
            PgResult mark = db.Run("mark_settled", {settlement.TournamentId});
            if (!mark.Ok()) return PgOutcome::Failed;
            // Already settled, so the leagues are left alone. Ranks written just above still have
            // to be committed; if there were none, nothing is worth keeping.
            if (mark.Affected() == 0) return ranked.Affected() > 0 ? PgOutcome::Commit : PgOutcome::Rollback;
            for (const auto& [userId, league] : settlement.NewLeagues) {
                if (!db.Run("set_league", {userId, league}).Ok()) return PgOutcome::Failed;
            }
            return PgOutcome::Commit;
        },
        PgIsolation::ReadCommitted);  // a racing settler waits on the row and then finds it settled
    // Rollback counts as success here, because it means the settlement was already in place.
    return outcome == PgOutcome::Failed ? StoreStatus::Failed : StoreStatus::Ok;
}

StoreResult<ClaimRecord> PostgresStorage::ClaimPrize(const std::string& tournamentId, const std::string& userId,
                                                     int64_t now) {
    StoreResult<ClaimRecord> result;
    bool ok = _pool->Use([&](PgConnection& db) {
        // One conditional update decides: of two racing claims only one changes the row.
        PgResult claim = db.Run("claim_prize", {tournamentId, userId, now});
        if (!claim.Ok()) return false;
        StoreResult<TournamentRecord> tournament;
        // Read after the update, so the member record shows the state the claim left behind. A
        // missing tournament is no error: Classify turns it into an outcome, and the status stays
        // Ok.
        if (!SelectTournament(db, tournamentId, tournament)) return false;
        result = {StoreStatus::Ok, PrizeClaim::Classify(tournament, userId, claim.Affected() > 0)};
        return true;
    });
    if (!ok) result.Status = StoreStatus::Failed;
    return result;
}

// The value tells whether the statement wrote a row; false with Ok means the report was taken but
// changed nothing.
StoreResult<bool> PostgresStorage::RecordRefusedScore(const RefusedScoreRecord& refused) {
    StoreResult<bool> result;
    _pool->Use([&](PgConnection& db) {
        PgResult upsert =
            db.Run("record_refused_score", {refused.UserId, refused.TournamentId, refused.Point, refused.PowerLevel,
                                            refused.MostPlausible, refused.RefusedAt});
        if (!upsert.Ok()) return false;
        result = {StoreStatus::Ok, upsert.Affected() > 0};
        return true;
    });
    return result;
}

StoreResult<std::vector<RefusedScoreRecord>> PostgresStorage::RefusedScores(const std::string& tournamentId,
                                                                            int limit) {
    StoreResult<std::vector<RefusedScoreRecord>> result;
    _pool->Use([&](PgConnection& db) {
        // An empty tournament id selects the latest refusals without naming a tournament.
        PgResult rows = tournamentId.empty() ? db.Run("refused_scores_latest", {limit})
                                             : db.Run("refused_scores_of_tournament", {tournamentId, limit});
        if (!rows.Ok()) return false;
        for (int r = 0; r < rows.Rows(); ++r) result.Value.push_back(RefusedRow(rows, r));
        result.Status = StoreStatus::Ok;
        return true;
    });
    return result;
}

// Stores the batch as a whole: one failed insert fails them all, so a caller may send the same
// batch again without doubling part of it. An empty batch commits nothing and is Ok.
StoreStatus PostgresStorage::AppendEvents(const std::vector<EventRecord>& events) {
    PgOutcome outcome = _pool->Transaction(
        [&](PgConnection& db) {
            for (const auto& event : events) {
                if (!db.Run("insert_event", {event.UserId, event.Name, event.Body, event.ReceivedAt}).Ok())
                    return PgOutcome::Failed;
            }
            return PgOutcome::Commit;
        },
        PgIsolation::ReadCommitted);  // inserts only
    return outcome == PgOutcome::Commit ? StoreStatus::Ok : StoreStatus::Failed;
}

// Passes limit on to keep a single delete small and returns the number of rows removed, from which
// a caller can tell whether another round is worthwhile.
StoreResult<long long> PostgresStorage::DeleteEventsBefore(int64_t cutoff, int limit) {
    StoreResult<long long> result;
    _pool->Use([&](PgConnection& db) {
        PgResult deleted = db.Run("delete_old_events", {cutoff, limit});
        if (!deleted.Ok()) return false;
        result = {StoreStatus::Ok, deleted.Affected()};
        return true;
    });
    return result;
}

StoreResult<long long> PostgresStorage::CountEvents() {
    StoreResult<long long> result;
    _pool->Use([&](PgConnection& db) {
        PgResult rows = db.Run("count_events", {});
        // A count returns a row even for an empty table, so no row is treated as an error and not
        // as zero.
        if (!rows.Ok() || rows.Rows() == 0) return false;
        result = {StoreStatus::Ok, rows.Int(0, 0)};
        return true;
    });
    return result;
}

}  // namespace backend
