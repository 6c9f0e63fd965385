/*
 * Tests the list from which a research is started in a given lab: its layout, its prices and what
 * a start does to crowns, labs and the open page. The list is opened directly for a lab number,
 * over a menu that is already open, and then worked by tapping nodes whose names are built from
 * the research type. Starting changes the profile at once, whereas closing the list and running
 * its callback take further frames, so those checks come after WaitForPopups().
 */
#include "tests/game/screens/research/ResearchSceneFixture.h"

#include "engine/ui/HorizontalLayout.h"

#include <algorithm>
#include "game/rules/economy/GameUtilities.h"
#include "game/screens/research/ResearchPopup.h"
#include "game/systems/economy/ResearchProgress.h"
#include "game/screens/research/ResearchSelectElementUI.h"

namespace ringfort {
namespace {

using R = ResearchType;

class ResearchPopupTest : public ResearchSceneFixture {
protected:
    // The base fixture has to run first, since unlocking labs changes the profile. Two labs let a
    // test run a research in one and open the list for the other.
    void SetUp() override {
        ResearchSceneFixture::SetUp();
        UnlockLabs(2);
    }
    // Skips the tap on the lab, so a test can choose any slot, even a busy one. The two frames
    // give the list time to be built before its nodes are looked up.
    void OpenList(int slot, std::function<void()> onComplete = {}) {
        ResearchPopup::Open(*Popups, slot, PageSources(), std::move(onComplete));
        Frames(2);
    }
    ResearchPopup* List() { return dynamic_cast<ResearchPopup*>(Popups->ActivePopup()); }
    // Builds the node name of an entry or of a part of it: Damage with "StartButton" gives
    // "DamageResearchStartButton".
    std::string Entry(R type, const std::string& part = "") { return Name(type) + "Research" + part; }
    void TapStart(R type) { TapShown(Entry(type, "StartButton")); }
};

TEST_F(ResearchPopupTest, TheListGroupsResearchesUnderTheirCategoryTwoToARow) {
    ConnectAt(T0);
    OpenMenu();
    OpenList(0);
    ASSERT_NE(List(), nullptr);
    std::vector<std::string> layout;
    for (const auto& child : List()->Content->GetNode().Children()) {
        std::string line = child->Name();
        // Rows are recognised by their layout component and written out with their entries, while
        // headings keep their own name. The flat list then shows order, grouping and row length in
        // one comparison. Range stands alone because it is the third in its category.
        if (child->GetComponent<HorizontalLayout>()) {
            line = "row:";
            for (const auto& entry : child->Children()) line += " " + entry->Name();
        }
        layout.push_back(line);
    }
    const std::vector<std::string> expected = {
        "AttackResearchHeading",
        "row: DamageResearch CriticalChanceResearch",
        "row: RangeResearch",
        "DefenseResearchHeading",
        "row: BaseHealthRegenResearch",
        "MainResearchHeading",
        "row: ResearchSpeedResearch ResearchCrownDiscountResearch",
    };
    EXPECT_EQ(layout, expected);
    EXPECT_EQ(TextOf("AttackResearchHeading"), "Attack");
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), ResearchPopup::OPENED_BREADCRUMB), Breadcrumbs.end());
}

TEST_F(ResearchPopupTest, AnEntryShowsTheNextLevelsPriceValueAndUndividedDuration) {
    Profile().ResearchLevels[Name(R::Damage)] = 2;
    Profile().ResearchLevels[Name(R::ResearchSpeed)] = 1;  // halves the real duration, not the text
    // One crown short of the 200 that Damage costs at level 2, but enough for the 150 of
    // BaseHealthRegen, so the two prices must differ in colour.
    SetCrowns(199);
    ConnectAt(T0);
    OpenMenu();
    OpenList(0);
    EXPECT_EQ(TextOf(Entry(R::Damage, "NameText")), "Damage");
    EXPECT_EQ(TextOf(Entry(R::Damage, "ValueChangeText")), "x1.20 > x1.30");
    EXPECT_EQ(TextOf(Entry(R::Damage, "StartButtonText")), "200<sprite=0>");
    // Entries follow the order of the list, so the first one is Damage.
    EXPECT_EQ(Part<Text>(Entry(R::Damage, "StartButtonText")).Colour, List()->Entries()[0]->NotEnoughCrownColor);
    EXPECT_EQ(TextOf(Entry(R::Damage, "DurationText")), "<sprite=0> 01h:00m:00s");
    EXPECT_EQ(TextOf(Entry(R::BaseHealthRegen, "StartButtonText")), "150<sprite=0>");
    EXPECT_EQ(Part<Text>(Entry(R::BaseHealthRegen, "StartButtonText")).Colour, GameUtilities::WhiteColor);
}

