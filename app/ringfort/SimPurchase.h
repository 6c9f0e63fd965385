#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace ringfort {

/// One thing a simulated player bought between runs.
struct SimPurchase {
    /// What: "workshop CriticalChance 4" (its new level), "unlock Laser", "research AttackSpeed 2",
    /// "lab 2", "card slot 2", "card Damage".
    std::string Item;
    /// "crowns" or "gems".
    std::string Currency;
    double Price = 0.0;

    bool operator==(const SimPurchase&) const = default;
    nlohmann::ordered_json ToJson() const;
};

}  // namespace ringfort
