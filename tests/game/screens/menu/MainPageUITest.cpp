/*
 * Checks the menu's main page and top bar, from the profile they open on to the popups and texts
 * that result. Most tests prepare the profile first and then call OpenMenu, because opening is
 * when the page decides whether to offer a saved run, record it as abandoned or ask for a rating.
 * IsInGame and the saved RunModel together drive the first two of these. Tables of cases cover the
 * combinations, and single tests cover buttons, developer keys and number notation.
 */
#include "game/screens/battle/ResumePopup.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/profile/RunModel.h"
#include "game/rules/profile/User.h"
#include "game/screens/settings/MenuSettingsPopup.h"
#include "game/screens/menu/MenuTopBar.h"
#include "game/screens/widgets/UiFactory.h"
#include "engine/ui/Text.h"
#include "tests/game/screens/menu/MenuSceneFixture.h"
#include "engine/io/Prefs.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/profile/SettingsController.h"

#include <algorithm>
#include <array>
#include <memory>

namespace ringfort {
namespace {

class MainPageUITest : public MenuSceneFixture {
protected:
    // The flag is static and outlives the test, so a test that asks for a saved run would
    // otherwise pass that request on to the next one.
    void TearDown() override {
        RunController::IsRunNeedsToLoad = false;
        MenuSceneFixture::TearDown();
    }
    // Installs a fresh model with just its level set. It does not touch IsInGame, which a test
    // must set as well for the run to count as unfinished.
    void SaveRunAt(int level) {
        Profile().RunModel = std::make_shared<RunModel>();
        Profile().RunModel->Level = level;
    }
    // Searches from the back, so the newest event of that name is found; null means none was
    // recorded. The result points into the recorded events and is not a copy.
    const AnalyticsEvent* LastEvent(const std::string& name) {
        for (auto it = Analytics.Events.rbegin(); it != Analytics.Events.rend(); ++it)
            if (it->Name == name) return &*it;
        return nullptr;
    }
    static std::string Parameter(const AnalyticsEvent& event, const std::string& name) {
        for (const auto& [key, value] : event.Parameters)
            if (key == name) return value;
        return "<none>";
    }
};

TEST_F(MainPageUITest, PlayCountsTheRunReportsItAndOpensANewBattle) {
    Profile().RunCount = 3;
    Profile().TutorialLevel = 3;  // past the tutorial, whose steps dim the main page
    Profile().HighestWaves = {42, 7};
    Registry().UserController->SetCrown(BigNumber(1500.0));
    // Set beforehand so that the check below shows Play clearing it, not merely leaving it unset.
    RunController::IsRunNeedsToLoad = true;
    OpenMenu();
    TapShown("PlayButton");
    EXPECT_TRUE(Profile().IsInGame);
    EXPECT_EQ(Profile().RunCount, 4);
    EXPECT_FALSE(RunController::IsRunNeedsToLoad) << "play starts a new run, never the saved one";
    const AnalyticsEvent* run = LastEvent("Run");
    ASSERT_NE(run, nullptr);
    // The event carries the count after the increment, 4 and not 3, so counting has to come before
    // reporting.
    EXPECT_EQ(Parameter(*run, "RunCount"), "4");
    EXPECT_EQ(Parameter(*run, "HighestWave"), "42");
    EXPECT_TRUE(RunUntil([&] { return ActiveSceneName() == GameScenes::GAMEPLAY_SCENE; }, 2.0));
}

TEST_F(MainPageUITest, TheMenuHidesThePageSettingsButtonAndShowsTheTopBarOne) {
    OpenMenu();
    EXPECT_FALSE(Find("BattlePage").GetComponent<CanvasGroup>() == nullptr);
    // The page and the top bar each have a node of this name, so both lookups start from their own
    // parent.
    Node* pageSettings = FindUnder(Find("BattlePage"), "SettingsButton");
    ASSERT_NE(pageSettings, nullptr);
    EXPECT_FALSE(pageSettings->ActiveSelf());
    Node* barSettings = FindUnder(Find("MenuTopBar"), "SettingsButton");
    ASSERT_NE(barSettings, nullptr);
    EXPECT_TRUE(UiQuery::IsShown(*barSettings));
}

// One profile at the moment the menu opens, and whether the resume popup should appear for it.
struct ResumeCase {
    const char* name;
    bool isInGame;
    int savedLevel;  // 0: no saved run
    bool offered;
};

// The fixture already derives from the test base class through MainPageUITest, so the parameter
// comes from WithParamInterface; TestWithParam would bring in that base a second time.
class ResumeOfferTest : public MainPageUITest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeOfferTest, AnUnfinishedRunPastItsFirstWaveIsOfferedForResume) {
    const ResumeCase& c = GetParam();
    Profile().RunCount = 1;
    Profile().IsInGame = c.isInGame;
    // Level 0 skips the call, which leaves the profile without a saved run.
    if (c.savedLevel > 0) SaveRunAt(c.savedLevel);
    OpenMenu();
    Frames(30);
    auto* resume = dynamic_cast<ResumePopup*>(Popups().ActivePopup());
    EXPECT_EQ(resume != nullptr, c.offered);
    if (c.offered) EXPECT_EQ(TextOf("LevelText"), "Level: " + std::to_string(c.savedLevel));
}

// Wave two is the lowest that is offered and wave one the highest that is not. The last case shows
// that a saved level alone is not enough once the run is no longer in progress.
INSTANTIATE_TEST_SUITE_P(Profiles, ResumeOfferTest,
                         ::testing::Values(ResumeCase{"InGameAtWaveTwelve", true, 12, true},
                                           ResumeCase{"InGameAtWaveTwelveHundred", true, 1200, true},
                                           ResumeCase{"InGameAtWaveTwo", true, 2, true},
                                           ResumeCase{"InGameStillAtWaveOne", true, 1, false},
                                           ResumeCase{"InGameWithoutASavedRun", true, 0, false},
                                           ResumeCase{"FinishedRun", false, 12, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One saved run at the moment the menu opens. countedNow says whether opening should add it to the
// run history.
struct LeftRunCase {
    const char* name;
    bool isInGame;
    int savedLevel;
    bool recordedAlready;
    bool countedNow;
};

class LeftRunTest : public MainPageUITest, public ::testing::WithParamInterface<LeftRunCase> {};

TEST_P(LeftRunTest, ASavedRunNotOfferedForResumeCountsAsAbandonedWhenTheMenuOpens) {
    const LeftRunCase& c = GetParam();
    Profile().IsInGame = c.isInGame;
    SaveRunAt(c.savedLevel);
    Profile().RunModel->IsRecorded = c.recordedAlready;
    OpenMenu();
    Frames(30);
    // Asserted, not merely expected, because the lines below read the first entry of the history.
    ASSERT_EQ(Profile().RunHistory.Runs().size(), c.countedNow ? 1u : 0u);
    if (!c.countedNow) return;
    EXPECT_EQ(Profile().RunHistory.Runs()[0].End, RunEnd::Abandoned);
    EXPECT_EQ(Profile().RunHistory.Runs()[0].Wave, c.savedLevel);
    // The mark keeps the same run from being counted again at the next opening, as the case
    // EndedAndRecorded shows.
    EXPECT_TRUE(Profile().RunModel->IsRecorded);
}

// A run is counted when it is neither offered for resume nor already recorded. LeftAtWaveOne is
// still in progress but too early to be offered, so it is counted; OfferDeclinedEarlier has
// reached wave 12 but is no longer in progress, so it is counted too.
INSTANTIATE_TEST_SUITE_P(Profiles, LeftRunTest,
                         ::testing::Values(LeftRunCase{"OfferedForResume", true, 12, false, false},
                                           LeftRunCase{"LeftAtWaveOne", true, 1, false, true},
                                           LeftRunCase{"OfferDeclinedEarlier", false, 12, false, true},
                                           LeftRunCase{"EndedAndRecorded", false, 12, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The state the rating check reads, followed by the outcome: whether it prompts, and the three
// request flags afterwards.
struct RatingCase {
    const char* name;
    bool isInGame;
    bool submitted;
    bool askedThisSession;
    std::vector<int> highestWaves;
    std::array<bool, 3> askedBefore;  // requested 1, 2, 3
    bool prompts;
    std::array<bool, 3> askedAfter;
};

class RatingCheckTest : public MainPageUITest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingCheckTest, TheMainPageAsksForARatingOncePerThresholdOfTheBestWave) {
    const RatingCase& c = GetParam();
    User& user = Profile();
    user.RunCount = 3;
    user.IsInGame = c.isInGame;
    user.IsRateUsSubmitted = c.submitted;
    // This flag lives on the controller and not in the profile, unlike the other inputs of the
    // check.
    Registry().UserController->IsRateUsRequestedCurrentSession = c.askedThisSession;
    user.HighestWaves = c.highestWaves;
    user.IsRateUsRequested1 = c.askedBefore[0];
    user.IsRateUsRequested2 = c.askedBefore[1];
    user.IsRateUsRequested3 = c.askedBefore[2];
    OpenMenu();
    const auto& requests = Popups().Requests();
    // Looks through the requested popup names, so the result does not depend on which popup is
    // active at this point.
    bool prompted = std::find(requests.begin(), requests.end(), "RateUsPopup") != requests.end();
    EXPECT_EQ(prompted, c.prompts);
    EXPECT_EQ((std::array<bool, 3>{user.IsRateUsRequested1, user.IsRateUsRequested2, user.IsRateUsRequested3}),
              c.askedAfter);
}

// Flags 1, 2 and 3 belong to the thresholds 50, 30 and 10, and a wave must be above a threshold to
// pass it. A prompt also sets the flags of the lower thresholds, so 51 sets all three and 31 sets
// the last two. The first entry of the waves decides: {31, 90} is treated as 31, since 90 would
// have set flag 1 as well.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, RatingCheckTest,
    ::testing::Values(
        RatingCase{"PastFifty", true, false, false, {51}, {false, false, false}, true, {true, true, true}},
        RatingCase{"PastThirty", true, false, false, {31, 90}, {false, false, false}, true, {false, true, true}},
        RatingCase{"PastTen", true, false, false, {11}, {false, false, false}, true, {false, false, true}},
        RatingCase{"TenIsNotPast", true, false, false, {10}, {false, false, false}, false, {false, false, false}},
        RatingCase{"FiftyAfterThirtyWasAsked", true, false, false, {60}, {false, true, true}, true, {true, true, true}},
        RatingCase{"ThirtyAlreadyAsked", true, false, false, {40}, {false, true, true}, false, {false, true, true}},
        RatingCase{"NoRunInProgress", false, false, false, {60}, {false, false, false}, false, {false, false, false}},
        RatingCase{"AlreadyRated", true, true, false, {60}, {false, false, false}, false, {false, false, false}},
        RatingCase{"AskedThisSession", true, false, true, {60}, {false, false, false}, false, {false, false, false}},
        RatingCase{"NoWavesYet", true, false, false, {}, {false, false, false}, false, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainPageUITest, TheResumeOfferIsNotPushedAsideByTheRatingPrompt) {
    Profile().RunCount = 3;
    Profile().IsInGame = true;
    // Wave 60 would bring the rating prompt by itself and the saved run brings the resume offer,
    // so the two compete here. The rating flag must stay clear so that the prompt can still come
    // later.
    Profile().HighestWaves = {60};
    SaveRunAt(12);
    OpenMenu();
    Frames(30);
    EXPECT_NE(dynamic_cast<ResumePopup*>(Popups().ActivePopup()), nullptr);
    EXPECT_FALSE(Profile().IsRateUsRequested1) << "no prompt was spent";
}

TEST_F(MainPageUITest, ResumingFromTheOfferOpensTheBattleOnTheSavedRun) {
    Profile().RunCount = 1;
    Profile().IsInGame = true;
    SaveRunAt(12);
    OpenMenu();
    Frames(30);
    TapShown("ResumeButton");
    // The flag must be set by the time the battle scene loads, since it tells the battle to
    // continue the saved run. TearDown clears it again.
    EXPECT_TRUE(RunController::IsRunNeedsToLoad);
    EXPECT_TRUE(RunUntil([&] { return ActiveSceneName() == GameScenes::GAMEPLAY_SCENE; }, 2.0));
}

TEST_F(MainPageUITest, ClosingTheOfferDropsItAndLeavesTheMenuFreeToUse) {
    Profile().RunCount = 1;
    Profile().IsInGame = true;
    SaveRunAt(12);
    OpenMenu();
    Frames(30);
    TapShown("CloseButton");
    Frames(30);
    EXPECT_EQ(Popups().ActivePopup(), nullptr);
    // Clearing this is what ends the offer: a saved run with IsInGame false is not offered at a
    // later opening.
    EXPECT_FALSE(Profile().IsInGame);
    EXPECT_FALSE(Popups().DarkImage->GetNode().ActiveInHierarchy()) << "no backdrop left over the menu";
    // Switching tabs through a real tap shows that nothing invisible is still catching input over
    // the menu.
    TapShown("StoreTab");
    EXPECT_EQ(TextOf("PageTitleText"), "STORE");
}

TEST_F(MainPageUITest, DeveloperKeysAddAnEpisodeAndRaiseTheHighestTierUpToThirteen) {
    Profile().HighestTier = 11;
    OpenMenu();
    PressKey(Key::S);
    EXPECT_EQ(Profile().EpisodeAttemptCounts, (std::vector<int>{0}));
    EXPECT_EQ(Profile().HighestWaves, (std::vector<int>{1}));
    EXPECT_EQ(TextOf("HighestWaveText"), "Highest Wave: 1") << "the tier line shows the new episode";
    // Three presses from 11 would reach 14, so the last one must stop at the limit of 13.
    for (int i = 0; i < 3; ++i) PressKey(Key::T);
    EXPECT_EQ(Profile().HighestTier, 13);
    EXPECT_TRUE(Find("RightButton").ActiveSelf()) << "tier 1 can now step up";
}

TEST_F(MainPageUITest, DeveloperKeysDoNothingWithoutAKeyboardOrOutsideDevelopment) {
    const struct {
        bool keyboard;
        bool developer;
    } cases[] = {{false, true}, {true, false}, {false, false}};
    OpenMenu();
    // Taken after the menu has opened, so the comparison covers the key presses alone.
    const BigNumber crowns = Profile().Crown;
    const int gems = Profile().Gem;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "keyboard " << c.keyboard << ", developer " << c.developer);
        Input::SetHasHardwareKeyboard(c.keyboard);
        Input::SetDeveloperKeys(c.developer);
        PressKey(Key::S);
        PressKey(Key::T);
        PressKey(Key::C);
        PressKey(Key::G);
        EXPECT_TRUE(Profile().HighestWaves.empty());
        EXPECT_EQ(Profile().HighestTier, 1);
        EXPECT_EQ(Profile().Crown, crowns);
        EXPECT_EQ(Profile().Gem, gems);
    }
}

TEST_F(MainPageUITest, TheTopBarShowsCrownsInTheShortNotationAndGemsWhole) {
    Registry().UserController->SetCrown(BigNumber(1234567.0));
    Registry().UserController->SetGem(75);
    OpenMenu();
    EXPECT_EQ(TextOf("CrownText"), "<sprite=0>1.23M");
    EXPECT_EQ(TextOf("GemText"), "<sprite=0>75");
    // Both texts contain the same tag, sprite 0, so it is each text's own icon set that makes it a
    // crown or a gem.
    EXPECT_EQ(Part<Text>("CrownText").IconSet, (std::vector<IconId>{IconId::Crown}));
    EXPECT_EQ(Part<Text>("GemText").IconSet, (std::vector<IconId>{IconId::Gem}));
    // Changed while the menu is open: the bar must follow the controller without being reopened.
    // Crowns below a thousand stay whole, while 12000 gems are not shortened at all.
    Registry().UserController->SetCrown(BigNumber(999.0));
    Registry().UserController->SetGem(12000);
    EXPECT_EQ(TextOf("CrownText"), "<sprite=0>999");
    EXPECT_EQ(TextOf("GemText"), "<sprite=0>12000");
}

TEST_F(MainPageUITest, TopBarTextsShrinkToFitButStayReadableAtTheDefaultWindow) {
    OpenMenu();
    const std::pair<const char*, const char*> cases[] = {
        {"CrownText", "<sprite=0>123,456,789,012,345,678,901,234,567,890"},
        {"GemText", "<sprite=0>98,765,432,109,876,543,210"},
        {"PageTitleText", "A PAGE TITLE FAR TOO LONG FOR THE WIDTH OF THE BAR"},
    };
    for (const auto& [name, words] : cases) {
        Node* node = FindUnder(Find("MenuTopBar"), name);
        ASSERT_NE(node, nullptr) << name;
        Text& text = *node->GetComponent<Text>();
        text.SetText(words);
        // This check gives the next one its meaning: if the words fitted at full size, the lower
        // limit would hold without any shrinking.
        EXPECT_LT(text.ShownFontSize(), text.FontSize) << name << " had room enough not to shrink";
        EXPECT_GE(text.ShownFontSize(), UiFactory::MIN_FITTED_FONT_SIZE) << name << " shrank below 12 px at 540x960";
    }
}

TEST_F(MainPageUITest, TheTopBarSettingsButtonOpensTheMenuSettings) {
    OpenMenu();
    Seconds(1.0);
    UiQuery::Tap(*FindUnder(Find("MenuTopBar"), "SettingsButton"));
    Frames(30);
    // The type of the active popup and the last requested name are both checked, so the request
    // must also have led to the right popup on screen.
    EXPECT_NE(dynamic_cast<MenuSettingsPopup*>(Popups().ActivePopup()), nullptr);
    EXPECT_EQ(Popups().Requests().back(), "MenuSettingsPopup");
}

TEST_F(MainPageUITest, TheNotationButtonRewritesTheTopBarAndTheWorkshopPrices) {
    Prefs prefs(_folder / "prefs.json");
    Registry().SettingsController->SetPrefs(&prefs);
    Registry().UserController->SetCrown(BigNumber(12345678.0));
    OpenMenu();
    Seconds(1.0);
    UiQuery::Tap(*FindUnder(Find("MenuTopBar"), "SettingsButton"));
    Frames(30);
    ASSERT_NE(dynamic_cast<MenuSettingsPopup*>(Popups().ActivePopup()), nullptr);
    EXPECT_EQ(TextOf("CrownText"), "<sprite=0>12.35M");
    EXPECT_EQ(TextOf("NotationButtonText"), "Numbers: 1.23K");
    // Each row is the state after one more tap, starting from the short notation. For 12345678
    // that gives 1.23e7, then 12.3e6 with an exponent in steps of three, then 12.35M again, which
    // closes the cycle.
    const std::tuple<const char*, const char*> steps[] = {
        {"<sprite=0>1.23e7", "Numbers: 1.23e45"},
        {"<sprite=0>12.3e6", "Numbers: 12.3e45"},
        {"<sprite=0>12.35M", "Numbers: 1.23K"},
    };
    for (const auto& [crowns, label] : steps) {
        UiQuery::Tap(Find("NotationButton"));
        Frames(1);
        EXPECT_EQ(TextOf("CrownText"), crowns);
        EXPECT_EQ(TextOf("NotationButtonText"), label);
    }
    // One tap beyond the full cycle leaves the scientific notation selected, so the stored value
    // differs from the one the test began with.
    UiQuery::Tap(Find("NotationButton"));
    Frames(1);
    // A second Prefs on the same path reads the file itself, so a choice held just in memory would
    // not pass.
    EXPECT_NE(Prefs(prefs.Path()).GetString(SettingsController::SETTINGS_KEY).find(R"("Notation":"Scientific")"),
              std::string::npos)
        << "the choice is written at once";
    // The notation is static state shared by all tests in the process, so it is put back for those
    // that expect short numbers.
    Methods::SetNotation(NumberNotation::Short);
}

TEST_F(MainPageUITest, TheDeveloperCrownKeyRefreshesTheTopBar) {
    OpenMenu();
    PressKey(Key::C);
    // The key must change the crowns in a way that reaches the bar, which is read here without
    // reopening the menu.
    EXPECT_EQ(TextOf("CrownText"), "<sprite=0>300.00M");
}

}  // namespace
}  // namespace ringfort
