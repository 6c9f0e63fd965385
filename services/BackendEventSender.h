#pragma once

#include "engine/core/Scheduler.h"
#include "engine/io/HttpClient.h"
#include "services/AnalyticsSender.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringfort {

class AccountService;

/// Sends events in batches to the backend's event ingest (POST /v1/events), following the
/// backend's contract: a signed-in player's ID token, otherwise the installation's key (asked
/// for once with POST /v1/installs and kept in a file); a refused quota (429) or a busy database
/// (503) waits the answer's Retry-After and resends the same batch; other failures back off,
/// doubling up to MAX_BACKOFF_SECONDS; a batch refused as too large is split, one refused as
/// malformed is dropped. One request is out at a time and later events queue behind it.
class BackendEventSender : public AnalyticsSender {
public:
    /// Events per request.
    static constexpr std::size_t BATCH_SIZE = 50;
    /// Events kept while the backend cannot take them; the oldest go first beyond this.
    static constexpr std::size_t MAX_QUEUED = 2000;
    /// Seconds an event may wait for others to share its request.
    static constexpr double FLUSH_DELAY_SECONDS = 5.0;
    static constexpr double FIRST_BACKOFF_SECONDS = 2.0;
    static constexpr double MAX_BACKOFF_SECONDS = 300.0;

    /// baseUrl: the backend (empty: nothing is sent); accounts: the signed-in player's tokens
    /// (may be null); installKeyFile: where the installation's key is kept.
    BackendEventSender(std::string baseUrl, AccountService* accounts, std::filesystem::path installKeyFile);
    ~BackendEventSender() override;

    /// Queues the event; a full batch goes out at once, a partial one after FLUSH_DELAY_SECONDS.
    void Send(const AnalyticsEvent& event) override;
    /// Sends the queue now unless a request is out or a wait is running.
    void Flush();
    /// At quit, after the engine is gone: sends what is still queued, blocking, with the
    /// installation's key, one try per batch; returns the events the backend accepted.
    std::size_t SendRemainingNow();

    /// Events not yet accepted by the backend (the batch out included).
    std::size_t Pending() const { return _queue.size() + _batch.size(); }
    /// Events the backend accepted since start.
    std::size_t Accepted() const { return _accepted; }
    /// Seconds of the wait in force after the last failure (0 when none).
    double CurrentBackoff() const { return _backoff; }

    /// The JSON object sent for one event: name, service, parameters and the device's Unix time.
    static std::string EventJson(const AnalyticsEvent& event, long long unixSeconds);

private:
    struct Queued {
        std::string Json;
    };

    void ScheduleFlush(double seconds, bool backoff = false);
    void SendBatch();
    void Post(std::optional<std::string> token);
    void OnAnswer(const HttpResponse& response);
    void RequestInstallKey();
    void Retry(double seconds);
    void Split();
    std::string Body() const;
    static std::string Message(const HttpResponse& response);
    static double RetryAfter(const HttpResponse& response);

    std::string _baseUrl;
    AccountService* _accounts = nullptr;
    std::filesystem::path _installKeyFile;
    std::string _installKey;
    std::shared_ptr<HttpClient> _client = std::make_shared<HttpClient>();
    std::deque<Queued> _queue;
    std::vector<Queued> _batch;  // the events of the request out (or waiting to be resent)
    bool _inFlight = false;
    bool _skipToken = false;  // the token was refused: the next try goes with the key alone
    WaitHandle _wait = 0;
    bool _waitIsBackoff = false;  // the wait is a back-off, which a full batch does not cut short
    double _backoff = 0.0;
    int _refusals = 0;  // 401 answers in a row
    std::size_t _accepted = 0;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace ringfort
