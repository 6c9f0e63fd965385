#include "server/auth/RateLimiter.h"

namespace backend {
namespace {

// Above this many keys, stale windows are swept so a flood of addresses cannot grow memory forever.
constexpr size_t PRUNE_THRESHOLD = 100000;

}  // namespace

RateLimiter::RateLimiter(int limit, int windowSeconds) : _limit(limit), _window(windowSeconds < 1 ? 1 : windowSeconds) {}

bool RateLimiter::Exceeded(const std::string& key, int64_t now) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _windows.find(key);
    if (it == _windows.end() || now - it->second.Start >= _window) return false;
    return it->second.Count >= _limit;
}

void RateLimiter::Record(const std::string& key, int64_t now) {
    std::lock_guard<std::mutex> lock(_mutex);
    PruneIfLarge(now);
    Window& window = _windows[key];
    if (now - window.Start >= _window) window = {now, 0};
    ++window.Count;
}

void RateLimiter::Clear(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    _windows.erase(key);
}

void RateLimiter::PruneIfLarge(int64_t now) {
    if (_windows.size() < PRUNE_THRESHOLD) return;
    for (auto it = _windows.begin(); it != _windows.end();) {
        it = now - it->second.Start >= _window ? _windows.erase(it) : std::next(it);
    }
}

}  // namespace backend
