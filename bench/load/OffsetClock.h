#pragma once

#include <chrono>

#include "server/core/Clock.h"

/// The system clock shifted by a fixed offset, so a run can happen "on a Wednesday" (joining
/// tournaments) at full real-time speed.
class OffsetClock : public backend::Clock {
public:
    /// Shifts so that now reads as startMillis.
    explicit OffsetClock(int64_t startMillis) : _offset(startMillis - SystemMillis()) {}
    int64_t NowMillis() const override { return SystemMillis() + _offset; }

private:
    static int64_t SystemMillis() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    int64_t _offset;
};
