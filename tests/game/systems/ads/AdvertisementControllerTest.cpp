/*
 * Drives the rewarded video controller through its delayed start, loading, retries, showing and
 * the ways a video can end. The house mediation hands each shown video to a presenter that only
 * stores it, so a test decides when the reward and the close arrive. Time moves only when frames
 * are ticked, which makes the waits exact to within a few frames. Most checks compare two records:
 * the outcomes told to the asking screen and the number of loads started.
 */
#include "game/systems/ads/AdvertisementController.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "services/HouseAdMediation.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace ringfort;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// An ad controller on a virtual clock over a house mediation whose videos the test plays by hand.
class AdvertisementControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Returning true tells the mediation that the video was taken on. Nothing plays by itself
        // afterwards; the test calls the stored callbacks.
        _mediation.SetPresenter([this](const HouseAdPlayback& playback) {
            _playback = playback;
            return true;
        });
        // Subscribed before the controller exists, so the record holds whatever it raises from its
        // first frame on.
        _tracking =
            AdvertisementController::TrackingEnabled.Subscribe([this](bool on) { _trackingRaised.push_back(on); });
        _engine.Scenes().RegisterScene("Ads", [this](Scene& scene) {
            _ads = scene.CreateNode("Ads")->AddComponent<AdvertisementController>();
            _ads->SetMediation(&_mediation);
        });
        _engine.Scenes().LoadScene("Ads");
        // The scene is built during this frame, which sets the controller pointer. Subscribing to
        // its loaded event any earlier would go through a null pointer.
        Frames(1);
        _loaded = _ads->OnRewardedAdLoaded.Subscribe([this] { _loadedAt.push_back(Time::RealtimeSinceStartup()); });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.Tick(FRAME);
    }
    // Rounds to the nearest whole frame: 1.9 seconds become 114 frames. Without the added half, a
    // quotient just under a whole number would lose a frame.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

    // Starts the controller and runs until a video is ready.
    void StartReady() {
        _ads->Init();
        // A fault-free start needs 2 s of waiting, 0.5 s to initialise and 1 s to load, 3.5 s in
        // all, so five seconds leave room.
        RunFor(5.0);
        ASSERT_TRUE(_ads->IsRewardedVideoLoaded());
    }

    bool Show() {
        return _ads->ShowRewardedVideo(RewardedType::StoreGem,
                                       [this](RewardedOutcome outcome) { _outcomes.push_back(outcome); });
    }

    // Outlives the engine, whose controller drops its callbacks when destroyed.
    HouseAdMediation _mediation;
    Engine _engine;
    AdvertisementController* _ads = nullptr;
    // Empty until the presenter is called, which lets a test tell that no video was shown.
    std::optional<HouseAdPlayback> _playback;
    std::vector<RewardedOutcome> _outcomes;
    std::vector<double> _loadedAt;
    std::vector<bool> _trackingRaised;
    Subscription _tracking;
    Subscription _loaded;
};

TEST_F(AdvertisementControllerTest, StartsAfterItsWaitRaisesTrackingAndKeepsAVideoLoaded) {
    _ads->Init();
    // Just short of the two-second wait, so the mediation must still be untouched. The next two
    // seconds bring the clock to 3.9 s, past the 3.5 s that the first load needs.
    RunFor(1.9);
    EXPECT_FALSE(_mediation.IsInitialised());
    RunFor(2.0);
    EXPECT_EQ(_trackingRaised, std::vector<bool>{true});
    EXPECT_TRUE(_ads->IsRewardedVideoLoaded());
    EXPECT_EQ(_mediation.RewardedLoadCount(), 1);
    ASSERT_EQ(_loadedAt.size(), 1u);
}

TEST_F(AdvertisementControllerTest, FailedLoadsAreRetriedThreeSecondsLaterOnTheVirtualClock) {
    HouseAdFaults faults;
    faults.LoadFailures = 2;
    _mediation.InjectFaults(faults);
    double start = Time::RealtimeSinceStartup();
    _ads->Init();
    RunFor(15.0);
    // Start at 2 s, initialised at 2.5 s; each load takes 1 s and each failure waits 3 s.
    double firstLoad = AdvertisementController::INIT_DELAY + HouseAdMediation::INITIALISE_SECONDS;
    // Two failures and one success make three loads and two waits: 2.5 + 3 * 1 + 2 * 3 = 11.5 s,
    // well inside the 15 s that were run.
    double loadedAt = firstLoad + 3 * HouseAdMediation::LOAD_SECONDS + 2 * AdvertisementController::LOAD_RETRY_DELAY;
    EXPECT_EQ(_mediation.RewardedLoadCount(), 3);
    ASSERT_EQ(_loadedAt.size(), 1u);
    // A wait can end only on a frame, so each step may run slightly over; three frames, 0.05 s,
    // cover that.
    EXPECT_NEAR(_loadedAt[0] - start, loadedAt, 3 * FRAME);
}

