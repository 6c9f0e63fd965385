/*
 * Opens the workshop's information popup from the menu, from a line in a battle and directly, and
 * checks its texts, its closing and the breadcrumb it leaves. The main question is which level it
 * shows: the permanent one in the menu or a paused battle, the run's own in a battle being played.
 * The battle tests therefore buy a run upgrade first, so that the two levels differ and the text
 * tells which was used.
 */
#include "tests/game/screens/workshop/WorkshopSceneFixture.h"

#include "game/screens/run/RunUpgradeElementUI.h"
#include "game/screens/workshop/WorkshopInformationPopup.h"

#include <algorithm>

namespace ringfort {
namespace {

using U = WorkshopUpgrade;

class WorkshopInformationPopupTest : public WorkshopSceneFixture {
protected:
    // Null both when no popup is open and when the open one is of another type, so a test can
    // assert on it directly.
    WorkshopInformationPopup* Shown() {
        Popup* popup = Popups->ActivePopup();
        return popup ? dynamic_cast<WorkshopInformationPopup*>(popup) : nullptr;
    }
    // Counts exact matches only, so breadcrumbs left by other popups do not disturb the number.
    int BreadcrumbCount() {
        return static_cast<int>(
            std::count(Breadcrumbs.begin(), Breadcrumbs.end(), WorkshopInformationPopup::OPENED_BREADCRUMB));
    }
};

// The level is stored before the menu opens, and the attack tab is tapped first because the line
// has to be on screen before its button can be tapped.
TEST_F(WorkshopInformationPopupTest, LineInTheMenuOpensItWithTheTextsAndThePermanentLevel) {
    SetLevel(U::CriticalChance, 3);
    OpenMenu();
    TapShown("WorkshopAttackTab");
    TapShown("CriticalChanceInformationButton");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(BreadcrumbCount(), 1);
    EXPECT_EQ(TextOf("WorkshopInformationTitleText"), "Critical Chance");
    EXPECT_EQ(TextOf("WorkshopInformationDescriptionText"), "Critical Chance grows with every level.");
    EXPECT_EQ(TextOf("WorkshopInformationLevelText"), "Level 3");
    EXPECT_EQ(TextOf("WorkshopInformationMaxLevelText"), "Max Level 5");
}

// The callback must run exactly once. The title must also be gone from the scene, not just hidden
// behind an inactive popup.
TEST_F(WorkshopInformationPopupTest, CloseButtonClosesThePopupAndRunsTheCallback) {
    OpenMenu();
    int called = 0;
    WorkshopInformationPopup::Open(*Popups, Data(U::BaseHealth), Users, [&] { ++called; });
    Frames(30);  // past the swell
    ASSERT_NE(Shown(), nullptr);
    TapShown("WorkshopInformationCloseButton");
    Frames(30);  // past the fade
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Exists("WorkshopInformationTitleText"));
}

// The permanent level is 2 and one run purchase makes the run level 3, so "Level 3" can only come
// from the run.
TEST_F(WorkshopInformationPopupTest, InABattleBeingPlayedItShowsTheRunLevel) {
    SetLevel(U::CriticalChance, 2);
    OpenBattle();
    ASSERT_TRUE(Game->IsPlaying());
    Run->SetCash(1e6);
    ASSERT_TRUE(Run->BuyRunUpgrade(Data(U::CriticalChance)));
    ASSERT_EQ(Run->GetRunLevel(Data(U::CriticalChance)), 3);
    WorkshopInformationPopup::Open(*Popups, Data(U::CriticalChance), Users);
    Frames(1);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(TextOf("WorkshopInformationLevelText"), "Level 3");
    EXPECT_EQ(BreadcrumbCount(), 1);
}

// The line sits on a canvas made here and gets its controllers before its data. The permanent
// level is 1 and the purchase makes the run level 2. Opening the popup stops the battle, yet the
// text must still show the run level.
TEST_F(WorkshopInformationPopupTest, InRunLineOpensItWithTheRunLevel) {
    SetLevel(U::BaseHealth, 1);
    OpenBattle();
    Node* canvas = _engine.Scenes().ActiveScene()->CreateNode("UpgradeCanvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->SetStretch();
    auto& line = RunUpgradeElementUI::Build(*canvas, "Line", Popups, Users);
    line.SetControllers(Run, Game->EconomyController);
    line.SetData(Data(U::BaseHealth), 1);
    Run->SetCash(1e6);
    ASSERT_TRUE(Run->BuyRunUpgrade(Data(U::BaseHealth)));
    // Lets the new canvas and line go through a frame before the tap looks for the button.
    Frames(1);
    TapShown("BaseHealthInformationButton");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(TextOf("WorkshopInformationTitleText"), "Fort Health");
    EXPECT_EQ(TextOf("WorkshopInformationLevelText"), "Level 2");
    EXPECT_EQ(BreadcrumbCount(), 1);
    EXPECT_FALSE(Game->IsPlaying()) << "the battle waits while the player reads";
}

// The counterpart of the battle being played: the run level is 3 here too, but after the pause the
// popup must go back to the permanent 2. The purchase is made before the pause, while the battle
// is still running.
TEST_F(WorkshopInformationPopupTest, InAPausedBattleItShowsThePermanentLevel) {
    SetLevel(U::CriticalChance, 2);
    OpenBattle();
    Run->SetCash(1e6);
    ASSERT_TRUE(Run->BuyRunUpgrade(Data(U::CriticalChance)));
    Game->PauseGame(true);
    WorkshopInformationPopup::Open(*Popups, Data(U::CriticalChance), Users);
    Frames(1);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(TextOf("WorkshopInformationLevelText"), "Level 2");
}

}  // namespace
}  // namespace ringfort
