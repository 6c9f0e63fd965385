#pragma once

#include "server/storage/SqliteConnection.h"

namespace backend {

/// The SQLite schema as numbered migrations, applied at start.
class SqliteSchema {
public:
    /// Applies the migrations the database has not seen yet, each in its own transaction.
    static bool Migrate(SqliteConnection& db);
};

}  // namespace backend
