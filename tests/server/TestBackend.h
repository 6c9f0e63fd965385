#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/BackendServer.h"
#include "tests/server/ManualClock.h"
#include "tests/server/StorageBackends.h"
#include "tests/server/TestDirectory.h"

/// The hash prefix the tests' server and requests share.
inline constexpr const char* TEST_HASH_PREFIX = "Rf7q2Xk";

/// A signed-in test account.
struct TestSession {
    std::string UserId;
    std::string Email;
    std::string IdToken;
    std::string RefreshToken;
};

/// The answer of a remote function: HTTP status and either the parsed result or the error.
struct FunctionAnswer {
    int HttpStatus = 0;
    nlohmann::json Result;
    std::string ErrorStatus;
    /// True when the function answered with a result whose success is true.
    bool Succeeded() const { return HttpStatus == 200 && Result.value("success", false); }
};

/// A backend on an ephemeral loopback port with a fresh database (a temp SQLite file unless a
/// BackendSuite test asks for another implementation), the minimum Argon2 cost and a manual clock
/// (Wednesday 2026-12-30 10:00 UTC unless moved).
class TestBackend {
public:
    /// The storage implementation of the backends made from now on ("sqlite", "postgresql").
    static void UseStorage(std::string name);

    /// 2026-12-30 10:00:00 UTC, a Wednesday.
    static constexpr int64_t WEDNESDAY_10AM = 1798624800;

    /// Starts the server; settings can be adjusted by the callback before Start.
    explicit TestBackend(const std::function<void(backend::ServerSettings&)>& adjust = {});
    ~TestBackend();

    /// The clock the server runs on.
    ManualClock& Clock() { return *_clock; }
    /// The server itself.
    backend::BackendServer& Server() { return _server; }
    /// The server's port.
    int Port() const { return _port; }
    /// The settings it was started with (a second instance on the same database copies Database).
    const backend::ServerSettings& Settings() const { return _settings; }
    /// Stops the server at once and starts it again on the same database and settings.
    void Restart();
    /// The temp folder (database, key file, mail outbox).
    const TestDirectory& Directory() const { return _dir; }
    /// A new client of the server.
    std::unique_ptr<httplib::Client> Client() const;
    /// A new client whose connections come from sourceAddress (any 127.x.y.z reaches loopback).
    std::unique_ptr<httplib::Client> ClientFrom(const std::string& sourceAddress) const;
    /// POSTs a JSON body and parses the JSON answer (null when not JSON).
    nlohmann::json PostJson(const std::string& path, const nlohmann::json& body, int* status = nullptr,
                            const httplib::Headers& headers = {}) const;
    /// A fresh install key, asked for from sourceAddress when given (fails the test on error).
    std::string InstallKey(const std::string& sourceAddress = "") const;
    /// Signs up a fresh account and returns its session (fails the test on error).
    TestSession SignUp(const std::string& email, const std::string& password = "secret123") const;
    /// Moves the clock and renews every session's ID token (they last an hour).
    void JumpTo(int64_t seconds, std::vector<TestSession*> sessions);
    /// Calls a remote function with the token.
    FunctionAnswer Call(const std::string& function, const nlohmann::json& data, const std::string& idToken) const;
    /// The hash the game sends for point.
    static std::string Hash(const std::string& salt, const std::string& userId, int64_t point);

private:
    TestDirectory _dir;
    // Declared before the server so the database outlives it.
    std::unique_ptr<StorageUnderTest> _database;
    std::shared_ptr<ManualClock> _clock;
    backend::ServerSettings _settings;
    backend::BackendServer _server;
    int _port = -1;
};

/// Fixture of suites whose tests run once per storage implementation (SQLite, and PostgreSQL
/// when RINGFORT_TEST_PG names a database): every TestBackend of the test uses that one.
class BackendSuite : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { TestBackend::UseStorage(GetParam()); }
    void TearDown() override { TestBackend::UseStorage("sqlite"); }
};

/// Names the instances of a BackendSuite after the storage ("Backends/AccountFlow.X/postgresql").
#define INSTANTIATE_BACKEND_SUITE(Suite)                                                         \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(StorageBackends::Available()), \
                             [](const auto& info) { return info.param; })
