#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

namespace ringfort {

/// Rewarded advertising through the local ad mediation. Start-up initialises it.
class AdvertisementController : public Component {
public:
    /// Raised once the ad service has initialised, with whether tracking is allowed.
    static inline Hook<bool> TrackingEnabled;

    /// Starts the ad service; called once by start-up.
    void Init();
    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace ringfort
