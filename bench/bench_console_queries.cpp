// Cost of the operator console's reads on a big database: a page of players (all, a search that
// finds few, one that finds many) and the events per day, on SQLite (and on PostgreSQL when
// RINGFORT_BENCH_PG names a database: its tables are emptied and filled first, so give it a
// throwaway one). Sizes: PLAYERS accounts, half with a 5 KiB profile, EVENTS events over 30 days.
// Run with --benchmark_filter=/0 for SQLite alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <libpq-fe.h>
#include <unistd.h>

#include "server/storage/PostgresStorage.h"
#include "server/storage/SqliteConnection.h"
#include "server/storage/SqliteStorage.h"

namespace {

constexpr int PLAYERS = 100000;
constexpr int EVENTS = 1000000;
constexpr int64_t NOW = 1798624800;

// Rows made by the database itself from a counter, so seeding a million takes seconds.
std::string SeedSql(bool postgres) {
    std::string series =
        postgres ? "SELECT n FROM generate_series(1, %d) AS n"
                 : "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %d) SELECT n FROM s";
    char players[256], events[256];
    std::snprintf(players, sizeof players, series.c_str(), PLAYERS);
    std::snprintf(events, sizeof events, series.c_str(), EVENTS);
    std::string profile =
        postgres
            ? "convert_to('{\"HighestWaves\":[' || (n % 90) || ',12],\"Pad\":\"' || repeat('x', 5000) || '\"}', 'UTF8')"
            : "CAST('{\"HighestWaves\":[' || (n % 90) || ',12],\"Pad\":\"' || replace(hex(zeroblob(2500)), '0', 'x') || '\"}' AS BLOB)";
    std::string s = postgres ? "" : "BEGIN;";
    s +=
        "INSERT INTO accounts(user_id, email, password_hash, created_at) SELECT 'u' || n, 'player' || n || '@example.com', 'h', " +
        std::to_string(NOW) + " FROM (" + players + ") AS a;";
    s +=
        "INSERT INTO players(user_id, nickname) SELECT 'u' || n, 'Nick' || n FROM (" + std::string(players) + ") AS a;";
    s += "INSERT INTO profiles(user_id, sync_version, data, updated_at) SELECT 'u' || n, 1, " + profile + ", " +
         std::to_string(NOW) + " FROM (" + players + ") AS a WHERE n % 2 = 0;";
    s += "INSERT INTO events(user_id, name, body, received_at) SELECT NULL, 'Event' || (n % 40), '{}', " +
         std::to_string(NOW) + " - (n % 30) * 86400 - n % 86400 FROM (" + events + ") AS a;";
    s += postgres ? "ANALYZE;" : "COMMIT; ANALYZE;";
    return s;
}

struct Database {
    std::filesystem::path Folder;
    std::unique_ptr<backend::Storage> Store;
    ~Database() {
        Store.reset();
        if (!Folder.empty()) std::filesystem::remove_all(Folder);
    }
};

backend::Storage* Sqlite() {
    static std::unique_ptr<Database> db = [] {
        auto made = std::make_unique<Database>();
        made->Folder = std::filesystem::temp_directory_path() / ("bench-console-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made->Folder);
        std::string path = (made->Folder / "db.sqlite").string();
        made->Store = std::make_unique<backend::SqliteStorage>(path, 2);
        backend::SqliteConnection seed(path);
        if (!seed.Exec(SeedSql(false))) std::fprintf(stderr, "seeding SQLite failed\n");
        return made;
    }();
    return db->Store.get();
}

backend::Storage* Postgres() {
    const char* conninfo = std::getenv("RINGFORT_BENCH_PG");
    if (!conninfo) return nullptr;
    static std::unique_ptr<Database> db = [conninfo] {
        auto made = std::make_unique<Database>();
        made->Store = std::make_unique<backend::PostgresStorage>(conninfo, 2);
        PGconn* conn = PQconnectdb(conninfo);
        PGresult* result =
            PQexec(conn, ("TRUNCATE accounts, players, profiles, events, tournaments, tournament_members, "
                          "refresh_tokens, oob_codes, refused_scores;" +
                          SeedSql(true))
                             .c_str());
        if (PQresultStatus(result) != PGRES_COMMAND_OK)
            std::fprintf(stderr, "seeding PostgreSQL failed: %s", PQerrorMessage(conn));
        PQclear(result);
        PQfinish(conn);
        return made;
    }();
    return db->Store.get();
}

backend::Storage* Of(const benchmark::State& state) { return state.range(0) == 0 ? Sqlite() : Postgres(); }

void Label(benchmark::State& state, size_t rows) {
    state.SetLabel(std::string(state.range(0) == 0 ? "sqlite" : "postgresql") + ", " + std::to_string(rows) + " rows");
}

void Players(benchmark::State& state, const std::string& text) {
    backend::Storage* store = Of(state);
    if (!store) return state.SkipWithError("RINGFORT_BENCH_PG is not set");
    size_t rows = 0;
    for (auto _ : state) rows = store->Operator().FindPlayers({text, "", 51}).Value.size();
    Label(state, rows);
}

void BM_PlayersFirstPage(benchmark::State& state) { Players(state, ""); }
void BM_PlayersSearchFindingOne(benchmark::State& state) { Players(state, "player77777@"); }
void BM_PlayersSearchFindingMany(benchmark::State& state) { Players(state, "nick1"); }

void BM_EventDays(benchmark::State& state) {
    backend::Storage* store = Of(state);
    if (!store) return state.SkipWithError("RINGFORT_BENCH_PG is not set");
    size_t rows = 0;
    int64_t since = (NOW / 86400 - state.range(1) + 1) * 86400;
    for (auto _ : state) rows = store->Operator().CountEventsByDay(since, NOW + 1, 8).Value.size();
    Label(state, rows);
}

// Argument 0: 0 SQLite, 1 PostgreSQL; for the events, argument 1: the days read (the console reads
// a finished day once and keeps it, so 1, today alone, is what every later look costs).
BENCHMARK(BM_PlayersFirstPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayersSearchFindingOne)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayersSearchFindingMany)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventDays)
    ->Args({0, 1})
    ->Args({0, 14})
    ->Args({0, 31})
    ->Args({1, 1})
    ->Args({1, 14})
    ->Args({1, 31})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
