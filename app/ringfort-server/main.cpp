// ringfort-server: the backend on its own. Parses the command line, loads the settings and
// serves until SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "server/BackendServer.h"
#include "server/ServerSettingsFile.h"
#include "SourceDir.h"

namespace {

const char* const USAGE =
    "usage: ringfort-server [--listen HOST:PORT] [--db sqlite:PATH | --db postgresql://...] [--config FILE]\n"
    "environment: RINGFORT_HASH_PREFIX, RINGFORT_SIGNING_KEY, RINGFORT_CONSOLE_TOKEN override the config file\n";

// Data files are looked up in ./data first, then in the source tree the program was built from.
std::string DataFile(const std::string& name) {
    std::string local = "data/" + name;
    if (std::filesystem::exists(local)) return local;
    return std::string(RINGFORT_SOURCE_DIR) + "/data/" + name;
}

bool ParseListen(const std::string& value, backend::ServerSettings& settings) {
    auto colon = value.rfind(':');
    if (colon == std::string::npos) return false;
    settings.ListenHost = value.substr(0, colon);
    settings.Port = std::atoi(value.c_str() + colon + 1);
    return settings.Port > 0 || value.substr(colon + 1) == "0";
}

bool ParseArguments(int argc, char** argv, backend::ServerSettings& settings, std::string& error) {
    std::string listen;
    std::string database;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            error = USAGE;
            return false;
        }
        if (i + 1 >= argc) {
            error = "missing value for " + flag + "\n" + USAGE;
            return false;
        }
        std::string value = argv[++i];
        if (flag == "--listen") {
            listen = value;
        } else if (flag == "--db") {
            database = value;
        } else if (flag == "--config") {
            if (!backend::ServerSettingsFile::ApplyFile(value, settings, error)) return false;
        } else {
            error = "unknown option " + flag + "\n" + USAGE;
            return false;
        }
    }
    // Command-line flags win over the config file whatever their order.
    if (!listen.empty() && !ParseListen(listen, settings)) {
        error = "--listen must be HOST:PORT";
        return false;
    }
    if (!database.empty()) settings.Database = database;
    return true;
}

// With SQLite the generated signing key lives beside the database unless a key file is set.
void PlaceKeyBesideDatabase(backend::ServerSettings& settings, bool keyFileSet) {
    const std::string scheme = "sqlite:";
    if (keyFileSet || settings.Database.rfind(scheme, 0) != 0) return;
    std::filesystem::path database = settings.Database.substr(scheme.size());
    if (database.has_parent_path())
        settings.SigningKeyFile = (database.parent_path() / settings.SigningKeyFile).string();
}

void ApplyEnvironment(backend::ServerSettings& settings) {
    if (const char* prefix = std::getenv("RINGFORT_HASH_PREFIX")) settings.HashPrefix = prefix;
    if (const char* key = std::getenv("RINGFORT_SIGNING_KEY")) settings.SigningKey = key;
    if (const char* token = std::getenv("RINGFORT_CONSOLE_TOKEN")) settings.ConsoleToken = token;
}

}  // namespace

int main(int argc, char** argv) {
    backend::ServerSettings settings;
    std::string error;
    if (!backend::ServerSettingsFile::LoadTuningFile(DataFile("remote_tuning.json"), settings, error))
        std::fprintf(stderr, "ringfort-server: %s (remote-config will be empty)\n", error.c_str());
    error.clear();
    // The hash prefix is the game's build setting; a config file or the environment may override it.
    if (!backend::ServerSettingsFile::LoadBuildSettings(DataFile("build_settings.json"), settings, error))
        std::fprintf(stderr, "ringfort-server: %s\n", error.c_str());
    error.clear();
    // On by default; a config file may name another table, or "" to take every score.
    settings.WaveCeilingsFile = DataFile("wave_ceilings.json");
    if (!ParseArguments(argc, argv, settings, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    PlaceKeyBesideDatabase(settings, settings.SigningKeyFile != backend::ServerSettings().SigningKeyFile);
    ApplyEnvironment(settings);

    // Signals are taken by sigwait below, so every server thread must inherit them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend::BackendServer server;
    int port = server.Start(settings);
    if (port < 0) {
        std::fprintf(stderr, "ringfort-server: %s\n", server.LastError().c_str());
        return 1;
    }
    std::printf("ringfort-server listening on %s:%d\n", settings.ListenHost.c_str(), port);
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
