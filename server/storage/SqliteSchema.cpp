/*
 * Brings a database up to the newest schema by running SQL scripts in list order and noting each
 * in schema_version. Migrate reads the highest version noted, runs the entries after it and
 * commits the scripts together with their version rows, so a failed script leaves the database at
 * the version it had. The queries in SqliteQueries name these tables and columns, so a new column
 * there needs a new entry here first.
 */
#include "server/storage/SqliteSchema.h"

#include <cstdio>
#include <string>
#include <vector>

namespace backend {
namespace {

// Append only: a released migration is never edited, a change is a new entry.
const std::vector<std::string>& Migrations() {
    // The position in the list is the version: the entry at index i is recorded as i + 1, so
    // inserting or reordering entries would make existing databases skip one or run one twice. The
    // NOT NULL columns added later carry a default, which SQLite demands in ALTER TABLE and which
    // fills the rows already there. claimed_at has none: null means not yet claimed, which is what
    // ClaimPrize tests.
    static const std::vector<std::string> migrations = {
        R"(CREATE TABLE accounts(
             user_id TEXT PRIMARY KEY,
             email TEXT NOT NULL UNIQUE,
             password_hash TEXT NOT NULL,
             created_at INTEGER NOT NULL);
           CREATE TABLE players(
             user_id TEXT PRIMARY KEY REFERENCES accounts(user_id),
             nickname TEXT NOT NULL DEFAULT 'Player',
             league INTEGER NOT NULL DEFAULT 0,
             badge INTEGER NOT NULL DEFAULT -1);
           CREATE TABLE refresh_tokens(
             token_hash TEXT PRIMARY KEY,
             user_id TEXT NOT NULL REFERENCES accounts(user_id),
             created_at INTEGER NOT NULL,
             revoked INTEGER NOT NULL DEFAULT 0);
           CREATE INDEX refresh_tokens_by_user ON refresh_tokens(user_id);
           CREATE TABLE oob_codes(
             code_hash TEXT PRIMARY KEY,
             user_id TEXT NOT NULL REFERENCES accounts(user_id),
             expires_at INTEGER NOT NULL);
           CREATE INDEX oob_codes_by_user ON oob_codes(user_id);
           CREATE TABLE profiles(
             user_id TEXT PRIMARY KEY REFERENCES accounts(user_id),
             sync_version INTEGER NOT NULL,
             data BLOB NOT NULL,
             updated_at INTEGER NOT NULL);
           CREATE TABLE tournaments(
             tournament_id TEXT PRIMARY KEY,
             league INTEGER NOT NULL,
             finish_time INTEGER NOT NULL,
             member_count INTEGER NOT NULL DEFAULT 0,
             settled INTEGER NOT NULL DEFAULT 0,
             created_at INTEGER NOT NULL);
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
             id INTEGER PRIMARY KEY AUTOINCREMENT,
             user_id TEXT,
             name TEXT NOT NULL,
             body TEXT NOT NULL,
             received_at INTEGER NOT NULL);)",
        // Final ranks and prizes decided by the server, and claims paid once. Tournaments settled
        // before this have their ranks fixed by the next settlement pass (ranked = 0), without
        // their league changes being applied again.
        R"(ALTER TABLE tournaments ADD COLUMN ranked INTEGER NOT NULL DEFAULT 0;
           CREATE INDEX tournaments_unranked ON tournaments(ranked, finish_time);
           ALTER TABLE tournament_members ADD COLUMN scored_at INTEGER NOT NULL DEFAULT 0;
           ALTER TABLE tournament_members ADD COLUMN final_rank INTEGER NOT NULL DEFAULT 0;
           ALTER TABLE tournament_members ADD COLUMN prize_gem INTEGER NOT NULL DEFAULT 0;
           ALTER TABLE tournament_members ADD COLUMN prize_potion INTEGER NOT NULL DEFAULT 0;
           ALTER TABLE tournament_members ADD COLUMN claimed_at INTEGER;)",
        // Score plausibility: each profile's power level, rated at upload (-1 for profiles stored
        // before rating), and the scores refused as beyond it, one row per member and tournament.
        R"(ALTER TABLE profiles ADD COLUMN power_level INTEGER NOT NULL DEFAULT -1;
           CREATE TABLE refused_scores(
             user_id TEXT NOT NULL REFERENCES accounts(user_id),
             tournament_id TEXT NOT NULL,
             point INTEGER NOT NULL,
             power_level INTEGER NOT NULL,
             most_plausible INTEGER NOT NULL,
             refusals INTEGER NOT NULL DEFAULT 1,
             first_refused_at INTEGER NOT NULL,
             refused_at INTEGER NOT NULL,
             PRIMARY KEY(user_id, tournament_id));
           CREATE INDEX refused_scores_by_tournament ON refused_scores(tournament_id, refused_at);
           CREATE INDEX refused_scores_by_time ON refused_scores(refused_at);)",
        // The console counts events per day: today's are read through this, not the whole table.
        R"(CREATE INDEX events_by_time ON events(received_at, name);)",
    };
    return migrations;
}

}  // namespace

bool SqliteSchema::Migrate(SqliteConnection& db) {
    if (!db.Exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)")) return false;
    // Takes the write lock before the version is read. Otherwise two processes starting together
    // could both see version 1 and both run the second entry; now the later one gets the lock
    // after the first has finished, or fails here.
    if (!db.Exec("BEGIN IMMEDIATE")) return false;
    int64_t current = 0;
    {
        // On an empty table MAX gives null, which COALESCE turns into 0, so a new database runs
        // the whole list. The table gains one row per migration, hence the maximum.
        auto select = db.Prepare("SELECT COALESCE(MAX(version), 0) FROM schema_version");
        if (select.Step()) current = select.Int(0);
    }
    const auto& migrations = Migrations();
    // At version 2 the loop starts at index 2, the third entry, and records 3 and then 4. When the
    // version equals or exceeds the list size, nothing runs.
    for (size_t i = static_cast<size_t>(current); i < migrations.size(); ++i) {
        auto record = db.Prepare("INSERT INTO schema_version(version) VALUES(?)");
        if (!db.Exec(migrations[i]) || !record.Bind(1, static_cast<int64_t>(i + 1)).Execute()) {
            std::fprintf(stderr, "sqlite: migration %zu failed\n", i + 1);
            // SQLite rolls back table changes too, so this undoes the failed entry along with the
            // earlier ones of the same run: if entry 4 fails after 3 passed, both are gone and the
            // next start begins with 3 again.
            db.Exec("ROLLBACK");
            return false;
        }
    }
    return db.Exec("COMMIT");
}

}  // namespace backend
