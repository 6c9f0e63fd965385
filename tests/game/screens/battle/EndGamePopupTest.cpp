/*
 * Plays the end of a run through the real popup and checks what it writes to the profile, shows on
 * screen and reports to analytics. Most tests set up the profile, open a battle restored at a
 * given wave, open the popup, and then read all three places. Opening the popup is what does the
 * work: it records the best wave, may unlock a tier, pays the crown bonus and files the run in the
 * history. The profile has to be prepared before that call, and tests that loop over cases close
 * the popup before the next one.
 */
#include "tests/game/screens/battle/EndOfRunFixture.h"

#include "game/rules/economy/Methods.h"

namespace ringfort {
namespace {

// Adds typed access to the popup on top of the fixture, which does the scene and profile work.
class EndGamePopupTest : public EndOfRunFixture {
protected:
    // Works once OpenEndGamePopup has run, since it casts whatever popup is active. The tests use
    // it for layout fields that cannot be reached by node name.
    EndGamePopup& Popup() {
        auto* popup = dynamic_cast<EndGamePopup*>(Popups->ActivePopup());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
};

// The best wave of the tier

TEST_F(EndGamePopupTest, FirstRunInTierOneRecordsItsWaveAndReportsItAsTheHighest) {
    Profile().RunCount = 1;
    OpenBattleAt(7);
    OpenEndGamePopup();
    EXPECT_EQ(Profile().HighestWaves, std::vector<int>{7});
    EXPECT_EQ(TextOf("EndWaveText"), "Wave: 7");
    EXPECT_EQ(TextOf("TierHighestWaveText"), "Highest Wave: 7");
    EXPECT_EQ(TextOf("TierText"), "Tier: 1");
    const AnalyticsEvent* run = Event("Run");
    // Stops the test when no such event was sent, because the checks below dereference the
    // pointer.
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(Parameter(*run, "HighestWave"), "7");
    EXPECT_EQ(Parameter(*run, "Wave"), "7");
    EXPECT_EQ(Parameter(*run, "RunCount"), "1");
    EXPECT_EQ(Parameter(*run, "Status"), "Completed");
}

// Runs the cases one after another on the same profile, each setting its own best waves and tier.
// Padding example: {40} with tier 3 and wave 25 needs entry 2, so entry 1 is filled with 0 and the
// result is {40, 0, 25}.
TEST_F(EndGamePopupTest, BestWaveOfTheTierIsKeptOrRaised) {
    struct Case {
        std::vector<int> before;
        int tier;
        int wave;
        std::vector<int> after;
        std::string highestText;
        bool newBest;
    };
    const Case cases[] = {
        {{80, 50}, 2, 37, {80, 50}, "Highest Wave: 50", false},  // worse than the best: the best stays
        {{80, 50}, 2, 61, {80, 61}, "Highest Wave: 61", true},   // better: raised
        {{80, 50}, 1, 80, {80, 50}, "Highest Wave: 80", false},  // equal: unchanged
        {{80}, 2, 12, {80, 12}, "Highest Wave: 12", true},       // first run of a new tier: appended
        // A list that skipped a tier is padded, so entry t - 1 still belongs to tier t.
        {{40}, 3, 25, {40, 0, 25}, "Highest Wave: 25", true},
        // Waves past a thousand still read as the plain number.
        {{80, 1500}, 2, 2345, {80, 2345}, "Highest Wave: 2345", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highestText + " tier " + std::to_string(c.tier));
        Profile().HighestWaves = c.before;
        Profile().CurrentTier = c.tier;
        // With tier 3 open already, wave 2345 in tier 2 unlocks nothing, so these cases depend on
        // the best wave alone.
        Profile().HighestTier = 3;
        OpenBattleAt(c.wave);
        OpenEndGamePopup();
        EXPECT_EQ(Profile().HighestWaves, c.after);
        EXPECT_EQ(TextOf("TierHighestWaveText"), c.highestText);
        EXPECT_EQ(TextOf("EndWaveText"), "Wave: " + std::to_string(c.wave));
        EXPECT_EQ(TextOf("TierText"), "Tier: " + std::to_string(c.tier));
        EXPECT_EQ(Shown("NewBestText"), c.newBest);
        // The popup must be gone before the next round, or the lookups by name could meet the old
        // texts.
        Popups->KillActivePopup();
        Frames(1);
    }
}

// Summary needs no scene, hence the plain TEST. Seconds are cut, not rounded: 754.9 becomes 754,
// which is 12:34, and 0.4 reads 0:00. Amounts go through Methods::Notate here too, so a change of
// notation does not break this test.
TEST(EndGamePopupSummaryTest, TheSummaryLineReadsKillsCashCrownsWavesAndMinutes) {
    EXPECT_EQ(EndGamePopup::Summary(0, BigNumber(0.0), BigNumber(0.0), 1, 0.4),
              "Kills 0  $" + Methods::Notate(BigNumber(0.0), 2) + "  Crowns " + Methods::Notate(BigNumber(0.0), 2) +
                  "  Waves 1  0:00");
    EXPECT_EQ(EndGamePopup::Summary(312, BigNumber(14730.0), BigNumber(96.0), 12, 754.9),
              "Kills 312  $" + Methods::Notate(BigNumber(14730.0), 2) + "  Crowns " +
                  Methods::Notate(BigNumber(96.0), 2) + "  Waves 12  12:34");
}

// The next tier

TEST_F(EndGamePopupTest, WaveOneHundredInTheHighestTierReachedUnlocksTheNextAndPlaysIt) {
    // A tier opens when the run was played in the highest tier reached and got to wave 100 or
    // beyond. Both conditions matter: wave 99 in tier 3 of 3 and wave 100 in tier 2 of 3 leave the
    // profile's tiers as they were.
    struct Case {
        int tier;
        int highestTier;
        int wave;
        bool unlocks;
    };
    const Case cases[] = {
        {3, 3, 100, true},  // the edge: exactly wave 100
        {1, 1, 150, true},
        {3, 3, 99, false},   // one short
        {2, 3, 100, false},  // tier 3 is open already: nothing new
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tier " + std::to_string(c.tier) + " highest " + std::to_string(c.highestTier) + " wave " +
                     std::to_string(c.wave));
        Profile().CurrentTier = c.tier;
        Profile().HighestTier = c.highestTier;
        // Drops the best waves of the earlier cases. Otherwise the 100 reached in tier 3 by the
        // first case would outlast the 99 of the third, and the check of HighestWaveOfTier below
        // would fail.
        Profile().HighestWaves.clear();
        OpenBattleAt(c.wave);
        OpenEndGamePopup();
        // After an unlock the profile already stands on the next tier, so the checks on the played
        // tier use c.tier, not CurrentTier.
        int expectedTier = c.unlocks ? c.tier + 1 : c.tier;
        EXPECT_EQ(Profile().CurrentTier, expectedTier);
        EXPECT_EQ(Profile().HighestTier, c.unlocks ? c.tier + 1 : c.highestTier);
        EXPECT_EQ(Shown("TierUnlockedText"), c.unlocks);
        if (c.unlocks) EXPECT_EQ(TextOf("TierUnlockedText"), "Tier " + std::to_string(c.tier + 1) + " Unlocked");
        // The texts and the best wave belong to the tier that was played.
        EXPECT_EQ(TextOf("TierText"), "Tier: " + std::to_string(c.tier));
        EXPECT_EQ(EndGamePopup::HighestWaveOfTier(Profile(), c.tier), c.wave);
        Popups->KillActivePopup();
        Frames(1);
    }
}

// The same run moves the profile on to tier 4, yet the event must still say 3 for both tiers. This
// fixes the order: the event's values are taken before the unlock changes them.
TEST_F(EndGamePopupTest, LevelEventReportsTheTierPlayedBeforeTheUnlock) {
    Profile().CurrentTier = 3;
    Profile().HighestTier = 3;
    OpenBattleAt(100);
    OpenEndGamePopup();
    const AnalyticsEvent* level = Event("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Parameter(*level, "LevelID"), "100");
    EXPECT_EQ(Parameter(*level, "status"), "Failed");
    EXPECT_EQ(Parameter(*level, "CurrentTier"), "3");
    EXPECT_EQ(Parameter(*level, "HighestTier"), "3");
}

// The crowns

TEST_F(EndGamePopupTest, HalfTheCrownsEarnedArePaidAgainAsThePermanentBonus) {
    // The expected 700 is the 200 held plus half of the 1000 earned. The 1000 itself is not added
    // when the popup opens; it is shown as the reward, with the 500 on its own line.
    Users->SetCrown(BigNumber(200));
    OpenBattleAt(20, 1000);
    OpenEndGamePopup();
    EXPECT_DOUBLE_EQ(Profile().Crown.ToDouble(), 700.0);
    EXPECT_EQ(TextOf("RewardCrownText"), "<sprite=0>" + Methods::Notate(BigNumber(1000), 2));
    EXPECT_TRUE(Shown("PermaCrownText"));
    EXPECT_NE(TextOf("PermaCrownText").find(Methods::Notate(BigNumber(500), 2)), std::string::npos);
    EndGamePopup& popup = Popup();
    // These sizes go with the bonus line being shown, so a change to the body's height or the
    // button's place has to be matched here.
    EXPECT_FLOAT_EQ(popup.ContentTransform->SizeDelta.y, 713.1f);
    EXPECT_FLOAT_EQ(popup.HomeButtonRectTransfrom->AnchoredPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(popup.HomeButtonRectTransfrom->AnchoredPosition.y, -543.0f);
}

// Both events must say 200, not the 700 held after the bonus, so the amount is read before paying.
// The list of names also fixes that Level comes before Run and that each is sent once.
TEST_F(EndGamePopupTest, EventsCarryTheCrownsHeldBeforeTheBonus) {
    Users->SetCrown(BigNumber(200));
    OpenBattleAt(20, 1000);
    OpenEndGamePopup();
    ASSERT_NE(Event("Level"), nullptr);
    ASSERT_NE(Event("Run"), nullptr);
    EXPECT_EQ(Parameter(*Event("Level"), "Crown"), Parameter(*Event("Run"), "Crown"));
    EXPECT_EQ(Analytics.Names(), (std::vector<std::string>{"Level", "Run"}));
    EXPECT_EQ(Parameter(*Event("Level"), "Crown"), "200");
}

// Half of nothing is nothing: the 200 crowns held stay as they are.
TEST_F(EndGamePopupTest, RunWithoutCrownsPaysNothingMore) {
    Users->SetCrown(BigNumber(200));
    OpenBattleAt(3, 0);
    OpenEndGamePopup();
    EXPECT_DOUBLE_EQ(Profile().Crown.ToDouble(), 200.0);
}

// The run history

TEST_F(EndGamePopupTest, TheRunGoesIntoTheHistoryWithTheFiguresOfItsSummary) {
    Profile().CurrentTier = 2;
    Profile().HighestWaves = {40, 3};
    // Built by hand because OpenBattleAt fills in just the wave and the crowns, while the history
    // also needs cash, time and kills.
    auto saved = std::make_shared<RunModel>();
    saved->Level = 14;
    saved->EarnedCrown = 2500;
    saved->EarnedCash = 900;
    saved->PlaySeconds = 95.0;
    saved->Kills = {{GameResources::UNIT_ID_BASIC_ENEMY, 30}, {GameResources::BOSS_UNIT_ID, 1}};
    Profile().RunModel = saved;
    RunController::IsRunNeedsToLoad = true;
    OpenBattle();
    OpenEndGamePopup();
    ASSERT_EQ(Profile().RunHistory.Runs().size(), 1u);
    // Valid because the size was asserted to be 1 just above. The record is the reference for the
    // texts below, so screen and history cannot drift apart.
    const RunRecord& record = Profile().RunHistory.Runs()[0];
    EXPECT_EQ(record.Wave, 14);
    EXPECT_EQ(record.Tier, 2);
    EXPECT_EQ(record.End, RunEnd::BaseDestroyed);
    EXPECT_TRUE(record.Resumed) << "the battle opened on a saved run";
    // A record that included the bonus would hold 3750: 2500 plus half of it.
    EXPECT_EQ(record.Crowns, BigNumber(2500)) << "the run's crowns, not the bonus paid on top";
    EXPECT_EQ(TextOf("SummaryText"),
              EndGamePopup::Summary(record.TotalKills(), record.Cash, record.Crowns, record.Wave, record.Seconds));
    EXPECT_EQ(record.TotalKills(), 31);
    EXPECT_EQ(record.Cash, BigNumber(900));
    EXPECT_EQ(record.Seconds, 95);
    EXPECT_EQ(TextOf("RewardCrownText"), "<sprite=0>" + Methods::Notate(record.Crowns, 2));
    EXPECT_EQ(Profile().HighestWaves, (std::vector<int>{40, 14})) << "the best wave is recorded beside it";
}

// The popup itself

TEST_F(EndGamePopupTest, OpeningEndsTheResumableRunAndReportsOnce) {
    Profile().IsInGame = true;
    OpenBattleAt(5);
    OpenEndGamePopup();
    EXPECT_FALSE(Profile().IsInGame);
    // Comparing the whole list also catches a second report, which looking for the name alone
    // would miss.
    EXPECT_EQ(AttributionSender.Names(), std::vector<std::string>{"achieve_level"});
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), "EndGamePopup Opened"), Breadcrumbs.end());
}

TEST_F(EndGamePopupTest, BackdropTapDoesNotCloseIt) {
    OpenBattleAt(5);
    OpenEndGamePopup();
    Seconds(0.3f);
    // Screen y grows downwards, so this point is centred near the top of the 1080 by 1920 screen.
    // The half second afterwards leaves time for a delayed close to show up.
    UiQuery::TapAt({540.0f, 60.0f});
    Seconds(0.5f);
    EXPECT_TRUE(Popups->IsPopupActive());
    EXPECT_TRUE(Shown("HomeButton"));
}

// The action given at opening must run exactly once, and the popup must be gone shortly after the
// tap.
TEST_F(EndGamePopupTest, HomeButtonClosesItWithTheOpenersAction) {
    OpenBattleAt(5);
    int done = 0;
    OpenEndGamePopup([&] { ++done; });
    Seconds(0.3f);
    TapShown("HomeButton");
    Seconds(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Popups->IsPopupActive());
}

// Walks the parts from top to bottom, carrying the lower edge of the last one along, so each must
// start below its predecessor and stay within the body. Crowns above zero are needed to show the
// bonus line, and 123456 gives longer amounts than the other tests.
TEST_F(EndGamePopupTest, EverythingTheBodyHoldsFitsInsideItOneUnderTheOther) {
    Profile().CurrentTier = 1;
    Profile().HighestTier = 1;
    OpenBattleAt(100, 123456);
    OpenEndGamePopup();
    Seconds(0.5f);
    Rect body = UiQuery::ScreenRect(Find("Content"));
    // Starts at the body's top edge, which makes the first overlap check also a check against that
    // edge.
    float previousBottom = body.Min().y;
    // Top to bottom, as the player reads them once the bonus line shows.
    for (const char* name : {"TitleText", "TierText", "EndWaveText", "TierHighestWaveText", "RewardCrownText",
                             "PermaCrownText", "HomeButton"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Shown(name));
        Rect part = UiQuery::ScreenRect(Find(name));
        EXPECT_GE(part.Min().x, body.Min().x);
        EXPECT_LE(part.Max().x, body.Max().x);
        // Half a pixel of tolerance absorbs rounding in the layout.
        EXPECT_GE(part.Min().y, previousBottom - 0.5f) << "overlaps the line above";
        EXPECT_LE(part.Max().y, body.Max().y);
        previousBottom = part.Max().y;
    }
}

}  // namespace
}  // namespace ringfort
