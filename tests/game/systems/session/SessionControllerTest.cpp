/*
 * Runs a SessionController on an engine whose time moves only when a test ticks it, with a
 * replaceable wall clock for registration dates. The fixture puts the controller and a
 * ByteBrewController on one node, both working on the same UserController. Sessions start through
 * Init or regained focus and end through EndSession, lost focus or destruction. Each test then
 * compares three results: the events that reached the recording sender, the profile in memory and
 * the profile saved in a temporary folder. Session length follows engine ticks, while the register
 * time and retention day follow the member now.
 */
#include "game/systems/session/SessionController.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/io/SaveFile.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/profile/UserController.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/game/systems/profile/RecordingSender.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace ringfort;

namespace {

constexpr std::int64_t REGISTERED = 1'700'000'000;

class SessionControllerTest : public ::testing::Test {
protected:
    // The save path is set before InitUser so that the profile belongs to this test's folder, and
    // both controllers get their services before any test calls Init.
    SessionControllerTest() {
        users.SetSavePath(folder / "profile.save");
        users.InitUser();
        Node* node = engine.Scenes().PersistentScene().CreateNode("controllers");
        byteBrew = node->AddComponent<ByteBrewController>();
        byteBrew->SetServices(&users, nullptr, &sender);
        sessions = node->AddComponent<SessionController>();
        sessions->SetControllers(&users, byteBrew);
        // The lambda reads the member on each call, so a test moves the wall clock just by
        // assigning now.
        sessions->SetClock([this] { return now; });
        // The half second also proves that length is measured from the session's start: 59.9 s
        // counted from zero engine time would be 60.4 and report 60 instead of 59.
        engine.Tick(0.5f);  // start-up took a moment of real time
    }

    // Advances the engine's clock by seconds in steps of 0.1 s.
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest step, so 59.9 gives 599 ticks even if
        // the product lands slightly below 599.
        for (int step = 0; step < static_cast<int>(seconds * 10 + 0.5); ++step) engine.Tick(0.1f);
    }
    int StoredSessionCount() const {
        // Reads the file afresh, so it sees what was really saved and not the profile in memory.
        return SaveFile(folder / "profile.save").Load(UserController::CURRENT_USER_KEY)->at("SessionCount").get<int>();
    }
    std::vector<AnalyticsEvent> SessionLengthEvents() const {
        std::vector<AnalyticsEvent> found;
        for (const auto& event : sender.Events)
            if (event.Name == "SessionLength") found.push_back(event);
        return found;
    }

    TempFolder folder;
    UserController users;
    RecordingSender sender;
    Engine engine{1};  // after what its components use: it is torn down first
    ByteBrewController* byteBrew = nullptr;
    SessionController* sessions = nullptr;
    std::int64_t now = REGISTERED;
};

struct RetentionCase {
    std::int64_t secondsSinceRegistration;
    std::vector<std::string> expected;
};

}  // namespace

TEST_F(SessionControllerTest, TheFirstSessionRegistersTheProfile) {
    sessions->Init();
    EXPECT_EQ(users.GetUser()->RegisterTime, REGISTERED);
    now += 5 * SessionController::SECONDS_PER_DAY;
    sessions->Init();
    EXPECT_EQ(users.GetUser()->RegisterTime, REGISTERED) << "registered once only";
}

TEST_F(SessionControllerTest, ReportsTheRetentionDayOfEachStart) {
    // The pairs sit on both sides of each day boundary. Whole days count: 86399 s is still day 0,
    // 86400 s is day 1, and 172800 s is day 2, for which no event is expected.
    const RetentionCase cases[] = {
        {0, {"OpenD0"}}, {86399, {"OpenD0"}}, {86400, {"OpenD1"}}, {172799, {"OpenD1"}}, {172800, {}}, {30 * 86400, {}},
    };
    for (const RetentionCase& c : cases) {
        sender.Events.clear();
        users.GetUser()->RegisterTime = static_cast<int>(REGISTERED);
        now = REGISTERED + c.secondsSinceRegistration;
        sessions->Init();
        EXPECT_EQ(sender.Names(), c.expected) << c.secondsSinceRegistration << " s after registration";
    }
}

TEST_F(SessionControllerTest, AClockBeyond32BitsCountsAsTheMostNegativeTime) {
    EXPECT_EQ(SessionController::ToProfileTime(std::int64_t{INT_MAX} + 1), INT_MIN);
    EXPECT_EQ(SessionController::ToProfileTime(std::int64_t{INT_MIN} - 1), INT_MIN);
    EXPECT_EQ(SessionController::ToProfileTime(REGISTERED), REGISTERED);
    // 2^33 does not fit in 32 bits, so Init must store the same INT_MIN that ToProfileTime gives.
    now = std::int64_t{1} << 33;
    sessions->Init();
    EXPECT_EQ(users.GetUser()->RegisterTime, INT_MIN);
}

