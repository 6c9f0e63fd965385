#include "server/storage/SqliteCheckpointer.h"

#include <chrono>

namespace backend {

SqliteCheckpointer::SqliteCheckpointer(std::unique_ptr<SqliteConnection> connection, int intervalMillis)
    : _connection(std::move(connection)), _interval(intervalMillis), _thread([this] { Loop(); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void SqliteCheckpointer::Loop() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (!_stopping) {
        _wake.wait_for(lock, std::chrono::milliseconds(_interval), [&] { return _stopping; });
        lock.unlock();
        // PASSIVE never waits for readers or the writer; what it cannot copy now waits for the next round.
        if (_connection->IsOpen()) _connection->Checkpoint();
        lock.lock();
    }
}

}  // namespace backend
