/*
 * Checks, in the running menu scene, how the player's tier is shown and changed. There are two
 * routes: the arrows on the main page's tier line, which write the profile at once, and the
 * browser popup, which moves a cursor of its own and writes the profile when a tier is selected.
 * The profile is the shared state: a test that needs certain tiers or waves writes them before
 * OpenMenu, then taps nodes by name and reads back texts, visibility and the profile. Taps and
 * popups need frames to take effect, so the helpers run some after each tap.
 */
#include "game/screens/menu/TierPopup.h"
#include "game/screens/menu/TierUI.h"
#include "tests/game/screens/menu/MenuSceneFixture.h"

#include <algorithm>

namespace ringfort {
namespace {

/// The main page's tier line and the tier browser it opens, in the real menu.
class TierUITest : public MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        Profile().TutorialLevel = 3;  // past the tutorial, whose steps dim the main page
    }
    Node& Line() { return Find("TierUI"); }
    // A missing node and a hidden one both give false, so a test that expects false does not tell
    // the two apart.
    bool LineArrowShown(const std::string& name) {
        Node* arrow = FindUnder(Line(), name);
        return arrow && UiQuery::IsShown(*arrow);
    }
    // Fails with the arrow's name if it is missing or hidden. ASSERT_TRUE leaves this helper, not
    // the test that called it, so the test's later lines still run.
    void TapLineArrow(const std::string& name) {
        Node* arrow = FindUnder(Line(), name);
        ASSERT_TRUE(arrow && UiQuery::IsShown(*arrow)) << name << " is not shown";
        UiQuery::Tap(*arrow);
        Frames(2);
    }
    /// Opens the browser from the tier text and lets its swell finish.
    void OpenBrowser() {
        TapShown("TierText");
        Frames(30);
        ASSERT_NE(Browser(), nullptr);
    }
    // Null both when no popup is active and when the active one is of another type, so callers
    // check the result before they use it.
    TierPopup* Browser() { return dynamic_cast<TierPopup*>(Popups().ActivePopup()); }
    bool BrowserShows(const std::string& name) {
        TierPopup* browser = Browser();
        Node* node = browser ? FindUnder(browser->GetNode(), name) : nullptr;
        return node && UiQuery::IsShown(*node);
    }
    // Looks the browser and the node up afresh for each tap, so no pointer is kept across frames
    // in which the popup may close.
    void TapInBrowser(const std::string& name) {
        Node* node = Browser() ? FindUnder(Browser()->GetNode(), name) : nullptr;
        ASSERT_TRUE(node && UiQuery::IsShown(*node)) << name << " is not shown";
        UiQuery::Tap(*node);
        Frames(2);
    }
};

TEST_F(TierUITest, ANewProfileShowsTierOneWithoutArrowsAndTheBaseCrownFactor) {
    OpenMenu();
    EXPECT_EQ(TextOf("TierText"), "Tier 1");
    EXPECT_EQ(TextOf("HighestWaveText"), "Highest Wave: 0");
    EXPECT_EQ(TextOf("CrownMultiplierText"), "<sprite=0> x 1.00");
    // The text holds just the tag <sprite=0>, which does not say which icon is drawn, so the icon
    // list is compared as well.
    EXPECT_EQ(Part<Text>("CrownMultiplierText").IconSet, (std::vector<IconId>{IconId::Crown}));
    EXPECT_FALSE(LineArrowShown("LeftButton"));
    EXPECT_FALSE(LineArrowShown("RightButton"));
}

