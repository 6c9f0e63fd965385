#pragma once

#include <gtest/gtest.h>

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
    /// The latest value; a test failure (not a crash) when there was none.
    T Last() const {
        if (Values.empty()) {
            ADD_FAILURE() << "the setter was never called";
            return T{};
        }
        return Values.back();
    }
};

/// Collects named events (callbacks) in the order they ran.
struct EventLog {
    std::vector<std::string> Events;

    std::function<void()> Note(std::string name) {
        return [this, name] { Events.push_back(name); };
    }
};

}  // namespace ringfort::testing
