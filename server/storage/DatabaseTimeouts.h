#pragma once

namespace backend {

/// How long the storage waits on the database before giving up, so a hung database fails calls
/// instead of holding them forever.
struct DatabaseTimeouts {
    /// Longest wait for a new connection, in seconds (libpq treats less than 2 as 2).
    int ConnectSeconds = 3;
    /// Longest a statement may run, in milliseconds; the server is told to cancel it then, and
    /// if it says nothing for a second more the connection is dropped.
    int StatementMillis = 5000;
    /// Longest wait for a free pooled connection, in milliseconds.
    int AcquireMillis = 1000;
};

}  // namespace backend