TEST_F(AdvertisementControllerTest, ALoadThatAlwaysFailsKeepsRetryingAndNeverShows) {
    HouseAdFaults faults;
    faults.LoadFailures = HouseAdFaults::ALWAYS;
    _mediation.InjectFaults(faults);
    _ads->Init();
    // A failed load and its wait take 4 s together, so loads begin at 2.5, 6.5, 10.5, 14.5 and
    // 18.5 s. Stopping at 19 s catches the fifth while it is still under way.
    RunFor(2.5 + 4 * 4.0 + 0.5);
    EXPECT_EQ(_mediation.RewardedLoadCount(), 5);
    EXPECT_FALSE(_ads->IsRewardedVideoLoaded());
    EXPECT_FALSE(Show());
    EXPECT_TRUE(_outcomes.empty());
}

// How a video ends, as the mediation reports it, and what the asking screen is told.
struct EndingCase {
    const char* Name;
    bool Reward;
    double RewardDelayAfterClose;  // < 0: the reward comes before the close
    RewardedOutcome Expected;
};

class AdEndingTest : public AdvertisementControllerTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(AdEndingTest, TellsTheScreenExactlyOnceAndLoadsTheNextVideo) {
    const EndingCase& c = GetParam();
    StartReady();
    ASSERT_TRUE(Show());
    ASSERT_TRUE(_playback.has_value());
    EXPECT_TRUE(_ads->IsRewardedVideoPlaying());
    // A negative delay puts the reward before the close. Otherwise the close comes first and the
    // reward follows after the given time, or not at all.
    if (c.Reward && c.RewardDelayAfterClose < 0) _playback->RewardEarned();
    _playback->Closed();
    if (c.Reward && c.RewardDelayAfterClose >= 0) {
        RunFor(c.RewardDelayAfterClose);
        _playback->RewardEarned();
    }
    // Runs past the grace period, so that an early close is settled, and then long enough for the
    // one-second load of the next video.
    RunFor(AdvertisementController::REWARD_GRACE_SECONDS + 2.0);
    // In the case with the late reward the screen has already been told of the early close, so a
    // count of one also shows that the reward changed nothing afterwards.
    ASSERT_EQ(_outcomes.size(), 1u);
    EXPECT_EQ(_outcomes[0], c.Expected);
    EXPECT_FALSE(_ads->IsRewardedVideoPlaying());
    EXPECT_TRUE(_ads->IsRewardedVideoLoaded());
}

// The delays of 0.3 s and 2.0 s fall on either side of the grace period: the first still pays, the
// second comes too late.
INSTANTIATE_TEST_SUITE_P(Endings, AdEndingTest,
                         ::testing::Values(EndingCase{"RewardThenClose", true, -1.0, RewardedOutcome::Rewarded},
                                           EndingCase{"ClosedEarly", false, 0.0, RewardedOutcome::ClosedEarly},
                                           EndingCase{"RewardJustAfterClose", true, 0.3, RewardedOutcome::Rewarded},
                                           EndingCase{"RewardLongAfterClose", true, 2.0, RewardedOutcome::ClosedEarly}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AdvertisementControllerTest, ADoublePressShowsOneVideoAndPaysOnce) {
    StartReady();
    EXPECT_TRUE(Show());
    // The refused request reports through the return value only; its callback must stay silent, or
    // the list at the end would hold a second entry.
    EXPECT_FALSE(Show());
    _playback->RewardEarned();
    // The reward and the close are both repeated, and neither repeat may reach the screen.
    _playback->RewardEarned();
    _playback->Closed();
    _playback->Closed();
    RunFor(2.0);
    EXPECT_EQ(_outcomes, std::vector<RewardedOutcome>{RewardedOutcome::Rewarded});
}

TEST_F(AdvertisementControllerTest, AVideoThatFailsToDisplayEndsTheRequestAndLoadsAnother) {
    StartReady();
    HouseAdFaults faults;
    faults.DisplayFailure = true;
    _mediation.InjectFaults(faults);
    // True means that the request was accepted, not that a video was seen. The failure arrives
    // through the callback, here before Show has returned, as no frame runs in between.
    EXPECT_TRUE(Show());
    EXPECT_EQ(_outcomes, std::vector<RewardedOutcome>{RewardedOutcome::FailedToShow});
    EXPECT_FALSE(_ads->IsRewardedVideoPlaying());
    RunFor(2.0);
    EXPECT_TRUE(_ads->IsRewardedVideoLoaded());
    // One load from getting ready and one after the failure: a video that could not be displayed
    // is used up and has to be replaced.
    EXPECT_EQ(_mediation.RewardedLoadCount(), 2);
}

TEST_F(AdvertisementControllerTest, NoVideoReadyMeansNothingShownAndNothingTold) {
    // Init was never called, so nothing can be loaded. The refusal is told by the return value
    // alone.
    EXPECT_FALSE(Show());
    EXPECT_FALSE(_playback.has_value());
    EXPECT_TRUE(_outcomes.empty());
}

TEST_F(AdvertisementControllerTest, TheEarlyCloseFaultReachesThePresenter) {
    HouseAdFaults faults;
    faults.CloseBeforeReward = true;
    _mediation.InjectFaults(faults);
    StartReady();
    ASSERT_TRUE(Show());
    // The fault is only passed along as a flag. The presenter has to act on it, and the one in
    // this fixture leaves that to the test.
    EXPECT_TRUE(_playback->CloseBeforeReward);
    EXPECT_EQ(_playback->Placement, "StoreGem");
}

}  // namespace
