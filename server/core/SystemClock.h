#pragma once

#include "server/core/Clock.h"

namespace backend {

/// The operating system's real-time clock, optionally shifted (to rehearse tournament days).
class SystemClock : public Clock {
public:
    explicit SystemClock(int64_t offsetSeconds = 0) : _offsetMillis(offsetSeconds * 1000) {}
    /// Milliseconds since the Unix epoch from std::chrono::system_clock, plus the offset.
    int64_t NowMillis() const override;

private:
    int64_t _offsetMillis;
};

}  // namespace backend
