/*
 * Works out a purchase offer without spending anything. Quote limits the request to the levels
 * left below the cap, then either sums a fixed number of levels or adds levels while the funds
 * last.
 */
#include "game/rules/economy/BulkPurchase.h"

#include <algorithm>

namespace ringfort {

namespace {

BulkQuote Fixed(int levels, int level, const BigNumber& funds, const BulkPurchase::LevelPrice& price) {
    BulkQuote quote;
    quote.Levels = levels;
    for (int i = 0; i < levels; ++i) quote.Price += price(level + i);
    // At the cap the price is 0, which funds of 0 would cover, so the level count is tested too.
    quote.IsAffordable = levels > 0 && funds >= quote.Price;
    return quote;
}

BulkQuote AsManyAsCovered(int room, int level, const BigNumber& funds, const BulkPurchase::LevelPrice& price) {
    BulkQuote quote;
    while (quote.Levels < room) {
        // The sum is tested before it is stored: with funds 25 and prices 10, 12, 14 the totals
        // run 10, 22, 36, giving 2 levels for 22.
        BigNumber total = quote.Price + price(level + quote.Levels);
        if (total > funds) break;
        quote.Price = total;
        ++quote.Levels;
    }
    if (quote.Levels > 0) {
        quote.IsAffordable = true;
        return quote;
    }
    // Nothing is covered: show what the next level would take.
    return Fixed(std::min(room, 1), level, funds, price);
}

}  // namespace

BulkQuote BulkPurchase::Quote(BuyAmount amount, int level, int maxLevel, const BigNumber& funds,
                              const LevelPrice& price) {
    int room = std::max(maxLevel - level, 0);
    switch (amount) {
        case BuyAmount::Ten:
            return Fixed(std::min(room, TEN_LEVELS), level, funds, price);
        case BuyAmount::Max:
            return AsManyAsCovered(room, level, funds, price);
        case BuyAmount::One:
            break;
    }
    return Fixed(std::min(room, 1), level, funds, price);
}

}  // namespace ringfort
