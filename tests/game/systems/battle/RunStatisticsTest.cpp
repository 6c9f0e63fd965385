/*
 * Checks the figures a run gathers in its model and the moment an ended or replaced run becomes a
 * record in the profile's history. The tests drive the battle from outside: they raise the death
 * and end-round events, let time pass with RunFor, then read the results from Run and the profile.
 * A run gets into the history through RecordEndedRun, or when OpenBattle starts a new run over an
 * unrecorded one left in the profile. Profile fields and IsRunNeedsToLoad have to be set before
 * OpenBattle, since the run takes them up while the battle opens.
 */
#include "game/rules/online/Util.h"
#include "game/rules/profile/KillTable.h"
#include "game/systems/battle/SpawnController.h"
#include "tests/game/screens/run/RunSceneFixture.h"

#include <memory>

namespace ringfort {
namespace {

// The figures a run keeps for the statistics, and when a run reaches the profile's history.
class RunStatisticsTest : public RunSceneFixture {
protected:
    // Raises the death event by hand, so no spawning or damage is needed. The false passed to
    // MakeCharacter puts the character on the enemy side; with true it would be the player's and
    // count for nothing.
    void Kill(int unitId, int times = 1) {
        for (int i = 0; i < times; ++i) Character::CharacterDied.Raise(MakeCharacter(Unit(unitId), false));
    }
    /// A run left in the profile at wave 9 of tier 2, with what it earned by then.
    std::shared_ptr<RunModel> LeftRun(bool recorded) {
        auto run = std::make_shared<RunModel>();
        run->Level = 9;
        run->Tier = 2;
        run->EarnedCrown = 70;
        run->EarnedCash = 300;
        // The half second shows what becomes of a fraction: the history record made from this run
        // holds 40 whole seconds.
        run->PlaySeconds = 40.5;
        run->Kills = {{GameResources::UNIT_ID_BASIC_ENEMY, 5}};
        run->IsRecorded = recorded;
        // The profile and the caller share this model, so a test can still inspect it after a new
        // run has taken its place in the profile.
        Profile().RunModel = run;
        return run;
    }
};

TEST_F(RunStatisticsTest, KillsByKindCashAndBattleTimeAreKeptInTheRunsRecord) {
    Profile().CurrentTier = 3;
    OpenBattle();
    Kill(GameResources::UNIT_ID_BASIC_ENEMY, 3);
    Kill(GameResources::BOSS_UNIT_ID);
    Character::CharacterDied.Raise(MakeCharacter(Unit(GameResources::UNIT_ID_RANGED), true));
    RunFor(2.0);
    const RunModel& run = Run->GetRunModel();
    EXPECT_EQ(run.Tier, 3);
    EXPECT_EQ(run.Kills,
              (std::map<int, int>{{GameResources::UNIT_ID_BASIC_ENEMY, 3}, {GameResources::BOSS_UNIT_ID, 1}}))
        << "a fallen unit of the player's is no kill";
    // Three basic enemies and one boss; the total has to agree with the map of kills by unit.
    EXPECT_EQ(Run->Kills, 4);
    EXPECT_GT(Run->EarnedCash, BigNumber(0));
    EXPECT_EQ(run.EarnedCash, Run->EarnedCash);
    // The clock advances by whole frames, so the time may miss 2.0 by a frame or two.
    EXPECT_NEAR(run.PlaySeconds, 2.0, 2 * FRAME);
    EXPECT_EQ(run.PlaySeconds, Run->PlaySeconds);

    Game->PauseGame(true);
    RunFor(5.0);
    EXPECT_NEAR(Run->GetRunModel().PlaySeconds, 2.0, 2 * FRAME) << "a paused run's clock stands";
}

TEST_F(RunStatisticsTest, AResumedRunGoesOnFromTheFiguresSavedWithIt) {
    Profile().CurrentTier = 4;
    auto saved = LeftRun(false);
    saved->Tier = 0;  // saved before runs kept their tier
    // Makes OpenBattle carry on with the profile's model. Without the flag it would start a new
    // run and count this one as abandoned.
    RunController::IsRunNeedsToLoad = true;
    OpenBattle();
    // LeftRun stores no total, only 5 kills by unit, so the total has to be rebuilt from that map
    // on resuming.
    EXPECT_EQ(Run->Kills, 5);
    EXPECT_EQ(Run->EarnedCash, BigNumber(300));
    EXPECT_GE(Run->PlaySeconds, 40.5);
    // A tier of 0 is filled in from the profile's current tier, which is why CurrentTier is set to
    // 4 above.
    EXPECT_EQ(saved->Tier, 4);
    EXPECT_TRUE(saved->WasResumed);
    Kill(GameResources::UNIT_ID_BASIC_ENEMY);
    // The resumed run writes on into the saved model itself: one more kill turns its 5 into 6.
    EXPECT_EQ(saved->Kills.at(GameResources::UNIT_ID_BASIC_ENEMY), 6);
    EXPECT_TRUE(Profile().RunHistory.Empty()) << "resuming a run does not end it";
}

TEST_F(RunStatisticsTest, ANewRunCountsTheRunItReplacesAsAbandonedUnlessItWasRecorded) {
    for (bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "recorded already" : "left unfinished");
        Profile().RunHistory = {};
        auto saved = LeftRun(recorded);
        // Taken before the battle opens, so that the record's end time can be bracketed between
        // this and a second reading afterwards.
        int before = Util::GetUTCNow();
        OpenBattle();
        EXPECT_NE(Run->RunModelPtr(), saved);
        if (recorded) {
            EXPECT_TRUE(Profile().RunHistory.Empty());
            continue;
        }
        ASSERT_EQ(Profile().RunHistory.Runs().size(), 1u);
        const RunRecord& record = Profile().RunHistory.Runs()[0];
        EXPECT_EQ(record.End, RunEnd::Abandoned);
        EXPECT_EQ(record.Wave, 9);
        EXPECT_EQ(record.Tier, 2);
        EXPECT_EQ(record.Crowns, BigNumber(70));
        EXPECT_EQ(record.Seconds, 40);
        EXPECT_EQ(record.TotalKills(), 5);
        EXPECT_GE(record.EndedAt, before);
        EXPECT_LE(record.EndedAt, Util::GetUTCNow());
        // Marking the replaced run keeps it from being counted again should it turn up in the
        // profile once more.
        EXPECT_TRUE(saved->IsRecorded);
    }
}

TEST_F(RunStatisticsTest, AnEndedRunIsRecordedWithTheWayItEndedAndOnlyOnce) {
    struct Case {
        const char* Name;
        bool EndedByPlayer;
        RunEnd Expected;
    };
    const Case cases[] = {{"the base fell", false, RunEnd::BaseDestroyed}, {"End Run", true, RunEnd::EndRun}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Profile().RunHistory = {};
        // The OpenBattle at the end of the previous pass leaves an unrecorded run in the profile.
        // Unless it is dropped, the next OpenBattle would add it as abandoned and the history
        // would hold two records.
        Profile().RunModel = nullptr;
        OpenBattle();
        Kill(GameResources::UNIT_ID_TANK_ENEMY, 2);
        // Has to come before RecordEndedRun, which records BaseDestroyed when no such click was
        // heard.
        if (c.EndedByPlayer) SpawnController::OnEndRoundButtonClicked.Raise();
        Run->RecordEndedRun(6);
        ASSERT_EQ(Profile().RunHistory.Runs().size(), 1u);
        const RunRecord& record = Profile().RunHistory.Runs()[0];
        EXPECT_EQ(record.End, c.Expected);
        EXPECT_EQ(record.Wave, 6);
        EXPECT_EQ(record.KillsByUnit.at(GameResources::UNIT_ID_TANK_ENEMY), 2);
        EXPECT_EQ(record.Crowns, Run->EarnedCrown);
        EXPECT_EQ(record.Cash, Run->EarnedCash);
        // The ended run stays in the profile, so the OpenBattle below does find it and has to tell
        // that it is already recorded.
        EXPECT_EQ(Profile().RunModel, Run->RunModelPtr());
        OpenBattle();
        EXPECT_EQ(Profile().RunHistory.Runs().size(), 1u) << "the next run does not count it again";
    }
}

}  // namespace
}  // namespace ringfort
