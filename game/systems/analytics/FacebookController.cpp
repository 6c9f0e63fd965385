/*
 * Passes app events to the sender, holding back those that arrive before Init and releasing them
 * in their order of arrival.
 */
#include "game/systems/analytics/FacebookController.h"

#include "game/systems/registry/ControllerManager.h"
#include "services/AnalyticsSinks.h"

#include <charconv>

namespace ringfort {

void FacebookController::Init() {
    if (_initialized) return;
    _initialized = true;
    // The list is moved out and the flag is already set, so an event raised while these are sent
    // goes straight out and leaves the loop's list alone.
    std::vector<AnalyticsEvent> kept = std::move(_deferred);
    _deferred.clear();
    for (AnalyticsEvent& event : kept) Log(std::move(event));
}

void FacebookController::CustomEvent(const std::string& name, Parameters parameters) {
    AnalyticsEvent event{SERVICE_NAME, name, std::move(parameters)};
    if (!_initialized) {
        _deferred.push_back(std::move(event));
        return;
    }
    Log(std::move(event));
}

void FacebookController::CustomEvent(const std::string& name, Parameters parameters, double valueToSum) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, valueToSum);
    parameters.emplace_back("valueToSum", std::string(buffer, result.ptr));
    CustomEvent(name, std::move(parameters));
}

void FacebookController::Log(AnalyticsEvent event) {
    // Chosen at sending time, so a kept event uses the sender in force at Init.
    AnalyticsSender* sender = _sender ? _sender : ControllerManager::SharedAnalytics;
    if (sender) sender->Send(event);
}

}  // namespace ringfort
