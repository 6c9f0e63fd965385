/*
 * Follows the offer at the end of a workshop list from its price tag to the purchase and on into
 * the next run. Each test sets the crowns, opens the menu and taps the offer, then compares three
 * places that must agree: the crowns left, the groups and levels in the profile, and the elements
 * now in the list. An extra frame after an unlock lets the old elements disappear before the list
 * is checked. The last test loads the battle scene to see that a run starts from the levels
 * bought.
 */
#include "tests/game/screens/workshop/WorkshopSceneFixture.h"

#include "game/rules/economy/GameUtilities.h"
#include "game/screens/workshop/WorkshopUnlockGroupUI.h"

namespace ringfort {
namespace {

using U = WorkshopUpgrade;

class WorkshopUnlockGroupUITest : public WorkshopSceneFixture {
protected:
    // The prefix is the category's name as used in node names: "Attack" leads to
    // "AttackUnlockCostText" and "AttackUnlockButton".
    Color CostColour(const std::string& prefix) { return Part<Text>(prefix + "UnlockCostText").Colour; }
    bool Enabled(const std::string& prefix) { return Part<Button>(prefix + "UnlockButton").Interactable; }
};

TEST_F(WorkshopUnlockGroupUITest, OfferShowsTheGroupsCostInTheNotationAndIsRedUntilTheCrownsCoverIt) {
    // One crown short of Reach's 1500, to pin the exact point where the offer becomes affordable.
    SetCrowns(1499);
    OpenMenu();
    TapShown("WorkshopAttackTab");
    EXPECT_EQ(TextOf("AttackUnlockCostText"), "<sprite=0>1.50K");
    EXPECT_EQ(CostColour("Attack"), GameUtilities::RedTextColor);
    EXPECT_FALSE(Enabled("Attack"));
    SetCrowns(1500);
    // No frame has run since the crowns changed, so the offer must react to the change event
    // itself.
    EXPECT_EQ(CostColour("Attack"), GameUtilities::WhiteColor);
    EXPECT_TRUE(Enabled("Attack"));
}

TEST_F(WorkshopUnlockGroupUITest, UnlockPaysEntersTheGroupAtLevelZeroAndShowsItsUpgradesInPlaceOfTheOffer) {
    SetCrowns(600);
    OpenMenu();
    int unlocked = 0;
    Subscription listening = WorkshopUnlockGroupUI::WorkshopGroupElementUnlocked.Subscribe([&] { ++unlocked; });
    TapShown("CharactersUnlockButton");
    EXPECT_EQ(unlocked, 1);
    EXPECT_DOUBLE_EQ(Crowns(), 100);
    EXPECT_EQ(Profile().UnlockedWorkshopUpgradeGroups.back(), "Rocketeer");
    // Level throws for a key that is missing, so this loop also proves that all four upgrades were
    // entered.
    for (U upgrade :
         {U::RocketCharacterQuantity, U::RocketCharacterSpawnRate, U::RocketCharacterDamage, U::RocketCharacterHealth})
        EXPECT_EQ(Level(upgrade), 0) << Name(upgrade);
    Frames(1);  // the old elements go at the end of the frame
    EXPECT_TRUE(Shown("Character1"));
    EXPECT_TRUE(Shown("RocketCharacterQuantityBuyButton"));
    // The new line shows its own first price, 200, although only 100 crowns are left.
    EXPECT_EQ(TextOf("RocketCharacterQuantityCostText"), "<sprite=0>200");
    EXPECT_FALSE(Exists("CharactersWorkshopUnlockGroupUI")) << "no unit group is left to offer";
    EXPECT_TRUE(Exists("Character0")) << "the groups unlocked before stay";
}

TEST_F(WorkshopUnlockGroupUITest, NextGroupOfTheCategoryReplacesTheOfferJustTaken) {
    SetCrowns(5000);
    OpenMenu();
    TapShown("WorkshopAttackTab");
    TapShown("AttackUnlockButton");
    Frames(1);
    // 5000 - 1500 leaves 3500, enough for the next offer at 2500, which therefore appears enabled
    // and leaves 1000 when taken.
    EXPECT_DOUBLE_EQ(Crowns(), 3500);
    EXPECT_TRUE(Shown("AttackRange"));
    EXPECT_EQ(TextOf("AttackUnlockTitleText"), "Unlock Ricochet");
    EXPECT_EQ(TextOf("AttackUnlockCostText"), "<sprite=0>2.50K");
    EXPECT_TRUE(Enabled("Attack"));
    EXPECT_EQ(TextOf("CharactersUnlockTitleText"), "Unlock Rocketeer") << "other categories keep their offers";

    TapShown("AttackUnlockButton");
    Frames(1);
    EXPECT_DOUBLE_EQ(Crowns(), 1000);
    EXPECT_TRUE(Shown("RicochetChance"));
    EXPECT_FALSE(Exists("AttackWorkshopUnlockGroupUI")) << "the last attack group is taken";
    EXPECT_EQ(Profile().UnlockedWorkshopUpgradeGroups,
              (std::vector<std::string>{"Ranger", "Marksmanship", "Fortification", "Plunder", "Reach", "Ricochet"}));
}

TEST_F(WorkshopUnlockGroupUITest, UnlockTheCrownsDoNotCoverChangesNothing) {
    SetCrowns(499);
    OpenMenu();
    // Calling the handler directly goes past the disabled button, so the handler's own refusal is
    // tested here and the button's in the tap that follows.
    EXPECT_FALSE(Part<WorkshopUnlockGroupUI>("CharactersWorkshopUnlockGroupUI").OnUnlockButtonClicked());
    TapShown("CharactersUnlockButton");
    EXPECT_DOUBLE_EQ(Crowns(), 499);
    EXPECT_EQ(Profile().UnlockedWorkshopUpgradeGroups.size(), 4u);
    // Counts the key because Level would throw. A refused unlock must not even leave a zero entry.
    EXPECT_EQ(Profile().WorkshopUpgradeDataLevels.count(Name(U::RocketCharacterQuantity)), 0u);
    EXPECT_EQ(CostColour("Characters"), GameUtilities::RedTextColor);
}

TEST_F(WorkshopUnlockGroupUITest, NextRunStartsFromThePermanentLevelsOfTheGroupsUnlockedInTheWorkshop) {
    SetCrowns(500 + 200 + 300);  // the unit, its first count level, and some left over
    OpenMenu();
    TapShown("CharactersUnlockButton");
    Frames(1);
    TapShown("RocketCharacterQuantityBuyButton");
    ASSERT_EQ(Level(U::RocketCharacterQuantity), 1);
    EXPECT_DOUBLE_EQ(Crowns(), 300);

    OpenBattle();
    ASSERT_NE(Run, nullptr);
    // The count bought once starts the run at level 1, while health, which was entered by the
    // unlock and not bought, starts at 0.
    EXPECT_EQ(Run->GetStartLevel(Data(U::RocketCharacterQuantity)), 1);
    EXPECT_EQ(Run->GetRunLevel(Data(U::RocketCharacterQuantity)), 1);
    EXPECT_EQ(Run->GetRunLevel(Data(U::RocketCharacterHealth)), 0);
}

}  // namespace
}  // namespace ringfort
