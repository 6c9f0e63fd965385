/*
 * Checks the game's real data files against what the rules expect of them: the needed records
 * exist, lookups lead back to the same records, prices and values don't fall as levels rise, and a
 * new player can afford something. The folder is loaded once for the whole suite into a shared
 * registry, and the tests read it through a constant reference, so their order doesn't matter.
 * SetUp stops a test when that load failed, so the bodies can assume a filled registry. The
 * economy checks evaluate the loaded curves with GameUtilities instead of comparing fixed numbers.
 */
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/profile/OfflineEarnings.h"

#include <gtest/gtest.h>

#include <set>
#include "SourceDir.h"

using namespace ringfort;

namespace {

// The shipped data folder, loaded once for every test here.
class ShippedDataTest : public testing::Test {
protected:
    // Runs once, before the first test of the suite. The outcome is stored instead of asserted, so
    // that SetUp can report it for each test.
    static void SetUpTestSuite() {
        _resources = new GameResources();
        _loaded = GameDataLoader::Load(std::filesystem::path(RINGFORT_SOURCE_DIR) / "data", *_resources, _error);
    }
    // Clearing the pointer leaves no dangling address behind, and a repeated run of the suite can
    // load again.
    static void TearDownTestSuite() {
        delete _resources;
        _resources = nullptr;
    }
    // A fatal failure in SetUp makes the framework skip the test body, which would otherwise read
    // a registry that didn't load.
    void SetUp() override { ASSERT_TRUE(_loaded) << _error; }

    // Hands out the shared registry as constant, so a test can't change the data for the ones
    // after it.
    static const GameResources& Resources() { return *_resources; }

private:
    // These are static because the suite functions run without a fixture object, and the test
    // framework builds a new object for each test.
    static inline GameResources* _resources = nullptr;
    static inline bool _loaded = false;
    static inline std::string _error;
};

TEST_F(ShippedDataTest, EveryPlayerUnitAndTheBaseHaveARecordInTheUnitTable) {
    for (int id : {0, 1, 2, 3, 50}) {
        const UnitData* unit = Resources().GetUnitData(id);
        ASSERT_NE(unit, nullptr) << "unit " << id;
        EXPECT_EQ(unit->UnitId, id);
        EXPECT_EQ(unit->DataType, UnitType::Player);
        EXPECT_GT(unit->BaseHealth, 0.0f);
    }
    // An id without a record gives null, not a neighbouring unit.
    EXPECT_EQ(Resources().GetUnitData(4), nullptr);
}

TEST_F(ShippedDataTest, PlayerUnitsFlockAndAttackTheBaseDoesNeither) {
    for (int id : {0, 1, 2, 3}) {
        const UnitData* unit = Resources().GetUnitData(id);
        ASSERT_NE(unit->FlockBehavior, nullptr) << "unit " << id;
        EXPECT_GT(unit->BasePower, 0.0f);
        EXPECT_GT(unit->BaseAttackSpeed, 0.0f);
        EXPECT_GT(unit->AttackDistance, 0.0f);
        EXPECT_FALSE(unit->ProjectileTemplate.empty());
    }
    // The base shares a table with the moving units, so a record with no flock behaviour and no
    // attack speed is valid there.
    const UnitData* base = Resources().GetUnitData(GameResources::TOWER_UNIT_ID);
    EXPECT_EQ(base->FlockBehavior, nullptr);
    EXPECT_EQ(base->BaseAttackSpeed, 0.0f);
}

TEST_F(ShippedDataTest, EnemyListHoldsBasicRangedFastTankInThatOrderAndTheBossApart) {
    // The position in the list matters as well as the id: the boss check below takes index 3 as
    // the tank.
    const std::vector<int> expected{100, 101, 102, 103};
    ASSERT_EQ(Resources().EnemyUnitDatas.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Resources().EnemyUnitDatas[i].UnitId, expected[i]);
        EXPECT_EQ(Resources().EnemyUnitDatas[i].DataType, UnitType::Enemy);
        // Compares addresses, so the lookup has to return the record in this list and not a copy
        // of it.
        EXPECT_EQ(Resources().GetEnemyUnitData(expected[i]), &Resources().EnemyUnitDatas[i]);
    }
    EXPECT_EQ(Resources().BossUnitData.UnitId, GameResources::BOSS_UNIT_ID);
    EXPECT_EQ(Resources().BossUnitData.DataType, UnitType::Enemy);
    EXPECT_GT(Resources().BossUnitData.BaseHealth, Resources().EnemyUnitDatas[3].BaseHealth);
}

