/*
 * Checks the life of a lab on the research page: bought with gems, idle, running on the server
 * clock, then completed by time or finished for gems. A test writes the profile first and then
 * calls Open, which makes the server time known before the page starts, so the labs' first look
 * can already judge a running research. After that it taps nodes by name and compares three
 * things: the texts shown, the profile, and how often the finished event was raised.
 */
#include "tests/game/screens/research/ResearchSceneFixture.h"

#include "game/screens/research/ResearchPopup.h"

namespace ringfort {
namespace {

using R = ResearchType;

class ResearchSlotElementUITest : public ResearchSceneFixture {
protected:
    void Open(int serverTime) {
        ConnectAt(serverTime);
        OpenMenu();
    }
    // The name is built from the zero-based index, so LabText(1, "UnlockCostText") reads
    // "ResearchSlot1UnlockCostText", while the player sees that lab as "LAB 2".
    std::string LabText(int index, const std::string& part) {
        return TextOf("ResearchSlot" + std::to_string(index) + part);
    }
    // What the tap does depends on the status: a locked lab is bought, and an available one opens
    // the research list.
    void TapLab(int index) { TapShown("ResearchSlot" + std::to_string(index)); }
    void TapFinish(int index) { TapShown("ResearchSlot" + std::to_string(index) + "FinishButton"); }
    int Gems() { return Profile().Gem; }
};

TEST_F(ResearchSlotElementUITest, TheFirstLabIsFreeAndUnlocksWithNoGems) {
    // A new profile owns no lab, and the page shows one locked lab after those owned. Its price is
    // 100 gems for each lab already owned: 0 reads "FREE", then 100, 200 and 300.
    Open(T0);
    ASSERT_EQ(Page->Labs().size(), 1u);
    EXPECT_EQ(Lab(0).Status(), ResearchStatus::Locked);
    EXPECT_EQ(LabText(0, "LabNameText"), "LAB 1");
    EXPECT_EQ(LabText(0, "UnlockText"), "Unlock Lab 1");
    EXPECT_EQ(LabText(0, "UnlockCostText"), "FREE");

    TapLab(0);
    EXPECT_EQ(Profile().UnlockedResearchSlotCount, 1);
    ASSERT_EQ(Profile().ResearchSlotDatas.size(), 1u);
    EXPECT_EQ(Profile().ResearchSlotDatas[0].Status, ResearchStatus::Available);
    // A start time of -1 marks a slot in which nothing runs.
    EXPECT_EQ(Profile().ResearchSlotDatas[0].StartTime, -1);
    EXPECT_EQ(Gems(), 0);
    ASSERT_EQ(Page->Labs().size(), 2u) << "the page shows the next lab for sale";
    EXPECT_EQ(Lab(0).Status(), ResearchStatus::Available);
    EXPECT_EQ(LabText(0, "SlotText"), "Slot 1");
    EXPECT_EQ(Lab(1).Status(), ResearchStatus::Locked);
    EXPECT_EQ(LabText(1, "UnlockCostText"), "100<sprite=0>");
}

TEST_F(ResearchSlotElementUITest, ALabIsBoughtOnlyWhenTheGemsCoverItsPrice) {
    UnlockLabs(2);  // the third lab costs 200
    // One gem below the price, to pin the boundary.
    Users->SetGem(199);
    Open(T0);
    TapLab(2);
    EXPECT_EQ(Profile().UnlockedResearchSlotCount, 2);
    EXPECT_EQ(Profile().ResearchSlotDatas.size(), 2u);
    EXPECT_EQ(Gems(), 199);
    EXPECT_EQ(Lab(2).Status(), ResearchStatus::Locked);

    Users->SetGem(250);
    TapLab(2);
    EXPECT_EQ(Profile().UnlockedResearchSlotCount, 3);
    EXPECT_EQ(Profile().ResearchSlotDatas.size(), 3u);
    // 250 - 200 = 50.
    EXPECT_EQ(Gems(), 50);
    ASSERT_EQ(Page->Labs().size(), 4u);
    EXPECT_EQ(LabText(3, "UnlockCostText"), "300<sprite=0>");
}

TEST_F(ResearchSlotElementUITest, AnAvailableLabOpensTheResearchListForItself) {
    UnlockLabs(2);
    Open(T0);
    TapLab(1);
    // The cast gives null both when no popup is open and when another kind is, and the ASSERT
    // below catches either.
    auto* popup = dynamic_cast<ResearchPopup*>(Popups->ActivePopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Slot, 1);
    EXPECT_EQ(TextOf("ResearchPopupTitleText"), "LAB 2");
}

TEST_F(ResearchSlotElementUITest, ARunningResearchCountsDownOnTheServerClockAndCompletesExactlyOnce) {
    UnlockLabs(1);
    Run(0, R::Damage, 0, T0);  // 3600 s
    // 600 of the 3600 s have passed, so 3000 s or 50 minutes are left and the bar is filled to one
    // sixth.
    Open(T0 + 600);
    ASSERT_EQ(Lab(0).Status(), ResearchStatus::Active);
    EXPECT_EQ(LabText(0, "ResearchNameText"), "Damage Lvl.0");
    EXPECT_EQ(LabText(0, "ValueChangeText"), "x1.00 > x1.10");
    EXPECT_EQ(LabText(0, "RemainingTimeText"), "50m:00s");
    EXPECT_NEAR(Lab(0).ProgressFill->SizeDelta.x, Lab(0).ProgressFillWidth / 6.0f, 1.0f);
    EXPECT_EQ(LabText(0, "FinishButtonText"), "FINISH \n8<sprite=0>");

    Advance(2999);  // one second before the end
    // The labs are looked up afresh: a new answer of the time service rebuilds the page.
    EXPECT_EQ(Lab(0).Status(), ResearchStatus::Active);
    EXPECT_EQ(LabText(0, "RemainingTimeText"), "00m:01s");
    EXPECT_EQ(Level(R::Damage), 0);

    // Now exactly 3600 s have passed. The record says 3600.9, but the duration counts in whole
    // seconds, so the lab completes here and not a second later.
    Advance(1);
    EXPECT_EQ(Lab(0).Status(), ResearchStatus::Available);
    EXPECT_EQ(Level(R::Damage), 1);
    EXPECT_EQ(Finished, 1);
    EXPECT_EQ(Profile().ResearchSlotDatas[0].StartTime, -1);
    EXPECT_TRUE(Shown("ResearchSlot0AvailableView"));
    EXPECT_FALSE(Shown("ResearchSlot0ActiveView"));

    // The slot is idle by now, so a later look finds nothing to complete and raises no second
    // event.
    Advance(10);
    EXPECT_EQ(Level(R::Damage), 1) << "a completed research is not counted again";
    EXPECT_EQ(Finished, 1);
}

TEST_F(ResearchSlotElementUITest, AResearchThatEndedWhileTheGameWasClosedCompletesWhenThePageShows) {
    UnlockLabs(1);
    // The stored level matches the level the slot runs from, and completing raises it to 5. From
    // level 4 the research takes 840 s, far less than the ten days passed.
    Profile().ResearchLevels[Name(R::Range)] = 4;
    Run(0, R::Range, 4, T0 - 10 * DAY);
    Open(T0);
    EXPECT_EQ(Lab(0).Status(), ResearchStatus::Available);
    EXPECT_EQ(Level(R::Range), 5);
    EXPECT_EQ(Finished, 1);
}

TEST_F(ResearchSlotElementUITest, ALabKeepsItsStatusAndItsTextsWhileTheServerTimeIsUnknown) {
    UnlockLabs(1);
    Run(0, R::Damage, 0, T0);
    Open(T0 + 600);
    ASSERT_EQ(LabText(0, "RemainingTimeText"), "50m:00s");
    // A second time controller that has never had an answer stands in for an unknown server time,
    // while Clock keeps its own.
    auto* unknown = Find("ControllerManager").AddComponent<TimeController>();
    MenuPageSources blind;
    blind.Time = unknown;
    Lab(0).SetSources(blind);
    Profile().ResearchSlotDatas[0].StartTime = T0 - 10 * DAY;  // long overdue, had the time been known
    Lab(0).RefreshStatus();
    Frames(2);
    EXPECT_EQ(Lab(0).Status(), ResearchStatus::Active);
    EXPECT_EQ(Level(R::Damage), 0);
    EXPECT_EQ(LabText(0, "RemainingTimeText"), "50m:00s") << "the active view stands still";
    TapFinish(0);
    EXPECT_EQ(Level(R::Damage), 0) << "nothing is finished without a price";

    MenuPageSources seeing;
    seeing.Time = Clock;
    Lab(0).SetSources(seeing);
    // With the clock back, the same call that did nothing before completes the overdue research at
    // once, without a frame in between.
    Lab(0).RefreshStatus();
    EXPECT_EQ(Lab(0).Status(), ResearchStatus::Available);
    EXPECT_EQ(Level(R::Damage), 1);
}

TEST_F(ResearchSlotElementUITest, FinishingAtOncePaysTheGemPriceOfTheTimeLeft) {
    struct Case {
        int Elapsed;  // of the two-day research
        int Price;
    };
    // Two days lie a sixth of the way along the line: 163 + 837 / 6 = 302.5, charged as 303.
    // Exactly one day is not priced by that line, which would give 163 there, but costs 180. In
    // the last hour the price stays at 8 down to the final second.
    const Case cases[] = {
        {2 * DAY - HOUR, 8},  // the last hour
        {2 * DAY - 1, 8},
        {DAY, 180},  // exactly one day left
        {0, 303},    // two days: the line from (1, 163) to (7, 1000)
    };
    UnlockLabs(1);
    Users->SetGem(10000);
    Open(T0);
    // Both expectations carry over from case to case: the gems go 9992, 9984, 9804, 9501 and the
    // level rises by one each time.
    int expectedGems = 10000;
    int expectedLevel = 0;
    for (const Case& c : cases) {
        // The start is counted back from the present server time, so each case gets its elapsed
        // time without moving the clock.
        Run(0, R::CriticalChance, expectedLevel, Clock->GetServerTime() - c.Elapsed);
        // Run writes straight to the profile, so the lab has to be told to look; the frame after
        // it brings the texts up to date.
        Lab(0).RefreshStatus();
        Frames(1);
        ASSERT_EQ(Lab(0).Status(), ResearchStatus::Active) << c.Elapsed;
        EXPECT_EQ(Lab(0).FinishCost(), c.Price) << c.Elapsed;
        EXPECT_EQ(LabText(0, "FinishButtonText"), "FINISH \n" + std::to_string(c.Price) + "<sprite=0>");
        TapFinish(0);
        expectedGems -= c.Price;
        ++expectedLevel;
        EXPECT_EQ(Gems(), expectedGems) << c.Elapsed;
        EXPECT_EQ(Level(R::CriticalChance), expectedLevel) << c.Elapsed;
        EXPECT_EQ(Lab(0).Status(), ResearchStatus::Available);
        EXPECT_EQ(Profile().ResearchSlotDatas[0].StartTime, -1);
    }
    EXPECT_EQ(Finished, 4);
}

TEST_F(ResearchSlotElementUITest, FinishingIsRefusedWhenTheGemsFallShort) {
    UnlockLabs(1);
    Run(0, R::CriticalChance, 0, T0);  // two days left: 303 gems
    // One gem short of the price.
    Users->SetGem(302);
    Open(T0);
    TapFinish(0);
    EXPECT_EQ(Gems(), 302);
    EXPECT_EQ(Level(R::CriticalChance), 0);
    EXPECT_EQ(Lab(0).Status(), ResearchStatus::Active);
    EXPECT_EQ(Finished, 0);
}

}  // namespace
}  // namespace ringfort
