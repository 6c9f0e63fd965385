#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "server/auth/ExpiringKeyMap.h"

namespace backend {

/// Counts events per key in fixed windows and tells when a key has used up its allowance. Memory
/// is bounded: keys whose window ended are dropped a few at a time, and at most capacity are kept.
class RateLimiter {
public:
    /// Keys kept at most unless told otherwise.
    static constexpr size_t DEFAULT_CAPACITY = 200000;

    /// limit events per key within each windowSeconds.
    RateLimiter(int limit, int windowSeconds, size_t capacity = DEFAULT_CAPACITY);
    /// Counts one event for key unless that would pass the limit; false (nothing counted) then.
    /// Checking and counting are one step, so parallel callers cannot all slip under the limit.
    bool TryTake(const std::string& key, int64_t now);
    /// True when key has reached the limit in the current window (creates no key).
    bool Exceeded(const std::string& key, int64_t now);
    /// Counts one event for key, past the limit too.
    void Record(const std::string& key, int64_t now);
    /// Gives back one event counted for key (an attempt that turned out to be good).
    void Refund(const std::string& key, int64_t now);
    /// Forgets key's count (after a successful sign-in, for instance).
    void Clear(const std::string& key, int64_t now);
    /// Keys held now.
    size_t Size();

private:
    struct Window {
        int64_t Start = 0;
        int Count = 0;
    };
    Window& Current(const std::string& key, int64_t now);
    bool Full(const std::string& key, int64_t now);

    int _limit;
    int _window;
    std::mutex _mutex;
    ExpiringKeyMap<Window> _windows;
};

}  // namespace backend