TEST_F(ShippedDataTest, EveryUpgradeHasOneRecordAndEveryListedUpgradeIsFound) {
    // Together with the loop this rules out duplicates: 44 different upgrades each find a record
    // of their own, so 44 records leave no room for a second one.
    EXPECT_EQ(Resources().WorkshopUpgradeDatas.size(), 44u);
    for (const auto& [upgrade, name] : EnumNames<WorkshopUpgrade>::Entries) {
        const WorkshopUpgradeData* data = Resources().GetWorkshopUpgradeData(name);
        ASSERT_NE(data, nullptr) << name;
        EXPECT_EQ(data->WorkshopUpgrade, upgrade);
        // A last level below 1 would leave nothing to buy.
        EXPECT_GE(data->MaxLevel, 1) << name;
        EXPECT_FALSE(data->Title.empty()) << name;
    }
    // Groups hold pointers to upgrade records, so a null here would be a listed upgrade without a
    // record.
    for (const WorkshopUpgradeGroupData& group : Resources().WorkshopUpgradeGroups)
        for (const WorkshopUpgradeData* upgrade : group.WorkshopUpgradeDatas) EXPECT_NE(upgrade, nullptr) << group.Name;
}

TEST_F(ShippedDataTest, UnitGroupsAndStartingGroupsExist) {
    for (int id = 0; id < 4; ++id) {
        const WorkshopUpgradeGroupData* group =
            Resources().GetWorkshopUpgradeGroupDataByName("Character" + std::to_string(id));
        ASSERT_NE(group, nullptr) << "Character" << id;
        EXPECT_EQ(group->WorkshopCategory, WorkshopCategory::Characters);
        // Going from name to record and from its title back must end at the same address, which
        // fails if an earlier group has the same title.
        EXPECT_EQ(Resources().GetWorkshopUpgradeGroupData(group->Title), group);
    }
    // Several owned groups in one category count once, since only the categories covered matter.
    std::set<WorkshopCategory> owned;
    for (const WorkshopUpgradeGroupData& group : Resources().WorkshopUpgradeGroups)
        if (group.Name.starts_with("000")) owned.insert(group.WorkshopCategory);
    // Every tab but the units' one starts with a group the player owns.
    EXPECT_EQ(owned, (std::set<WorkshopCategory>{WorkshopCategory::Attack, WorkshopCategory::Defense,
                                                 WorkshopCategory::Utility}));
}

TEST_F(ShippedDataTest, EveryCategoryOffersAGroupToUnlockAtTheStart) {
    // Gathers what a new player owns: the 000 groups and Character0. Titles are collected because
    // the offer function compares against titles.
    std::vector<std::string> startingTitles;
    for (const WorkshopUpgradeGroupData& group : Resources().WorkshopUpgradeGroups)
        if (group.Name.starts_with("000") || group.Name == "Character0") startingTitles.push_back(group.Title);
    for (WorkshopCategory category : {WorkshopCategory::Characters, WorkshopCategory::Attack, WorkshopCategory::Defense,
                                      WorkshopCategory::Utility}) {
        const WorkshopUpgradeGroupData* offer = GameUtilities::GetNextWorkshopUpgradeGroupCategory(
            startingTitles, Resources().WorkshopUpgradeGroups, category);
        ASSERT_NE(offer, nullptr) << EnumName(category);
        // A group on offer has to cost something, in contrast to the starting groups, whose cost
        // is checked to be zero further down.
        EXPECT_GT(offer->Cost, BigNumber(0));
    }
}

TEST_F(ShippedDataTest, EveryCardZeroToNineteenHasARecordWithAValuePlaceholder) {
    EXPECT_EQ(Resources().CardDatas.size(), 20u);
    // MaxCardCount is used as the end of the range, so ids run from 0 to one below it. None is -1
    // and isn't visited.
    for (int id = 0; id < static_cast<int>(CardEnum::MaxCardCount); ++id) {
        const CardData* card = Resources().GetCardData(static_cast<CardEnum>(id));
        ASSERT_NE(card, nullptr) << "card " << id;
        EXPECT_EQ(static_cast<int>(card->Card), id);
        EXPECT_NE(card->Description.find("(v)"), std::string::npos) << card->Title;
        // Turns the card into its name and back, which must give the same card.
        EXPECT_EQ(Resources().GetCardEnum(EnumName(card->Card)), card->Card);
    }
    // An unknown name gives None, because 0 would be a real card.
    EXPECT_EQ(Resources().GetCardEnum("NoSuchCard"), CardEnum::None);
}

