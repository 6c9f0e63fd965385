#pragma once

#include <memory>
#include <string>

#include "server/storage/DatabaseTimeouts.h"
#include "server/storage/Storage.h"

namespace backend {

/// Opens the storage a database setting names.
class StorageFactory {
public:
    /// "sqlite:PATH" (or a bare path) opens SQLite; "postgresql://..." or "postgres://..." or a
    /// conninfo with "dbname=" opens PostgreSQL. Null with error set on failure.
    static std::unique_ptr<Storage> Open(const std::string& database, int poolSize, std::string& error,
                                         const DatabaseTimeouts& timeouts = {});
};

}  // namespace backend
