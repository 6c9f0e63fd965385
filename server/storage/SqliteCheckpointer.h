#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "server/storage/SqliteConnection.h"

namespace backend {

/// Copies the write-ahead log back into the database on its own thread, so the writer never
/// stalls in an automatic checkpoint in the middle of a group commit.
class SqliteCheckpointer {
public:
    /// Checkpoints through connection every intervalMillis until destroyed.
    SqliteCheckpointer(std::unique_ptr<SqliteConnection> connection, int intervalMillis);
    /// Stops the thread (after one last checkpoint).
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

private:
    void Loop();

    std::unique_ptr<SqliteConnection> _connection;
    int _interval;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace backend
