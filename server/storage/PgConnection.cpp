/*
 * Runs SQL over a non-blocking libpq connection while giving callers a blocking interface. Run and
 * Exec send a command and pass the outcome to Await, which flushes the output, polls the socket
 * against one deadline and collects the results. When sending or waiting fails, Abandon closes the
 * connection and sets it to null, so code after an Await must check for null before using it.
 * EnsureOpen then connects afresh, which prepares the statements again because they belong to the
 * server session.
 */
#include "server/storage/PgConnection.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <libpq-fe.h>

#include "server/storage/DatabaseTrouble.h"
#include "server/storage/LogThrottle.h"
#include "server/storage/PgStatements.h"

namespace backend {
namespace {

// After the server-side statement time-out, how long the server gets to say it cancelled.
constexpr int ANSWER_GRACE_MILLIS = 1000;

}  // namespace

PgParam PgParam::Blob(std::string bytes) {
    PgParam param(std::move(bytes));
    // Binary format makes libpq use the given length; a text parameter would end at the first zero
    // byte.
    param.Binary = true;
    return param;
}

PgConnection::PgConnection(const std::string& conninfo, const DatabaseTimeouts& timeouts)
    : _conninfo(conninfo), _timeouts(timeouts) {
    _open = Connect();
}

PgConnection::~PgConnection() {
    if (_conn != nullptr) PQfinish(_conn);
}

pg_conn* PgConnection::ConnectWithTimeouts(const std::string& conninfo, int connectSeconds) {
    // libpq takes zero or a negative value as no limit, so the floor also keeps the wait bounded.
    std::string timeout = std::to_string(std::max(2, connectSeconds));
    // Entries before dbname are defaults: what conninfo (expanded from dbname) says overrides them.
    const char* keys[] = {"connect_timeout", "keepalives", "keepalives_idle", "keepalives_interval", "keepalives_count",
                          "dbname",          nullptr};
    const char* values[] = {timeout.c_str(), "1", "10", "3", "3", conninfo.c_str(), nullptr};
    return PQconnectdbParams(keys, values, 1);
}

bool PgConnection::Connect() {
    if (_conn != nullptr) PQfinish(_conn);
    _conn = ConnectWithTimeouts(_conninfo, _timeouts.ConnectSeconds);
    if (PQstatus(_conn) != CONNECTION_OK) {
        LogThrottle::Error("postgresql connect", std::string("postgresql: ") + PQerrorMessage(_conn));
        DatabaseTrouble::Note(DatabaseTrouble::Kind::Unreachable);
        return false;
    }
    // Detail lines quote the offending row, which may hold a password hash or a profile: log the
    // message alone.
    PQsetErrorVerbosity(_conn, PQERRORS_TERSE);
    // Non-blocking, so a large parameter sent to a server that stopped reading cannot block.
    PQsetnonblocking(_conn, 1);
    // PostgreSQL reads a statement_timeout of 0 as no limit, hence the floor of 1. If the first
    // command loses the connection, the second is not sent.
    if (!Exec("SET client_min_messages = warning").Ok() ||
        !Exec("SET statement_timeout = " + std::to_string(std::max(1, _timeouts.StatementMillis))).Ok())
        return false;
    for (const auto& statement : PgStatements::All()) {
        // No parameter types are given, so the server infers them from the statement.
        PgResult prepared = Await(PQsendPrepare(_conn, statement.Name, statement.Sql, 0, nullptr) == 1);
        if (!prepared.Ok()) {
            LogThrottle::Error("postgresql prepare", std::string("postgresql: prepare ") + statement.Name + ": " +
                                                         (_conn ? PQerrorMessage(_conn) : "connection lost"));
            return false;
        }
    }
    return true;
}

bool PgConnection::EnsureOpen() {
    // PQstatus reports what libpq last noticed and sends nothing, so a connection the server has
    // since closed can still look good here and fail on the next statement.
    if (_open && _conn != nullptr && PQstatus(_conn) == CONNECTION_OK) return true;
    _open = Connect();
    return _open;
}

bool PgConnection::WaitFor(short events, Deadline deadline) {
    for (;;) {
        // The time left is worked out anew on each pass, so a poll interrupted by a signal does
        // not extend the deadline.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd entry{PQsocket(_conn), events, 0};
        int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        // An error or hang-up on the socket also counts as ready; the libpq call that follows
        // reports it.
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool PgConnection::Flush(Deadline deadline) {
    for (;;) {
        int pending = PQflush(_conn);
        if (pending == 0) return true;
        if (pending < 0 || !WaitFor(POLLOUT | POLLIN, deadline)) return false;
        // libpq asks to read while waiting to write, so the server is never stuck on a full pipe.
        if (!PQconsumeInput(_conn)) return false;
    }
}

PgResult PgConnection::Abandon(const char* why) {
    LogThrottle::Error("postgresql abandon", std::string("postgresql: ") + why + "; connection dropped");
    DatabaseTrouble::Note(DatabaseTrouble::Kind::Unreachable);
    PQfinish(_conn);
    _conn = nullptr;
    _open = false;
    return PgResult(nullptr);
}

PgResult PgConnection::Await(bool sent) {
    if (!sent) return Abandon("could not send");
    // One deadline covers both sending and answering: with the default 5000 ms statement time-out
    // it lies 6000 ms ahead.
    Deadline deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(std::max(1, _timeouts.StatementMillis) + ANSWER_GRACE_MILLIS);
    if (!Flush(deadline)) return Abandon("could not send within the statement time-out");
    // A statement answers with one result and then null; keep the first error if there is one.
    pg_result* kept = nullptr;
    for (;;) {
        // PQgetResult would block while libpq is busy, so input is read under the deadline until a
        // result is complete.
        while (PQisBusy(_conn)) {
            bool answered = WaitFor(POLLIN, deadline);
            if (!answered || !PQconsumeInput(_conn)) {
                if (kept != nullptr) PQclear(kept);
                return Abandon(answered ? "connection lost" : "no answer within the statement time-out");
            }
        }
        pg_result* next = PQgetResult(_conn);
        if (next == nullptr) break;
        // A successful result gives way to the next one, while an error stays. Reading goes on to
        // the null even after an error, because libpq accepts no new command before that.
        bool keepNext =
            kept == nullptr || PQresultStatus(kept) == PGRES_COMMAND_OK || PQresultStatus(kept) == PGRES_TUPLES_OK;
        if (keepNext) {
            if (kept != nullptr) PQclear(kept);
            kept = next;
        } else {
            PQclear(next);
        }
    }
    return PgResult(kept);
}

PgResult PgConnection::Run(const char* statement, std::initializer_list<PgParam> params) {
    if (_conn == nullptr) {
        // SQLSTATE 08006 is a connection failure, set by hand because no server answer exists to
        // take it from.
        _lastState = "08006";
        return PgResult(nullptr);
    }
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const auto& param : params) {
        values.push_back(param.Value.data());
        // libpq uses lengths for binary parameters and ignores them for text, which it reads up to
        // the terminating zero.
        lengths.push_back(static_cast<int>(param.Value.size()));
        formats.push_back(param.Binary ? 1 : 0);
    }
    PgResult result = Await(PQsendQueryPrepared(_conn, statement, static_cast<int>(values.size()), values.data(),
                                                lengths.data(), formats.data(), 0) == 1);
    _lastState = result.Ok() ? "" : result.SqlState();
    // Class 40 (rolled-back transactions such as serialization failures and deadlocks) and 23505
    // (unique violation) are not logged; callers can tell them apart through LastSqlState. The
    // null check matters because Await may have dropped the connection.
    if (!result.Ok() && _conn != nullptr && _lastState.rfind("40", 0) != 0 && _lastState != "23505")
        LogThrottle::Error(statement, std::string("postgresql: ") + statement + ": " + PQerrorMessage(_conn));
    return result;
}

PgResult PgConnection::Exec(const std::string& sql) {
    if (_conn == nullptr) return PgResult(nullptr);
    return Await(PQsendQuery(_conn, sql.c_str()) == 1);
}

}  // namespace backend
