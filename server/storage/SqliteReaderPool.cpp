/*
 * Lends SQLite connections to concurrent callers: Read waits for a free one, runs the reader
 * between BEGIN and COMMIT, then puts the connection back and wakes one waiter.
 */
#include "server/storage/SqliteReaderPool.h"

namespace backend {

SqliteReaderPool::SqliteReaderPool(const std::string& path, int size) {
    for (int i = 0; i < size; ++i) {
        auto connection = std::make_unique<SqliteConnection>(path);
        if (!connection->IsOpen()) _open = false;
        _free.push_back(connection.get());
        _all.push_back(std::move(connection));
    }
}

bool SqliteReaderPool::Read(const std::function<bool(SqliteConnection&)>& reader) {
    SqliteConnection* db = nullptr;
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _available.wait(lock, [&] { return !_free.empty(); });
        db = _free.back();
        _free.pop_back();
    }
    // The reader runs outside the lock, so other callers can take connections meanwhile; if BEGIN
    // fails, it is not run at all.
    bool ok = db->Run("BEGIN") && reader(*db);
    db->Run("COMMIT");
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _free.push_back(db);
    }
    _available.notify_one();
    return ok;
}

}  // namespace backend