TEST_F(SessionControllerTest, EndingReportsTheWholeSecondsAndSavesTheCount) {
    sessions->Init();
    users.SetCrown(BigNumber(1234));
    // The fraction is dropped, not rounded: 59.9 s is reported as 59.
    Run(59.9);
    sender.Events.clear();
    sessions->EndSession();
    auto ended = SessionLengthEvents();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].Parameters, (std::vector<std::pair<std::string, std::string>>{
                                       {"SessionLength", "59"}, {"SessionCount", "1"}, {"Crown", "1234"}}));
    EXPECT_EQ(users.GetUser()->SessionCount, 1);
    EXPECT_EQ(StoredSessionCount(), 1);
}

TEST_F(SessionControllerTest, ASessionEndsOnce) {
    sessions->Init();
    Run(3);
    sessions->EndSession();
    sessions->EndSession();
    // Calls the hook directly after two explicit ends; neither the event nor the count may be
    // repeated.
    sessions->OnDestroy();
    EXPECT_EQ(SessionLengthEvents().size(), 1u);
    EXPECT_EQ(users.GetUser()->SessionCount, 1);
}

TEST_F(SessionControllerTest, FocusEndsAndStartsSessionsAndRaisesAppPaused) {
    std::vector<bool> paused;
    Subscription subscription = SessionController::AppPaused.Subscribe([&](bool p) { paused.push_back(p); });
    engine.SendApplicationFocus(false);
    EXPECT_TRUE(paused.empty()) << "focus is followed from Init on";

    sessions->Init();
    Run(10);
    engine.SendApplicationFocus(false);
    Run(100);  // away: not counted
    engine.SendApplicationFocus(true);
    Run(4);
    engine.SendApplicationFocus(false);

    // The focus loss before Init left no entry, so the list begins with the pause that ended the
    // first session.
    EXPECT_EQ(paused, (std::vector<bool>{true, false, true}));
    auto ended = SessionLengthEvents();
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(*ended[0].Find("SessionLength"), "10");
    EXPECT_EQ(*ended[1].Find("SessionLength"), "4");
    EXPECT_EQ(*ended[1].Find("SessionCount"), "2");
    EXPECT_EQ(StoredSessionCount(), 2);
}

TEST_F(SessionControllerTest, DestroyingTheControllerEndsTheOpenSession) {
    sessions->Init();
    Run(2);
    sessions->GetNode().Destroy();
    engine.Tick(0.1f);
    EXPECT_EQ(SessionLengthEvents().size(), 1u);
    EXPECT_EQ(StoredSessionCount(), 1);
    // Regained focus would start a session if the destroyed controller were still listening.
    engine.SendApplicationFocus(true);
    EXPECT_EQ(users.GetUser()->SessionCount, 1);
}

namespace ringfort {
namespace {

TEST_F(SessionControllerTest, FinishedSessionsAddUpToTheTotalPlayTimeAndTimeAwayIsNotCounted) {
    users.GetUser()->TotalPlaySeconds = 1000;
    EXPECT_EQ(sessions->OpenSessionSeconds(), 0) << "no session open yet";
    sessions->Init();
    Run(10);
    EXPECT_EQ(sessions->OpenSessionSeconds(), 10);
    EXPECT_EQ(users.GetUser()->TotalPlaySeconds, 1000) << "an open session counts once it ends";
    engine.SendApplicationFocus(false);
    EXPECT_EQ(sessions->OpenSessionSeconds(), 0);
    Run(100);
    engine.SendApplicationFocus(true);
    Run(4.5);
    engine.SendApplicationFocus(false);
    // Each session adds its whole seconds: 1000 + 10 + 4, with the half second of the 4.5 s run
    // dropped.
    EXPECT_EQ(users.GetUser()->TotalPlaySeconds, 1014);
    EXPECT_EQ(SaveFile(folder / "profile.save").Load(UserController::CURRENT_USER_KEY)->at("TotalPlaySeconds"), 1014);

    // One below the limit, so adding 3 s would overflow an int unless the sum is capped.
    users.GetUser()->TotalPlaySeconds = std::numeric_limits<int>::max() - 1;
    engine.SendApplicationFocus(true);
    Run(3);
    sessions->EndSession();
    EXPECT_EQ(users.GetUser()->TotalPlaySeconds, std::numeric_limits<int>::max())
        << "the total stops at the largest int";
}

}  // namespace
}  // namespace ringfort
