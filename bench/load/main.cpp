// server-load: a load generator for the backend. Starts the backend in-process (SQLite in a temp
// folder, and PostgreSQL when RINGFORT_BENCH_PG or RINGFORT_TEST_PG names a database), prepares one
// player per client, and measures the probe ceiling, each route alone and the mixed traffic.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/load/LoadRunner.h"
#include "bench/load/OffsetClock.h"
#include "engine/io/AtomicFile.h"
#include "server/BackendServer.h"
#include "server/core/Cores.h"
#include "SourceDir.h"

#include <nlohmann/json.hpp>

using ringfort::AtomicFile;

namespace {

const char* const HASH_PREFIX = "LoadPfx";
// 2026-12-30 10:00 UTC, a Wednesday, so the players can join a tournament.
constexpr int64_t WEDNESDAY_MILLIS = 1798624800000;

struct Options {
    std::vector<int> ClientCounts = {64, 512};
    double Seconds = 4;
    /// Database connections of the server (PostgreSQL flushes the commits of all of them at once).
    int PoolSize = 64;
    /// When set, only this route is measured alone (besides the ceiling), and no mix.
    std::string Only;
    /// Threads running the server's handlers (0: the server's default, one per core).
    int Workers = 0;
    /// Event loops of the server (0: the server's default).
    int Loops = 0;
    /// A server (or a proxy in front of several) already running; empty: one in-process per run.
    std::string TargetHost;
    int TargetPort = 0;
    /// The hash prefix of the target's build settings.
    std::string HashPrefix = HASH_PREFIX;
    /// Where to write every prepared player's user id, seat and last sent and acknowledged writes.
    std::string ReportPath;
};

const char* const USAGE =
    "usage: server-load [--clients N[,N...]] [--seconds S] [--only ROUTE] [--pool N] [--workers N] [--loops N]\n"
    "  --clients  concurrent keep-alive clients, one run per count (default 64,512)\n"
    "  --seconds  length of each phase (default 4)\n"
    "  --only     measure only this route alone besides the ceiling: getTournament,\n"
    "             updateTournament, syncData or signIn (no mix)\n"
    "  --pool     database connections of the server (default 64)\n"
    "  --workers  threads running the server's handlers (default: the server's)\n"
    "  --loops    event loops of the server (default: the server's)\n"
    "  --target HOST:PORT  load a running server (or a proxy) instead; it must be on a tournament\n"
    "             join day and allow the sign-ins of one address (no database is measured here)\n"
    "  --hash-prefix P     the target's hash prefix (default LoadPfx)\n"
    "  --report FILE       writes each player's user id, tournament, and last sent and acknowledged\n"
    "             score and profile version (JSON), to check against the database\n"
    "Measures SQLite in a temp folder, and PostgreSQL when RINGFORT_BENCH_PG or RINGFORT_TEST_PG\n"
    "names a database.\n";

std::vector<int> CountList(const std::string& list) {
    std::vector<int> counts;
    for (size_t at = 0; at < list.size();) {
        size_t comma = list.find(',', at);
        counts.push_back(std::atoi(list.substr(at, comma - at).c_str()));
        at = comma == std::string::npos ? list.size() : comma + 1;
    }
    return counts;
}

// False for --help (error empty) and for anything but the known flags, each with its value.
bool Parse(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") return false;
        if (i + 1 >= argc) {
            error = "missing value for " + flag;
            return false;
        }
        std::string value = argv[i + 1];
        if (flag == "--seconds")
            options.Seconds = std::atof(value.c_str());
        else if (flag == "--only")
            options.Only = value;
        else if (flag == "--pool")
            options.PoolSize = std::atoi(value.c_str());
        else if (flag == "--workers")
            options.Workers = std::atoi(value.c_str());
        else if (flag == "--loops")
            options.Loops = std::atoi(value.c_str());
        else if (flag == "--clients")
            options.ClientCounts = CountList(value);
        else if (flag == "--hash-prefix")
            options.HashPrefix = value;
        else if (flag == "--report")
            options.ReportPath = value;
        else if (flag == "--target") {
            auto colon = value.rfind(':');
            options.TargetHost = value.substr(0, colon);
            options.TargetPort = colon == std::string::npos ? 0 : std::atoi(value.c_str() + colon + 1);
            if (options.TargetHost.empty() || options.TargetPort <= 0) error = "--target must be HOST:PORT";
        } else
            error = "unknown option " + flag;
        if (!error.empty()) return false;
    }
    return true;
}

std::vector<std::unique_ptr<LoadClient>> Prepare(const std::string& host, int port, int count, const std::string& tag,
                                                 const std::string& hashPrefix) {
    std::vector<std::unique_ptr<LoadClient>> clients;
    for (int i = 0; i < count; ++i)
        clients.push_back(
            std::make_unique<LoadClient>(host, port, tag + std::to_string(i) + "@load.example", hashPrefix));
    std::vector<std::thread> threads;
    std::vector<char> prepared(clients.size(), 0);
    for (size_t i = 0; i < clients.size(); ++i) threads.emplace_back([&, i] { prepared[i] = clients[i]->Prepare(); });
    for (auto& thread : threads) thread.join();
    // A client without an account would only measure refusals: leave it out, and say so.
    std::vector<std::unique_ptr<LoadClient>> ready;
    for (size_t i = 0; i < clients.size(); ++i)
        if (prepared[i]) ready.push_back(std::move(clients[i]));
    if (ready.size() < clients.size())
        std::fprintf(stderr, "%zu of %zu clients failed to prepare and are left out\n", clients.size() - ready.size(),
                     clients.size());
    return ready;
}

