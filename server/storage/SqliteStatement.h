#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

/// A borrowed cached statement: parameters are bound by position (1-based) and the statement is
/// reset and cleared when this goes out of scope.
class SqliteStatement {
public:
    /// Wraps stmt (null when preparing failed; every call then fails).
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Binds text (copied).
    SqliteStatement& Bind(int index, std::string_view text);
    /// Binds bytes as a BLOB (copied).
    SqliteStatement& BindBlob(int index, std::string_view bytes);
    /// Binds an integer.
    SqliteStatement& Bind(int index, int64_t value);
    /// Binds an int.
    SqliteStatement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }

    /// Advances: true when a row is ready, false when done or failed (see Failed()).
    bool Step();
    /// Runs to completion; true on success.
    bool Execute();
    /// True once a bind or step has failed (constraint violations included).
    bool Failed() const { return _failed; }
    /// True when the failure was a constraint violation.
    bool ConstraintViolated() const { return _constraint; }

    /// Integer column of the current row (0-based).
    int64_t Int(int column) const;
    /// Text or BLOB column of the current row.
    std::string Text(int column) const;
    /// True when the column of the current row is NULL.
    bool IsNull(int column) const;

private:
    void Fail(int code);

    sqlite3* _db;
    sqlite3_stmt* _stmt;
    bool _failed = false;
    bool _constraint = false;
};

}  // namespace backend
