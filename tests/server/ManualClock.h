#pragma once

#include <atomic>

#include "server/core/Clock.h"

/// A clock the test sets and moves by hand.
class ManualClock : public backend::Clock {
public:
    /// Starts at the given Unix seconds.
    explicit ManualClock(int64_t seconds) : _millis(seconds * 1000) {}
    int64_t NowMillis() const override { return _millis.load(); }
    /// Jumps to a Unix time in seconds.
    void SetSeconds(int64_t seconds) { _millis = seconds * 1000; }
    /// Jumps to a Unix time in milliseconds.
    void SetMillis(int64_t millis) { _millis = millis; }
    /// Moves forward by seconds.
    void Advance(int64_t seconds) { _millis += seconds * 1000; }

private:
    std::atomic<int64_t> _millis;
};