TEST_F(ResearchPopupTest, StartingPaysTheCrownsDatesTheLabOnTheServerClockAndClosesTheList) {
    Profile().ResearchLevels[Name(R::Range)] = 3;
    SetCrowns(1000);
    ConnectAt(T0);
    OpenMenu();
    int closed = 0;
    OpenList(1, [&closed] { ++closed; });
    // Read before the tap, to compare with the start time stored in the lab.
    int startedAt = Clock->GetServerTime();
    TapStart(R::Range);  // 300 + 100 × 3
    EXPECT_DOUBLE_EQ(Crowns(), 400);
    const ResearchSlotData& slot = Profile().ResearchSlotDatas[1];
    EXPECT_EQ(slot.Status, ResearchStatus::Active);
    EXPECT_EQ(slot.ResearchType, R::Range);
    // The level the research started from, not the one it leads to.
    EXPECT_EQ(slot.Level, 3);
    EXPECT_EQ(slot.StartTime, startedAt);
    EXPECT_EQ(Profile().ResearchSlotDatas[0].Status, ResearchStatus::Available) << "only the list's lab runs it";
    // Checked before waiting for the popups, so the lab has to change while the list is still
    // closing.
    EXPECT_EQ(Page->Labs()[1]->Status(), ResearchStatus::Active) << "the lab shows it at once";
    WaitForPopups();
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_EQ(closed, 1);
}

TEST_F(ResearchPopupTest, StartingWithoutEnoughCrownsDoesNothing) {
    SetCrowns(99);
    ConnectAt(T0);
    OpenMenu();
    OpenList(0);
    // Damage at level 0 costs more than 99 crowns. The tap must leave the crowns, the lab and the
    // open list as they were, and report no event.
    TapStart(R::Damage);
    EXPECT_DOUBLE_EQ(Crowns(), 99);
    EXPECT_EQ(Profile().ResearchSlotDatas[0].Status, ResearchStatus::Available);
    // -1 marks a lab in which nothing has been started.
    EXPECT_EQ(Profile().ResearchSlotDatas[0].StartTime, -1);
    EXPECT_TRUE(Popups->IsPopupActive());
    EXPECT_TRUE(Analytics.Events.empty());
}

TEST_F(ResearchPopupTest, AResearchRunningInOneLabCannotStartInAnother) {
    // More than enough crowns, so a refusal can only come from the other lab.
    SetCrowns(10000);
    ConnectAt(T0);
    Run(0, R::Damage, 0, T0);
    OpenMenu();
    OpenList(1);
    EXPECT_TRUE(Shown(Entry(R::Damage, "ActiveMarker")));
    EXPECT_FALSE(Part<Button>(Entry(R::Damage, "StartButton")).Interactable);
    EXPECT_FALSE(Shown(Entry(R::Range, "ActiveMarker")));
    EXPECT_TRUE(Part<Button>(Entry(R::Range, "StartButton")).Interactable);
    TapStart(R::Damage);
    EXPECT_DOUBLE_EQ(Crowns(), 10000);
    EXPECT_EQ(Profile().ResearchSlotDatas[1].Status, ResearchStatus::Available);
    // The tap above was stopped by the disabled button. This call goes past it and shows that the
    // entry checks for itself.
    EXPECT_FALSE(List()->Entries()[0]->OnResearchButtonClicked()) << "refused even when called directly";
    EXPECT_EQ(Profile().ResearchSlotDatas[1].Status, ResearchStatus::Available);
}

TEST_F(ResearchPopupTest, StartingInABusyLabReplacesWhatRanThere) {
    SetCrowns(10000);
    ConnectAt(T0);
    // Started 100 seconds ago and still unfinished, so there is progress to lose. The list is
    // opened for this same lab, and a different research is chosen, so the rule against running
    // one twice does not apply.
    Run(0, R::Damage, 0, T0 - 100);
    OpenMenu();
    OpenList(0);
    TapStart(R::BaseHealthRegen);
    const ResearchSlotData& slot = Profile().ResearchSlotDatas[0];
    EXPECT_EQ(slot.ResearchType, R::BaseHealthRegen);
    EXPECT_EQ(slot.Level, 0);
    EXPECT_EQ(Level(R::Damage), 0) << "the replaced research gives nothing";
    EXPECT_FALSE(ResearchProgress::IsRunning(Profile(), R::Damage));
}

TEST_F(ResearchPopupTest, AnEntryRefreshesWhenAResearchFinishes) {
    SetCrowns(10000);
    ConnectAt(T0);
    Run(0, R::Range, 0, T0);  // 600 s
    OpenMenu();
    OpenList(1);
    ASSERT_EQ(TextOf(Entry(R::Range, "StartButtonText")), "300<sprite=0>");
    // The list stays open while lab 0 finishes, and nothing here reopens it. The entry has to
    // notice the new level by itself: the marker goes, the button works again, and the price rises
    // from 300 to 300 + 100 × 1.
    Advance(600);
    EXPECT_EQ(Level(R::Range), 1);
    EXPECT_FALSE(Shown(Entry(R::Range, "ActiveMarker")));
    EXPECT_TRUE(Part<Button>(Entry(R::Range, "StartButton")).Interactable);
    EXPECT_EQ(TextOf(Entry(R::Range, "StartButtonText")), "400<sprite=0>");
}

TEST_F(ResearchPopupTest, TheCloseButtonClosesTheListAndRunsItsCallback) {
    ConnectAt(T0);
    OpenMenu();
    int closed = 0;
    // The callback belongs to closing, not to starting: it runs once here although no research was
    // chosen.
    OpenList(0, [&closed] { ++closed; });
    TapShown("ResearchPopupCloseButton");
    WaitForPopups();
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace ringfort
