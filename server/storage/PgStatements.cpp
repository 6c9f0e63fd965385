/*
 * Keeps the SQL that the storage classes run on PostgreSQL as one table of name and text pairs.
 * Callers name a statement, pass values in the order of $1, $2 and so on, and read the answer by
 * column index. The name, the parameter order and the column order are therefore a contract:
 * changing one here means changing its callers too. Conditions that must hold against concurrent
 * requests sit in the WHERE and ON CONFLICT clauses, so the check and the write are one statement
 * and the affected row count tells whether it took effect.
 */
#include "server/storage/PgStatements.h"

#include "server/storage/OperatorSql.h"

namespace backend {

// Several writes are guarded and affect no row when the guard fails. With sync_version 7 stored,
// upsert_profile_if_newer accepts 8 and ignores 7 or 6. With 40 points stored, raise_score accepts
// 55, ignores 40, and writes nothing once finish_time is at or before $4. claim_prize needs a
// ranked tournament and an empty claimed_at, so a second claim changes nothing. score_state uses a
// LEFT JOIN to separate two cases: no row means no such tournament, a NULL point means the user is
// not a member. open_tournament picks the oldest one with room, seq settling equal creation times.
const std::vector<PgStatement>& PgStatements::All() {
    // PostgreSQL resolves tables, columns and functions when a statement is prepared, so the
    // schema must be migrated first. The rate_ functions come from the migrations; rate_take
    // answers NULL instead of FALSE when a limit is full, hence the COALESCE around it, and the
    // casts give its parameters the declared types. record_refused_score selects from
    // tournament_members, so a refusal for someone who is not a member stores nothing. Repeats
    // share one row: 900 points refused and then 700 leave point at 900, refusals at 2 and
    // first_refused_at unchanged. The deletes with a LIMIT use a subquery because DELETE has none
    // in PostgreSQL.
    static const std::vector<PgStatement> statements = {
        {"ping", "SELECT 1"},
        {"lock_round", "SELECT pg_advisory_xact_lock($1::bigint)"},
        {"insert_account",
         "INSERT INTO accounts(user_id, email, password_hash, created_at) VALUES($1, $2, $3, $4) ON CONFLICT DO NOTHING"},
        {"insert_player", "INSERT INTO players(user_id) VALUES($1)"},
        {"account_by_email", "SELECT user_id, email, password_hash, created_at FROM accounts WHERE email = $1"},
        {"account_by_id", "SELECT user_id, email, password_hash, created_at FROM accounts WHERE user_id = $1"},
        {"insert_oob", "INSERT INTO oob_codes(code_hash, user_id, expires_at) VALUES($1, $2, $3)"},
        {"select_oob", "SELECT user_id FROM oob_codes WHERE code_hash = $1 AND expires_at > $2"},
        {"delete_oob_of_user", "DELETE FROM oob_codes WHERE user_id = $1"},
        {"update_password", "UPDATE accounts SET password_hash = $2 WHERE user_id = $1"},
        {"revoke_tokens", "UPDATE refresh_tokens SET revoked = TRUE WHERE user_id = $1"},
        {"insert_refresh", "INSERT INTO refresh_tokens(token_hash, user_id, created_at) VALUES($1, $2, $3)"},
        {"select_refresh", "SELECT user_id, revoked, created_at FROM refresh_tokens WHERE token_hash = $1"},
        {"select_profile", "SELECT sync_version, data, power_level FROM profiles WHERE user_id = $1"},
        {"upsert_profile_if_newer",
         "INSERT INTO profiles(user_id, sync_version, data, updated_at, power_level) VALUES($1, $2, $3, $4, $5) "
         "ON CONFLICT(user_id) DO UPDATE SET sync_version = EXCLUDED.sync_version, data = EXCLUDED.data, "
         "updated_at = EXCLUDED.updated_at, power_level = EXCLUDED.power_level "
         "WHERE profiles.sync_version < EXCLUDED.sync_version"},
        {"select_power_level", "SELECT power_level FROM profiles WHERE user_id = $1"},
        {"delete_profile", "DELETE FROM profiles WHERE user_id = $1"},
        {"select_player", "SELECT nickname, league, badge FROM players WHERE user_id = $1"},
        {"set_nickname", "UPDATE players SET nickname = $2 WHERE user_id = $1"},
        {"running_membership",
         "SELECT t.tournament_id FROM tournament_members m JOIN tournaments t ON t.tournament_id = m.tournament_id "
         "WHERE m.user_id = $1 AND t.finish_time > $2 ORDER BY t.finish_time DESC LIMIT 1"},
        {"open_tournament",
         "SELECT tournament_id FROM tournaments WHERE league = $1 AND finish_time = $2 AND member_count < $3 "
         "ORDER BY created_at, seq LIMIT 1"},
        {"create_tournament",
         "INSERT INTO tournaments(tournament_id, league, finish_time, created_at) VALUES($1, $2, $3, $4)"},
        {"bump_member_count",
         "UPDATE tournaments SET member_count = member_count + 1 WHERE tournament_id = $1 RETURNING member_count"},
        {"insert_member",
         "INSERT INTO tournament_members(tournament_id, user_id, point, join_order) VALUES($1, $2, 0, $3)"},
        {"select_tournament", "SELECT league, finish_time, ranked FROM tournaments WHERE tournament_id = $1"},
        {"select_members",
         "SELECT m.user_id, p.nickname, m.point, p.badge, m.join_order, m.scored_at, p.league, m.final_rank, "
         "m.prize_gem, m.prize_potion, m.claimed_at IS NOT NULL FROM tournament_members m JOIN players p ON p.user_id = m.user_id WHERE m.tournament_id = $1 ORDER BY m.join_order"},
        {"score_state",
         "SELECT t.finish_time, m.point FROM tournaments t LEFT JOIN tournament_members m "
         "ON m.tournament_id = t.tournament_id AND m.user_id = $2 WHERE t.tournament_id = $1"},
        {"raise_score",
         "UPDATE tournament_members m SET point = $3, scored_at = $4 FROM tournaments t WHERE m.tournament_id = $1 AND m.user_id = $2 "
         "AND t.tournament_id = m.tournament_id AND m.point < $3 AND t.finish_time > $4"},
        {"select_due",
         "SELECT tournament_id FROM tournaments WHERE ranked = FALSE AND finish_time <= $1 ORDER BY finish_time LIMIT $2"},
        {"mark_ranked", "UPDATE tournaments SET ranked = TRUE WHERE tournament_id = $1 AND ranked = FALSE"},
        {"set_result",
         "UPDATE tournament_members SET final_rank = $3, prize_gem = $4, prize_potion = $5 "
         "WHERE tournament_id = $1 AND user_id = $2"},
        {"claim_prize",
         "UPDATE tournament_members m SET claimed_at = $3 FROM tournaments t WHERE m.tournament_id = $1 "
         "AND m.user_id = $2 AND t.tournament_id = m.tournament_id AND m.claimed_at IS NULL AND t.ranked"},
        {"mark_settled", "UPDATE tournaments SET settled = TRUE WHERE tournament_id = $1 AND settled = FALSE"},
        {"set_league", "UPDATE players SET league = $2 WHERE user_id = $1"},
        {"record_refused_score",
         "INSERT INTO refused_scores(user_id, tournament_id, point, power_level, most_plausible, first_refused_at, "
         "refused_at) SELECT $1, $2, $3::integer, $4::integer, $5::integer, $6::bigint, $6::bigint "
         "FROM tournament_members WHERE tournament_id = $2 AND user_id = $1 "
         "ON CONFLICT(user_id, tournament_id) DO UPDATE SET point = GREATEST(refused_scores.point, EXCLUDED.point), "
         "power_level = EXCLUDED.power_level, most_plausible = EXCLUDED.most_plausible, "
         "refusals = refused_scores.refusals + 1, refused_at = EXCLUDED.refused_at"},
        {"refused_scores_of_tournament",
         "SELECT user_id, tournament_id, point, power_level, most_plausible, refusals, first_refused_at, refused_at "
         "FROM refused_scores WHERE tournament_id = $1 ORDER BY refused_at DESC LIMIT $2"},
        {"refused_scores_latest",
         "SELECT user_id, tournament_id, point, power_level, most_plausible, refusals, first_refused_at, refused_at "
         "FROM refused_scores ORDER BY refused_at DESC LIMIT $1"},
        {"admit_sign_up", "SELECT COALESCE(rate_take(1::smallint, $1, $2::bigint, $3::integer, $4::bigint), FALSE)"},
        {"admit_reset", "SELECT COALESCE(rate_take($1::smallint, $2, $3::bigint, $4::integer, $5::bigint), FALSE)"},
        {"remember_place", "SELECT rate_take(3::smallint, $1, $2::bigint, 2147483647, $3::bigint)"},
        {"admit_sign_in",
         "SELECT rate_admit_sign_in($1, $2, $3, $4::bigint, $5::integer, $6::integer, $7::integer, $8::bigint, $9::bigint)"},
        {"signed_in", "SELECT rate_signed_in($1, $2, $3::bigint, $4::bigint, $5::bigint)"},
        {"forgive_sign_ins",
         "UPDATE rate_counts SET count = 0 WHERE (kind = 4 AND key = $1) OR (kind = 2 AND key = $2)"},
        {"sweep_rate_counts",
         "DELETE FROM rate_counts WHERE ctid IN (SELECT ctid FROM rate_counts WHERE window_start <= $2::bigint "
         "AND (kind <> 3 OR window_start <= $1::bigint) LIMIT $3)"},
        {"insert_event", "INSERT INTO events(user_id, name, body, received_at) VALUES($1, $2, $3, $4)"},
        {"count_events", "SELECT COUNT(*) FROM events"},
        {"delete_old_events",
         "DELETE FROM events WHERE id IN (SELECT id FROM events WHERE received_at < $1 ORDER BY id LIMIT $2)"},
        {"console_players", OperatorSql::POSTGRES_PLAYERS},
        {"console_tournaments", OperatorSql::POSTGRES_TOURNAMENTS},
        {"console_event_days", OperatorSql::POSTGRES_EVENT_DAYS},
    };
    // The list is built on the first call, which C++ makes thread-safe for a local static, and the
    // returned reference stays valid until the program exits.
    return statements;
}

}  // namespace backend
