#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <utility>

namespace ringfort {

/// Attribution tracker: sends the install-attribution events. Connected with the advertising.
class TrackingController : public Component {
public:
    /// Sends an attribution event by name ("launch_app", "achieve_level", "registration").
    void SendAdjustEvent(const std::string& eventName) {
        if (_sink) _sink(eventName);
    }
    /// Where attribution events go (the attribution service); none until connected.
    void SetSink(std::function<void(const std::string&)> sink) { _sink = std::move(sink); }

private:
    std::function<void(const std::string&)> _sink;
};

}  // namespace ringfort
