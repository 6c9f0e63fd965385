#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "server/storage/PgResult.h"

struct pg_conn;

namespace backend {

/// A parameter of a prepared statement: text, or raw bytes for a bytea column.
struct PgParam {
    std::string Value;
    bool Binary = false;
    /// A text parameter.
    PgParam(std::string value) : Value(std::move(value)) {}  // NOLINT: implicit on purpose
    /// A text parameter from a literal.
    PgParam(const char* value) : Value(value) {}  // NOLINT
    /// An integer parameter.
    PgParam(int64_t value) : Value(std::to_string(value)) {}  // NOLINT
    /// An int parameter.
    PgParam(int value) : Value(std::to_string(value)) {}  // NOLINT
    /// Bytes sent in binary form.
    static PgParam Blob(std::string bytes);
};

/// One libpq connection with every statement of the backend prepared on it.
class PgConnection {
public:
    /// Connects with conninfo (a URL or key=value text) and prepares the statements.
    explicit PgConnection(const std::string& conninfo);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    /// True when connected and prepared.
    bool IsOpen() const { return _open; }
    /// Re-establishes a broken connection; true when it is usable.
    bool EnsureOpen();
    /// Runs a prepared statement by name.
    PgResult Run(const char* statement, std::initializer_list<PgParam> params);
    /// SQLSTATE of the last failed Run ("" after a success).
    const std::string& LastSqlState() const { return _lastState; }
    /// Runs SQL text without parameters (transaction control, migrations).
    PgResult Exec(const std::string& sql);

private:
    bool Connect();

    std::string _conninfo;
    pg_conn* _conn = nullptr;
    bool _open = false;
    std::string _lastState;
};

}  // namespace backend