// Walks 3, 2, 1, 2, 3. The right arrow is hidden at 3 because that is HighestTier here, although
// higher tiers exist; the left one is hidden at 1.
TEST_F(TierUITest, ArrowsStepThroughTheUnlockedTiersOnly) {
    Profile().HighestTier = 3;
    Profile().CurrentTier = 3;
    OpenMenu();
    EXPECT_TRUE(LineArrowShown("LeftButton"));
    EXPECT_FALSE(LineArrowShown("RightButton"));
    TapLineArrow("LeftButton");
    EXPECT_EQ(Profile().CurrentTier, 2);
    EXPECT_EQ(TextOf("TierText"), "Tier 2");
    EXPECT_EQ(TextOf("CrownMultiplierText"), "<sprite=0> x 1.80");
    EXPECT_TRUE(LineArrowShown("LeftButton"));
    EXPECT_TRUE(LineArrowShown("RightButton"));
    TapLineArrow("LeftButton");
    EXPECT_EQ(TextOf("TierText"), "Tier 1");
    EXPECT_FALSE(LineArrowShown("LeftButton"));
    TapLineArrow("RightButton");
    TapLineArrow("RightButton");
    EXPECT_EQ(Profile().CurrentTier, 3);
    EXPECT_FALSE(LineArrowShown("RightButton"));
}

struct FactorCase {
    int tier;
    const char* text;
};

// Takes WithParamInterface instead of TestWithParam because TierUITest already derives from
// testing::Test, which must not be inherited twice.
class TierFactorTest : public TierUITest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(TierFactorTest, TheLineShowsTheTiersCrownFactorWithTwoDecimals) {
    // Unlocks the highest tier among the cases, so that none of them is set to a locked tier.
    Profile().HighestTier = 13;
    Profile().CurrentTier = GetParam().tier;
    OpenMenu();
    EXPECT_EQ(TextOf("TierText"), "Tier " + std::to_string(GetParam().tier));
    EXPECT_EQ(TextOf("CrownMultiplierText"), std::string("<sprite=0> x ") + GetParam().text);
}

// The factors lie on 1.00 + 0.80 * (tier - 1): tier 9 gives 1.00 + 6.40 = 7.40 and tier 13 gives
// 1.00 + 9.60 = 10.60.
INSTANTIATE_TEST_SUITE_P(Tiers, TierFactorTest,
                         ::testing::Values(FactorCase{1, "1.00"}, FactorCase{2, "1.80"}, FactorCase{9, "7.40"},
                                           FactorCase{13, "10.60"}));

TEST_F(TierUITest, TheBestWaveIsTheLastEntryOfTheHighestWaves) {
    // The larger value comes first on purpose: a maximum would read 120, the last entry reads 45.
    Profile().HighestWaves = {120, 45};
    OpenMenu();
    EXPECT_EQ(TextOf("HighestWaveText"), "Highest Wave: 45");
}

TEST_F(TierUITest, ABestWavePastAThousandReadsAsThePlainNumber) {
    Profile().HighestWaves = {1234};
    OpenMenu();
    EXPECT_EQ(TextOf("HighestWaveText"), "Highest Wave: 1234");
}

TEST_F(TierUITest, TheBrowserOpensAtTheCurrentTierAndLeavesABreadcrumb) {
    Profile().HighestTier = 4;
    Profile().CurrentTier = 2;
    OpenMenu();
    OpenBrowser();
    EXPECT_EQ(Browser()->Cursor(), 2);
    EXPECT_EQ(TextOf("TierTitleText"), "TIER 2");
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), "TierPopup Opened"), Breadcrumbs.end());
}

// With HighestTier 4, one step right reaches the first locked tier. The hint names the tier before
// the one shown: 5 - 1 = 4.
TEST_F(TierUITest, ALockedTierSaysHowToUnlockItAndCannotBeSelected) {
    Profile().HighestTier = 4;
    Profile().CurrentTier = 4;
    OpenMenu();
    OpenBrowser();
    TapInBrowser("TierRightButton");
    EXPECT_EQ(TextOf("TierTitleText"), "TIER 5");
    EXPECT_EQ(TextOf("TierLevelText"), "Reach Tier 4 Level 100 to Unlock");
    EXPECT_TRUE(BrowserShows("TierLock"));
    EXPECT_FALSE(BrowserShows("TierBadge"));
    EXPECT_FALSE(BrowserShows("SelectButton"));
    EXPECT_FALSE(BrowserShows("TierCrownText"));
    Browser()->OnSelectButtonClicked();  // even called directly it refuses
    EXPECT_EQ(Profile().CurrentTier, 4);
}

