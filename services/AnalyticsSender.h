#pragma once

#include "services/AnalyticsEvent.h"

namespace ringfort {

/// Where the game's analytics events go. Sending never fails towards the game.
class AnalyticsSender {
public:
    virtual ~AnalyticsSender() = default;
    /// Reports one event.
    virtual void Send(const AnalyticsEvent& event) = 0;
};

}  // namespace ringfort
