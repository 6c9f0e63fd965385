#pragma once

#include "server/storage/PgConnection.h"

namespace backend {

/// The PostgreSQL schema as numbered migrations, applied at start under an advisory lock so that
/// instances starting together migrate once.
class PostgresSchema {
public:
    /// Applies the migrations the database has not seen yet, connecting within connectSeconds;
    /// false on failure.
    static bool Migrate(const std::string& conninfo, int connectSeconds);
};

}  // namespace backend
