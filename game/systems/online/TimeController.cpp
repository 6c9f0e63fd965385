/*
 * Keeps a server clock by storing the last answered time together with the engine time at which it
 * came, and adding the time elapsed since. Start schedules the first fetch; each answer either
 * renews that pair or counts as a failure that may schedule another fetch. At most one scheduled
 * fetch waits at a time.
 */
#include "game/systems/online/TimeController.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/systems/online/NetworkController.h"
#include "game/systems/registry/ControllerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringfort {

TimeController::TimeController() = default;
TimeController::~TimeController() = default;

void TimeController::Start() {
    if (!_networkController && ControllerManager::Instance)
        _networkController = ControllerManager::Instance->NetworkController;
    ScheduleFetch(FIRST_FETCH_DELAY);
}

void TimeController::OnDestroy() { CancelScheduledFetch(); }

void TimeController::FetchTime() {
    // A fetch asked for from outside replaces a waiting retry rather than doubling the chain.
    CancelScheduledFetch();
    if (!_networkController) {
        OnFetchFailed();
        return;
    }
    _networkController->GetTimeRequest(
        ComponentHandle(*this).Guard([this](bool success, const std::optional<DateTimeResponseDTO>& response) {
            OnTimeResponse(success, response);
        }));
}

void TimeController::OnTimeResponse(bool success, const std::optional<DateTimeResponseDTO>& response) {
    std::optional<int> serverTime = success && response ? response->ToUnixSeconds() : std::nullopt;
    // An answer that is not a real moment is no better than none.
    if (!serverTime) {
        OnFetchFailed();
        return;
    }
    _serverTime = *serverTime;
    _lastSuccessTime = Time::RealtimeSinceStartup();
    _retryDelay = INITIAL_RETRY_DELAY;
    TimeFetched.Raise(_serverTime);
}

// A missing network controller and an unusable answer both end up here. Starting from 1 s, the
// first four failures in a row schedule waits of 1.5, 2.25, 3.375 and 5.0625 s; the fifth
// schedules nothing. A success resets the wait but not the count.
void TimeController::OnFetchFailed() {
    ++_retryCount;
    if (_retryCount >= MaxRetries) return;
    _retryDelay = std::min(_retryDelay * RETRY_DELAY_GROWTH, MaxRetryDelay);
    ScheduleFetch(_retryDelay);
}

int TimeController::GetServerTime() {
    if (_serverTime == -1) return -1;
    double elapsed = Time::RealtimeSinceStartup() - _lastSuccessTime;
    _additionalTime = static_cast<float>(elapsed);
    // With 1000 fetched at engine time 20.0, a call at 25.7 gives 1005.7 and returns 1005. The
    // limit is applied before the cast because converting an out-of-range double to int is
    // undefined.
    double now = std::floor(static_cast<double>(_serverTime) + elapsed);
    // Times are kept in 32 bits; past its end the clock stops rather than wrapping.
    return static_cast<int>(std::min(now, static_cast<double>(std::numeric_limits<int>::max())));
}

bool TimeController::IsFetchScheduled() const {
    return _scheduledFetch != 0 && Engine::HasInstance() && Scheduler::Main().IsPending(_scheduledFetch);
}

void TimeController::ScheduleFetch(double seconds) {
    CancelScheduledFetch();
    _scheduledFetch = Scheduler::Main().After(
        seconds,
        [this] {
            // Cleared first because FetchTime cancels any waiting fetch, and this one is already
            // running.
            _scheduledFetch = 0;
            FetchTime();
        },
        &GetNode());
}

void TimeController::CancelScheduledFetch() {
    if (_scheduledFetch != 0 && Engine::HasInstance()) Scheduler::Main().Cancel(_scheduledFetch);
    _scheduledFetch = 0;
}

}  // namespace ringfort
