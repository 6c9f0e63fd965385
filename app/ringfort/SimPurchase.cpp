/*
 * Turns a purchase into a JSON object with fixed key order.
 */
#include "app/ringfort/SimPurchase.h"

#include <nlohmann/json.hpp>

namespace ringfort {

nlohmann::ordered_json SimPurchase::ToJson() const {
    return {{"item", Item}, {"currency", Currency}, {"price", Price}};
}

}  // namespace ringfort
