#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/storage/PgConnection.h"

namespace backend {

/// What a transaction body decided.
enum class PgOutcome { Commit, Rollback, Failed };

/// Isolation of a transaction.
enum class PgIsolation { Serializable, ReadCommitted };

/// A fixed pool of PostgreSQL connections and the retrying transaction runner. A caller waits
/// for a free connection at most the acquire time-out, then fails (noted as Busy trouble).
class PgPool {
public:
    /// Opens size connections to conninfo.
    PgPool(const std::string& conninfo, int size, const DatabaseTimeouts& timeouts);
    /// True when every connection opened.
    bool IsOpen() const { return _open; }
    /// Runs body in a transaction (SERIALIZABLE unless told otherwise), retried with a short
    /// jittered back-off on serialization failures and deadlocks. Returns the body's outcome
    /// (Failed also when the commit failed for good).
    PgOutcome Transaction(const std::function<PgOutcome(PgConnection&)>& body,
                          PgIsolation isolation = PgIsolation::Serializable);
    /// Runs body on a connection outside any explicit transaction (single-statement reads);
    /// false when no connection came free in time or body failed.
    bool Use(const std::function<bool(PgConnection&)>& body);

private:
    PgConnection* Acquire();
    void Release(PgConnection* connection);

    std::vector<std::unique_ptr<PgConnection>> _all;
    std::vector<PgConnection*> _free;
    std::mutex _mutex;
    std::condition_variable _available;
    int _acquireMillis;
    bool _open = true;
};

}  // namespace backend
