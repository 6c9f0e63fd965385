/*
 * Applies queued jobs on one thread, a batch per transaction. Run queues a pointer to a Pending on
 * the caller's stack and sleeps; Loop takes a batch, releases the mutex while RunBatch works, then
 * posts the shared outcome and wakes the callers. The mutex guards the queue, the stop flag and
 * the posted results.
 */
#include "server/storage/SqliteWriter.h"

#include <pthread.h>

namespace backend {
namespace {

// Bounds how long the first job of a batch waits behind the others.
constexpr size_t MAX_BATCH = 256;

}  // namespace

SqliteWriter::SqliteWriter(std::unique_ptr<SqliteConnection> connection)
    : _connection(std::move(connection)), _thread([this] { Loop(); }) {}

SqliteWriter::~SqliteWriter() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

// Must not be called from inside a job: the writer thread would wait for itself.
bool SqliteWriter::Run(Job job) {
    Pending pending;
    pending.Work = std::move(job);
    std::unique_lock<std::mutex> lock(_mutex);
    if (_stopping) return false;
    _queue.push_back(&pending);
    _wake.notify_one();
    pending.Finished.wait(lock, [&] { return pending.Done; });
    return pending.Committed;
}

void SqliteWriter::Loop() {
    pthread_setname_np(pthread_self(), "sqlite-writer");
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;  // stopping with nothing left
        std::deque<Pending*> batch;
        while (!_queue.empty() && batch.size() < MAX_BATCH) {
            batch.push_back(_queue.front());
            _queue.pop_front();
        }
        lock.unlock();
        bool committed = RunBatch(batch);
        lock.lock();
        for (Pending* pending : batch) {
            pending->Committed = committed;
            pending->Done = true;
            // Notified under the mutex, so the caller cannot return and destroy its Pending while
            // this call still uses it.
            pending->Finished.notify_one();
        }
    }
}

bool SqliteWriter::RunBatch(std::deque<Pending*>& batch) {
    SqliteConnection& db = *_connection;
    if (!db.IsOpen() || !db.Run("BEGIN IMMEDIATE")) return false;
    for (Pending* pending : batch) {
        // A savepoint per job: a job that fails or refuses undoes only its own changes.
        db.Run("SAVEPOINT job");
        // ROLLBACK TO leaves the savepoint open, so RELEASE has to follow in both cases.
        if (!pending->Work(db)) db.Run("ROLLBACK TO job");
        db.Run("RELEASE job");
    }
    if (db.Run("COMMIT")) return true;
    db.Run("ROLLBACK");
    return false;
}

}  // namespace backend
