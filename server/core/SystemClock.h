#pragma once

#include "server/core/Clock.h"

namespace backend {

/// The operating system's real-time clock.
class SystemClock : public Clock {
public:
    /// Milliseconds since the Unix epoch from std::chrono::system_clock.
    int64_t NowMillis() const override;
};

}  // namespace backend
