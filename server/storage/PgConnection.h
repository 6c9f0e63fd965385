#pragma once

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>

#include "server/storage/DatabaseTimeouts.h"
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

/// One libpq connection with every statement of the backend prepared on it. Every wait on the
/// server is bounded: connecting by the connect time-out, each statement by the statement
/// time-out (enforced by the server, and a second later by dropping the connection, for a server
/// that does not answer at all).
class PgConnection {
public:
    /// Connects with conninfo (a URL or key=value text) and prepares the statements.
    PgConnection(const std::string& conninfo, const DatabaseTimeouts& timeouts);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    /// A blocking libpq connection to conninfo with the connect time-out and TCP keep-alives set
    /// (settings in conninfo win); the caller owns it (PQfinish).
    static pg_conn* ConnectWithTimeouts(const std::string& conninfo, int connectSeconds);

    /// True when connected and prepared.
    bool IsOpen() const { return _open; }
    /// Re-establishes a broken connection; true when it is usable.
    bool EnsureOpen();
    /// Runs a prepared statement by name.
    PgResult Run(const char* statement, std::initializer_list<PgParam> params);
    /// SQLSTATE of the last failed Run ("" after a success).
    const std::string& LastSqlState() const { return _lastState; }
    /// Runs SQL text without parameters (transaction control, settings).
    PgResult Exec(const std::string& sql);

private:
    using Deadline = std::chrono::steady_clock::time_point;

    bool Connect();
    /// Collects the answer to what was just sent, within the statement deadline.
    PgResult Await(bool sent);
    bool Flush(Deadline deadline);
    bool WaitFor(short events, Deadline deadline);
    /// Gives up on a server that did not answer: the connection is closed, the call fails.
    PgResult Abandon(const char* why);

    std::string _conninfo;
    DatabaseTimeouts _timeouts;
    pg_conn* _conn = nullptr;
    bool _open = false;
    std::string _lastState;
};

}  // namespace backend
