#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/systems/online/ConfigController.h"
#include "game/systems/online/NetworkController.h"
#include "server/BackendServer.h"
#include "tests/services/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace ringfort::testing {

/// 2026-12-30 10:00:00 UTC in Unix seconds.
inline constexpr int WEDNESDAY_10AM = 1798624800;

/// The time service's answer for a moment, in the backend's shape.
inline std::string TimeAnswer(int year, int month, int day, int hour, int minute, int seconds) {
    return "{\"year\":" + std::to_string(year) + ",\"month\":" + std::to_string(month) +
           ",\"day\":" + std::to_string(day) + ",\"hour\":" + std::to_string(hour) +
           ",\"minute\":" + std::to_string(minute) + ",\"seconds\":" + std::to_string(seconds) +
           ",\"milliSeconds\":0,\"timeZone\":\"UTC\"}";
}

/// A base URL nothing listens on.
inline std::string DeadBaseUrl() {
    LoopbackHttpServer gone;
    return gone.BaseUrl();
}

/// A clock that stands still at a set moment until the test moves it.
class FixedClock : public backend::Clock {
public:
    explicit FixedClock(std::int64_t millis) : _millis(millis) {}
    std::int64_t NowMillis() const override { return _millis.load(); }
    void Set(std::int64_t millis) { _millis = millis; }

private:
    std::atomic<std::int64_t> _millis;
};

/// The real backend on an ephemeral loopback port, in memory, its clock fixed at a moment.
class LoopbackBackend {
public:
    explicit LoopbackBackend(std::int64_t nowMillis, nlohmann::json tuning = nlohmann::json::object()) {
        backend::ServerSettings settings;
        settings.Port = 0;
        settings.Database = "sqlite::memory:";
        settings.DatabasePoolSize = 1;
        settings.SigningKey = "online-tests-signing-key-0123456789abcdef";
        settings.MailTransport = "none";
        settings.HashPrefix = "ABCDEFG";
        settings.Http.WorkerThreads = 4;
        // Kept-alive connections of the game's clients would hold Stop for the idle time-out.
        settings.Http.KeepAliveMaxCount = 1;
        settings.RemoteTuning = std::move(tuning);
        _clock = std::make_shared<FixedClock>(nowMillis);
        settings.TimeSource = _clock;
        _port = _server.Start(settings);
        EXPECT_GT(_port, 0) << _server.LastError();
    }
    ~LoopbackBackend() { _server.Stop(); }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
    /// Moves the backend's clock.
    void SetNowSeconds(std::int64_t seconds) { _clock->Set(seconds * 1000); }

private:
    std::shared_ptr<FixedClock> _clock;
    backend::BackendServer _server;
    int _port = -1;
};

/// A fresh engine with a node holding the configuration and network controllers, both pointed
/// at a scripted loopback server. Settle() lets the worker finish and runs the completing frame.
class OnlineFixture : public ::testing::Test {
protected:
    /// Frame length of the virtual clock: exact in binary, so waits fall on whole frames.
    static constexpr float FRAME = 1.0f / 64.0f;

    explicit OnlineFixture(int timeout = ConfigController::DEFAULT_TIMEOUT,
                           int connectionTimeout = ConfigController::DEFAULT_CONNECTION_TIMEOUT) {
        node = engine.Scenes().PersistentScene().CreateNode("Online");
        config = node->AddComponent<ConfigController>(timeout, connectionTimeout);
        network = node->AddComponent<NetworkController>();
        network->SetConfigController(config);
        PointAt(server.BaseUrl());
        network->Init();
    }

    /// Sends the time and probe requests to baseUrl (empty: offline).
    void PointAt(const std::string& baseUrl) {
        config->SetTimeServiceHost(baseUrl);
        config->SetConnectivityProbeHost(baseUrl);
    }
    /// Waits for the worker's requests, then runs one frame so their completions run.
    void Settle() {
        WorkerPool::Main().WaitIdle();
        engine.Tick(FRAME);
    }
    /// A base URL nothing listens on.
    static std::string DeadUrl() { return DeadBaseUrl(); }

    Engine engine;
    LoopbackHttpServer server;
    Node* node = nullptr;
    ConfigController* config = nullptr;
    NetworkController* network = nullptr;
};

}  // namespace ringfort::testing
