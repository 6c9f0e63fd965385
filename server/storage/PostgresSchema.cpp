/*
 * Brings a PostgreSQL database up to the schema this backend needs. Migrate opens a connection of
 * its own, takes a lock shared by all instances, reads the highest number in schema_version and
 * runs the later entries of Migrations in order, recording each one. All of this is a single
 * transaction, so a start either applies every missing step or leaves the schema as it was. It has
 * to finish before pooled connections open, because these prepare statements that name the tables
 * and functions created here.
 */
#include "server/storage/PostgresSchema.h"

#include <cstdio>
#include <string>
#include <vector>

#include <libpq-fe.h>

#include "server/storage/PgConnection.h"

namespace backend {
namespace {

// Append only, like the SQLite list; the two describe the same tables.
const std::vector<std::string>& Migrations() {
    // Entry i leads to version i + 1, so changing or reordering entries would make existing
    // databases differ from new ones. Added columns have a default or allow NULL because the
    // tables may already hold rows. In rate_take a window starts at the first attempt. With win 60
    // and most 3, attempts at 100, 110 and 120 count 1, 2 and 3; at 130 the WHERE fails and no row
    // returns, which the caller sees as NULL; at 160 the window has ended and a new one starts at
    // 1.
    static const std::vector<std::string> migrations = {
        R"(CREATE TABLE accounts(
             user_id TEXT PRIMARY KEY,
             email TEXT NOT NULL UNIQUE,
             password_hash TEXT NOT NULL,
             created_at BIGINT NOT NULL);
           CREATE TABLE players(
             user_id TEXT PRIMARY KEY REFERENCES accounts(user_id),
             nickname TEXT NOT NULL DEFAULT 'Player',
             league INTEGER NOT NULL DEFAULT 0,
             badge INTEGER NOT NULL DEFAULT -1);
           CREATE TABLE refresh_tokens(
             token_hash TEXT PRIMARY KEY,
             user_id TEXT NOT NULL REFERENCES accounts(user_id),
             created_at BIGINT NOT NULL,
             revoked BOOLEAN NOT NULL DEFAULT FALSE);
           CREATE INDEX refresh_tokens_by_user ON refresh_tokens(user_id);
           CREATE TABLE oob_codes(
             code_hash TEXT PRIMARY KEY,
             user_id TEXT NOT NULL REFERENCES accounts(user_id),
             expires_at BIGINT NOT NULL);
           CREATE INDEX oob_codes_by_user ON oob_codes(user_id);
           CREATE TABLE profiles(
             user_id TEXT PRIMARY KEY REFERENCES accounts(user_id),
             sync_version BIGINT NOT NULL,
             data BYTEA NOT NULL,
             updated_at BIGINT NOT NULL);
           CREATE TABLE tournaments(
             tournament_id TEXT PRIMARY KEY,
             seq BIGSERIAL,
             league INTEGER NOT NULL,
             finish_time BIGINT NOT NULL,
             member_count INTEGER NOT NULL DEFAULT 0,
             settled BOOLEAN NOT NULL DEFAULT FALSE,
             created_at BIGINT NOT NULL);
           CREATE INDEX tournaments_open ON tournaments(league, finish_time, member_count);
           CREATE INDEX tournaments_due ON tournaments(settled, finish_time);
           CREATE TABLE tournament_members(
             tournament_id TEXT NOT NULL REFERENCES tournaments(tournament_id),
             user_id TEXT NOT NULL REFERENCES accounts(user_id),
             point INTEGER NOT NULL DEFAULT 0,
             join_order INTEGER NOT NULL,
             PRIMARY KEY(tournament_id, user_id));
           CREATE INDEX tournament_members_by_user ON tournament_members(user_id);
           CREATE TABLE events(
             id BIGSERIAL PRIMARY KEY,
             user_id TEXT,
             name TEXT NOT NULL,
             body TEXT NOT NULL,
             received_at BIGINT NOT NULL);)",
        // Final ranks and prizes, and claims paid once (see the SQLite list).
        R"(ALTER TABLE tournaments ADD COLUMN ranked BOOLEAN NOT NULL DEFAULT FALSE;
           CREATE INDEX tournaments_unranked ON tournaments(ranked, finish_time);
           ALTER TABLE tournament_members ADD COLUMN scored_at BIGINT NOT NULL DEFAULT 0;
           ALTER TABLE tournament_members ADD COLUMN final_rank INTEGER NOT NULL DEFAULT 0;
           ALTER TABLE tournament_members ADD COLUMN prize_gem INTEGER NOT NULL DEFAULT 0;
           ALTER TABLE tournament_members ADD COLUMN prize_potion INTEGER NOT NULL DEFAULT 0;
           ALTER TABLE tournament_members ADD COLUMN claimed_at BIGINT;)",
        // Power levels and refused scores (see the SQLite list).
        R"(ALTER TABLE profiles ADD COLUMN power_level INTEGER NOT NULL DEFAULT -1;
           CREATE TABLE refused_scores(
             user_id TEXT NOT NULL REFERENCES accounts(user_id),
             tournament_id TEXT NOT NULL,
             point INTEGER NOT NULL,
             power_level INTEGER NOT NULL,
             most_plausible INTEGER NOT NULL,
             refusals INTEGER NOT NULL DEFAULT 1,
             first_refused_at BIGINT NOT NULL,
             refused_at BIGINT NOT NULL,
             PRIMARY KEY(user_id, tournament_id));
           CREATE INDEX refused_scores_by_tournament ON refused_scores(tournament_id, refused_at);
           CREATE INDEX refused_scores_by_time ON refused_scores(refused_at);)",
        // Events per day for the console (see the SQLite list).
        R"(CREATE INDEX events_by_time ON events(received_at, name);)",
        // PostgreSQL only (SQLite serves one instance, which counts in memory): the sign-in limits'
        // counts, shared by every instance. Each call of the two functions below is one statement
        // per attempt; a kind is one limit (1 address attempts, 2 failures per account and
        // address, 3 places that signed in, 4 failures per account; 5 to 7 the reset limits).
        R"(CREATE TABLE rate_counts(
             kind SMALLINT NOT NULL,
             key TEXT NOT NULL,
             window_start BIGINT NOT NULL,
             count INTEGER NOT NULL,
             PRIMARY KEY(kind, key));
           CREATE INDEX rate_counts_by_window ON rate_counts(window_start);
           CREATE FUNCTION rate_take(k SMALLINT, what TEXT, now BIGINT, most INTEGER, win BIGINT) RETURNS BOOLEAN AS $$
             INSERT INTO rate_counts AS r VALUES(k, what, now, 1)
             ON CONFLICT(kind, key) DO UPDATE SET
               window_start = CASE WHEN r.window_start <= now - win THEN now ELSE r.window_start END,
               count = CASE WHEN r.window_start <= now - win THEN 1 ELSE r.count + 1 END
             WHERE r.window_start <= now - win OR r.count < most
             RETURNING TRUE
           $$ LANGUAGE sql;
           CREATE FUNCTION rate_give_back(k SMALLINT, what TEXT, now BIGINT, win BIGINT) RETURNS VOID AS $$
             UPDATE rate_counts SET count = count - 1
             WHERE kind = k AND key = what AND count > 0 AND window_start > now - win
           $$ LANGUAGE sql;
           CREATE FUNCTION rate_full(k SMALLINT, what TEXT, now BIGINT, most INTEGER, win BIGINT) RETURNS BOOLEAN AS $$
             SELECT EXISTS(SELECT 1 FROM rate_counts
                           WHERE kind = k AND key = what AND window_start > now - win AND count >= most)
           $$ LANGUAGE sql;
           CREATE FUNCTION rate_admit_sign_in(address TEXT, place TEXT, account TEXT, now BIGINT, per_address INTEGER,
                                              per_place INTEGER, per_account INTEGER, win BIGINT, known BIGINT)
           RETURNS BOOLEAN AS $$
           BEGIN
             IF NOT COALESCE(rate_take(1::smallint, address, now, per_address, win), FALSE) THEN RETURN FALSE; END IF;
             IF NOT COALESCE(rate_take(2::smallint, place, now, per_place, win), FALSE) THEN
               PERFORM rate_give_back(1::smallint, address, now, win);
               RETURN FALSE;
             END IF;
             IF rate_full(3::smallint, place, now, 1, known) THEN RETURN TRUE; END IF;
             IF COALESCE(rate_take(4::smallint, account, now, per_account, win), FALSE) THEN RETURN TRUE; END IF;
             PERFORM rate_give_back(2::smallint, place, now, win);
             PERFORM rate_give_back(1::smallint, address, now, win);
             RETURN FALSE;
           END
           $$ LANGUAGE plpgsql;
           CREATE FUNCTION rate_signed_in(place TEXT, account TEXT, now BIGINT, win BIGINT, known BIGINT)
           RETURNS VOID AS $$
           BEGIN
             IF NOT rate_full(3::smallint, place, now, 1, known) THEN
               PERFORM rate_give_back(4::smallint, account, now, win);
             END IF;
             UPDATE rate_counts SET count = 0 WHERE kind = 2 AND key = place;
             PERFORM rate_take(3::smallint, place, now, 2147483647, known);
           END
           $$ LANGUAGE plpgsql;)",
    };
    // rate_admit_sign_in takes from the address, then the place, then the account, and a later
    // refusal gives back what was taken, so a refused attempt uses up no other limit. A place that
    // signed in before skips the account count, so failures elsewhere cannot lock it out.
    // rate_signed_in must test kind 3 before it takes kind 3: afterwards the place would always be
    // known, and the account count would never be given back. The window of a known place runs
    // from the sign-in that opened it, and later ones do not extend it.
    return migrations;
}

