#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace backend {

/// Per-key state that falls back to its resting value on its own (a rate window that ended, a
/// bucket that refilled). A key at rest is the same as an absent key, so every call looks at the
/// two oldest keys and drops them if they are at rest: memory follows the keys in use, no call
/// sweeps the whole map, and past capacity the oldest key is dropped whatever its state.
/// Not thread-safe: the owner locks around it.
template <typename State>
class ExpiringKeyMap {
public:
    /// Tells whether a state has returned to rest at a time.
    using AtRest = std::function<bool(const State&, int64_t now)>;

    ExpiringKeyMap(size_t capacity, AtRest atRest)
        : _capacity(capacity < 1 ? 1 : capacity), _atRest(std::move(atRest)) {}

    /// The state of key, made fresh (State{}) when absent.
    State& At(const std::string& key, int64_t now) {
        DropRested(now);
        auto found = _entries.find(key);
        if (found != _entries.end()) return found->second;
        if (_entries.size() >= _capacity) DropOldest();
        _order.push_back(key);
        return _entries.emplace(key, State{}).first->second;
    }

    /// The state of key, or null when it is absent (nothing is created).
    State* Find(const std::string& key, int64_t now) {
        DropRested(now);
        auto found = _entries.find(key);
        return found == _entries.end() ? nullptr : &found->second;
    }

    /// Keys held now.
    size_t Size() const { return _entries.size(); }

private:
    // Two a call: the round through the map outpaces the one new key a call can add.
    void DropRested(int64_t now) {
        for (int i = 0; i < 2 && !_order.empty(); ++i) {
            std::string key = std::move(_order.front());
            _order.pop_front();
            auto found = _entries.find(key);
            if (_atRest(found->second, now))
                _entries.erase(found);
            else
                _order.push_back(std::move(key));
        }
    }

    void DropOldest() {
        _entries.erase(_order.front());
        _order.pop_front();
    }

    size_t _capacity;
    AtRest _atRest;
    std::unordered_map<std::string, State> _entries;
    // Every key of _entries exactly once, oldest first (keys still in use go round to the back).
    std::deque<std::string> _order;
};

}  // namespace backend
