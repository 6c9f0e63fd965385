/*
 * Checks how game data records are found. Lookups by id or enumeration go through tables that
 * BuildLookupTables makes from the filled lists, and it fails with a message when a key occurs
 * twice. Lookups by name, title or event type scan the lists and work without that call. Those
 * that return a record give a pointer into the list itself, or null when nothing matches.
 */
#include "game/rules/records/GameResources.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

UnitData Unit(int id) {
    UnitData unit;
    unit.UnitId = id;
    return unit;
}

TEST(GameResourcesTest, TableLookupsFindTheirRecordsAndNothingElse) {
    GameResources resources;
    resources.UnitDatas = {Unit(0), Unit(50)};
    resources.EnemyUnitDatas = {Unit(100), Unit(104)};
    CardData card;
    card.Card = CardEnum::Shield;
    resources.CardDatas = {card};
    ResearchData research;
    research.ResearchType = ResearchType::StartCash;
    resources.ResearchDatas = {research};
    std::string error;
    ASSERT_TRUE(resources.BuildLookupTables(error)) << error;
    // The result is the address of the list element, not of a copy. Growing or replacing a list
    // after the tables are built would leave such pointers dangling.
    EXPECT_EQ(resources.GetUnitData(50), &resources.UnitDatas[1]);
    EXPECT_EQ(resources.GetUnitData(100), nullptr);  // enemies have their own table
    EXPECT_EQ(resources.GetEnemyUnitData(104), &resources.EnemyUnitDatas[1]);
    EXPECT_EQ(resources.GetCardData(CardEnum::Shield), &resources.CardDatas[0]);
    EXPECT_EQ(resources.GetCardData(CardEnum::Power), nullptr);
    EXPECT_EQ(resources.GetResearchData(ResearchType::StartCash), &resources.ResearchDatas[0]);
    EXPECT_EQ(resources.GetResearchData(ResearchType::Damage), nullptr);
}

TEST(GameResourcesTest, AKeyTakenTwiceFailsAndNamesIt) {
    // Fill puts a duplicate into one list; Expected is the part of the message that must name the
    // kind and the key.
    struct Case {
        void (*Fill)(GameResources&);
        const char* Expected;
    };
    const Case cases[] = {
        {[](GameResources& r) {
             // A lambda without captures converts to the plain function pointer that Case holds.
             r.UnitDatas = {Unit(3), Unit(3)};
         },
         "unit id 3"},
        {[](GameResources& r) {
             r.EnemyUnitDatas = {Unit(101), Unit(101)};
         },
         "unit id 101"},
        {[](GameResources& r) {
             CardData card;
             card.Card = CardEnum::Range;
             r.CardDatas = {card, card};
         },
         "card Range"},
        {[](GameResources& r) {
             ResearchData research;
             research.ResearchType = ResearchType::GameSpeed;
             r.ResearchDatas = {research, research};
         },
         "research GameSpeed"},
    };
    for (const Case& c : cases) {
        GameResources resources;
        // Gives the card, research and enemy cases a valid unit 0, so the null lookup below shows
        // that a clash in one list leaves the unit table empty too. The first case replaces this
        // list.
        resources.UnitDatas = {Unit(0)};
        c.Fill(resources);
        std::string error;
        EXPECT_FALSE(resources.BuildLookupTables(error));
        EXPECT_NE(error.find(c.Expected), std::string::npos) << error;
        EXPECT_EQ(resources.GetUnitData(0), nullptr);  // no half-built tables
    }
}

TEST(GameResourcesTest, NameLookupsScanTheListsInOrder) {
    GameResources resources;
    WorkshopUpgradeData upgrade;
    upgrade.WorkshopUpgrade = WorkshopUpgrade::CorwnsPerWave;
    resources.WorkshopUpgradeDatas = {upgrade};
    // Both groups share the title "Plunder" but differ in name, so the lookups below show which of
    // the two each one uses, and that the first match wins.
    WorkshopUpgradeGroupData first;
    first.Name = "000Utility";
    first.Title = "Plunder";
    WorkshopUpgradeGroupData second;
    second.Name = "UtilityCrowns";
    second.Title = "Plunder";
    resources.WorkshopUpgradeGroups = {first, second};
    CardData card;
    card.Card = CardEnum::Crowns;
    resources.CardDatas = {card};
    EventData boss;
    boss.EventType = EventTypeEnum::Boss;
    boss.Title = "first";
    // A copy has the same event type; only the changed title tells which record was returned.
    EventData bossAgain = boss;
    bossAgain.Title = "second";
    resources.EventDatas = {boss, bossAgain};

    // The text must match the enumerator exactly as it is spelled in the code. The other spelling
    // finds nothing, so changing the enumerator would also break data that uses its name.
    EXPECT_EQ(resources.GetWorkshopUpgradeData("CorwnsPerWave"), &resources.WorkshopUpgradeDatas[0]);
    EXPECT_EQ(resources.GetWorkshopUpgradeData("CrownsPerWave"), nullptr);
    EXPECT_EQ(resources.GetWorkshopUpgradeData(WorkshopUpgrade::CorwnsPerWave), &resources.WorkshopUpgradeDatas[0]);
    EXPECT_EQ(resources.GetWorkshopUpgradeGroupData("Plunder"), &resources.WorkshopUpgradeGroups[0]);
    EXPECT_EQ(resources.GetWorkshopUpgradeGroupDataByName("UtilityCrowns"), &resources.WorkshopUpgradeGroups[1]);
    EXPECT_EQ(resources.GetWorkshopUpgradeGroupDataByName("Plunder"), nullptr);
    EXPECT_EQ(resources.GetCardEnum("Crowns"), CardEnum::Crowns);
    EXPECT_EQ(resources.GetCardEnum("Power"), CardEnum::None);  // a valid name without a record
    EXPECT_EQ(resources.GetEventData(EventTypeEnum::Boss)->Title, "first");
    EXPECT_EQ(resources.GetEventData(EventTypeEnum::Dungeon), nullptr);
}

}  // namespace
