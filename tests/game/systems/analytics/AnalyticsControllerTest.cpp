/*
 * Checks what the analytics controllers send, when they send it and what they hold back. A
 * recording sender stands in for the services and keeps the events in the order sent, so the tests
 * read both content and order from one list. Events sent before a service has started are queued
 * or dropped, and the start sends out what was queued. The switch for sharing usage data lies
 * behind all this, at the shared sinks, and is kept in the preferences.
 */
#include "game/systems/analytics/AnalyticsController.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/io/Prefs.h"
#include "game/rules/profile/PlayerPrefs.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/analytics/FacebookController.h"
#include "game/systems/analytics/GameAnalyticsController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "services/AnalyticsSinks.h"
#include "tests/game/systems/profile/RecordingSender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace ringfort {
namespace {

class AnalyticsControllerTest : public ::testing::Test {
protected:
    AnalyticsControllerTest() {
        std::filesystem::create_directories(_folder);
        Node* node = engine.Scenes().PersistentScene().CreateNode("Analytics");
        Users = node->AddComponent<UserController>();
        // The save path and the resources are set before InitUser, so the profile is set up
        // against the temporary folder from the start.
        Users->SetSavePath(_folder / "profile.save");
        Users->SetGameResources(&_resources);
        Users->InitUser();
        Facebook = node->AddComponent<FacebookController>();
        Facebook->SetSender(&Sent);
        Analytics = node->AddComponent<AnalyticsController>();
        // Nothing is started here. Each test calls the start itself, so it can also look at what
        // happens before it.
        Analytics->SetServices(&Sent, Users, Facebook);
    }
    ~AnalyticsControllerTest() override { std::filesystem::remove_all(_folder); }
    void Run(double seconds) {
        // One frame more than the time needs, so that a cut-off fraction cannot leave the run
        // short: 0.1 s gives 7 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0) + 1; ++i) engine.Tick(1.0f / 60.0f);
    }
    // The controllers share one sender, so the events are told apart by service; their order is
    // kept.
    std::vector<std::string> Names(const char* service) const {
        std::vector<std::string> names;
        for (const auto& event : Sent.Events)
            if (event.Service == service) names.push_back(event.Name);
        return names;
    }

    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("ringfort-analytics-" + std::to_string(::getpid()));
    Engine engine{1};
    GameResources _resources;
    RecordingSender Sent;
    UserController* Users = nullptr;
    FacebookController* Facebook = nullptr;
    AnalyticsController* Analytics = nullptr;
};

TEST_F(AnalyticsControllerTest, EventsBeforeTheStartAreQueuedAndGoOutNewestFirst) {
    Analytics->SendCustomFirebaseEvent("first");
    Analytics->SendCustomFirebaseEvent("second");
    Analytics->SendOfferPopupResponseEvent("Gem", true);  // parameterised: dropped before the start
    EXPECT_TRUE(Sent.Events.empty());
    EXPECT_EQ(Analytics->FailedEvents(), (std::vector<std::string>{"first", "second"}));
    Analytics->InitializeFirebase();
    // The queue lists the events oldest first but is sent from its end, so the second event leaves
    // before the first.
    EXPECT_EQ(Names(AnalyticsController::SERVICE_NAME), (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(Analytics->FailedEvents().empty());
    Analytics->SendOfferPopupResponseEvent("Gem", false);
    // The flag travels as text with a capital letter, which whoever reads the events has to match.
    EXPECT_EQ(*Sent.Events.back().Find("response"), "False");
}

TEST_F(AnalyticsControllerTest, TheFirstSessionIsTheOneInProgressWithNoFinishedSessionCounted) {
    struct Case {
        const char* Name;
        // Counts finished sessions only, so 0 means that the very first one is in progress, and 1
        // already rules out the first-session events.
        int FinishedSessions;
        bool ConfigArrives;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"first launch, configuration delivered", 0, true, {"FIRST_SESSION_RC"}},
        {"first launch, no configuration in time", 0, false, {"FIRST_SESSION_NORC"}},
        {"second launch", 1, true, {}},
    };
    for (const Case& c : cases) {
        Sent.Events.clear();
        Users->GetUser()->SessionCount = c.FinishedSessions;
        // Every case gets a controller of its own, because the answer about the configuration is
        // given once per controller and would not come again.
        Node* node = engine.Scenes().PersistentScene().CreateNode(c.Name);
        auto* analytics = node->AddComponent<AnalyticsController>();
        analytics->SetServices(&Sent, Users, Facebook);
        // Left empty until the controller reports, so a missing report is not mistaken for a
        // report of false.
        std::optional<bool> fetched;
        Subscription heard = AnalyticsController::RemoteConfigFetched.Subscribe([&](bool f) { fetched = f; });
        analytics->InitializeFirebase();
        // Raised only after the start, and before any time passes, so that it counts as delivered
        // within the timeout.
        if (c.ConfigArrives) ByteBrewController::RemoteConfigsUpdated.Raise();
        // Goes one second past the timeout, by which the case without a configuration must have
        // reported its failure as well.
        Run(AnalyticsController::REMOTE_CONFIG_TIMEOUT + 1.0);
        ByteBrewController::RemoteConfigsUpdated.Raise();  // later deliveries report nothing more
        EXPECT_EQ(Names(AnalyticsController::SERVICE_NAME), c.Expected) << c.Name;
        ASSERT_TRUE(fetched.has_value()) << c.Name;
        EXPECT_EQ(*fetched, c.ConfigArrives) << c.Name;
        // The configuration event is static and reaches any controller still listening, so the old
        // one has to be gone before the next case raises it. The short run gives the removal its
        // frames.
        node->Destroy();
        Run(0.1);
    }
}

TEST_F(AnalyticsControllerTest, InterstitialCountsAreReportedFromTenToEightyInStepsOfFive) {
    Analytics->InitializeFirebase();
    // Without this start the social events would be deferred and the second list would stay empty.
    Facebook->Init();
    // Five more than the last reported count, to show that 85 is counted in the profile but no
    // longer reported.
    for (int i = 0; i < 85; ++i) Analytics->OnInterstitialAdOpened();
    EXPECT_EQ(Users->GetUser()->InterstitialCount, 85);
    std::vector<std::string> expected;
    // Gives 10, 15 and so on up to 80, fifteen names in all.
    for (int n = 10; n <= 80; n += 5) expected.push_back("InterstitialCount" + std::to_string(n));
    std::vector<std::string> firebase = Names(AnalyticsController::SERVICE_NAME);
    // First-session events go out under the same service and say nothing about the counts, so
    // names that begin with that prefix are taken out before comparing.
    firebase.erase(std::remove_if(firebase.begin(), firebase.end(),
                                  [](const std::string& n) { return n.rfind("FIRST_SESSION", 0) == 0; }),
                   firebase.end());
    EXPECT_EQ(firebase, expected);
    EXPECT_EQ(Names(FacebookController::SERVICE_NAME), expected);
    EXPECT_EQ(*Sent.Events.back().Find("count"), "80");
}

TEST_F(AnalyticsControllerTest, RevenueReportsNameTheSourceAndOnlyPositiveRevenueCountsAsRevenue) {
    Analytics->InitializeFirebase();
    // Zero revenue still counts as an impression but must not produce a revenue event, hence two
    // of the one and one of the other below.
    Analytics->OnRevenueEvent({"Google AdMob", "unit-1", "REWARDED", 0.0});
    Analytics->OnRevenueEvent({"Unity Ads", "unit-2", "REWARDED", 0.25});
    std::vector<std::string> names = Names(AnalyticsController::SERVICE_NAME);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ad_impression"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "f_revenue"), 1);
    const AnalyticsEvent* admob = nullptr;
    // The first impression found belongs to the first call, because events are recorded in the
    // order sent. The pointer stays valid as long as nothing more is sent.
    for (const auto& event : Sent.Events)
        if (event.Name == "ad_impression" && !admob) admob = &event;
    ASSERT_NE(admob, nullptr);
    EXPECT_EQ(*admob->Find("ad_source"), "admob");
    EXPECT_EQ(*Sent.Events.back().Find("value"), "0.25");
}

TEST_F(AnalyticsControllerTest, SocialEventsWaitForTheStartAndAdEventsCutTheNetworkName) {
    Facebook->CustomEvent("early", {});
    // Held back rather than lost: the event is counted as waiting and has not reached the sender.
    EXPECT_EQ(Facebook->Deferred(), 1u);
    EXPECT_TRUE(Sent.Events.empty());
    Run(0.1);  // the controller starts when it first runs, not when the ad service answers
    EXPECT_EQ(Names(FacebookController::SERVICE_NAME), std::vector<std::string>{"early"});
    // Used without a node or an engine, since this call needs nothing but a sender.
    GameAnalyticsController ads;
    ads.SetSender(&Sent);
    ads.NewAdEvent(GameAnalyticsController::AdAction::Shown, GameAnalyticsController::AdType::RewardedVideo,
                   std::string(40, 'n'), "unit-9");
    EXPECT_EQ(Sent.Events.back().Service, GameAnalyticsController::SERVICE_NAME);
    // The name of 40 characters arrives cut to its first 32.
    EXPECT_EQ(*Sent.Events.back().Find("network"), std::string(32, 'n'));
    EXPECT_EQ(*Sent.Events.back().Find("adType"), "RewardedVideo");
}

TEST_F(AnalyticsControllerTest, TheShareUsageDataSwitchStopsEverySinkAndIsKept) {
    Prefs prefs(_folder / "prefs.json");
    PlayerPrefs::Set(&prefs);
    AnalyticsSinks sinks;
    RecordingSender file;
    RecordingSender backend;
    sinks.Add(file);
    sinks.Add(backend);
    // The switch works through this shared pointer, so it has to be set before the switch is used.
    ControllerManager::SharedAnalytics = &sinks;
    EXPECT_TRUE(AnalyticsController::IsUsageDataShared()) << "on until the player says otherwise";
    sinks.Send(AnalyticsEvent{"Firebase", "on", {}});
    // Takes effect at once: the event sent next reaches neither of the two sinks.
    AnalyticsController::SetUsageDataShared(false);
    sinks.Send(AnalyticsEvent{"Firebase", "off", {}});
    EXPECT_EQ(file.Names(), std::vector<std::string>{"on"});
    EXPECT_EQ(backend.Names(), std::vector<std::string>{"on"});
    // A second object on the same path reads what is really on disk. The fallback is 1, so a 0 can
    // only come from the stored value.
    Prefs reopened(_folder / "prefs.json");
    EXPECT_EQ(reopened.GetInt(AnalyticsController::SHARE_USAGE_DATA_KEY, 1), 0) << "written at once";
    // The next start applies the kept switch.
    sinks.SetEnabled(true);
    AnalyticsController::ApplyUsageDataSwitch();
    EXPECT_FALSE(sinks.IsEnabled());
    AnalyticsController::SetUsageDataShared(true);
    sinks.Send(AnalyticsEvent{"Firebase", "again", {}});
    EXPECT_EQ(backend.Names(), (std::vector<std::string>{"on", "again"}));
    // Both globals point at locals of this test and must be cleared before those go out of scope,
    // or a later test would use dead objects.
    ControllerManager::SharedAnalytics = nullptr;
    PlayerPrefs::Set(nullptr);
}

}  // namespace
}  // namespace ringfort
