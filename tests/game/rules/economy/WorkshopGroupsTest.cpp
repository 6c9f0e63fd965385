/*
 * Checks how upgrade groups are picked from a small registry built by hand: the unlocked groups of
 * a category, the next locked group to offer, and the unit that an upgrade concerns. SetUp fills
 * the registry in a fixed order, and the group tests pass in lists of unlocked titles and compare
 * the titles that come back. Groups carry both a name and a title, and the two play different
 * parts: unlocking goes by title, while a name beginning with 000 keeps a group from being
 * offered.
 */
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/GameUtilities.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

class WorkshopGroupsTest : public testing::Test {
protected:
    // The order matters, because Ricochet standing before Multishot decides which is offered
    // first. The test framework builds a new fixture for each test, so the list starts empty.
    void SetUp() override {
        Add("000Attack", "Basics", WorkshopCategory::Attack);
        Add("Character0", "Ranger", WorkshopCategory::Characters);
        Add("AttackA", "Ricochet", WorkshopCategory::Attack);
        Add("Character1", "Rocketeer", WorkshopCategory::Characters);
        Add("AttackB", "Multishot", WorkshopCategory::Attack);
        Add("000Utility", "Plunder", WorkshopCategory::Utility);
        Add("000Late", "Hidden", WorkshopCategory::Defense);
    }

    // Fields not set here, such as the cost and the list of upgrades, keep the record's defaults.
    void Add(std::string name, std::string title, WorkshopCategory category) {
        WorkshopUpgradeGroupData group;
        group.Name = std::move(name);
        group.Title = std::move(title);
        group.WorkshopCategory = category;
        _resources.WorkshopUpgradeGroups.push_back(group);
    }

    // Keeps the order of the groups, so a comparison checks the sequence too. The pointers are
    // read without a test, so the list must hold no null.
    std::vector<std::string> Titles(const std::vector<const WorkshopUpgradeGroupData*>& groups) {
        std::vector<std::string> titles;
        for (const WorkshopUpgradeGroupData* group : groups) titles.push_back(group->Title);
        return titles;
    }

    GameResources _resources;
};

TEST_F(WorkshopGroupsTest, UnlockedGroupsOfACategoryComeInTheProfilesOrder) {
    // Multishot stands before Basics here but after it in the registry, which shows whose order
    // the result follows. Unknown has no record and is passed over.
    const std::vector<std::string> unlocked{"Multishot", "Ranger", "Basics", "Unknown", "Plunder"};
    EXPECT_EQ(Titles(GameUtilities::GetUnlockedWorkshopUpgradeGroupsByCategory(_resources, unlocked,
                                                                               WorkshopCategory::Attack)),
              (std::vector<std::string>{"Multishot", "Basics"}));
    EXPECT_EQ(Titles(GameUtilities::GetUnlockedWorkshopUpgradeGroupsByCategory(_resources, unlocked,
                                                                               WorkshopCategory::Characters)),
              (std::vector<std::string>{"Ranger"}));
    // The registry does have a Defense group, Hidden, but it isn't in the unlocked list.
    EXPECT_TRUE(
        GameUtilities::GetUnlockedWorkshopUpgradeGroupsByCategory(_resources, unlocked, WorkshopCategory::Defense)
            .empty());
}

struct OfferCase {
    std::vector<std::string> Unlocked;
    WorkshopCategory Category;
    const char* ExpectedTitle;  // nullptr for no offer
};

// The registry is searched in its own order. With nothing unlocked, Basics comes first for Attack
// but is skipped for its 000 name, so Ricochet is offered; once that is unlocked, Multishot
// follows, and after both there is no offer.
TEST_F(WorkshopGroupsTest, TheOfferIsTheFirstLockedGroupNotOwnedFromTheStart) {
    const OfferCase cases[] = {
        {{}, WorkshopCategory::Attack, "Ricochet"},  // "000" groups are never offered
        {{"Ricochet"}, WorkshopCategory::Attack, "Multishot"},
        {{"Ricochet", "Multishot"}, WorkshopCategory::Attack, nullptr},
        {{"Ranger"}, WorkshopCategory::Characters, "Rocketeer"},
        {{}, WorkshopCategory::Characters, "Ranger"},
        {{}, WorkshopCategory::Defense, nullptr},  // only a "000" group is left
        {{}, WorkshopCategory::Utility, nullptr},
    };
    for (const OfferCase& c : cases) {
        const WorkshopUpgradeGroupData* offer = GameUtilities::GetNextWorkshopUpgradeGroupCategory(
            c.Unlocked, _resources.WorkshopUpgradeGroups, c.Category);
        if (!c.ExpectedTitle)
            EXPECT_EQ(offer, nullptr) << EnumName(c.Category);
        else {
            // Leaves the test on a null offer, because the next line reads its title.
            ASSERT_NE(offer, nullptr) << EnumName(c.Category);
            EXPECT_EQ(offer->Title, c.ExpectedTitle);
        }
    }
}

// Zero is a real unit id, so -1 stands for an upgrade that isn't of the kind asked about.
// RocketCharacterQuantity gives 1 as a quantity upgrade and -1 as a spawn rate upgrade, and a
// damage upgrade gives -1 for both.
TEST(UnitIdMapsTest, QuantityAndSpawnRateUpgradesNameTheirUnit) {
    const std::tuple<WorkshopUpgrade, int, int> cases[] = {
        {WorkshopUpgrade::RangeCharacterQuantity, 0, -1},   {WorkshopUpgrade::RocketCharacterQuantity, 1, -1},
        {WorkshopUpgrade::BomberCharacterQuantity, 2, -1},  {WorkshopUpgrade::LaserCharacterQuantity, 3, -1},
        {WorkshopUpgrade::RangeCharacterSpawnRate, -1, 0},  {WorkshopUpgrade::RocketCharacterSpawnRate, -1, 1},
        {WorkshopUpgrade::BomberCharacterSpawnRate, -1, 2}, {WorkshopUpgrade::LaserCharacterSpawnRate, -1, 3},
        {WorkshopUpgrade::RangeCharacterDamage, -1, -1},    {WorkshopUpgrade::Damage, -1, -1},
        {WorkshopUpgrade::LaserCharacterHealth, -1, -1},
    };
    for (auto [upgrade, quantityUnit, spawnRateUnit] : cases) {
        EXPECT_EQ(GameUtilities::GetQuantityUpgradeUnitId(upgrade), quantityUnit) << EnumName(upgrade);
        EXPECT_EQ(GameUtilities::GetSpawnRateUpgradeUnitId(upgrade), spawnRateUnit) << EnumName(upgrade);
    }
}

}  // namespace
