#pragma once

#include <cstdint>

namespace backend {

/// Source of wall-clock time; injected so tests can move time at will.
class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the Unix epoch (UTC).
    virtual int64_t NowMillis() const = 0;
    /// Whole seconds since the Unix epoch (UTC), truncated.
    int64_t NowSeconds() const { return NowMillis() / 1000; }
};

}  // namespace backend
