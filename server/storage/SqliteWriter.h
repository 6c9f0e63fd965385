#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "server/storage/SqliteConnection.h"

namespace backend {

/// The single writer of an SQLite database. Jobs queued while a commit is in flight are run
/// together in the next transaction (group commit): one fsync serves the whole batch, and each
/// caller is released only after the commit that holds its change.
class SqliteWriter {
public:
    /// A change: returns true to keep what it did, false to undo it (its savepoint is rolled back).
    using Job = std::function<bool(SqliteConnection&)>;

    /// Takes the write connection and starts the writer thread.
    explicit SqliteWriter(std::unique_ptr<SqliteConnection> connection);
    /// Finishes the queued jobs and stops the thread.
    ~SqliteWriter();
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    /// Runs job in the next batch and waits; true when the batch committed.
    bool Run(Job job);

private:
    struct Pending {
        Job Work;
        bool Done = false;
        bool Committed = false;
        // One per caller: finishing a batch wakes exactly its callers, not everyone still queued.
        std::condition_variable Finished;
    };

    void Loop();
    bool RunBatch(std::deque<Pending*>& batch);

    std::unique_ptr<SqliteConnection> _connection;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Pending*> _queue;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace backend