// Any fixed number: it only has to be the same for every instance of this backend.
constexpr const char* LOCK = "SELECT pg_advisory_xact_lock(7340211)";

// PQexec accepts several statements in one string, which a prepared or parameterised call does
// not. It stops at the first that fails and returns that result, so one check covers a whole
// migration entry.
bool Run(PGconn* conn, const std::string& sql) {
    PgResult result(PQexec(conn, sql.c_str()));
    // The libpq message ends with its own line break, so the format adds none.
    if (!result.Ok()) std::fprintf(stderr, "postgresql: migration: %s", PQerrorMessage(conn));
    return result.Ok();
}

}  // namespace

// Returns true also when there was nothing to do. Several instances may call this at the same
// time: one migrates while the others wait for the lock and then find the work done.
bool PostgresSchema::Migrate(const std::string& conninfo, int connectSeconds) {
    PGconn* conn = PgConnection::ConnectWithTimeouts(conninfo, connectSeconds);
    // PQstatus reports a null connection as bad, so this covers a failed allocation as well.
    bool ok = PQstatus(conn) == CONNECTION_OK;
    if (!ok) std::fprintf(stderr, "postgresql: %s", PQerrorMessage(conn));
    // The order matters. The advisory lock lasts until its transaction ends, so without BEGIN
    // first it would be released at once. It comes before CREATE TABLE because two instances
    // creating the same table together can collide even with IF NOT EXISTS. The SET silences the
    // notice that the table already exists.
    ok = ok && Run(conn, "SET client_min_messages = warning") && Run(conn, "BEGIN") && Run(conn, LOCK) &&
         Run(conn, "CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
    int current = 0;
    if (ok) {
        // Read after the lock is held, so that an instance that waited sees the versions the first
        // one committed. An empty table gives 0, which runs every entry.
        PgResult version(PQexec(conn, "SELECT COALESCE(MAX(version), 0) FROM schema_version"));
        ok = version.Ok() && version.Rows() == 1;
        if (ok) current = static_cast<int>(version.Int(0, 0));
    }
    const auto& migrations = Migrations();
    // At version 3 the loop starts at index 3, the fourth entry, and records it as version 4. A
    // database with a higher version than this list knows runs nothing and counts as a success.
    for (size_t i = static_cast<size_t>(current); ok && i < migrations.size(); ++i) {
        // The version row belongs to the same transaction as the step, so the recorded number
        // cannot disagree with the schema.
        ok = Run(conn, migrations[i]) &&
             Run(conn, "INSERT INTO schema_version(version) VALUES(" + std::to_string(i + 1) + ")");
    }
    // After a failure no COMMIT is sent, and closing the connection makes the server roll back.
    // PostgreSQL undoes table and function creation too, so the next start begins from the same
    // version.
    ok = ok && Run(conn, "COMMIT");
    // Needed after a failed connect as well, because libpq still allocates the connection object
    // then.
    PQfinish(conn);
    return ok;
}

}  // namespace backend
