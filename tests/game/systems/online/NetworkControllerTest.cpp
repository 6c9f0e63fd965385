/*
 * Drives the network controller's connectivity probe and time request against a loopback HTTP
 * server and checks what reaches the callbacks. A request goes out from the test, a worker waits
 * for its answer, and the completion runs in a later engine frame, so results are read only after
 * Settle() or the same two steps by hand: wait for the worker, then tick. The fixture's helpers
 * wrap that sequence for a single request. Tests that look at the state in between, or hold the
 * server's answer back, send the request themselves. One test replaces the scripted server with
 * the real backend.
 */
#include "tests/game/systems/online/OnlineFixture.h"

#include <future>
#include <optional>
#include <string>
#include <vector>

using namespace ringfort;
using namespace ringfort::testing;

namespace {

class NetworkControllerTest : public OnlineFixture {
protected:
    // The probe's answer after one settled request.
    std::optional<bool> Probe() {
        std::optional<bool> result;
        network->CheckHttpConnectivity([&result](bool isConnected) { result = isConnected; });
        // The callback writes to a local, so it has to run before this method returns. If it never
        // runs, the optional stays empty, which equals neither true nor false and so fails either
        // expectation.
        Settle();
        return result;
    }
    struct TimeResult {
        // Tells a callback that never ran, or ran twice, from one failed answer; Success alone
        // could not, since it starts out false.
        int Calls = 0;
        bool Success = false;
        std::optional<DateTimeResponseDTO> Record;
    };
    // The time request's answer after one settled request.
    TimeResult RequestTime() {
        TimeResult result;
        network->GetTimeRequest([&result](bool success, const std::optional<DateTimeResponseDTO>& record) {
            ++result.Calls;
            result.Success = success;
            result.Record = record;
        });
        Settle();
        return result;
    }
};

TEST_F(NetworkControllerTest, TheProbeCountsEveryAnswerBelowStatus400AsConnected) {
    struct Case {
        int Status;
        bool Connected;
    };
    // 399 and 400 pin the limit from both sides. 404 and 503 show that a server which does answer
    // can still count as no connection.
    const Case cases[] = {{204, true}, {200, true}, {302, true}, {399, true}, {400, false}, {404, false}, {503, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Status);
        server.AnswerWith(c.Status);
        EXPECT_EQ(Probe(), c.Connected);
    }
    EXPECT_EQ(server.Paths().front(), "/generate_204");
}

TEST_F(NetworkControllerTest, TheProbeReportsNoConnectionWhenNothingAnswersOrNoHostIsSet) {
    // The dead URL covers a connection that fails, the empty string a host that is not configured.
    // Both must end in the same answer, delivered in the same way.
    for (const std::string& url : {DeadUrl(), std::string()}) {
        SCOPED_TRACE(url);
        PointAt(url);
        std::optional<bool> result;
        network->CheckHttpConnectivity([&result](bool isConnected) { result = isConnected; });
        EXPECT_FALSE(result.has_value()) << "the callback must wait for a later frame";
        Settle();
        // An empty optional does not equal false, so this also proves that the callback ran.
        EXPECT_EQ(result, false);
    }
}

TEST_F(NetworkControllerTest, ConnectivityChangedIsRaisedForTheFirstResultAndEveryChange) {
    std::vector<bool> raised;
    // The handler writes to raised, which is declared first and therefore destroyed after the
    // subscription.
    auto subscription = NetworkController::ConnectivityChanged.Subscribe([&raised](bool c) { raised.push_back(c); });
    for (int status : {204, 204, 500, 500, 204}) {
        server.AnswerWith(status);
        Probe();
    }
    // The five results are true, true, false, false, true. The second and the fourth repeat the
    // state before them, so three are raised.
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
}

TEST_F(NetworkControllerTest, TheTimeRequestAsksForUtcAndReadsTheSixFields) {
    server.AnswerWith(200, TimeAnswer(2026, 12, 30, 10, 4, 59));
    TimeResult result = RequestTime();
    ASSERT_EQ(server.Paths().size(), 1u);
    EXPECT_EQ(server.Paths()[0], "/api/Time/current/zone?timeZone=UTC");
    EXPECT_EQ(result.Calls, 1);
    EXPECT_TRUE(result.Success);
    ASSERT_TRUE(result.Record.has_value());
    const DateTimeResponseDTO& t = *result.Record;
    // The six values all differ, so two fields read into each other's place would show.
    EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.seconds}),
              (std::vector<int>{2026, 12, 30, 10, 4, 59}));
}

