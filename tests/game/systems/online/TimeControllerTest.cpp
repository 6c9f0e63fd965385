/*
 * Tests when the time controller asks for the server time, how it spaces and limits its retries,
 * and how it carries the time forward between answers. Time is virtual: the tests advance the
 * engine frame by frame and let the worker finish in between, so minutes pass without real waiting
 * and requests fall on predictable frames. A scripted server decides which requests succeed, and
 * RunUntil() notes when each was sent. The retry delay and the failure count are separate state: a
 * success resets the first but not the second.
 */
#include "game/systems/online/TimeController.h"
#include "tests/game/systems/online/OnlineFixture.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

using namespace ringfort;
using namespace ringfort::testing;

namespace {

// The server time of TimeAnswer(2026, 12, 30, 10, 0, 0).
const std::string GOOD_ANSWER = TimeAnswer(2026, 12, 30, 10, 0, 0);

class TimeControllerTest : public OnlineFixture {
protected:
    TimeControllerTest() {
        // The base class has already built the node and the network controller. Adding the
        // component is enough to get the first fetch, which comes 5 s into the virtual clock.
        time = node->AddComponent<TimeController>();
        time->SetNetworkController(network);
        fetched = TimeController::TimeFetched.Subscribe([this](int serverTime) { fetchedTimes.push_back(serverTime); });
    }

