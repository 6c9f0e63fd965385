#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ringfort::testing {

/// Collects every value a tween's setter received, in order.
template <class T>
struct Probe {
    std::vector<T> Values;

    std::function<void(T)> Setter() {
        return [this](T value) { Values.push_back(value); };
    }
    T Last() const { return Values.back(); }
};

/// Collects named events (callbacks) in the order they ran.
struct EventLog {
    std::vector<std::string> Events;

    std::function<void()> Note(std::string name) {
        return [this, name] { Events.push_back(name); };
    }
};

}  // namespace ringfort::testing
