/*
 * Wraps a prepared statement for one use: bind, step, read the columns, and reset on destruction.
 * Errors stick: after the first one, further binds and steps do nothing, so callers can chain
 * calls and check once at the end. A null statement starts out failed and takes the same path.
 */
#include "server/storage/SqliteStatement.h"

#include <cstdio>

#include <sqlite3.h>

namespace backend {

SqliteStatement::SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : _db(db), _stmt(stmt), _failed(stmt == nullptr) {}

SqliteStatement::~SqliteStatement() {
    if (_stmt == nullptr) return;
    // The statement is not finalised here, so it can be used again: the reset ends any read it
    // holds open, and clearing keeps old values out of the next use.
    sqlite3_reset(_stmt);
    sqlite3_clear_bindings(_stmt);
}

void SqliteStatement::Fail(int code) {
    _failed = true;
    // The low byte is the primary code: the extended code 2067 for a unique violation, masked with
    // 0xff, gives 19, which is SQLITE_CONSTRAINT.
    if ((code & 0xff) == SQLITE_CONSTRAINT) {
        _constraint = true;
        return;  // expected (duplicate e-mail etc.); the caller reports it
    }
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(_db));
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    if (_failed) return *this;
    int rc = sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) Fail(rc);
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
    if (_failed) return *this;
    int rc = sqlite3_bind_blob(_stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) Fail(rc);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    if (_failed) return *this;
    int rc = sqlite3_bind_int64(_stmt, index, value);
    if (rc != SQLITE_OK) Fail(rc);
    return *this;
}

bool SqliteStatement::Step() {
    if (_failed) return false;
    int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Fail(rc);
    return false;
}

bool SqliteStatement::Execute() {
    while (Step()) {
    }
    return !_failed;
}

int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(_stmt, column); }

std::string SqliteStatement::Text(int column) const {
    // The blob is fetched before its size, the order SQLite advises, and copied because the
    // pointer does not outlive the next step. Null comes back as an empty string; IsNull tells the
    // two apart.
    const void* data = sqlite3_column_blob(_stmt, column);
    int size = sqlite3_column_bytes(_stmt, column);
    if (data == nullptr || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }

}  // namespace backend
