/*
 * Passes an event, while sharing is on, to each registered sink in the order added, through one
 * pointer list for owned and borrowed sinks.
 */
#include "services/AnalyticsSinks.h"

namespace ringfort {

void AnalyticsSinks::Add(std::unique_ptr<AnalyticsSender> sink) {
    if (!sink) return;
    _sinks.push_back(sink.get());
    _owned.push_back(std::move(sink));
}

void AnalyticsSinks::Add(AnalyticsSender& sink) { _sinks.push_back(&sink); }

void AnalyticsSinks::Send(const AnalyticsEvent& event) {
    if (!_enabled) return;
    for (AnalyticsSender* sink : _sinks) sink->Send(event);
}

}  // namespace ringfort
