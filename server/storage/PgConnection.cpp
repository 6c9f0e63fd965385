#include "server/storage/PgConnection.h"

#include <cstdio>
#include <vector>

#include <libpq-fe.h>

#include "server/storage/PgStatements.h"

namespace backend {

PgParam PgParam::Blob(std::string bytes) {
    PgParam param(std::move(bytes));
    param.Binary = true;
    return param;
}

PgConnection::PgConnection(const std::string& conninfo) : _conninfo(conninfo) { _open = Connect(); }

PgConnection::~PgConnection() {
    if (_conn != nullptr) PQfinish(_conn);
}

bool PgConnection::Connect() {
    if (_conn != nullptr) PQfinish(_conn);
    _conn = PQconnectdb(_conninfo.c_str());
    if (PQstatus(_conn) != CONNECTION_OK) {
        std::fprintf(stderr, "postgresql: %s", PQerrorMessage(_conn));
        return false;
    }
    // Detail lines quote the offending row, which may hold a password hash or a profile: log the
    // message alone.
    PQsetErrorVerbosity(_conn, PQERRORS_TERSE);
    PgResult quiet(PQexec(_conn, "SET client_min_messages = warning"));
    for (const auto& statement : PgStatements::All()) {
        PgResult prepared(PQprepare(_conn, statement.Name, statement.Sql, 0, nullptr));
        if (!prepared.Ok()) {
            std::fprintf(stderr, "postgresql: prepare %s: %s", statement.Name, PQerrorMessage(_conn));
            return false;
        }
    }
    return true;
}

bool PgConnection::EnsureOpen() {
    if (_open && PQstatus(_conn) == CONNECTION_OK) return true;
    _open = Connect();
    return _open;
}

PgResult PgConnection::Run(const char* statement, std::initializer_list<PgParam> params) {
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const auto& param : params) {
        values.push_back(param.Value.data());
        lengths.push_back(static_cast<int>(param.Value.size()));
        formats.push_back(param.Binary ? 1 : 0);
    }
    PgResult result(PQexecPrepared(_conn, statement, static_cast<int>(values.size()), values.data(), lengths.data(),
                                   formats.data(), 0));
    _lastState = result.Ok() ? "" : result.SqlState();
    if (!result.Ok() && _lastState.rfind("40", 0) != 0 && _lastState != "23505")
        std::fprintf(stderr, "postgresql: %s: %s", statement, PQerrorMessage(_conn));
    return result;
}

PgResult PgConnection::Exec(const std::string& sql) { return PgResult(PQexec(_conn, sql.c_str())); }

}  // namespace backend
