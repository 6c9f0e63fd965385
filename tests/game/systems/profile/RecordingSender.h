#pragma once

#include "services/AnalyticsSender.h"

#include <string>
#include <vector>

namespace ringfort {

/// Keeps every event it is given, for tests to read.
class RecordingSender : public AnalyticsSender {
public:
    void Send(const AnalyticsEvent& event) override { Events.push_back(event); }

    /// Names of the events sent, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : Events) names.push_back(event.Name);
        return names;
    }

    std::vector<AnalyticsEvent> Events;
};

}  // namespace ringfort
