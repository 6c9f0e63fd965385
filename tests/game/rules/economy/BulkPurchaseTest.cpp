/*
 * Checks bulk-buy quotes for level count, total price and affordability against prices added up
 * one level at a time. The first test runs a table of cases over a rising polynomial price, with
 * SumOf as the independent reference. The other two pass in simpler price functions, whose sums
 * can be worked out by hand or whose price is zero. The tests share no state, and each quote gets
 * its prices through the function handed to it.
 */
#include "game/rules/economy/BulkPurchase.h"

#include "game/rules/economy/GameUtilities.h"
#include "game/rules/records/PolynomialData.h"

#include <gtest/gtest.h>

#include <vector>

namespace ringfort {
namespace {

// 20 + 8 l^1.7 rounded down below 1000, the shipped first in-run price line: 20, 28, 46, 73, ...
BigNumber SteppedPrice(int level) {
    PolynomialData data;
    data.Base = 20.0f;
    data.GrowthRate = 8.0f;
    data.Exponent = 1.7f;
    BigNumber price = GameUtilities::GetPolynomial(level, data);
    return price < BigNumber(1000) ? price.Floor() : price;
}

// The straight sum of the successive prices, what every quote must charge.
BigNumber SumOf(int from, int levels) {
    // Zero levels leave the total at 0, which is the price expected of a quote at or beyond the
    // cap.
    BigNumber total = 0;
    for (int i = 0; i < levels; ++i) total += SteppedPrice(from + i);
    return total;
}

// The expected price has no column: the test derives it from Level and Levels, so an unaffordable
// row must still carry the price of the levels it shows.
struct QuoteCase {
    const char* Name;
    BuyAmount Amount;
    int Level;
    int MaxLevel;
    double Funds;
    int Levels;
    bool Affordable;
};

TEST(BulkPurchaseTest, AQuoteSumsTheSuccessiveLevelPricesWithinTheCap) {
    // Covers levels 3 to 12. With one less than this, Max drops to nine levels, while Ten keeps
    // all ten and reports them as unaffordable.
    const BigNumber ten = SumOf(3, 10);
    const QuoteCase cases[] = {
        {"one level", BuyAmount::One, 3, 25, 1e9, 1, true},
        {"one level, short of funds", BuyAmount::One, 3, 25, 10, 1, false},
        {"ten across price steps", BuyAmount::Ten, 3, 25, 1e9, 10, true},
        {"ten with exactly their price", BuyAmount::Ten, 3, 25, ten.ToDouble(), 10, true},
        {"ten with a crown too few", BuyAmount::Ten, 3, 25, ten.ToDouble() - 1, 10, false},
        {"the cap inside the ten", BuyAmount::Ten, 22, 25, 1e9, 3, true},
        {"ten at the cap", BuyAmount::Ten, 25, 25, 1e9, 0, false},
        {"one at the cap", BuyAmount::One, 25, 25, 1e9, 0, false},
        {"max with funds for all to the cap", BuyAmount::Max, 0, 25, 1e12, 25, true},
        {"max with exactly ten levels' price", BuyAmount::Max, 3, 25, ten.ToDouble(), 10, true},
        {"max a crown short of ten", BuyAmount::Max, 3, 25, ten.ToDouble() - 1, 9, true},
        {"max with nothing covered shows the next level", BuyAmount::Max, 3, 25, 1, 1, false},
        {"max at the cap", BuyAmount::Max, 25, 25, 1e12, 0, false},
        {"beyond the cap counts as at it", BuyAmount::Ten, 30, 25, 1e12, 0, false},
    };
    for (const QuoteCase& c : cases) {
        BulkQuote quote = BulkPurchase::Quote(c.Amount, c.Level, c.MaxLevel, BigNumber(c.Funds), SteppedPrice);
        EXPECT_EQ(quote.Levels, c.Levels) << c.Name;
        EXPECT_EQ(quote.IsAffordable, c.Affordable) << c.Name;
        EXPECT_EQ(quote.Price, SumOf(c.Level, c.Levels)) << c.Name;
    }
}

TEST(BulkPurchaseTest, TheSumsAreThoseOfTheListedPrices) {
    // 20, 28, 46, 73 at levels 0 to 3: one, ten (capped at 4) and max with 100 to spend.
    auto price = [](int level) {
        // The at call throws beyond level 3, so a quote that asked for the price at the cap of 4
        // would fail the test.
        return BigNumber(std::vector<double>{20, 28, 46, 73}.at(static_cast<size_t>(level)));
    };
    EXPECT_EQ(BulkPurchase::Quote(BuyAmount::One, 0, 4, BigNumber(0), price).Price, BigNumber(20));
    EXPECT_EQ(BulkPurchase::Quote(BuyAmount::Ten, 0, 4, BigNumber(0), price).Price, BigNumber(167));
    // 20 + 28 + 46 = 94 fits into 100, and adding 73 would make 167.
    BulkQuote max = BulkPurchase::Quote(BuyAmount::Max, 0, 4, BigNumber(100), price);
    EXPECT_EQ(max.Levels, 3);
    EXPECT_EQ(max.Price, BigNumber(94));
    EXPECT_EQ(BulkPurchase::Quote(BuyAmount::Max, 1, 4, BigNumber(100), price).Price, BigNumber(74));
}

TEST(BulkPurchaseTest, FreeLevelsStopAtTheCap) {
    // A price of 0 never exceeds the funds, so the cap alone has to end the count.
    BulkQuote quote = BulkPurchase::Quote(BuyAmount::Max, 0, 100, BigNumber(0), [](int) { return BigNumber(0); });
    EXPECT_EQ(quote.Levels, 100);
    EXPECT_TRUE(quote.IsAffordable);
}

}  // namespace
}  // namespace ringfort
