/*
 * Opens the real menu scene and checks how the workshop page fills its four lists and moves
 * between them. Where a test needs special levels or groups it puts them in the profile before
 * opening the menu, since the page fills itself from there. It then taps nodes by name and reads
 * texts, child order and visibility back from the scene tree. Lists, tabs and slider positions
 * share one index order: characters, attack, defense, utility. Ticks count as time, because a tap
 * takes effect in a tick and the slider travels over several.
 */
#include "tests/game/screens/workshop/WorkshopSceneFixture.h"

#include "engine/ui/ScrollView.h"
#include "game/screens/workshop/WorkshopCharacterElementUI.h"
#include "game/screens/workshop/WorkshopTabBar.h"
#include "game/screens/workshop/WorkshopUpgradeElementUI.h"

#include <algorithm>
#include <array>
#include <string>

namespace ringfort {
namespace {

using U = WorkshopUpgrade;

class WorkshopPageUITest : public WorkshopSceneFixture {
protected:
    // Takes visibility through the whole parent chain, one flag per list in tab order, so
    // comparing the full vector also proves that the other three lists are hidden.
    std::vector<bool> ShownLists() {
        std::vector<bool> shown;
        for (ScrollView* list : Page->ScrollRects) shown.push_back(list->GetNode().ActiveInHierarchy());
        return shown;
    }
    /// Names of a list's elements, top to bottom.
    std::vector<std::string> Elements(WorkshopCategory category) {
        std::vector<std::string> names;
        // A replaced element can stay in the tree until its frame ends, so destroyed and inactive
        // children are skipped and a stale offer is not counted.
        for (const auto& child : Page->Contents[static_cast<int>(category)]->GetNode().Children())
            if (!child->IsDestroyed() && child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }
    std::vector<std::string> ChildNames(const std::string& parent) {
        std::vector<std::string> names;
        for (const auto& child : Find(parent).Children()) names.push_back(child->Name());
        return names;
    }
    float SliderX() { return Page->TabBar->Slider->AnchoredPosition.x; }
};

TEST_F(WorkshopPageUITest, TheChosenAmountReachesTheLinesOfAGroupUnlockedAfterIt) {
    SetCrowns(600);
    OpenMenu();
    // The amount is chosen while the Rocketeer lines do not exist yet, so they have to pick it up
    // when they are created.
    TapShown("WorkshopBuyTenButton");
    ASSERT_EQ(Part<WorkshopUpgradeElementUI>("RangeCharacterDamage").GetBuyAmount(), BuyAmount::Ten);
    TapShown("CharactersUnlockButton");
    Frames(1);
    auto& line = Part<WorkshopUpgradeElementUI>("RocketCharacterQuantity");
    EXPECT_EQ(line.GetBuyAmount(), BuyAmount::Ten);
    // The cap of 5 wins over the ten asked for. The 100 crowns left after the unlock would not pay
    // even the first level at 200, so the quote for a fixed amount is limited by the cap and not
    // by the purse.
    int levels = std::min(10, Data(U::RocketCharacterQuantity).MaxLevel);
    EXPECT_EQ(TextOf("RocketCharacterQuantityLevelsText"), "\u00D7" + std::to_string(levels));
    EXPECT_EQ(line.Quote().Levels, levels);
}

TEST_F(WorkshopPageUITest, OpensOnTheUnitsTabWithOnlyItsListShown) {
    OpenMenu();
    EXPECT_EQ(Page->SelectedCategory, WorkshopCategory::Characters);
    EXPECT_EQ(Page->TabBar->SelectedIndex(), 0);
    EXPECT_EQ(ShownLists(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FLOAT_EQ(SliderX(), Page->TabBar->SliderPositions[0]);
}

TEST_F(WorkshopPageUITest, TappedTabShowsItsListAndTheSliderGlidesThereInAFewFrames) {
    OpenMenu();
    std::vector<WorkshopCategory> raised;
    // The handler writes to raised by reference. Declaring the subscription after it means the
    // subscription is destroyed first.
    Subscription listening = WorkshopTabBar::TabBarSelected.Subscribe([&](WorkshopCategory c) { raised.push_back(c); });
    const auto& positions = Page->TabBar->SliderPositions;
    // A bare tap, because TapShown runs two frames and the glide below is followed frame by frame.
    UiQuery::Tap(Find("WorkshopDefenseTab"));
    Frames(1);  // the tap lands
    EXPECT_EQ(raised, std::vector<WorkshopCategory>{WorkshopCategory::Defense});
    EXPECT_EQ(Page->SelectedCategory, WorkshopCategory::Defense);
    EXPECT_EQ(ShownLists(), (std::vector<bool>{false, false, true, false}));
    // Three ticks are 0.05 s, a third of the glide, so the slider must still be strictly between
    // the first and the third position.
    Frames(3);
    EXPECT_GT(SliderX(), positions[0]) << "on its way";
    EXPECT_LT(SliderX(), positions[2]);
    Frames(10);  // past the 0.15 s glide
    EXPECT_FLOAT_EQ(SliderX(), positions[2]) << "clamped at the end";
}

TEST_F(WorkshopPageUITest, OpenPagePutsTheSliderUnderTheTabAtOnce) {
    OpenMenu();
    // No frame runs between this call and the checks, so the slider, the category and the lists
    // must all change inside the call.
    Page->TabBar->OpenPage(3);
    EXPECT_FLOAT_EQ(SliderX(), Page->TabBar->SliderPositions[3]);
    EXPECT_EQ(Page->SelectedCategory, WorkshopCategory::Utility);
    EXPECT_EQ(ShownLists(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(WorkshopPageUITest, TabsHaveDistinctSliderPositionsInTabOrder) {
    OpenMenu();
    const auto& positions = Page->TabBar->SliderPositions;
    for (std::size_t i = 1; i < positions.size(); ++i) EXPECT_LT(positions[i - 1], positions[i]);
}

TEST_F(WorkshopPageUITest, EachListHoldsItsUnlockedGroupsThenTheOfferOfTheNextOne) {
    struct Case {
        WorkshopCategory category;
        std::vector<std::string> elements;
    };
    const Case cases[] = {
        {WorkshopCategory::Characters, {"Character0", "CharactersWorkshopUnlockGroupUI"}},
        {WorkshopCategory::Attack, {"000AttackRow0", "AttackWorkshopUnlockGroupUI"}},
        // Bulwark's asset name begins with "000", so it is never offered.
        {WorkshopCategory::Defense, {"000DefenseRow0"}},
        // Every utility group is unlocked.
        {WorkshopCategory::Utility, {"000UtilityRow0"}},
    };
    // Hidden lists are filled as well, which is why all four can be compared without tapping a
    // tab.
    OpenMenu();
    for (const Case& c : cases) EXPECT_EQ(Elements(c.category), c.elements) << EnumName(c.category);
    EXPECT_EQ(TextOf("CharactersUnlockTitleText"), "Unlock Rocketeer");
    EXPECT_EQ(TextOf("AttackUnlockTitleText"), "Unlock Reach");
}

TEST_F(WorkshopPageUITest, GroupUpgradesStandTwoToARowInTheGroupsOrder) {
    Unlock("Reach");
    Unlock("Ricochet");
    OpenMenu();
    // With both groups unlocked there is no attack offer left at the end. Rows are not shared
    // between groups: Reach keeps a row for its one upgrade, and the three of Ricochet split into
    // two and one.
    EXPECT_EQ(
        Elements(WorkshopCategory::Attack),
        (std::vector<std::string>{"000AttackRow0", "AttackReachRow0", "AttackRicochetRow0", "AttackRicochetRow1"}));
    EXPECT_EQ(ChildNames("000AttackRow0"), (std::vector<std::string>{"CriticalChance", "CriticalFactor"}));
    EXPECT_EQ(ChildNames("AttackReachRow0"), std::vector<std::string>{"AttackRange"});
    EXPECT_EQ(ChildNames("AttackRicochetRow0"), (std::vector<std::string>{"RicochetChance", "RicochetCount"}));
    EXPECT_EQ(ChildNames("AttackRicochetRow1"), std::vector<std::string>{"KnockbackChance"});
}

TEST_F(WorkshopPageUITest, UnitBlockShowsTheUnitsGroupWithItsUpgradesAtTheirPermanentLevels) {
    SetLevel(U::RangeCharacterQuantity, 3);
    SetLevel(U::RangeCharacterHealth, 2);
    OpenMenu();
    auto& block = Part<WorkshopCharacterElementUI>("Character0");
    EXPECT_EQ(block.UnitId(), 0);
    EXPECT_EQ(TextOf("Character0TitleText"), "Ranger");
    std::vector<std::string> lines;
    std::vector<int> levels;
    for (WorkshopUpgradeElementUI* line : block.UpgradeElements) {
        lines.push_back(line->GetNode().Name());
        levels.push_back(line->Level());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"RangeCharacterQuantity", "RangeCharacterSpawnRate",
                                               "RangeCharacterDamage", "RangeCharacterHealth"}));
    EXPECT_EQ(levels, (std::vector<int>{3, 0, 0, 2}));
    EXPECT_EQ(TextOf("RangeCharacterQuantityTitleText"), "Ranger Count");
    EXPECT_EQ(TextOf("RangeCharacterQuantityValueText"), "4") << "1 + 1 per level, at level 3";
}

TEST_F(WorkshopPageUITest, ValueTextCarriesTheUpgradesPrefixAndSuffix) {
    SetLevel(U::CashKillBonus, 4);
    OpenMenu();
    // The value is 1 + 1 per level, so level 4 gives 5, followed by the record's suffix " $".
    EXPECT_EQ(TextOf("CashKillBonusValueText"), "5 $");
}

TEST_F(WorkshopPageUITest, ElementsInsideTheShownListAreShownAndTheOthersAreNot) {
    OpenMenu();
    EXPECT_TRUE(Shown("RangeCharacterQuantityBuyButton"));
    EXPECT_TRUE(Shown("CharactersUnlockButton"));
    EXPECT_FALSE(Shown("CriticalChanceBuyButton"));
    TapShown("WorkshopAttackTab");
    EXPECT_TRUE(Shown("CriticalChanceBuyButton"));
    EXPECT_FALSE(Shown("RangeCharacterQuantityBuyButton"));
}

}  // namespace
}  // namespace ringfort
