#include "game/systems/economy/OfflineEarningsController.h"

#include "engine/io/SaveFile.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/online/TimeController.h"
#include "game/systems/profile/UserController.h"
#include "tests/engine/io/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ringfort {
namespace {

constexpr int SEEN = 1'800'000'000;
constexpr int HOUR = 3600;

// A profile on a save file of its own, and a fresh controller per start of the game.
class OfflineEarningsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _resources.OfflineEarnings.Share = 0.1f;
        _resources.OfflineEarnings.BaseCapSeconds = 2 * HOUR;
        _resources.OfflineEarnings.MinimumAwaySeconds = 60;
        std::string error;
        ASSERT_TRUE(_resources.BuildLookupTables(error)) << error;
        Restart();
        // Left at SEEN after 30 crowns a battle minute, and saved so.
        User& user = Profile();
        user.OfflineEarnings.LastSeenTime = SEEN;
        user.OfflineEarnings.Minutes = {{BigNumber(30), 60.0f}};
        _users->SetCrown(BigNumber(100));
        ASSERT_TRUE(_users->SaveUser());
        _paid =
            OfflineEarningsController::EarningsPaid.Subscribe([this](const OfflineEarningsResult&) { ++_payments; });
    }

    // What a new process has: the stored profile and a controller that has settled nothing.
    void Restart() {
        _users = std::make_unique<UserController>();
        _users->SetSavePath(_folder / "profile.save");
        _users->SetGameResources(&_resources);
        _users->InitUser();
        _controller = std::make_unique<OfflineEarningsController>();
        _controller->SetSources(nullptr, _users.get(), &_resources, false);
    }
    User& Profile() { return *_users->GetUser(); }
    nlohmann::ordered_json Stored() const {
        return SaveFile(_folder / "profile.save").Load(UserController::CURRENT_USER_KEY).value_or(nullptr);
    }
    BigNumber StoredCrowns() const { return *BigNumber::Parse(Stored()["Crown"].get<std::string>()); }

    TempFolder _folder;
    GameResources _resources;
    std::unique_ptr<UserController> _users;
    std::unique_ptr<OfflineEarningsController> _controller;
    Subscription _paid;
    int _payments = 0;
};

TEST_F(OfflineEarningsControllerTest, AReturnIsCreditedOnceSavedAndReportedOnce) {
    _controller->Settle(SEEN + HOUR, SEEN + HOUR + 10);
    EXPECT_TRUE(_controller->IsSettled());
    // 0.1 of 30 crowns for each of 60 minutes.
    EXPECT_EQ(Profile().Crown, BigNumber(280));
    EXPECT_EQ(Profile().TotalCrownEarned, BigNumber(180));
    EXPECT_EQ(Profile().OfflineEarnings.LastSeenTime, SEEN + HOUR + 10);
    EXPECT_EQ(_payments, 1);
    // Saved at once, crowns and stamp together.
    EXPECT_EQ(StoredCrowns(), BigNumber(280));
    EXPECT_EQ(Stored()["OfflineEarnings"]["LastSeenTime"], SEEN + HOUR + 10);

    auto report = _controller->TakeReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->AwaySeconds, HOUR);
    EXPECT_EQ(report->Crowns, BigNumber(180));
    EXPECT_FALSE(_controller->TakeReport());

    // Settling again in the same process pays nothing more.
    _controller->Settle(SEEN + 5 * HOUR, SEEN + 5 * HOUR);
    EXPECT_EQ(Profile().Crown, BigNumber(280));
    EXPECT_EQ(_payments, 1);
}

TEST_F(OfflineEarningsControllerTest, ARestartPaysOnlyForTheNewAbsence) {
    _controller->Settle(SEEN + HOUR, SEEN + HOUR);
    ASSERT_EQ(Profile().Crown, BigNumber(280));

    // Straight back: the stored stamp is the last return, so nothing is away.
    Restart();
    _controller->Settle(SEEN + HOUR + 20, SEEN + HOUR + 20);
    EXPECT_EQ(Profile().Crown, BigNumber(280));
    EXPECT_FALSE(_controller->PendingReport());
    ASSERT_TRUE(_users->SaveUser());  // as quitting does

    // Ten minutes after that: ten minutes pay, not the hour again.
    Restart();
    _controller->Settle(SEEN + HOUR + 20 + 600, SEEN + HOUR + 20 + 600);
    EXPECT_EQ(Profile().Crown, BigNumber(310));
    EXPECT_EQ(StoredCrowns(), BigNumber(310));
    EXPECT_EQ(_payments, 2);
}

TEST_F(OfflineEarningsControllerTest, AClockSetBackPaysNothingTakesNothingAndKeepsTheStamp) {
    _controller->Settle(SEEN - 10 * HOUR, SEEN - 10 * HOUR);
    EXPECT_EQ(Profile().Crown, BigNumber(100));
    EXPECT_EQ(Profile().OfflineEarnings.LastSeenTime, SEEN);
    EXPECT_FALSE(_controller->PendingReport());
    EXPECT_EQ(_payments, 0);
    // Running on with the clock still back does not move the stamp back either.
    _users->SaveUser();
    Restart();
    // Back to the right time two minutes after the stamp: two minutes pay, not ten hours.
    _controller->Settle(SEEN + 120, SEEN + 120);
    EXPECT_EQ(Profile().Crown, BigNumber(106));
}

TEST_F(OfflineEarningsControllerTest, AClockFarForwardPaysTheLimitOnly) {
    _controller->Settle(SEEN + 400 * 24 * HOUR, SEEN + 400 * 24 * HOUR);
    EXPECT_EQ(Profile().Crown, BigNumber(100 + 360));
    auto report = _controller->TakeReport();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->IsCapped());
    EXPECT_EQ(report->PaidSeconds, 2 * HOUR);
}

TEST_F(OfflineEarningsControllerTest, NothingSettlesWhileTheServerTimeIsUnknown) {
    TimeController time;  // has never had an answer
    _controller->SetSources(&time, _users.get(), &_resources, false);
    EXPECT_EQ(_controller->Now(), -1);
    _controller->Update();
    EXPECT_FALSE(_controller->IsSettled());
    EXPECT_EQ(Profile().Crown, BigNumber(100));
    EXPECT_EQ(Profile().OfflineEarnings.LastSeenTime, SEEN);
}

TEST_F(OfflineEarningsControllerTest, WithoutABackendTheDeviceClockSettles) {
    _controller->SetSources(nullptr, _users.get(), &_resources, true);
    int now = _controller->Now();
    ASSERT_GT(now, HOUR);
    Profile().OfflineEarnings.LastSeenTime = now - HOUR;
    _controller->Update();
    EXPECT_TRUE(_controller->IsSettled());
    // An hour (a second the clock may turn meanwhile pays no whole crown more).
    EXPECT_EQ(Profile().Crown, BigNumber(100 + 180));
    EXPECT_GE(Profile().OfflineEarnings.LastSeenTime, now);
}

}  // namespace
}  // namespace ringfort
