#include "server/storage/SqliteConnection.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <sqlite3.h>

namespace backend {
namespace {

// WAL lets readers run beside the single writer; FULL makes every commit survive power loss.
constexpr const char* PRAGMAS =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "PRAGMA foreign_keys=ON;"
    "PRAGMA temp_store=MEMORY;";
constexpr int BUSY_TIMEOUT_MS = 5000;

bool IsFile(const std::string& path) { return !path.empty() && path != ":memory:" && path.rfind("file:", 0) != 0; }

}  // namespace

// The database holds e-mails and password hashes: owner-only. SQLite gives its write-ahead log
// and shared-memory files the database file's mode, so creating the file 0600 first covers all
// three; files left readable by others are closed up.
void SqliteConnection::KeepPrivate(const std::string& path) {
    if (!IsFile(path)) return;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::string file = path + suffix;
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0) ::chmod(file.c_str(), info.st_mode & 0700);
    }
}

SqliteConnection::SqliteConnection(const std::string& path) {
    // Memory statistics take a global mutex on every allocation; the backend never reads them.
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)configured;
    KeepPrivate(path);
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: cannot open %s: %s\n", path.c_str(), _db ? sqlite3_errmsg(_db) : "out of memory");
        sqlite3_close(_db);
        _db = nullptr;
        return;
    }
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
    if (!Exec(PRAGMAS)) {
        sqlite3_close(_db);
        _db = nullptr;
    }
}

SqliteConnection::~SqliteConnection() {
    for (auto& entry : _cache) sqlite3_finalize(entry.second);
    if (_db != nullptr) sqlite3_close(_db);
}

SqliteStatement SqliteConnection::Prepare(const std::string& sql) {
    auto it = _cache.find(sql);
    if (it != _cache.end()) return SqliteStatement(_db, it->second);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(_db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: prepare failed: %s\n", sqlite3_errmsg(_db));
        return SqliteStatement(_db, nullptr);
    }
    _cache.emplace(sql, stmt);
    return SqliteStatement(_db, stmt);
}

bool SqliteConnection::Run(const std::string& sql) { return Prepare(sql).Execute(); }

bool SqliteConnection::Exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", message ? message : "error");
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SqliteConnection::Checkpoint() {
    return sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}

int SqliteConnection::Changes() const { return sqlite3_changes(_db); }

}  // namespace backend
