/*
 * Plays the battle's gem offer from its first appearance to the end of its video, then checks the
 * run's state, the gem balance and whether the offer is still up. The fixture connects a house
 * mediation to an advertisement controller and hands that controller to the offer button, so a tap
 * travels from button to controller to mediation and leaves a stored playback behind. The test
 * ends the video by calling that playback. The delay before a first offer is a plain calculation
 * and is checked without an engine.
 */
#include "game/screens/battle/OfferButtonUI.h"
#include "tests/game/screens/battle/EndOfRunFixture.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/systems/ads/AdvertisementController.h"
#include "services/HouseAdMediation.h"

#include <optional>

namespace ringfort {
namespace {

// The battle's gem offer over a running battle, with a house mediation whose videos the test
// plays by hand.
class OfferButtonUITest : public EndOfRunFixture {
protected:
    void SetUp() override {
        EndOfRunFixture::SetUp();
        // Keeps a copy of the playback instead of showing anything, so the test decides when
        // RewardEarned and Closed are called.
        _mediation.SetPresenter([this](const HouseAdPlayback& playback) {
            _playback = playback;
            return true;
        });
        Node* node = _engine.Scenes().PersistentScene().CreateNode("Ads");
        _ads = node->AddComponent<AdvertisementController>();
        _ads->SetMediation(&_mediation);
        _ads->SetSources(Users, nullptr);
        _ads->Init();
        OpenBattle();
        Node* canvas = _engine.Scenes().ActiveScene()->CreateNode("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->SetStretch();
        _offer = &OfferButtonUI::Build(*canvas, {1.0f, 0.0f}, {-100.0f, 700.0f},
                                       GameContext{.Users = Users, .Popups = Popups, .Ads = _ads});
        _offer->Init(*Game);
        // A known balance to compare with: a rewarded video adds 5 and makes it 15, while the
        // other endings leave it at 10.
        Profile().Gem = 10;
    }

    void TearDown() override {
        // The mediation goes before the engine that still holds the controller.
        _ads->SetMediation(nullptr);
        EndOfRunFixture::TearDown();
    }

    // The extra second carries the run past the delay. A failed ASSERT returns from this helper
    // only, so the calling test still goes on after it.
    void UntilOffered() {
        Seconds(OfferButtonUI::INITIAL_DELAY + 1.0f);
        ASSERT_TRUE(_offer->IsOffered());
        ASSERT_EQ(Game->CurrentState(), GameState::Playing);
    }

    HouseAdMediation _mediation;
    AdvertisementController* _ads = nullptr;
    OfferButtonUI* _offer = nullptr;
    std::optional<HouseAdPlayback> _playback;
};

struct OfferCase {
    const char* Name;
    bool Reward;
    bool DisplayFails;
    int Gems;
    bool OfferedAgain;
};

class OfferEndingTest : public OfferButtonUITest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferEndingTest, PausesForTheVideoAndResumesHoweverItEnds) {
    const OfferCase& c = GetParam();
    UntilOffered();
    // The fault goes in after the offer has appeared and before the tap, so it is the showing of
    // the video that fails.
    if (c.DisplayFails) {
        HouseAdFaults faults;
        faults.DisplayFailure = true;
        _mediation.InjectFaults(faults);
    }
    TapShown("OfferButton");
    TapShown("OfferButton");  // a second press while the video runs does nothing
    if (!c.DisplayFails) {
        ASSERT_TRUE(_playback.has_value());
        EXPECT_EQ(Game->CurrentState(), GameState::Paused);
        // The reward has to come before the close, and a video closed early sends the close alone.
        if (c.Reward) _playback->RewardEarned();
        _playback->Closed();
    }
    Seconds(AdvertisementController::REWARD_GRACE_SECONDS + 2.0f);
    EXPECT_EQ(Game->CurrentState(), GameState::Playing) << c.Name;
    EXPECT_EQ(Profile().Gem, c.Gems) << c.Name;
    EXPECT_EQ(_offer->IsOffered(), c.OfferedAgain) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Endings, OfferEndingTest,
                         ::testing::Values(OfferCase{"Watched", true, false, 15, false},
                                           OfferCase{"ClosedEarly", false, false, 10, false},
                                           OfferCase{"FailedToShow", false, true, 10, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(OfferButtonUITest, AFailedVideoSaysSoToThePlayer) {
    UntilOffered();
    HouseAdFaults faults;
    faults.DisplayFailure = true;
    _mediation.InjectFaults(faults);
    TapShown("OfferButton");
    EXPECT_EQ(TextOf("MessageText"), AdvertisementController::SHOW_FAILED_MESSAGE);
}

TEST(OfferButtonUIDelay, TheFirstOfferWaitsAMinuteAfterTheLastOneWasUsed) {
    const int now = 1798624800;
    EXPECT_EQ(OfferButtonUI::FirstDelay(-1, now), 60.0f);
    // 20 of the 60 seconds have passed, which leaves 40.
    EXPECT_EQ(OfferButtonUI::FirstDelay(now - 20, now), 40.0f);
    // At exactly 60 seconds the result is the full delay again, not 0.
    EXPECT_EQ(OfferButtonUI::FirstDelay(now - 60, now), 60.0f);
    EXPECT_EQ(OfferButtonUI::FirstDelay(now - 600, now), 60.0f);
    EXPECT_EQ(OfferButtonUI::FirstDelay(now + 600, now), 60.0f);  // a clock turned back
}

}  // namespace
}  // namespace ringfort