TEST_F(TierUITest, AnUnlockedTierShowsItsBestLevelOrZeroWithoutAnEntry) {
    Profile().HighestTier = 3;
    // Entry i belongs to tier i + 1: tier 1 reads 100, tier 2 reads 37, and tier 3 has no entry
    // and reads 0.
    Profile().HighestTiers = {100, 37};
    OpenMenu();
    OpenBrowser();
    EXPECT_EQ(TextOf("TierLevelText"), "Highest Level: 100");
    EXPECT_TRUE(BrowserShows("TierBadge"));
    EXPECT_TRUE(BrowserShows("SelectButton"));
    EXPECT_FALSE(BrowserShows("TierLock"));
    EXPECT_EQ(TextOf("TierCrownText"), "<sprite=0> x 1.00");
    TapInBrowser("TierRightButton");
    EXPECT_EQ(TextOf("TierLevelText"), "Highest Level: 37");
    EXPECT_EQ(TextOf("TierCrownText"), "<sprite=0> x 1.80");
    TapInBrowser("TierRightButton");
    EXPECT_EQ(TextOf("TierLevelText"), "Highest Level: 0");
    EXPECT_EQ(TextOf("TierCrownText"), "<sprite=0> x 2.60");
}

TEST_F(TierUITest, TheBrowserArrowsStopAtTheFirstAndLastTier) {
    Profile().HighestTier = 13;
    OpenMenu();
    OpenBrowser();
    EXPECT_FALSE(BrowserShows("TierLeftButton"));
    EXPECT_TRUE(BrowserShows("TierRightButton"));
    // Twelve steps lead from tier 1 to 13. TapInBrowser fails on a hidden arrow, so the loop also
    // proves that the right arrow shows at tiers 1 to 12.
    for (int i = 0; i < 12; ++i) TapInBrowser("TierRightButton");
    EXPECT_EQ(TextOf("TierTitleText"), "TIER 13");
    EXPECT_FALSE(BrowserShows("TierRightButton"));
    EXPECT_TRUE(BrowserShows("TierLeftButton"));
}

TEST_F(TierUITest, SelectingATierMakesItCurrentClosesTheBrowserAndRefreshesTheLine) {
    int changes = 0;
    // Declared after the counter that its callback captures by reference, so it is destroyed
    // before the counter is.
    Subscription listening = TierPopup::TierChanged.Subscribe([&] { ++changes; });
    Profile().HighestTier = 3;
    OpenMenu();
    OpenBrowser();
    TapInBrowser("TierRightButton");
    TapInBrowser("TierRightButton");
    TapInBrowser("SelectButton");
    // Gives the popup time to close; until it has, ActivePopup may still return it.
    Frames(30);
    EXPECT_EQ(Profile().CurrentTier, 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Popups().ActivePopup(), nullptr);
    EXPECT_EQ(TextOf("TierText"), "Tier 3");
    EXPECT_TRUE(LineArrowShown("LeftButton"));
    EXPECT_FALSE(LineArrowShown("RightButton"));
}

// Moves the browser's cursor to tier 2 before closing, so the test shows that browsing alone
// neither writes CurrentTier nor raises TierChanged.
TEST_F(TierUITest, ClosingTheBrowserKeepsTheTier) {
    int changes = 0;
    Subscription listening = TierPopup::TierChanged.Subscribe([&] { ++changes; });
    Profile().HighestTier = 3;
    OpenMenu();
    OpenBrowser();
    TapInBrowser("TierRightButton");
    TapInBrowser("CloseButton");
    Frames(30);
    EXPECT_EQ(Profile().CurrentTier, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Popups().ActivePopup(), nullptr);
    EXPECT_EQ(TextOf("TierText"), "Tier 1");
}

}  // namespace
}  // namespace ringfort
