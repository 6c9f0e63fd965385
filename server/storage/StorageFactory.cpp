/*
 * Picks the database backend from the text of the setting and returns an opened storage, or null
 * with error filled in.
 */
#include "server/storage/StorageFactory.h"

#include "server/storage/PostgresStorage.h"
#include "server/storage/SqliteStorage.h"

namespace backend {
namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::unique_ptr<Storage> StorageFactory::Open(const std::string& database, int poolSize, std::string& error,
                                              const DatabaseTimeouts& timeouts) {
    if (StartsWith(database, "postgresql://") || StartsWith(database, "postgres://") ||
        database.find("dbname=") != std::string::npos) {
        auto storage = std::make_unique<PostgresStorage>(database, poolSize, timeouts);
        if (!storage->IsOpen()) {
            error = "cannot open the PostgreSQL database (see the log above)";
            return nullptr;
        }
        return storage;
    }
    // Seven is the length of "sqlite:", so "sqlite:data.db" opens data.db; a setting without the
    // prefix is used as the path unchanged.
    std::string path = StartsWith(database, "sqlite:") ? database.substr(7) : database;
    // For SQLite poolSize is the number of readers; writes still share one connection.
    auto storage = std::make_unique<SqliteStorage>(path, poolSize);
    if (!storage->IsOpen()) {
        error = "cannot open the SQLite database " + path;
        return nullptr;
    }
    return storage;
}

}  // namespace backend
