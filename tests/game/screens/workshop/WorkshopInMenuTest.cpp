/*
 * Runs the workshop page inside the whole menu, from opening the menu and tapping the tab to
 * buying, unlocking and reading prices. The fixture's registry supplies the controllers and the
 * profile, and the tests change the profile or settings before opening the menu when the page has
 * to start from them. Results are read from the shown texts and from the profile.
 */
#include "game/screens/workshop/WorkshopPageUI.h"
#include "game/screens/menu/TabBarUI.h"
#include "tests/game/screens/menu/MenuSceneFixture.h"
#include "engine/io/Prefs.h"
#include "game/systems/profile/SettingsController.h"

namespace ringfort {
namespace {

// The workshop as the real menu mounts it, over the game's own data and a new player's profile.
class WorkshopInMenuTest : public MenuSceneFixture {
protected:
    // The base set-up comes first because it provides the registry, and InitUser comes before the
    // tutorial level so that creating the user cannot overwrite it.
    void SetUp() override {
        MenuSceneFixture::SetUp();
        Registry().UserController->InitUser();
        Profile().TutorialLevel = 3;  // past the tutorial, whose gift popup would greet the workshop tab
    }
};

// The page is ready while still hidden: its buy button is not shown until the tab is tapped.
TEST_F(WorkshopInMenuTest, WorkshopTabOpensThePageOnItsUnitsList) {
    OpenMenu();
    auto& page = Part<WorkshopPageUI>("WorkshopPageUI");
    EXPECT_TRUE(page.IsInitialized()) << "the page fills itself when the menu starts";
    EXPECT_FALSE(Shown("RangeCharacterQuantityBuyButton")) << "the menu opens on the battle page";
    TapShown("WorkshopTab");
    EXPECT_EQ(Part<TabBarUI>("TabBarUI").LastSelectedIndex(), 0);
    EXPECT_TRUE(Shown("RangeCharacterQuantityBuyButton"));
    EXPECT_EQ(TextOf("CharactersUnlockTitleText"), "Unlock Rocketeer");
}

// The crowns have to come first, as both the purchase and the unlock are paid from them. Unlocking
// Rocketeer must also bring up that unit's own line at once, without reopening the page.
TEST_F(WorkshopInMenuTest, PlayerBuysAndUnlocksWithTheDeveloperCrowns) {
    OpenMenu();
    PressKey(Key::C);
    TapShown("WorkshopTab");
    TapShown("RangeCharacterQuantityBuyButton");
    TapShown("CharactersUnlockButton");
    Frames(1);
    EXPECT_EQ(Profile().WorkshopUpgradeDataLevels.at("RangeCharacterQuantity"), 1);
    EXPECT_EQ(Profile().UnlockedWorkshopUpgradeGroups.back(), "Rocketeer");
    EXPECT_TRUE(Shown("RocketCharacterQuantityBuyButton"));
    EXPECT_EQ(Analytics.Names().back(), "CharacterObtained");
}

// The level is set before the menu opens. No frame is run between changing the notation and
// reading the text, so the shown page has to rewrite its prices during the change itself. Going
// back to Short proves it works both ways.
TEST_F(WorkshopInMenuTest, PricesOnTheShownPageFollowTheNotation) {
    Prefs prefs(_folder / "prefs.json");
    Registry().SettingsController->SetPrefs(&prefs);
    Profile().WorkshopUpgradeDataLevels["RangeCharacterQuantity"] = 5;  // 80 + 60 * 5^2.2 = 2150 crowns
    OpenMenu();
    TapShown("WorkshopTab");
    EXPECT_EQ(TextOf("RangeCharacterQuantityCostText"), "<sprite=0>2.15K");
    Registry().SettingsController->SetNotation(NumberNotation::Scientific);
    EXPECT_EQ(TextOf("RangeCharacterQuantityCostText"), "<sprite=0>2.15e3");
    Registry().SettingsController->SetNotation(NumberNotation::Short);
    EXPECT_EQ(TextOf("RangeCharacterQuantityCostText"), "<sprite=0>2.15K");
}

}  // namespace
}  // namespace ringfort
