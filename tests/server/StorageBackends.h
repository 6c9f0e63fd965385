#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/storage/Storage.h"
#include "tests/server/TestDirectory.h"

/// One storage implementation under test, opened fresh (empty) for every test.
class StorageUnderTest {
public:
    virtual ~StorageUnderTest() = default;
    /// The opened storage; null when it could not be opened.
    virtual backend::Storage* Get() = 0;
    /// Opens a second storage on the same database (a restart or a second instance).
    virtual std::unique_ptr<backend::Storage> Reopen() = 0;
    /// The database setting that names this database (for a whole server on it).
    virtual std::string Setting() const = 0;
};

/// The implementations the contract suite runs against: SQLite always, PostgreSQL when
/// RINGFORT_TEST_PG holds a conninfo (each test then gets its own schema).
class StorageBackends {
public:
    /// Names of the available implementations ("sqlite", "postgresql").
    static std::vector<std::string> Available();
    /// A fresh, empty storage of the named implementation with poolSize connections.
    static std::unique_ptr<StorageUnderTest> Open(const std::string& name, int poolSize = 4);
};