TEST_F(NetworkControllerTest, TheTimeRequestFailsWithoutARecordForAnyOtherAnswer) {
    struct Case {
        const char* Name;
        int Status;
        std::string Body;
    };
    // Success needs status 200 exactly, a body that parses, all six fields without text or
    // fractions in them, and a size within the limit. The bodies sent with 500 and 201 are good
    // ones, so the status alone makes them fail. In the last case the leading spaces are legal
    // JSON whitespace, so only the size stands against it.
    const Case cases[] = {
        {"server error with a date", 500, TimeAnswer(2026, 12, 30, 10, 0, 0)},
        {"created instead of ok", 201, TimeAnswer(2026, 12, 30, 10, 0, 0)},
        {"not found", 404, ""},
        {"not JSON", 200, "<html>busy</html>"},
        {"a field missing", 200, R"({"year":2026,"month":12,"day":30,"hour":10,"minute":0})"},
        {"a field as text", 200, R"({"year":"2026","month":12,"day":30,"hour":10,"minute":0,"seconds":0})"},
        {"a fractional field", 200, R"({"year":2026,"month":12,"day":30,"hour":10,"minute":0,"seconds":0.5})"},
        {"too large", 200,
         std::string(NetworkController::MAX_TIME_ANSWER_BYTES + 1, ' ') + TimeAnswer(2026, 1, 1, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        server.AnswerWith(c.Status, c.Body);
        TimeResult result = RequestTime();
        // A refused answer still has to reach the caller, once, and without a partly filled
        // record.
        EXPECT_EQ(result.Calls, 1);
        EXPECT_FALSE(result.Success);
        EXPECT_FALSE(result.Record.has_value());
    }
}

TEST_F(NetworkControllerTest, TheTimeRequestFailsWhenNothingAnswersOrNoHostIsSet) {
    for (const std::string& url : {DeadUrl(), std::string()}) {
        SCOPED_TRACE(url);
        PointAt(url);
        TimeResult result = RequestTime();
        // There is no HTTP status to judge here, yet the caller must still hear of the failure
        // once.
        EXPECT_EQ(result.Calls, 1);
        EXPECT_FALSE(result.Success);
    }
}

TEST_F(NetworkControllerTest, TheTimeRequestLeavesABreadcrumbWhenSentAndWhenAnswered) {
    std::vector<std::string> lines;
    network->SetBreadcrumbSink([&lines](const std::string& line) { lines.push_back(line); });
    server.AnswerWith(200, TimeAnswer(2026, 12, 30, 10, 0, 0));
    // No callback is needed, as the breadcrumbs come from the controller itself. The first is
    // written during this call, the second only when the answer is handled in the completing
    // frame.
    network->GetTimeRequest({});
    EXPECT_EQ(lines, std::vector<std::string>{"GetTimeRequest"});
    Settle();
    EXPECT_EQ(lines, (std::vector<std::string>{"GetTimeRequest", "GetTimeResponse"}));
}

TEST_F(NetworkControllerTest, ALaterTimeRequestTakesOverTheAnswersStillInFlight) {
    server.AnswerWith(200, TimeAnswer(2026, 12, 30, 10, 0, 0));
    int first = 0;
    int second = 0;
    network->GetTimeRequest([&first](bool, const std::optional<DateTimeResponseDTO>&) { ++first; });
    network->GetTimeRequest([&second](bool, const std::optional<DateTimeResponseDTO>&) { ++second; });
    Settle();
    // The second call replaces the first one's callback, and both answers then go to the
    // replacement. A callback passed here can therefore run more than once, or not at all.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

TEST_F(NetworkControllerTest, AnAnswerForADestroyedControllerIsDropped) {
    std::promise<void> release;
    // A shared_future can be copied, which keeps the lambda capturing it copyable; a plain future
    // would make it move-only.
    std::shared_future<void> released = release.get_future().share();
    server.Answer([released](const httplib::Request&, httplib::Response& response) {
        released.wait();
        response.status = 204;
    });
    bool called = false;
    network->CheckHttpConnectivity([&called](bool) { called = true; });
    node->Destroy();
    engine.Tick(FRAME);  // the node is freed at the end of this frame
    // The answer is let go only once the controller is freed; earlier, it could complete while the
    // controller still existed. Settle() must come after this line, because the worker's request
    // cannot finish while the handler is waiting.
    release.set_value();
    Settle();
    EXPECT_FALSE(called);
    // The request did reach the server, so the silent callback means a dropped answer and not a
    // request that was never sent.
    EXPECT_EQ(server.Served(), 1);
}

TEST(NetworkControllerBackendTest, TheBackendAnswersTheProbeAndTheTimeRequest) {
    Engine engine;
    // 2026-12-30 10:00:00.750 UTC: the milliseconds are not part of the answer the game reads.
    LoopbackBackend backend(std::int64_t(WEDNESDAY_10AM) * 1000 + 750);
    Node* node = engine.Scenes().PersistentScene().CreateNode("Online");
    auto* config = node->AddComponent<ConfigController>();
    config->SetTimeServiceHost(backend.BaseUrl());
    // This host ends in a slash and the one above does not, so both spellings of a base URL have
    // to lead to the right path.
    config->SetConnectivityProbeHost(backend.BaseUrl() + "/");
    auto* network = node->AddComponent<NetworkController>();
    network->SetConfigController(config);

    std::optional<bool> connected;
    std::optional<DateTimeResponseDTO> record;
    network->CheckHttpConnectivity([&connected](bool c) { connected = c; });
    network->GetTimeRequest([&record](bool, const std::optional<DateTimeResponseDTO>& r) { record = r; });
    // Both requests are already sent, so one wait and one frame complete them together.
    WorkerPool::Main().WaitIdle();
    engine.Tick(0.02f);

    EXPECT_EQ(connected, true);
    ASSERT_TRUE(record.has_value());
    // The 750 ms are cut off and not rounded up to the next second.
    EXPECT_EQ(record->ToUnixSeconds(), WEDNESDAY_10AM);
}

// A time service that never answers within the time-outs: the request gives up on its own.
class NetworkControllerTimeoutTest : public OnlineFixture {
protected:
    // Sets the request time-out and the connection time-out to 1 in place of the configuration's
    // defaults.
    NetworkControllerTimeoutTest() : OnlineFixture(1, 1) {}
};

TEST_F(NetworkControllerTimeoutTest, ATimeServiceThatDoesNotAnswerInTimeIsAFailure) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    server.Answer([released](const httplib::Request&, httplib::Response& response) {
        released.wait();
        response.status = 200;
        response.set_content(TimeAnswer(2026, 12, 30, 10, 0, 0), "application/json");
    });
    std::optional<bool> success;
    network->GetTimeRequest([&success](bool ok, const std::optional<DateTimeResponseDTO>&) { success = ok; });
    // The worker returns only once the client has given up waiting.
    Settle();
    // Released only after Settle(), so the good answer prepared above cannot arrive in time and
    // turn the failure into a success.
    release.set_value();
    EXPECT_EQ(success, false);
}

}  // namespace
