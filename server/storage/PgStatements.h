#pragma once

#include <vector>

namespace backend {

/// A named SQL statement prepared on every PostgreSQL connection.
struct PgStatement {
    const char* Name;
    const char* Sql;
};

/// The backend's PostgreSQL statements; parameters are always bound, never spliced in.
class PgStatements {
public:
    /// Every statement, prepared when a connection opens.
    static const std::vector<PgStatement>& All();
};

}  // namespace backend
