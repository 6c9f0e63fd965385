#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Scheduler.h"
#include "game/rules/online/DateTimeResponseDTO.h"

#include <memory>
#include <optional>

namespace ringfort {

class NetworkController;

/// Trusted server time for timers: fetched from the time service a while after start, retried
/// with growing waits on failure within a budget for the whole process, and advanced by the
/// engine's real-time clock between answers so calendar changes on the device do not move it.
class TimeController : public Component {
public:
    /// Raised after each successful answer, with the server time.
    static inline thread_local Hook<int> TimeFetched;

    /// Failed attempts after which nothing more is scheduled.
    static constexpr int MaxRetries = 5;
    /// Longest wait before a retry, in seconds.
    static constexpr float MaxRetryDelay = 30.0f;
    /// Wait from the first run to the first attempt, in seconds.
    static constexpr double FIRST_FETCH_DELAY = 5.0;
    /// Retry delay at start and after every success, in seconds.
    static constexpr float INITIAL_RETRY_DELAY = 1.0f;
    /// Factor applied to the retry delay before each retry.
    static constexpr float RETRY_DELAY_GROWTH = 1.5f;

    TimeController();
    ~TimeController() override;

    /// The controller that sends the requests (default: the registry's).
    void SetNetworkController(NetworkController* networkController) { _networkController = networkController; }

    /// Schedules the first attempt.
    void Start() override;
    void OnDestroy() override;

    /// Sends one time request now; a failure schedules a retry while the budget lasts.
    void FetchTime();
    /// The server time in whole Unix seconds, or -1 while unknown; refreshes AdditionalTime.
    int GetServerTime();

    /// Unix seconds of the last successful answer; -1 while none came.
    int ServerTime() const { return _serverTime; }
    /// Real seconds between the last success and the last GetServerTime().
    float AdditionalTime() const { return _additionalTime; }
    /// The wait before the next retry, in seconds.
    float RetryDelay() const { return _retryDelay; }
    /// Failed attempts so far (never reset).
    int RetryCount() const { return _retryCount; }
    /// True while a retry (or the first attempt) is waiting to run.
    bool IsFetchScheduled() const;

private:
    void OnTimeResponse(bool success, const std::optional<DateTimeResponseDTO>& response);
    void OnFetchFailed();
    void ScheduleFetch(double seconds);
    void CancelScheduledFetch();

    NetworkController* _networkController = nullptr;
    int _serverTime = -1;
    float _additionalTime = 0.0f;
    float _retryDelay = INITIAL_RETRY_DELAY;
    int _retryCount = 0;
    double _lastSuccessTime = -1.0;
    WaitHandle _scheduledFetch = 0;
};

}  // namespace ringfort
