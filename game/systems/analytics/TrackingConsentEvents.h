#pragma once

#include "engine/core/Hook.h"

namespace ringfort {

/// The ad service's tracking-consent hook, declared with the tracking controller that hears it;
/// AdvertisementController offers it under the same name.
struct TrackingConsentEvents {
    /// Raised once the ad service has initialised, with whether tracking is allowed.
    static inline thread_local Hook<bool> TrackingEnabled;
};

}  // namespace ringfort