TEST_F(ShippedDataTest, EveryOfferedResearchIsInTheTableAndTheListNamesNoneTwice) {
    ASSERT_FALSE(Resources().ResearchDatas.empty());
    std::set<ResearchType> seen;
    for (const ResearchData& research : Resources().ResearchDatas) {
        // insert reports false in second when the value was already there, so a research listed
        // twice fails at its second record.
        EXPECT_TRUE(seen.insert(research.ResearchType).second) << EnumName(research.ResearchType);
        // The lookup must return the very record in the list. For a type listed twice it could
        // match only one of them.
        EXPECT_EQ(Resources().GetResearchData(research.ResearchType), &research);
        EXPECT_FALSE(research.Name.empty());
    }
    // The researches the economy reads are all offered.
    for (ResearchType type : {ResearchType::Damage, ResearchType::CriticalChance, ResearchType::CriticalFactor,
                              ResearchType::Range, ResearchType::SuperCritChance, ResearchType::SuperCritMultiplier,
                              ResearchType::BaseHealthRegen, ResearchType::CashKillBonus, ResearchType::CashPerWave,
                              ResearchType::CrownsKillBonus, ResearchType::CrownsPerWave, ResearchType::InterestPerWave,
                              ResearchType::StartCash, ResearchType::ResearchCrownDiscount, ResearchType::ResearchSpeed,
                              ResearchType::GameSpeed, ResearchType::OfflineEarningsCap})
        EXPECT_TRUE(seen.contains(type)) << EnumName(type);
}

TEST_F(ShippedDataTest, ThirteenTiersAndOneRecordPerEventType) {
    EXPECT_EQ(Resources().TierDatas.size(), 13u);
    for (EventTypeEnum type : {EventTypeEnum::Boss, EventTypeEnum::Dungeon}) {
        const EventData* event = Resources().GetEventData(type);
        ASSERT_NE(event, nullptr);
        EXPECT_FALSE(event->EventDays.empty());
    }
}

TEST_F(ShippedDataTest, TheTimeAwayResearchReachesTheMostPaidTimeAwayAtItsLastLevel) {
    const OfflineEarningsData& rule = Resources().OfflineEarnings;
    EXPECT_GT(rule.Share, 0.0f);
    EXPECT_LE(rule.Share, 1.0f);
    const ResearchData* research = Resources().GetResearchData(rule.CapResearch);
    ASSERT_NE(research, nullptr);
    // Follows the whole path from a level to a time limit: the research curve gives a value for
    // the level, and CapSeconds applies it to the rule.
    auto capAt = [&](int level) {
        return OfflineEarnings::CapSeconds(
            rule, GameUtilities::GetPolynomial(level, research->ValuePolynomialData).ToFloat());
    };
    // Every level the lab offers up to the last raises the limit; the last reaches the most.
    for (int level = 1; level <= research->MaxLevel; ++level)
        EXPECT_GT(capAt(level), capAt(level - 1)) << "level " << level;
    // Together with the strict rise checked above, this means the limit is reached at the last
    // level and not before. A level bought after the maximum had been reached would add nothing.
    EXPECT_EQ(capAt(research->MaxLevel), rule.MostCapSeconds);
    // Level 0 is the research not yet bought, which must leave the base limit unchanged.
    EXPECT_EQ(capAt(0), rule.BaseCapSeconds);
}

// A polynomial that never falls over [0, last].
bool NeverFalls(const PolynomialData& data, int last) {
    // Compares neighbouring levels, from 0 and 1 up to last - 1 and last. Equal values pass, and a
    // last level of 0 passes without a comparison.
    for (int level = 0; level < last; ++level)
        if (GameUtilities::GetPolynomial(level + 1, data) < GameUtilities::GetPolynomial(level, data)) return false;
    return true;
}

TEST_F(ShippedDataTest, PricesDurationsAndValuesNeverFallWithTheLevel) {
    for (const WorkshopUpgradeData& data : Resources().WorkshopUpgradeDatas) {
        EXPECT_TRUE(NeverFalls(data.CostPolynomailData, data.MaxLevel)) << EnumName(data.WorkshopUpgrade);
        EXPECT_TRUE(NeverFalls(data.RunCostPolynomailData, data.MaxLevel)) << EnumName(data.WorkshopUpgrade);
        EXPECT_TRUE(NeverFalls(data.ValuePolynomialData, data.MaxLevel)) << EnumName(data.WorkshopUpgrade);
        // A price above zero at level 0, combined with a curve that doesn't fall, keeps the prices
        // of the later levels above zero too.
        EXPECT_GT(GameUtilities::GetPolynomial(0, data.CostPolynomailData), BigNumber(0));
        EXPECT_GT(GameUtilities::GetPolynomial(0, data.RunCostPolynomailData), BigNumber(0));
    }
    for (const ResearchData& data : Resources().ResearchDatas) {
        EXPECT_TRUE(NeverFalls(data.CostPolynomialData, data.MaxLevel)) << EnumName(data.ResearchType);
        EXPECT_TRUE(NeverFalls(data.TimePolynomialData, data.MaxLevel)) << EnumName(data.ResearchType);
        EXPECT_TRUE(NeverFalls(data.ValuePolynomialData, data.MaxLevel)) << EnumName(data.ResearchType);
        // The shortest time is at level 0 because the curve doesn't fall, so this one check holds
        // the later levels to at least 60 as well.
        EXPECT_GE(GameUtilities::GetPolynomial(0, data.TimePolynomialData), BigNumber(60));
    }
    // Cards are checked over the fixed levels 0 to 6 instead of a last level from their record.
    for (const CardData& card : Resources().CardDatas)
        EXPECT_TRUE(NeverFalls(card.ValuePolynomialData, 6)) << card.Title;
}

