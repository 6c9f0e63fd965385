/*
 * Tests BackendEventSender against a real HTTP server on a loopback port whose answers are
 * scripted. A test queues events on the sender, moves the clock with Run and then looks at what
 * ScriptedIngest recorded and at the sender's own counters. Requests are handled on server threads
 * while the test thread reads the records, so one mutex guards both script and records. Run waits
 * for the worker pool before each tick, which keeps the outcome independent of how fast the
 * network calls are.
 */
#include "services/BackendEventSender.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace ringfort;

namespace {

// An event ingest on a loopback port that answers from a script (then 200) and records what
// it received.
class ScriptedIngest {
public:
    // The defaults describe a plain success, which is also what the server answers once the script
    // is empty. An empty RetryAfter sends no such header.
    struct Answer {
        int Status = 200;
        std::string Message;
        std::string RetryAfter;
    };
    struct Received {
        std::string Path;
        std::string InstallKey;
        std::string Authorization;
        std::vector<std::string> Names;
    };

    ScriptedIngest() {
        _server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Held for the whole handler, so recording a request and taking its answer from the
            // script happen as one step even when requests overlap.
            std::lock_guard lock(_mutex);
            Received received{
                request.path, request.get_header_value("X-Install-Key"), request.get_header_value("Authorization"), {}};
            // With exceptions turned off, a malformed body gives a discarded value that is no
            // object; the request is then still recorded, with no event names.
            auto body = nlohmann::json::parse(request.body, nullptr, false);
            if (body.is_object() && body.contains("events"))
                for (const auto& event : body["events"]) received.Names.push_back(event.value("name", ""));
            _received.push_back(received);
            // Key requests are recorded but take nothing from the script, so the scripted refusals
            // are kept for the event requests.
            if (request.path == "/v1/installs") {
                response.set_content(R"({"installKey":"key-1"})", "application/json");
                return;
            }
            Answer answer = _script.empty() ? Answer{} : _script.front();
            if (!_script.empty()) _script.pop_front();
            response.status = answer.Status;
            if (!answer.RetryAfter.empty()) response.set_header("Retry-After", answer.RetryAfter);
            // The reply says 1 whatever the batch size, yet the tests expect Accepted() to be 3
            // after a batch of three, so the sender cannot be taking its count from this number.
            if (answer.Status == 200)
                response.set_content(R"({"accepted":1})", "application/json");
            else
                response.set_content(R"({"error":{"code":)" + std::to_string(answer.Status) + R"(,"message":")" +
                                         answer.Message + "\"}}",
                                     "application/json");
        });
        // One request per connection, so no handler thread is left waiting on an idle one.
        _server.set_keep_alive_max_count(1);
        // Binding happens here and not in the thread, so the port is known as soon as the
        // constructor returns and BaseUrl() can be used at once.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    // The wait covers a test that ends before the thread has begun to listen: a stop that came too
    // early could have no effect, and join would then wait forever.
    ~ScriptedIngest() {
        while (!_server.is_running()) std::this_thread::yield();
        _server.stop();
        _thread.join();
    }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
    void Script(std::deque<Answer> answers) {
        std::lock_guard lock(_mutex);
        _script = std::move(answers);
    }
    std::vector<Received> Events() const {
        std::lock_guard lock(_mutex);
        std::vector<Received> events;
        for (const auto& r : _received)
            if (r.Path == "/v1/events") events.push_back(r);
        return events;
    }
    int Installs() const {
        std::lock_guard lock(_mutex);
        int count = 0;
        // The comparison adds 1 for a key request and 0 for others.
        for (const auto& r : _received) count += r.Path == "/v1/installs";
        return count;
    }

private:
    httplib::Server _server;
    mutable std::mutex _mutex;
    std::deque<Answer> _script;
    std::vector<Received> _received;
    int _port = 0;
    std::thread _thread;
};

class BackendEventSenderTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(_folder); }
    void TearDown() override { std::filesystem::remove_all(_folder); }
    // Runs the game clock for seconds, letting every request finish in between.
    void Run(double seconds) {
        double end = Time::RealtimeSinceStartup() + seconds;
        // The tiny margin keeps rounding in the summed clock from causing an extra step when the
        // end has in fact been reached.
        while (Time::RealtimeSinceStartup() + 1e-9 < end) {
            WorkerPool::Main().WaitIdle();
            engine.Tick(0.25f);
        }
        // One more wait and tick after the end, so that requests started by the last tick of the
        // loop can finish and have their results handled before the test looks.
        WorkerPool::Main().WaitIdle();
        engine.Tick(0.25f);
    }
    void SendEvents(BackendEventSender& sender, int count, const std::string& prefix = "e") {
        for (int i = 0; i < count; ++i)
            sender.Send(AnalyticsEvent{"Firebase", prefix + std::to_string(i), {{"k", "v"}}});
    }

    Engine engine;
    ScriptedIngest ingest;
    // The process id keeps test processes running side by side from sharing key files or deleting
    // each other's folder.
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("ringfort-events-" + std::to_string(::getpid()));
};

