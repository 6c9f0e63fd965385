#pragma once

#include <cstdint>
#include <string>

struct pg_result;

namespace backend {

/// Owns one libpq result.
class PgResult {
public:
    /// Takes ownership of result (may be null: a lost connection).
    explicit PgResult(pg_result* result);
    ~PgResult();
    PgResult(PgResult&& other) noexcept;
    PgResult& operator=(PgResult&&) = delete;
    PgResult(const PgResult&) = delete;

    /// True for a command or query that succeeded.
    bool Ok() const;
    /// Five-character SQLSTATE of a failure ("" when none).
    std::string SqlState() const;
    /// Rows returned.
    int Rows() const;
    /// Rows affected by INSERT/UPDATE/DELETE.
    int Affected() const;
    /// Text of a cell.
    std::string Text(int row, int column) const;
    /// A bytea cell decoded to bytes.
    std::string Bytes(int row, int column) const;
    /// An integer cell.
    int64_t Int(int row, int column) const;
    /// True when the cell is NULL.
    bool IsNull(int row, int column) const;

private:
    pg_result* _result;
};

}  // namespace backend