TEST_F(ShippedDataTest, ANewPlayerCanBuySomethingInTheFirstRunAndAfterIt) {
    // The start cash and the crowns of a few waves (4.5 each before factors) must buy levels.
    const BigNumber startCash(80);
    // Ten waves at 4.5 crowns each make 45.
    const BigNumber crownsOfTenWaves(45);
    // Starts at the largest number so that the first price replaces it. If the starting groups
    // held no upgrades, it would stay there and the final checks would fail.
    BigNumber cheapestCash = BigNumber::Max();
    BigNumber cheapestCrowns = BigNumber::Max();
    for (const WorkshopUpgradeGroupData& group : Resources().WorkshopUpgradeGroups) {
        // Keeps to the groups a new player owns, the same selection as in the test of the offers.
        if (!group.Name.starts_with("000") && group.Name != "Character0") continue;
        EXPECT_EQ(group.Cost, BigNumber(0)) << group.Name;
        for (const WorkshopUpgradeData* upgrade : group.WorkshopUpgradeDatas) {
            // The two currencies belong to different curves: cash is compared with the price
            // inside a run, crowns with the price of the lasting upgrade.
            cheapestCash =
                BigNumber::Min(cheapestCash, GameUtilities::GetPolynomial(0, upgrade->RunCostPolynomailData));
            cheapestCrowns =
                BigNumber::Min(cheapestCrowns, GameUtilities::GetPolynomial(0, upgrade->CostPolynomailData));
        }
    }
    // One affordable upgrade in each currency is enough, so only the lowest price is compared.
    EXPECT_LE(cheapestCash, startCash);
    EXPECT_LE(cheapestCrowns, crownsOfTenWaves);
}

TEST_F(ShippedDataTest, AQuantityLevelFieldsOneMoreUnit) {
    // The spawner fields the rounded quantity value; an in-run purchase adds exactly one unit.
    for (WorkshopUpgrade upgrade :
         {WorkshopUpgrade::RangeCharacterQuantity, WorkshopUpgrade::RocketCharacterQuantity,
          WorkshopUpgrade::BomberCharacterQuantity, WorkshopUpgrade::LaserCharacterQuantity}) {
        const WorkshopUpgradeData* data = Resources().GetWorkshopUpgradeData(upgrade);
        // Both sides are rounded before they are compared. A curve of 1 + 0.4 * level would fail
        // at once, because 1 and 1.4 both round to 1 and the first purchase would add no unit.
        for (int level = 0; level < data->MaxLevel; ++level)
            EXPECT_EQ(GameUtilities::GetPolynomial(level + 1, data->ValuePolynomialData).Round(),
                      GameUtilities::GetPolynomial(level, data->ValuePolynomialData).Round() + BigNumber(1))
                << EnumName(upgrade) << " level " << level;
        // Level 0 has to field at least one unit. With the steps of exactly one checked above,
        // level 5 then fields at least six.
        EXPECT_GE(GameUtilities::GetPolynomial(0, data->ValuePolynomialData).Round(), BigNumber(1));
    }
}

TEST_F(ShippedDataTest, LeaguesHaveANameASpriteAndAColourEach) {
    // The lists are matched only by size below, and three empty lists would pass that, so the
    // names must not be empty.
    EXPECT_FALSE(Resources().TournamentLeagueNames.empty());
    // Name, colour and sprite of a league are held in separate lists, so a list of another length
    // would leave some league without its entry.
    EXPECT_EQ(Resources().TournamentLeagueNames.size(), Resources().TournamentLeagueColors.size());
    EXPECT_EQ(Resources().TournamentLeagueNames.size(), Resources().TournamentLeagueSprites.size());
}

}  // namespace