TEST_F(BackendEventSenderTest, ASignedOutInstallationAsksForItsKeyOnceAndSendsEventsInBatches) {
    {
        // The inner scope destroys this sender before the later one is made, so the key can pass
        // between them only through install-key.txt.
        BackendEventSender sender(ingest.BaseUrl(), nullptr, _folder / "install-key.txt");
        SendEvents(sender, 3);
        Run(1.0);
        EXPECT_TRUE(ingest.Events().empty()) << "a partial batch waits for company";
        Run(BackendEventSender::FLUSH_DELAY_SECONDS);
        ASSERT_EQ(ingest.Events().size(), 1u);
        EXPECT_EQ(ingest.Events()[0].Names, (std::vector<std::string>{"e0", "e1", "e2"}));
        EXPECT_EQ(ingest.Events()[0].InstallKey, "key-1");
        EXPECT_EQ(sender.Accepted(), 3u);
        SendEvents(sender, static_cast<int>(BackendEventSender::BATCH_SIZE), "full");
        Run(0.5);
        ASSERT_EQ(ingest.Events().size(), 2u) << "a full batch goes at once";
        EXPECT_EQ(ingest.Events()[1].Names.size(), BackendEventSender::BATCH_SIZE);
    }
    // The key is kept for good: a later start asks for none.
    BackendEventSender later(ingest.BaseUrl(), nullptr, _folder / "install-key.txt");
    SendEvents(later, 1);
    Run(BackendEventSender::FLUSH_DELAY_SECONDS + 1.0);
    EXPECT_EQ(ingest.Installs(), 1);
    EXPECT_EQ(ingest.Events().back().InstallKey, "key-1");
}

TEST_F(BackendEventSenderTest, AnsweredRefusalsAreHandledAsTheBackendAsks) {
    struct Case {
        const char* Name;
        ScriptedIngest::Answer Refusal;
        double WaitBeforeResend;   // no resend before this many seconds
        std::size_t ResentEvents;  // events in the next request
        std::size_t FinallyAccepted;
    };
    // A 500 without Retry-After falls back to the first backoff step. The 413 case sends 4 events,
    // then 2 and 2, and all 4 end up accepted; the 400 case sends no second request and accepts
    // none.
    const Case cases[] = {
        {"quota used up: wait Retry-After, resend the same batch", {429, "EVENT_QUOTA_EXCEEDED", "12"}, 12.0, 4, 4},
        {"database busy: the same", {503, "DATABASE_BUSY", "3"}, 3.0, 4, 4},
        {"server error: back off", {500, "", ""}, BackendEventSender::FIRST_BACKOFF_SECONDS, 4, 4},
        {"too large: split in halves", {413, "TOO_MANY_EVENTS", ""}, 0.0, 2, 4},
        {"malformed: dropped", {400, "EVENT_NEEDS_A_NAME", ""}, 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh server for each case starts the request count at zero, and the separate key file
        // makes each sender fetch its key from that server.
        ScriptedIngest local;
        local.Script({c.Refusal});
        BackendEventSender sender(local.BaseUrl(), nullptr, _folder / (std::string("key-") + c.Refusal.Message));
        SendEvents(sender, 4);
        Run(BackendEventSender::FLUSH_DELAY_SECONDS + 0.5);
        ASSERT_GE(local.Events().size(), 1u) << c.Name;
        EXPECT_EQ(local.Events()[0].Names.size(), 4u) << c.Name;
        if (c.WaitBeforeResend > 0.0) {
            EXPECT_EQ(local.Events().size(), 1u) << c.Name;
            // Stops a second short because the run above already used up part of the wait: for a
            // Retry-After of 12 this adds 11 seconds.
            Run(c.WaitBeforeResend - 1.0);
            EXPECT_EQ(local.Events().size(), 1u) << c.Name << ": resent too early";
        }
        Run(c.WaitBeforeResend + BackendEventSender::FLUSH_DELAY_SECONDS + 1.0);
        if (c.ResentEvents > 0) {
            // At least two and not exactly two, since a split batch makes three requests in all.
            ASSERT_GE(local.Events().size(), 2u) << c.Name;
            EXPECT_EQ(local.Events()[1].Names.size(), c.ResentEvents) << c.Name;
        } else {
            EXPECT_EQ(local.Events().size(), 1u) << c.Name;
        }
        EXPECT_EQ(sender.Accepted(), c.FinallyAccepted) << c.Name;
        EXPECT_EQ(sender.Pending(), 0u) << c.Name;
    }
}

TEST_F(BackendEventSenderTest, RepeatedFailuresDoubleTheWaitUpToTheCap) {
    // The loop below causes ten failing requests, the first send and nine resends, so twelve
    // scripted failures make sure that no success resets the wait.
    std::deque<ScriptedIngest::Answer> failures(12, ScriptedIngest::Answer{500, "", ""});
    ingest.Script(failures);
    BackendEventSender sender(ingest.BaseUrl(), nullptr, _folder / "key");
    SendEvents(sender, 1);
    Run(BackendEventSender::FLUSH_DELAY_SECONDS + 0.5);
    std::vector<double> waits;
    for (int i = 0; i < 9; ++i) {
        // Read before the run, because the resend during it fails again and raises the value.
        waits.push_back(sender.CurrentBackoff());
        Run(sender.CurrentBackoff() + 0.5);
    }
    // Doubling 256 would give 512, so the last entry shows the cap of 300.
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 128, 256, 300}));
    EXPECT_EQ(sender.Pending(), 1u) << "the event is kept while the backend fails";
}

}  // namespace
