/*
 * Checks when attribution tracking starts and which events it sends. Either the first engine tick
 * or the ad service's TrackingEnabled event starts it, whichever comes first, and the start sends
 * launch_app once. Later events are looked up by name in the token table given to SetServices.
 */
#include "game/systems/analytics/TrackingController.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "game/systems/ads/AdvertisementController.h"
#include "tests/game/systems/profile/RecordingSender.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

class TrackingControllerTest : public ::testing::Test {
protected:
    TrackingControllerTest() {
        Tracker = engine.Scenes().PersistentScene().CreateNode("Tracking")->AddComponent<TrackingController>();
        Tracker->SetServices(&Sender,
                             std::map<std::string, std::string>{{"launch_app", "aaaaaa"}, {"achieve_level", "bbbbbb"}});
    }
    // Joins name and token into one text, so a single comparison covers which events went out, in
    // what order and with which token.
    std::vector<std::string> Tokens() const {
        std::vector<std::string> tokens;
        for (const auto& event : Sender.Events) tokens.push_back(event.Name + "=" + *event.Find("Token"));
        return tokens;
    }

    Engine engine{1};
    RecordingSender Sender;
    TrackingController* Tracker = nullptr;
};

// An event sent before the start is dropped and not queued: after the tick only launch_app is
// recorded, and achieve_level never follows.
TEST_F(TrackingControllerTest, AttributionStartsWhenItFirstRunsWithoutWaitingForTheAdService) {
    Tracker->SendAdjustEvent("achieve_level");
    EXPECT_TRUE(Sender.Events.empty()) << "nothing before the start";
    EXPECT_FALSE(Tracker->IsInitialized());
    engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(Tracker->IsInitialized());
    EXPECT_EQ(Tokens(), std::vector<std::string>{"launch_app=aaaaaa"});
    AdvertisementController::TrackingEnabled.Raise(true);  // the ad service's late answer
    EXPECT_EQ(Sender.Events.size(), 1u);
}

// No tick runs here, so the answer alone starts the service. Even false starts it, and the second
// answer sends nothing more.
TEST_F(TrackingControllerTest, TheAnswerStartsTheServiceOnceWhateverItSaysAndSendsTheLaunch) {
    AdvertisementController::TrackingEnabled.Raise(false);
    AdvertisementController::TrackingEnabled.Raise(true);
    EXPECT_TRUE(Tracker->IsInitialized());
    EXPECT_EQ(Tokens(), std::vector<std::string>{"launch_app=aaaaaa"});
    EXPECT_EQ(Sender.Events[0].Service, TrackingController::SERVICE_NAME);
}

TEST_F(TrackingControllerTest, EventsGoWithTheirTokenAndNamesWithoutOneSendNothing) {
    Tracker->OnTrackingEnabled(true);
    Tracker->SendAdjustEvent("achieve_level");
    Tracker->SendAdjustEvent("registration");  // no token in this table
    Tracker->SendAdjustEvent("something_else");
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"launch_app=aaaaaa", "achieve_level=bbbbbb"}));
}

}  // namespace
}  // namespace ringfort
