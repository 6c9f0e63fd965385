#pragma once

#include "engine/math/BigNumber.h"
#include "game/rules/economy/BuyAmount.h"

#include <functional>

namespace ringfort {

/// What a buy button offers for the chosen amount: how many levels and their summed price.
struct BulkQuote {
    /// Levels the purchase would add (0 at the level cap).
    int Levels = 0;
    /// The sum of those levels' prices, each at its own level.
    BigNumber Price = 0;
    /// Whether the funds cover the price (never at the level cap).
    bool IsAffordable = false;
};

/// Buying several levels of one upgrade at once: the price is the sum of the successive levels'
/// prices, and no purchase goes past the upgrade's highest level.
class BulkPurchase {
public:
    /// The price of the level bought from a level (the next level's price when at that level).
    using LevelPrice = std::function<BigNumber(int level)>;

    /// Levels one tap of each amount asks for (Max: as many as the funds cover).
    static constexpr int TEN_LEVELS = 10;

    /// The offer for amount at level of an upgrade capped at maxLevel, with funds to pay from.
    /// One and Ten quote their levels (fewer when the cap comes first) whether or not the funds
    /// cover them. Max quotes as many levels as the funds cover; when they cover none, the next
    /// level, unaffordable.
    static BulkQuote Quote(BuyAmount amount, int level, int maxLevel, const BigNumber& funds, const LevelPrice& price);
};

}  // namespace ringfort
