/*
 * Counts events in windows that open with a key's first event, not at fixed clock times. The
 * public methods take the mutex and then use Full, which only looks, or Current, which opens or
 * restarts a window; these two must not lock, as the mutex is not recursive.
 */
#include "server/auth/RateLimiter.h"

namespace backend {

RateLimiter::RateLimiter(int limit, int windowSeconds, size_t capacity)
    : _limit(limit),
      _window(windowSeconds < 1 ? 1 : windowSeconds),
      _windows(capacity,
               [window = _window](const Window& w, int64_t now) { return w.Count == 0 || now - w.Start >= window; }) {}

RateLimiter::Window& RateLimiter::Current(const std::string& key, int64_t now) {
    Window& window = _windows.At(key, now);
    // With a window of 60 started at 100, an event at 159 still counts in it, while one at 160
    // opens a new window.
    if (window.Count == 0 || now - window.Start >= _window) window = {now, 0};
    return window;
}

bool RateLimiter::Full(const std::string& key, int64_t now) {
    Window* window = _windows.Find(key, now);
    // An ended window may still be stored, so its age is checked before its count.
    return window != nullptr && now - window->Start < _window && window->Count >= _limit;
}

bool RateLimiter::TryTake(const std::string& key, int64_t now) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (Full(key, now)) return false;
    ++Current(key, now).Count;
    return true;
}

bool RateLimiter::Exceeded(const std::string& key, int64_t now) {
    std::lock_guard<std::mutex> lock(_mutex);
    return Full(key, now);
}

void RateLimiter::Record(const std::string& key, int64_t now) {
    std::lock_guard<std::mutex> lock(_mutex);
    ++Current(key, now).Count;
}

void RateLimiter::Refund(const std::string& key, int64_t now) {
    std::lock_guard<std::mutex> lock(_mutex);
    Window* window = _windows.Find(key, now);
    if (window != nullptr && window->Count > 0) --window->Count;
}

void RateLimiter::Clear(const std::string& key, int64_t now) {
    std::lock_guard<std::mutex> lock(_mutex);
    Window* window = _windows.Find(key, now);
    if (window != nullptr) window->Count = 0;  // at rest: dropped on its turn
}

size_t RateLimiter::Size() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _windows.Size();
}

}  // namespace backend
