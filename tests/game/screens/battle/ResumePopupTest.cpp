/*
 * Covers the popup that offers to continue a saved run, from a profile prepared by hand to the
 * battle that opens afterwards. The saved run and the in-run flag must be in the profile before
 * the popup opens, because opening reads the level and clears the flag. Each answer is then judged
 * by the profile, by the static load flag on RunController and, in several tests, by the wave or
 * history of the next battle.
 */
#include "tests/game/screens/battle/EndOfRunFixture.h"

#include "game/screens/battle/ResumePopup.h"

namespace ringfort {
namespace {

class ResumePopupTest : public EndOfRunFixture {
protected:
    void SetUp() override {
        EndOfRunFixture::SetUp();
        _engine.Scenes().LoadScene("Empty");
        Frames(1);
    }
    /// A run left at level, as the profile keeps it after the app was closed mid-run.
    void LeaveRunAt(int level) {
        auto run = std::make_shared<RunModel>();
        run->Level = level;
        Profile().RunModel = run;
        Profile().IsInGame = true;
    }
    void OpenResumePopup() {
        Popups->ShowPopup("ResumePopup");
        Seconds(0.3f);
    }
};

TEST_F(ResumePopupTest, OpeningShowsTheSavedLevelAndClearsTheInRunFlag) {
    LeaveRunAt(12);
    OpenResumePopup();
    EXPECT_EQ(TextOf("LevelText"), "Level: 12");
    EXPECT_FALSE(Profile().IsInGame) << "a crash while the offer shows does not offer it again";
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), "ResumePopup Opened"), Breadcrumbs.end());
}

TEST_F(ResumePopupTest, ResumeAsksForTheSavedRunAndMarksTheRunInProgress) {
    LeaveRunAt(12);
    OpenResumePopup();
    TapShown("ResumeButton");
    EXPECT_TRUE(RunController::IsRunNeedsToLoad);
    // Opening the popup cleared this flag, so a true value here was set by the tap.
    EXPECT_TRUE(Profile().IsInGame);
    Seconds(0.3f);
    EXPECT_FALSE(Popups->IsPopupActive());
    // The battle that opens next continues at the saved wave.
    OpenBattle();
    EXPECT_EQ(Level->CurrentWave(), 12);
}

TEST_F(ResumePopupTest, CloseDropsTheOfferAndTheNextPlayStartsAtWaveOne) {
    LeaveRunAt(12);
    OpenResumePopup();
    TapShown("CloseButton");
    Seconds(0.3f);
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_FALSE(Profile().IsInGame);
    EXPECT_FALSE(RunController::IsRunNeedsToLoad);
    // With the run still stored, the start at wave one below cannot come from missing data.
    ASSERT_NE(Profile().RunModel, nullptr) << "the saved run stays in the profile";
    OpenBattle();
    EXPECT_EQ(Level->CurrentWave(), 1);
}

TEST_F(ResumePopupTest, ClosingTheOfferCountsTheSavedRunAsAbandonedOnce) {
    LeaveRunAt(12);
    Profile().RunModel->Tier = 1;
    OpenResumePopup();
    TapShown("CloseButton");
    Seconds(0.3f);
    ASSERT_EQ(Profile().RunHistory.Runs().size(), 1u);
    EXPECT_EQ(Profile().RunHistory.Runs()[0].End, RunEnd::Abandoned);
    EXPECT_EQ(Profile().RunHistory.Runs()[0].Wave, 12);
    // The next battle is where a second entry for the same run could arise, so the history is
    // counted again after it opens.
    OpenBattle();
    EXPECT_EQ(Profile().RunHistory.Runs().size(), 1u) << "the new run does not count it again";
}

TEST_F(ResumePopupTest, BackdropTapClosesTheOfferLikeItsCloseButton) {
    LeaveRunAt(4);
    int done = 0;
    Popups->ShowPopup("ResumePopup", [&] { ++done; });
    Seconds(0.3f);
    // This point lies on the backdrop, outside the popup's own box.
    UiQuery::TapAt({540.0f, 60.0f});
    Seconds(0.3f);
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_FALSE(Profile().IsInGame);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace ringfort
