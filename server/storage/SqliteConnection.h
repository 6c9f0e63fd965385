#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "server/storage/SqliteStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

/// One SQLite connection with the pragmas the backend relies on and a prepared-statement cache.
class SqliteConnection {
public:
    /// Opens path (created if missing); IsOpen() tells whether it worked.
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    /// True when the database opened and the pragmas applied.
    bool IsOpen() const { return _db != nullptr; }
    /// A cached prepared statement for sql (prepared on first use).
    SqliteStatement Prepare(const std::string& sql);
    /// Runs one or more statements without parameters; true on success (set-up and migrations).
    bool Exec(const std::string& sql);
    /// Runs one parameterless statement through the statement cache (transaction control on hot paths).
    bool Run(const std::string& sql);
    /// A passive WAL checkpoint; true when it ran.
    bool Checkpoint();
    /// Rows changed by the last statement.
    int Changes() const;

private:
    static void KeepPrivate(const std::string& path);
    sqlite3* _db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> _cache;
};

}  // namespace backend
