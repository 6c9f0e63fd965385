/*
 * Opens an empty SQLite or PostgreSQL database for one test and hands it out behind a common
 * interface. The SQLite variant opens a file in a directory of its own while it is constructed;
 * the PostgreSQL variant creates a randomly named schema first and connects on the first Get().
 * Both remember the pool size and where their database is, so Reopen() can build a second storage
 * on the same data.
 */
#include "tests/server/StorageBackends.h"

#include <cstdlib>

#include <libpq-fe.h>

#include "server/core/IdGenerator.h"
#include "server/storage/PostgresStorage.h"
#include "server/storage/SqliteStorage.h"

namespace {

class SqliteUnderTest : public StorageUnderTest {
public:
    explicit SqliteUnderTest(int poolSize)
        : _poolSize(poolSize), _storage(std::make_unique<backend::SqliteStorage>(_dir.File("store.db"), poolSize)) {}
    backend::Storage* Get() override { return _storage->IsOpen() ? _storage.get() : nullptr; }
    std::unique_ptr<backend::Storage> Reopen() override {
        return std::make_unique<backend::SqliteStorage>(_dir.File("store.db"), _poolSize);
    }
    std::string Setting() const override { return "sqlite:" + _dir.File("store.db"); }

private:
    // Declared before _storage, so the directory exists when the storage opens and is destroyed
    // after the storage has closed.
    TestDirectory _dir;
    int _poolSize;
    std::unique_ptr<backend::SqliteStorage> _storage;
};

// Each test works in a schema of its own, so tests may run in parallel against one database.
class PostgresUnderTest : public StorageUnderTest {
public:
    PostgresUnderTest(std::string conninfo, int poolSize)
        : _admin(std::move(conninfo)), _poolSize(poolSize), _schema("t_" + backend::IdGenerator::Alphanumeric(12)) {
        // CREATE SCHEMA folds an unquoted name to lower case, so the stored name is made to match
        // it from the start.
        for (char& c : _schema) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Admin("CREATE SCHEMA " + _schema);
        // libpq takes a URI or key=value pairs, and the search path is added in the form given.
        // Inside a URI the "=" of the value must be written as %3D.
        bool url = _admin.rfind("postgres", 0) == 0 && _admin.find("://") != std::string::npos;
        _conninfo =
            url ? _admin + (_admin.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + _schema
                : _admin + " options='-c search_path=" + _schema + "'";
    }
    ~PostgresUnderTest() override {
        // Closes this object's own connections before the schema they work in is dropped.
        _storage.reset();
        Admin("DROP SCHEMA " + _schema + " CASCADE");
    }
    // Opened on first use: a whole server on this schema needs no connections of the test's own.
    backend::Storage* Get() override {
        if (!_storage) _storage = std::make_unique<backend::PostgresStorage>(_conninfo, _poolSize);
        return _storage->IsOpen() ? _storage.get() : nullptr;
    }
    std::unique_ptr<backend::Storage> Reopen() override {
        return std::make_unique<backend::PostgresStorage>(_conninfo, _poolSize);
    }
    std::string Setting() const override { return _conninfo; }

private:
    void Admin(const std::string& sql) {
        PGconn* conn = PQconnectdb(_admin.c_str());
        // Silences the notices that DROP ... CASCADE prints about the objects it removes.
        PQclear(PQexec(conn, "SET client_min_messages = warning"));
        PQclear(PQexec(conn, sql.c_str()));  // the schema name is generated here, never input
        PQfinish(conn);
    }

    std::string _admin;
    int _poolSize;
    std::string _schema;
    std::string _conninfo;
    std::unique_ptr<backend::PostgresStorage> _storage;
};

}  // namespace

std::vector<std::string> StorageBackends::Available() {
    std::vector<std::string> names = {"sqlite"};
    const char* pg = std::getenv("RINGFORT_TEST_PG");
    if (pg != nullptr && *pg != '\0') names.push_back("postgresql");
    return names;
}

std::unique_ptr<StorageUnderTest> StorageBackends::Open(const std::string& name, int poolSize) {
    // Expects the variable to be set, which holds for names taken from Available(); std::string
    // cannot be built from a null pointer.
    if (name == "postgresql") return std::make_unique<PostgresUnderTest>(std::getenv("RINGFORT_TEST_PG"), poolSize);
    return std::make_unique<SqliteUnderTest>(poolSize);
}
