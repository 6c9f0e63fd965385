#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ringfort {

/// One reported event: the service it is meant for, its name and its text parameters in order.
struct AnalyticsEvent {
    /// The outside service the game addressed ("ByteBrew", "Firebase", ...).
    std::string Service;
    /// Event name.
    std::string Name;
    /// Parameters in the order they were given.
    std::vector<std::pair<std::string, std::string>> Parameters;

    /// The value of a parameter, or nullptr when the event has none of that name.
    const std::string* Find(const std::string& key) const {
        for (const auto& [name, value] : Parameters)
            if (name == key) return &value;
        return nullptr;
    }

    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace ringfort
