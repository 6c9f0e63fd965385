/*
 * Wraps a libpq result so that it is cleared once and its cells read as C++ values. Check Ok and
 * the row count first: the cell readers index the result directly and need a non-null one.
 */
#include "server/storage/PgResult.h"

#include <cstdlib>

#include <libpq-fe.h>

namespace backend {

PgResult::PgResult(pg_result* result) : _result(result) {}

PgResult::~PgResult() {
    if (_result != nullptr) PQclear(_result);
}

// The source is set to null so that its destructor does not clear the result a second time.
PgResult::PgResult(PgResult&& other) noexcept : _result(other._result) { other._result = nullptr; }

bool PgResult::Ok() const {
    if (_result == nullptr) return false;
    auto status = PQresultStatus(_result);
    // A query that matched no rows still has the status PGRES_TUPLES_OK.
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

std::string PgResult::SqlState() const {
    if (_result == nullptr) return "08006";  // connection failure
    const char* state = PQresultErrorField(_result, PG_DIAG_SQLSTATE);
    return state ? state : "";
}

int PgResult::Rows() const { return _result ? PQntuples(_result) : 0; }

// PQcmdTuples gives an empty string for commands without a row count, which atoi reads as 0.
int PgResult::Affected() const { return _result ? std::atoi(PQcmdTuples(_result)) : 0; }

std::string PgResult::Text(int row, int column) const {
    return std::string(PQgetvalue(_result, row, column), static_cast<size_t>(PQgetlength(_result, row, column)));
}

std::string PgResult::Bytes(int row, int column) const {
    size_t length = 0;
    unsigned char* bytes =
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(_result, row, column)), &length);
    if (bytes == nullptr) return {};
    std::string out(reinterpret_cast<char*>(bytes), length);
    PQfreemem(bytes);
    return out;
}

// A NULL cell reads as 0 here; IsNull tells the two apart.
int64_t PgResult::Int(int row, int column) const { return std::strtoll(PQgetvalue(_result, row, column), nullptr, 10); }

bool PgResult::IsNull(int row, int column) const { return PQgetisnull(_result, row, column) != 0; }

}  // namespace backend
