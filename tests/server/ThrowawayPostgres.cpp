/*
 * Creates, runs, pauses and deletes a private PostgreSQL cluster through its command-line tools
 * and process signals. The constructor goes through folder, ownership, initdb and pg_ctl in that
 * order and gives up at the first failure, leaving the reason in _problem and _conninfo empty.
 * Freeze remembers the processes it stopped so that Thaw continues exactly those.
 */
#include "tests/server/ThrowawayPostgres.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const char* const BIN = "/usr/lib/postgresql/15/bin";

// The parent pid from /proc/PID/stat (the field after the parenthesised name).
int ParentOf(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The process name may itself contain spaces and parentheses, so the last one counts. From "42
    // (a) b) S 7" the rest is " S 7", which gives parent 7.
    auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(text.substr(close + 1));
    std::string state;
    int parent = -1;
    rest >> state >> parent;
    return parent;
}

}  // namespace

bool ThrowawayPostgres::Possible() {
    const char* pg = std::getenv("RINGFORT_TEST_PG");
    return pg != nullptr && *pg != '\0' && std::filesystem::exists(std::string(BIN) + "/initdb");
}

ThrowawayPostgres::ThrowawayPostgres() {
    char pattern[] = "/tmp/ringfort-frozen-pg.XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        _problem = "no temp folder";
        return;
    }
    _dir = pattern;
    // mkdtemp creates the folder for its owner alone, so as root it must be handed to postgres,
    // the user the tools run as.
    if (geteuid() == 0 && !Run("chown postgres " + _dir)) return;
    // The result lies between 20000 and 39999; process 45001 gets 25001. With listen_addresses
    // empty, the port only distinguishes the socket in _dir.
    int port = 20000 + static_cast<int>(getpid() % 20000);
    if (!Run(std::string(BIN) + "/initdb -D " + _dir + "/data -A trust -U postgres") ||
        !Run(std::string(BIN) + "/pg_ctl -D " + _dir + "/data -o '-p " + std::to_string(port) + " -k " + _dir +
             " -c listen_addresses=' -l " + _dir + "/log -w start"))
        return;
    // pg_ctl was called with -w, so the server is already up at this point.
    _running = true;
    _conninfo = "host=" + _dir + " port=" + std::to_string(port) + " dbname=postgres user=postgres";
}

ThrowawayPostgres::~ThrowawayPostgres() {
    // Frozen processes cannot act on a shutdown request, so they are continued before Stop.
    Thaw();
    Stop();
    if (!_dir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
}

bool ThrowawayPostgres::Run(const std::string& command) {
    // The server refuses to run as root.
    std::string line = geteuid() == 0 && command.rfind("chown", 0) != 0 ? "runuser -u postgres -- " + command : command;
    if (std::system((line + " >/dev/null 2>&1").c_str()) == 0) return true;
    _problem = "failed: " + line;
    return false;
}

std::vector<int> ThrowawayPostgres::ServerProcesses() const {
    std::ifstream pidFile(_dir + "/data/postmaster.pid");
    int postmaster = -1;
    pidFile >> postmaster;
    std::vector<int> pids;
    // A missing or unreadable pid file ends here with an empty list.
    if (postmaster <= 0) return pids;
    pids.push_back(postmaster);
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string name = entry.path().filename().string();
        // Process folders in /proc have all-digit names. Server backends are direct children of
        // the postmaster, so one level is enough.
        if (name.find_first_not_of("0123456789") == std::string::npos && ParentOf(name) == postmaster)
            pids.push_back(std::stoi(name));
    }
    return pids;
}

void ThrowawayPostgres::Freeze() {
    _frozen = ServerProcesses();
    for (int pid : _frozen) kill(pid, SIGSTOP);
}

void ThrowawayPostgres::Thaw() {
    for (int pid : _frozen) kill(pid, SIGCONT);
    _frozen.clear();
}

void ThrowawayPostgres::Stop() {
    // The destructor calls Stop again after a test has done so; the flag makes that second call do
    // nothing.
    if (!_running) return;
    Run(std::string(BIN) + "/pg_ctl -D " + _dir + "/data -m immediate stop");
    _running = false;
}
