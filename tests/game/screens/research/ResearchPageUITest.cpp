/*
 * Checks the research page as the player meets it: which labs it shows, what it does while the
 * server time is unknown, and what it reports when a research starts. The server time decides
 * everything here, so tests call ConnectAt() before OpenMenu() unless the missing connection is
 * their subject. After that they tap nodes by name and read the page, the profile or the recorded
 * analytics events.
 */
#include "tests/game/screens/research/ResearchSceneFixture.h"

#include "game/screens/research/ResearchInfoPopup.h"
#include "game/screens/research/ResearchPopup.h"

#include <algorithm>
#include <map>

namespace ringfort {
namespace {

using R = ResearchType;

class ResearchPageUITest : public ResearchSceneFixture {
protected:
    // Keeps the page's order, so one comparison checks the number of labs, their order and their
    // states.
    std::vector<ResearchStatus> Statuses() {
        std::vector<ResearchStatus> statuses;
        for (ResearchSlotElementUI* lab : Page->Labs()) statuses.push_back(lab->Status());
        return statuses;
    }
    // A map sorts by key, so events compare equal whatever order their parameters were added in.
    std::map<std::string, std::string> Parameters(const AnalyticsEvent& event) {
        return {event.Parameters.begin(), event.Parameters.end()};
    }
};

// ConnectAt() is left out, so the time stays unknown. Two labs are unlocked, yet none is built,
// because a lab without a clock could not show its progress.
TEST_F(ResearchPageUITest, WithoutTheServerTimeOnlyTheNoConnectionPanelShows) {
    UnlockLabs(2);
    OpenMenu();
    EXPECT_TRUE(Shown(ResearchPageUI::NO_CONNECTION_NAME));
    EXPECT_TRUE(Page->Labs().empty());
    EXPECT_FALSE(Shown("ResearchSlot0"));
    EXPECT_TRUE(Page->IsRetrying());
}

TEST_F(ResearchPageUITest, TheRetryButtonAsksForTheTimeAndTheLabsAppearWhenItComes) {
    UnlockLabs(1);
    OpenMenu();
    // Opening the page may already have asked for the time, so the tap is measured against this
    // count.
    int asked = TimeService.Served();
    Online = true;
    TapShown("RetryButton");
    WorkerPool::Main().WaitIdle();
    EXPECT_EQ(TimeService.Served(), asked + 1);
    Frames(2);
    EXPECT_FALSE(Shown(ResearchPageUI::NO_CONNECTION_NAME));
    EXPECT_EQ(Statuses(), (std::vector{ResearchStatus::Available, ResearchStatus::Locked}));
    Advance(2);
    EXPECT_FALSE(Page->IsRetrying()) << "the two-second look stops once the time is known";
}

TEST_F(ResearchPageUITest, ThePageShowsEveryUnlockedLabAndOneForSaleUpToFive) {
    struct Case {
        int Unlocked;
        std::size_t Shown;
        bool LastLocked;
    };
    // The page shows one lab more than are unlocked, up to five. With 3 unlocked there are 4 and
    // the last is locked; with 5 there is nothing left to sell, so the last is available.
    const Case cases[] = {{0, 1, true}, {1, 2, true}, {3, 4, true}, {4, 5, true}, {5, 5, false}};
    ConnectAt(T0);
    OpenMenu();
    for (const Case& c : cases) {
        UnlockLabs(c.Unlocked);
        Page->Rebuild();
        Frames(1);
        ASSERT_EQ(Page->Labs().size(), c.Shown) << c.Unlocked;
        // Written as i + 1 < Shown to leave out the last lab, which is checked separately below.
        for (std::size_t i = 0; i + 1 < c.Shown; ++i)
            EXPECT_EQ(Page->Labs()[i]->Status(), ResearchStatus::Available) << c.Unlocked << " lab " << i;
        EXPECT_EQ(Page->Labs().back()->Status() == ResearchStatus::Locked, c.LastLocked) << c.Unlocked;
        EXPECT_EQ(Page->Labs().back()->SlotIndex(), static_cast<int>(c.Shown) - 1);
    }
}

TEST_F(ResearchPageUITest, StartingAResearchReportsItWithTheProfilesFigures) {
    UnlockLabs(1);
    Profile().ResearchLevels[Name(R::Damage)] = 2;
    Profile().CurrentTier = 2;
    Profile().HighestTier = 3;
    Profile().TotalCrownEarned = BigNumber(5000);
    SetCrowns(1000);
    ConnectAt(T0);
    OpenMenu();
    TapShown("ResearchSlot0");
    TapShown("DamageResearchStartButton");
    ASSERT_EQ(Analytics.Names(), std::vector<std::string>{"Research"});
    // Damage costs 200 at level 2, so 800 of the 1000 crowns remain: the event is sent after the
    // payment. Level is the one the research starts from, and the total ever earned is not lowered
    // by spending.
    const std::map<std::string, std::string> expected = {{"ResearchType", "Damage"}, {"Level", "2"},
                                                         {"CurrentTier", "2"},       {"HighestTier", "3"},
                                                         {"Crown", "800"},           {"TotalCrownEarned", "5000"}};
    EXPECT_EQ(Parameters(Analytics.Events[0]), expected);
}

TEST_F(ResearchPageUITest, TheInformationButtonOpensTheResearchInformation) {
    ConnectAt(T0);
    OpenMenu();
    TapShown("ResearchInfoButton");
    EXPECT_NE(dynamic_cast<ResearchInfoPopup*>(Popups->ActivePopup()), nullptr);
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), ResearchInfoPopup::OPENED_BREADCRUMB),
              Breadcrumbs.end());
    TapShown("ResearchInfoCloseButton");
    // Closing takes some frames, so the popup is not gone right after the tap.
    WaitForPopups();
    EXPECT_FALSE(Popups->IsPopupActive());
}

}  // namespace
}  // namespace ringfort
