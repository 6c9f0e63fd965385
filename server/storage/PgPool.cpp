/*
 * Lends a fixed set of PostgreSQL connections to callers and runs their work on them. Use and
 * Transaction both borrow through Acquire, have the connection opened if needed, call the body and
 * return the connection through Release. The mutex guards the free list, and the condition
 * variable wakes a waiting borrower. Transaction wraps the body in BEGIN and COMMIT or ROLLBACK
 * and repeats the whole on a conflict, so a body may run several times and must not keep results
 * of an earlier run.
 */
#include "server/storage/PgPool.h"

#include <chrono>

#include "server/storage/DatabaseTrouble.h"
#include "server/storage/LogThrottle.h"
#include <random>
#include <thread>

namespace backend {
namespace {

constexpr int MAX_ATTEMPTS = 8;

// Serialization failure and deadlock: the server has undone the transaction, so running it again
// from the start can succeed.
bool IsRetryable(const std::string& state) { return state == "40001" || state == "40P01"; }

// Transactions that collided once would collide again if retried in lockstep.
void Backoff(int attempt) {
    thread_local std::minstd_rand random(std::random_device{}());
    // The upper bound doubles with each attempt: 1000 microseconds at attempt 1, 64000 at attempt
    // 7.
    std::uniform_int_distribution<int> micros(0, 500 << attempt);
    std::this_thread::sleep_for(std::chrono::microseconds(micros(random)));
}

}  // namespace

PgPool::PgPool(const std::string& conninfo, int size, const DatabaseTimeouts& timeouts)
    : _acquireMillis(timeouts.AcquireMillis) {
    for (int i = 0; i < (size < 1 ? 1 : size); ++i) {
        auto connection = std::make_unique<PgConnection>(conninfo, timeouts);
        if (!connection->IsOpen()) _open = false;
        _free.push_back(connection.get());
        // Moving the unique_ptr does not move the connection, so the raw pointer in the free list
        // stays valid.
        _all.push_back(std::move(connection));
    }
}

PgConnection* PgPool::Acquire() {
    std::unique_lock<std::mutex> lock(_mutex);
    // The predicate is checked under the lock, which covers spurious wake-ups and connections
    // released before the wait began.
    if (!_available.wait_for(lock, std::chrono::milliseconds(_acquireMillis), [&] { return !_free.empty(); })) {
        DatabaseTrouble::Note(DatabaseTrouble::Kind::Busy);
        return nullptr;
    }
    PgConnection* connection = _free.back();
    _free.pop_back();
    return connection;
}

void PgPool::Release(PgConnection* connection) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _free.push_back(connection);
    }
    _available.notify_one();
}

bool PgPool::Use(const std::function<bool(PgConnection&)>& body) {
    PgConnection* db = Acquire();
    if (db == nullptr) return false;
    bool ok = db->EnsureOpen() && body(*db);
    Release(db);
    return ok;
}

PgOutcome PgPool::Transaction(const std::function<PgOutcome(PgConnection&)>& body, PgIsolation isolation) {
    const char* begin = isolation == PgIsolation::Serializable ? "BEGIN ISOLATION LEVEL SERIALIZABLE"
                                                               : "BEGIN ISOLATION LEVEL READ COMMITTED";
    PgConnection* db = Acquire();
    if (db == nullptr) return PgOutcome::Failed;
    PgOutcome outcome = PgOutcome::Failed;
    int attempt = 0;
    for (; attempt < MAX_ATTEMPTS; ++attempt) {
        if (attempt > 0) Backoff(attempt);
        if (!db->EnsureOpen()) break;
        if (!db->Exec(begin).Ok()) continue;
        outcome = body(*db);
        if (outcome != PgOutcome::Commit) {
            // A body that failed on a serialization conflict is retried like a failed commit.
            PgResult state = db->Exec("ROLLBACK");
            (void)state;
            if (outcome == PgOutcome::Rollback || !IsRetryable(db->LastSqlState())) break;
            continue;
        }
        PgResult commit = db->Exec("COMMIT");
        if (commit.Ok()) break;
        // The body said Commit, but nothing may be reported as committed unless COMMIT succeeded.
        outcome = PgOutcome::Failed;
        // Other errors, such as a lost connection, leave it open whether the commit took effect; a
        // rerun could apply the body twice.
        if (!IsRetryable(commit.SqlState())) break;
    }
    Release(db);
    // Otherwise the caller only sees a failure: say that it was contention, not a broken database.
    if (attempt == MAX_ATTEMPTS)
        LogThrottle::Error("postgresql conflicts",
                           "postgresql: transaction abandoned after " + std::to_string(MAX_ATTEMPTS) + " conflicts");
    return outcome;
}

}  // namespace backend
