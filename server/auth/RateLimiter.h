#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

/// Counts events per key in fixed windows and tells when a key has used up its allowance.
class RateLimiter {
public:
    /// limit events per key within each windowSeconds.
    RateLimiter(int limit, int windowSeconds);
    /// True when key has reached the limit in the current window.
    bool Exceeded(const std::string& key, int64_t now);
    /// Counts one event for key.
    void Record(const std::string& key, int64_t now);
    /// Forgets key (after a successful sign-in, for instance).
    void Clear(const std::string& key);

private:
    struct Window {
        int64_t Start = 0;
        int Count = 0;
    };
    void PruneIfLarge(int64_t now);

    int _limit;
    int _window;
    std::mutex _mutex;
    std::unordered_map<std::string, Window> _windows;
};

}  // namespace backend
