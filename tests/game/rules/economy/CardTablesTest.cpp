/*
 * Checks the card progression tables and the random card draw built on copy counts. The table
 * tests compare star levels, copy counters, running totals and slot prices with literal values or
 * a sum made on the spot. The draw tests seed the generator, hand in a map from card name to
 * copies owned, and compare the set of cards drawn, or a single result, with the cards that should
 * still be available.
 */
#include "engine/core/Random.h"
#include "game/rules/economy/GameUtilities.h"

#include <gtest/gtest.h>

#include <set>

using namespace ringfort;

namespace {

struct StarCase {
    int Count;
    int Stars;
    int Gathered;  // copies toward the next star
    int Needed;    // copies the next star takes, -1 at the top
};

// Most rows sit on a star threshold or one copy below it. Copies used for earlier stars are taken
// off: 7 copies are 2 stars, and 7 - 3 leaves 4 of the 5 needed. At the top the surplus still
// counts, so 100 copies give 100 - 80 = 20.
const StarCase STAR_CASES[] = {
    {0, 1, 0, 3},    {2, 1, 2, 3},   {3, 2, 0, 5},    {7, 2, 4, 5},   {8, 3, 0, 8},    {15, 3, 7, 8},  {16, 4, 0, 12},
    {27, 4, 11, 12}, {28, 5, 0, 20}, {47, 5, 19, 20}, {48, 6, 0, 32}, {79, 6, 31, 32}, {80, 7, 0, -1}, {100, 7, 20, -1},
};

TEST(CardTablesTest, StarsAndCopyCountersFollowTheRunningTotals) {
    for (const StarCase& c : STAR_CASES) {
        EXPECT_EQ(GameUtilities::GetCardStarCount(c.Count), c.Stars) << c.Count << " copies";
        EXPECT_EQ(GameUtilities::GetLevelCardCount(c.Count), c.Gathered) << c.Count << " copies";
        EXPECT_EQ(GameUtilities::GetNextLevelCardCount(c.Count), c.Needed) << c.Count << " copies";
    }
}

TEST(CardTablesTest, TotalsAreTheRunningSumsOfTheStepCounts) {
    int total = 0;
    for (size_t i = 0; i < GameUtilities::CardLevelCounts.size(); ++i) {
        total += GameUtilities::CardLevelCounts[i];
        EXPECT_EQ(GameUtilities::CardLevelTotalCounts[i], total) << "index " << i;
    }
}

TEST(CardTablesTest, SlotsCostTheirTableEntryThenTheCapPrice) {
    const std::pair<int, int> cases[] = {{0, 0},     {1, 50},    {2, 100},    {8, 750},   {9, 1000},
                                         {14, 2500}, {16, 4500}, {17, 99999}, {40, 99999}};
    for (auto [slots, gems] : cases) EXPECT_EQ(GameUtilities::GetNewCardSlotCost(slots), gems) << slots << " slots";
}

class RandomCardTest : public testing::Test {
protected:
    // Seeding before each test keeps its draws independent of which tests ran earlier.
    void SetUp() override { ringfort::Random::InitState(1234); }

    // Every card drawn in many draws from `counts`.
    static std::set<CardEnum> Draws(const std::map<std::string, int>& counts) {
        std::set<CardEnum> drawn;
        // The set drops repeats, so the number of draws must be large enough for every available
        // card to turn up at least once.
        for (int i = 0; i < 600; ++i) drawn.insert(GameUtilities::GetRandomNewCard(counts));
        return drawn;
    }

    static std::map<std::string, int> AllDrawableAt(int copies) {
        std::map<std::string, int> counts;
        for (int id = 0; id <= static_cast<int>(CardEnum::FreeUpgrades); ++id)
            counts[std::string(EnumName(static_cast<CardEnum>(id)))] = copies;
        return counts;
    }
};

TEST_F(RandomCardTest, ANewPlayerDrawsOnlyFromPowerToFreeUpgradesAndAllOfThem) {
    // An empty map has no entry for any card, so a missing name must count as still drawable.
    std::set<CardEnum> expected;
    for (int id = 0; id <= static_cast<int>(CardEnum::FreeUpgrades); ++id) expected.insert(static_cast<CardEnum>(id));
    EXPECT_EQ(Draws({}), expected);
}

TEST_F(RandomCardTest, ACardWithEightyCopiesIsNoLongerDrawnButSeventyNineIs) {
    // Starting with every card at the limit leaves just the two lowered below as possible results.
    std::map<std::string, int> counts = AllDrawableAt(80);
    counts["Crowns"] = 79;
    counts["Range"] = 12;
    EXPECT_EQ(Draws(counts), (std::set<CardEnum>{CardEnum::Range, CardEnum::Crowns}));
}

TEST_F(RandomCardTest, HighCardsInTheMapDoNotMakeThemDrawable) {
    std::map<std::string, int> counts = AllDrawableAt(80);
    counts["HeroMode"] = 0;
    counts["DeathRay"] = 3;
    EXPECT_EQ(GameUtilities::GetRandomNewCard(counts), CardEnum::None);
}

TEST_F(RandomCardTest, EveryDrawableCardAtEightyGivesNone) {
    EXPECT_EQ(GameUtilities::GetRandomNewCard(AllDrawableAt(80)), CardEnum::None);
    // A count far above 80 shows that the limit is a threshold and not an exact match.
    EXPECT_EQ(GameUtilities::GetRandomNewCard(AllDrawableAt(500)), CardEnum::None);
}

}  // namespace
