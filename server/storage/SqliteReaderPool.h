#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/storage/SqliteConnection.h"

namespace backend {

/// A fixed set of read connections handed out one caller at a time.
class SqliteReaderPool {
public:
    /// Opens size connections to path; IsOpen() tells whether all opened.
    SqliteReaderPool(const std::string& path, int size);
    /// True when every connection opened.
    bool IsOpen() const { return _open; }
    /// Runs reader on a free connection inside a read transaction (one consistent snapshot).
    bool Read(const std::function<bool(SqliteConnection&)>& reader);

private:
    std::vector<std::unique_ptr<SqliteConnection>> _all;
    std::vector<SqliteConnection*> _free;
    std::mutex _mutex;
    std::condition_variable _available;
    bool _open = true;
};

}  // namespace backend