    // Answers the n-th request (from 0) with the n-th script entry, the last one repeating.
    void Script(std::vector<bool> succeeds) {
        // Shared, so that copies of the handler count together and the counter outlives this
        // method; atomic, as the handler may run on several server threads.
        auto answered = std::make_shared<std::atomic<std::size_t>>(0);
        server.Answer([succeeds, answered](const httplib::Request&, httplib::Response& response) {
            // The script needs at least one entry, as size() - 1 would wrap around for none. With
            // {false, false, true, false}, requests 0 to 3 take their own entries and request 4
            // takes the last one again.
            std::size_t n = std::min<std::size_t>((*answered)++, succeeds.size() - 1);
            response.status = succeeds[n] ? 200 : 503;
            if (succeeds[n]) response.set_content(GOOD_ANSWER, "application/json");
        });
    }
    // Runs frames until the virtual clock reads `until`, noting the moment of each request sent.
    void RunUntil(double until) {
        // The half frame ends the loop on the frame nearest to the target, so a small rounding
        // error in the clock cannot add another tick.
        while (Time::RealtimeSinceStartup() + FRAME / 2 < until) {
            int before = server.Served();
            engine.Tick(FRAME);
            WorkerPool::Main().WaitIdle();
            for (int i = before; i < server.Served(); ++i) attempts.push_back(Time::RealtimeSinceStartup());
        }
    }
    // Expects the requests at these moments, each within a frame.
    void ExpectAttemptsAt(const std::vector<double>& expected) {
        // The sizes are asserted first so that attempts[i] stays in range below.
        ASSERT_EQ(attempts.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(attempts[i], expected[i], FRAME) << "attempt " << i;
    }

    TimeController* time = nullptr;
    std::vector<double> attempts;
    std::vector<int> fetchedTimes;
    // Declared after fetchedTimes and so destroyed before it, as the handler writes to that list.
    Subscription fetched;
};

TEST_F(TimeControllerTest, FiveFailuresInARowFollowTheGrowingWaitsAndThenStop) {
    Script({false});
    RunUntil(120.0);
    // Each wait is 1.5 times the one before: 1.5, 2.25, 3.375 and 5.0625 s after the first attempt
    // at 5 s. The fifth failure uses up the budget, and no further request follows up to 120 s.
    ExpectAttemptsAt({5.0, 6.5, 8.75, 12.125, 17.1875});
    EXPECT_EQ(time->RetryCount(), TimeController::MaxRetries);
    EXPECT_FALSE(time->IsFetchScheduled());
    // Minus one stands for no server time received yet.
    EXPECT_EQ(time->GetServerTime(), -1);
    EXPECT_TRUE(fetchedTimes.empty());
}

TEST_F(TimeControllerTest, ASuccessAfterTwoFailuresResetsTheDelayButNotTheBudget) {
    Script({false, false, true, false});
    RunUntil(20.0);
    ExpectAttemptsAt({5.0, 6.5, 8.75});
    EXPECT_EQ(time->ServerTime(), WEDNESDAY_10AM);
    EXPECT_EQ(fetchedTimes, std::vector<int>{WEDNESDAY_10AM});
    // With the delay back at 1 s, the next failure waits 1.5 s again, while the count keeps its
    // two failures and leaves room for three more.
    EXPECT_FLOAT_EQ(time->RetryDelay(), 1.0f);
    EXPECT_EQ(time->RetryCount(), 2);
    EXPECT_FALSE(time->IsFetchScheduled());

    // The research page's retry: it fails, and only the rest of the budget follows it.
    time->FetchTime();
    // Gets the outside request counted in sent, so that the difference below holds the automatic
    // retries alone.
    WorkerPool::Main().WaitIdle();
    int sent = server.Served();
    attempts.clear();
    RunUntil(80.0);
    // The outside failure raises the count from 2 to 3, and the retries after 1.5 s and 2.25 s
    // raise it to 4 and then 5, where the budget ends.
    EXPECT_EQ(server.Served() - sent, 2) << "two automatic retries after the outside attempt";
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_NEAR(attempts[0] - 20.0, 1.5, FRAME);
    EXPECT_NEAR(attempts[1] - attempts[0], 2.25, FRAME);
    EXPECT_EQ(time->RetryCount(), TimeController::MaxRetries);
    EXPECT_EQ(time->ServerTime(), WEDNESDAY_10AM) << "a failure keeps the last good time";
}

TEST_F(TimeControllerTest, AFetchAfterTheBudgetIsSpentSendsOneRequestAndSchedulesNothing) {
    Script({false});
    // The fifth and last automatic attempt was at 17.1875 s, so nothing is waiting any more at 40
    // s.
    RunUntil(40.0);
    int sent = server.Served();
    time->FetchTime();
    RunUntil(120.0);
    EXPECT_EQ(server.Served() - sent, 1);
    // The budget limits the automatic retries, not outside calls: the sixth failure is still
    // counted, but schedules nothing.
    EXPECT_EQ(time->RetryCount(), TimeController::MaxRetries + 1);
    EXPECT_FALSE(time->IsFetchScheduled());
}

TEST_F(TimeControllerTest, AFetchFromOutsideReplacesAWaitingRetry) {
    Script({false});
    RunUntil(5.5);  // the first attempt failed; a retry waits for 6.5 s
    ASSERT_TRUE(time->IsFetchScheduled());
    time->FetchTime();
    // Ends at 7.5 s, after the replaced retry's moment of 6.5 s and before the new one's at 7.75
    // s, so a retry left over would show as a third request.
    RunUntil(5.5 + 2.0);
    // The outside attempt at 5.5 fails and waits 2.25 s; the retry due at 6.5 was replaced.
    EXPECT_EQ(server.Served(), 2);
}

TEST_F(TimeControllerTest, TheServerTimeAdvancesWithTheEngineClockFromTheLastSuccess) {
    Script({true});
    EXPECT_EQ(time->GetServerTime(), -1);
    RunUntil(5.0);
    WorkerPool::Main().WaitIdle();
    engine.Tick(FRAME);  // the answer is read in this frame
    ASSERT_EQ(time->ServerTime(), WEDNESDAY_10AM);
    EXPECT_EQ(time->GetServerTime(), WEDNESDAY_10AM);
    engine.Tick(90.7f);
    EXPECT_EQ(time->GetServerTime(), WEDNESDAY_10AM + 90);
    EXPECT_NEAR(time->AdditionalTime(), 90.7f, 1e-3f);
    // 90.7 s counted as 90 whole seconds, and 91.2 s count as 91: the fraction is kept from frame
    // to frame and cut off only when the time is read.
    engine.Tick(0.5f);
    EXPECT_EQ(time->GetServerTime(), WEDNESDAY_10AM + 91);
}

TEST_F(TimeControllerTest, AnAnswerThatIsNotARealMomentCountsAsAFailure) {
    // All four bodies are valid JSON with six whole numbers; what fails is the moment they name.
    // There is no month 13, no 29 February in 2023 and no hour 24, and 2040 lies past January
    // 2038, where Unix seconds outgrow a signed 32-bit int.
    for (const std::string& body : {TimeAnswer(2026, 13, 1, 0, 0, 0), TimeAnswer(2023, 2, 29, 0, 0, 0),
                                    TimeAnswer(2026, 1, 1, 24, 0, 0), TimeAnswer(2040, 1, 1, 0, 0, 0)}) {
        SCOPED_TRACE(body);
        server.AnswerWith(200, body);
        int failures = time->RetryCount();
        time->FetchTime();
        Settle();
        EXPECT_EQ(time->RetryCount(), failures + 1);
        EXPECT_EQ(time->ServerTime(), -1);
    }
    EXPECT_TRUE(fetchedTimes.empty());
}

TEST_F(TimeControllerTest, ADestroyedControllerSendsNoMoreRetries) {
    Script({false});
    RunUntil(5.5);
    // The first attempt failed at 5 s and its retry is due at 6.5 s, so a timer that outlived the
    // controller would show as a second request.
    ASSERT_EQ(server.Served(), 1);
    node->Destroy();
    RunUntil(60.0);
    EXPECT_EQ(server.Served(), 1);
}

TEST(TimeControllerBackendTest, TheServerTimeComesFromTheBackend) {
    Engine engine;
    LoopbackBackend backend(std::int64_t(WEDNESDAY_10AM) * 1000);
    Node* node = engine.Scenes().PersistentScene().CreateNode("Online");
    auto* config = node->AddComponent<ConfigController>();
    config->SetTimeServiceHost(backend.BaseUrl());
    auto* network = node->AddComponent<NetworkController>();
    network->SetConfigController(config);
    auto* time = node->AddComponent<TimeController>();
    time->SetNetworkController(network);
    std::vector<int> fetched;
    auto subscription = TimeController::TimeFetched.Subscribe([&fetched](int t) { fetched.push_back(t); });

    // Six virtual seconds at 64 frames each leave room for the first fetch at 5 s and the frame
    // that reads its answer.
    for (int frame = 0; frame < 6 * 64 && fetched.empty(); ++frame) {
        engine.Tick(1.0f / 64.0f);
        WorkerPool::Main().WaitIdle();
    }
    EXPECT_EQ(fetched, std::vector<int>{WEDNESDAY_10AM});
    EXPECT_EQ(time->RetryCount(), 0);
}

}  // namespace