nlohmann::json Report(const std::vector<std::unique_ptr<LoadClient>>& clients) {
    nlohmann::json players = nlohmann::json::array();
    for (const auto& c : clients)
        players.push_back({{"userId", c->UserId()},
                           {"tournamentId", c->TournamentId()},
                           {"sentPoint", c->SentPoint()},
                           {"ackedPoint", c->AckedPoint()},
                           {"sentVersion", c->SentVersion()},
                           {"ackedVersion", c->AckedVersion()}});
    return players;
}

// The phases of one run against a server that is up: the ceiling, each route alone, the mix.
nlohmann::json RunPhases(const std::string& host, int port, int count, const Options& options) {
    auto clients = Prepare(host, port, count, "p" + std::to_string(::getpid()) + "c" + std::to_string(count) + "-",
                           options.HashPrefix);
    LoadRunner runner(clients);
    using Route = LoadRunner::Route;
    Route probe{"generate_204", 1, [](LoadClient& c) { return c.Probe(); }};
    Route get{"getTournament", 1, [](LoadClient& c) { return c.GetTournament(); }};
    Route update{"updateTournament", 1, [](LoadClient& c) { return c.UpdateTournament(); }};
    Route sync{"syncData", 1, [](LoadClient& c) { return c.SyncData(); }};
    Route signIn{"signIn", 1, [](LoadClient& c) { return c.SignIn(); }};
    double ceiling = runner.Run("ceiling", {probe}, options.Seconds);
    for (const Route& alone : {get, update, sync, signIn}) {
        if (!options.Only.empty() && alone.Name != options.Only) continue;
        double rate = runner.Run(alone.Name + " alone", {alone}, options.Seconds);
        std::printf("  -> %.0f%% of the /generate_204 ceiling\n", 100.0 * rate / ceiling);
    }
    if (options.Only.empty())
        // A player signs in once a session but plays many requests: 1 sign-in in 500.
        runner.Run("mix (per 500: signIn 1, getTournament 250, updateTournament 125, syncData 124)",
                   {{"signIn", 1, signIn.Send},
                    {"getTournament", 250, get.Send},
                    {"updateTournament", 125, update.Send},
                    {"syncData", 124, sync.Send}},
                   options.Seconds);
    return Report(clients);
}

void Measure(const std::string& database, const Options& options, nlohmann::json& report) {
    for (int count : options.ClientCounts) {
        backend::ServerSettings settings;
        settings.Port = 0;
        settings.Database = database;
        settings.DatabasePoolSize = options.PoolSize;
        settings.SigningKey = "load-test-signing-key-0123456789abcdef";
        settings.HashPrefix = HASH_PREFIX;
        settings.MailTransport = "none";
        settings.WaveCeilingsFile = std::string(RINGFORT_SOURCE_DIR) + "/data/wave_ceilings.json";
        settings.Http.WorkerThreads = options.Workers;
        settings.Http.EventThreads = options.Loops;
        settings.Http.MaxConnectionsPerAddress = count + 16;  // every client shares the loopback address
        settings.SignInAttemptsPerAddress = 1 << 30;          // every client shares the loopback address
        settings.TimeSource = std::make_shared<OffsetClock>(WEDNESDAY_MILLIS);
        backend::BackendServer server;
        int port = server.Start(settings);
        if (port < 0) {
            std::fprintf(stderr, "server-load: %s\n", server.LastError().c_str());
            return;
        }
        std::printf(
            "\n=== %s, %d clients, %d database connections, %d handler threads, %d loops (Argon2id ops %llu, mem %zu MiB, %d at once)\n",
            database.c_str(), count, settings.DatabasePoolSize, settings.Http.WorkerThreads, settings.Http.EventThreads,
            settings.PasswordOpsLimit, settings.PasswordMemLimit >> 20,
            settings.PasswordHashConcurrency > 0 ? settings.PasswordHashConcurrency : backend::UsableCores());
        for (auto& player : RunPhases("127.0.0.1", port, count, options)) report.push_back(player);
        server.Stop();
    }
}

void MeasureTarget(const Options& options, nlohmann::json& report) {
    for (int count : options.ClientCounts) {
        std::printf("\n=== %s:%d, %d clients\n", options.TargetHost.c_str(), options.TargetPort, count);
        for (auto& player : RunPhases(options.TargetHost, options.TargetPort, count, options)) report.push_back(player);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!Parse(argc, argv, options, error)) {
        if (!error.empty()) std::fprintf(stderr, "server-load: %s\n", error.c_str());
        std::fputs(USAGE, error.empty() ? stdout : stderr);
        return error.empty() ? 0 : 2;
    }
    nlohmann::json report = nlohmann::json::array();
    if (!options.TargetHost.empty()) {
        MeasureTarget(options, report);
    } else {
        auto dir = std::filesystem::temp_directory_path() / ("ringfort-load-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Measure("sqlite:" + (dir / "load.db").string(), options, report);
        const char* pg = std::getenv("RINGFORT_BENCH_PG");
        if (pg == nullptr || *pg == '\0') pg = std::getenv("RINGFORT_TEST_PG");
        if (pg != nullptr && *pg != '\0') Measure(pg, options, report);
        std::filesystem::remove_all(dir);
    }
    if (!options.ReportPath.empty() && !AtomicFile(options.ReportPath).Write(report.dump(1) + "\n")) {
        std::fprintf(stderr, "server-load: cannot write %s\n", options.ReportPath.c_str());
        return 1;
    }
    return 0;
}
