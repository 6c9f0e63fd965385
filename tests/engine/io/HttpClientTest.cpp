#include "engine/io/HttpClient.h"

#include <httplib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

using namespace ringfort;

namespace {

using testing::HasSubstr;

// An HTTP server on an ephemeral loopback port, served from its own thread.
class LoopbackServer {
public:
    // The port must be bound before the thread starts, because Url needs the number and
    // listen_after_bind serves the socket bound here. A failed bind gives a port that is not
    // positive, and the wait is then skipped since the accept loop would never report itself
    // running.
    LoopbackServer() {
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() is ignored until the accept loop runs, so wait for it before anyone can stop.
        while (_port > 0 && !_server.is_running()) std::this_thread::yield();
    }
    // The order matters: handlers still waiting in Hold are let go first, because the server's
    // thread cannot finish while one of them is blocked. Only then is the accept loop stopped and
    // its thread joined, so the members outlive the thread that uses them.
    ~LoopbackServer() {
        Release();
        _server.stop();
        _thread.join();
    }

    httplib::Server& Server() { return _server; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    /// Blocks the calling handler until Release.
    void Hold() {
        std::unique_lock lock(_mutex);
        // The predicate covers both spurious wake-ups and a Release that came first: with _open
        // already true the wait returns at once.
        _released.wait(lock, [this] { return _open; });
    }
    /// Lets every held handler finish.
    void Release() {
        std::lock_guard lock(_mutex);
        // The flag is never reset, so the gate opens once per server, and a second call, such as
        // the one from the destructor after a test has released, changes nothing.
        _open = true;
        _released.notify_all();
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _open = false;
};

TEST(HttpClient, GetReturnsStatusBodyAndHeaders) {
    LoopbackServer server;
    server.Server().Get("/api/Time/current/zone", [](const httplib::Request& request, httplib::Response& response) {
        // The query value travels back in a header, so one request checks both that the query
        // string reached the server and that response headers reach the caller.
        response.set_header("X-Zone", request.get_param_value("timeZone"));
        response.set_content(R"({"year":2026})", "application/json");
    });
    HttpClient client;
    auto response = client.Get(server.Url("/api/Time/current/zone?timeZone=UTC"));
    // Stops here on a transport failure and prints its reason; the checks below would only repeat
    // that failure.
    ASSERT_TRUE(response.Ok) << response.Error;
    EXPECT_EQ(response.Status, 200);
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.Body, R"({"year":2026})");
    EXPECT_THAT(response.Headers, testing::Contains(std::pair<std::string, std::string>("X-Zone", "UTC")));
    EXPECT_TRUE(response.Error.empty());
}

// Three answers without a usable page, 204, 503 and an unregistered path giving 404, still count
// as Ok because the server did reply. IsSuccess is the separate question about the status: it is
// false for the 503 although Ok is true.
TEST(HttpClient, ErrorStatusesAreAnswersNotTransportFailures) {
    LoopbackServer server;
    server.Server().Get("/generate_204",
                        [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
    server.Server().Get("/broken", [](const httplib::Request&, httplib::Response& response) {
        response.status = 503;
        response.set_content("down", "text/plain");
    });
    HttpClient client;
    auto probe = client.Get(server.Url("/generate_204"));
    EXPECT_TRUE(probe.Ok);
    EXPECT_EQ(probe.Status, 204);
    EXPECT_EQ(probe.Body, "");
    auto broken = client.Get(server.Url("/broken"));
    EXPECT_TRUE(broken.Ok);
    EXPECT_EQ(broken.Status, 503);
    EXPECT_FALSE(broken.IsSuccess());
    EXPECT_EQ(broken.Body, "down");
    auto missing = client.Get(server.Url("/nothing-here"));
    EXPECT_TRUE(missing.Ok);
    EXPECT_EQ(missing.Status, 404);
}

TEST(HttpClient, PostSendsBodyContentTypeHeadersAndBearerToken) {
    LoopbackServer server;
    server.Server().Post("/fn/syncData", [](const httplib::Request& request, httplib::Response& response) {
        // Joins what arrived with bars, so one string comparison covers the three headers and the
        // body. A header that was not sent reads as an empty string and leaves two bars side by
        // side.
        std::string echo = request.get_header_value("Content-Type") + "|" + request.get_header_value("Authorization") +
                           "|" + request.get_header_value("X-Client") + "|" + request.body;
        response.set_content(echo, "text/plain");
    });
    HttpClient client;
    HttpClient::RequestOptions options;
    options.BearerToken = "token-123";
    options.Headers = {{"X-Client", "ringfort"}};
    auto response = client.Post(server.Url("/fn/syncData"), R"({"data":{"a":1}})", options);
    ASSERT_TRUE(response.Ok) << response.Error;
    EXPECT_EQ(response.Body, R"(application/json|Bearer token-123|ringfort|{"data":{"a":1}})");

    // Without options the content type is still application/json, while the token and the custom
    // header are absent, which gives the three bars in a row. It also shows that the options of
    // the previous call do not stick to the client.
    auto plain = client.Post(server.Url("/fn/syncData"), "{}");
    ASSERT_TRUE(plain.Ok) << plain.Error;
    EXPECT_EQ(plain.Body, "application/json|||{}");
}

TEST(HttpClient, AnAnswerLargerThanTheLimitIsAFailureForBothMethods) {
    LoopbackServer server;
    // 2 MiB lies between the two limits in play: above the 1 MiB set in small, and below the
    // default limit that the unrestricted requests use.
    const std::string big(2 * 1024 * 1024, 'x');
    server.Server().Get(
        "/big", [&](const httplib::Request&, httplib::Response& response) { response.set_content(big, "text/plain"); });
    server.Server().Post(
        "/big", [&](const httplib::Request&, httplib::Response& response) { response.set_content(big, "text/plain"); });
    // Streamed without a length, so only the bytes as they arrive can tell.
    server.Server().Get("/stream", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [&](size_t offset, httplib::DataSink& sink) {
            // The provider is called again with the offset reached so far. The size is an exact
            // multiple of the 64 KiB piece, so 32 writes bring the offset to 2097152 and the next
            // call ends the stream; a size that is no multiple would make the last write read past
            // the string.
            if (offset >= big.size()) {
                sink.done();
                return true;
            }
            sink.write(big.data() + offset, 64 * 1024);
            return true;
        });
    });
    HttpClient client;
    HttpClient::RequestOptions small;
    small.MaxBodyBytes = 1024 * 1024;
    struct Case {
        const char* Method;
        const char* Path;
    };
    // The same client makes the refused and the accepted request for each case, so a refusal must
    // also leave it usable for the next call.
    for (Case c : {Case{"GET", "/big"}, Case{"POST", "/big"}, Case{"GET", "/stream"}}) {
        SCOPED_TRACE(std::string(c.Method) + " " + c.Path);
        bool get = std::string(c.Method) == "GET";
        auto refused = get ? client.Get(server.Url(c.Path), small) : client.Post(server.Url(c.Path), "{}", small);
        EXPECT_FALSE(refused.Ok);
        // 1024 * 1024 is 1048576, the number in the message. The body must be empty too: a caller
        // never gets the part that had arrived before the limit was hit.
        EXPECT_THAT(refused.Error, HasSubstr("the answer is larger than 1048576 bytes"));
        EXPECT_TRUE(refused.Body.empty());
        auto taken = get ? client.Get(server.Url(c.Path)) : client.Post(server.Url(c.Path), "{}");
        ASSERT_TRUE(taken.Ok) << taken.Error;
        EXPECT_EQ(taken.Body.size(), big.size());
    }
}

TEST(HttpClient, ReadTimeOutEndsARequestTheServerDoesNotAnswer) {
    LoopbackServer server;
    server.Server().Get("/slow", [&server](const httplib::Request&, httplib::Response& response) {
        // Blocks until the test releases it, so the request can end only through the client's own
        // time-out.
        server.Hold();
        response.set_content("late", "text/plain");
    });
    HttpClient client(5, 1);
    auto response = client.Get(server.Url("/slow"));
    // Released before the checks, so the handler can finish no matter how they turn out.
    server.Release();
    EXPECT_FALSE(response.Ok);
    // No status line ever arrived, so Status keeps 0, which no real HTTP answer uses.
    EXPECT_EQ(response.Status, 0);
    EXPECT_THAT(response.Error, HasSubstr("GET " + server.Url("/slow")));
    EXPECT_THAT(response.Error, HasSubstr("read time-out"));
}

TEST(HttpClient, TotalTimeOutCapsALongerReadTimeOut) {
    LoopbackServer server;
    server.Server().Post("/slow", [&server](const httplib::Request&, httplib::Response& response) {
        server.Hold();
        response.set_content("late", "text/plain");
    });
    HttpClient client(30, 30);
    HttpClient::RequestOptions options;
    // With the handler held, this one second runs out long before either 30 given to the
    // constructor, so the cap for the whole request has to win over the longer read time-out.
    options.TotalTimeoutSeconds = 1;
    auto response = client.Post(server.Url("/slow"), "{}", options);
    server.Release();
    EXPECT_FALSE(response.Ok);
    EXPECT_THAT(response.Error, HasSubstr("POST"));
}

TEST(HttpClient, RefusedConnectionIsATransportFailure) {
    std::string url;
    {
        // The inner block destroys the server before the request is made. The address stays well
        // formed, but the listener behind its port has been stopped, so the failure comes from
        // connecting and not from the URL check.
        LoopbackServer closed;
        url = closed.Url("/generate_204");
    }
    HttpClient client(2, 2);
    auto response = client.Get(url);
    EXPECT_FALSE(response.Ok);
    EXPECT_THAT(response.Error, HasSubstr("could not connect"));
}

TEST(HttpClient, RefusesBadUrlsAndHeadersWithoutSending) {
    LoopbackServer server;
    // Counts requests that get as far as the /x handler. Atomic because the handler runs on a
    // server thread while the test reads it.
    std::atomic<int> requests = 0;
    server.Server().Get("/x", [&](const httplib::Request&, httplib::Response&) { ++requests; });
    HttpClient client;
    EXPECT_THAT(client.Get("not a url").Error, HasSubstr("not an absolute http or https URL"));
    EXPECT_FALSE(client.Get("ftp://127.0.0.1/x").Ok);
    // The four cases are a line break inside a value, a line break inside a name, an empty name
    // and a colon inside a name. A line break would end the header early and let the rest pass as
    // a header of its own; a colon would move the border between name and value.
    for (HttpHeaders headers : {HttpHeaders{{"X-A", "v\r\nX-Injected: 1"}}, HttpHeaders{{"X-A\n", "v"}},
                                HttpHeaders{{"", "v"}}, HttpHeaders{{"X:A", "v"}}}) {
        HttpClient::RequestOptions options;
        options.Headers = headers;
        auto response = client.Get(server.Url("/x"), options);
        EXPECT_FALSE(response.Ok);
        EXPECT_THAT(response.Error, HasSubstr("malformed"));
    }
    // The token ends up in the Authorization header, so it has to meet the same rule as header
    // values given directly.
    HttpClient::RequestOptions badToken;
    badToken.BearerToken = "t\r\nX-Injected: 1";
    EXPECT_FALSE(client.Get(server.Url("/x"), badToken).Ok);
    EXPECT_EQ(requests.load(), 0);
}

TEST(HttpClient, ReusesTheConnectionToTheSameServer) {
    LoopbackServer server;
    server.Server().Get("/who", [](const httplib::Request& request, httplib::Response& response) {
        // The client's own port as the server sees it identifies the connection: two requests over
        // one socket show the same number, and a newly opened socket shows another.
        response.set_content(std::to_string(request.remote_port), "text/plain");
    });
    HttpClient client;
    auto first = client.Get(server.Url("/who"));
    auto second = client.Get(server.Url("/who"));
    ASSERT_TRUE(first.Ok && second.Ok);
    EXPECT_EQ(first.Body, second.Body) << "the second request came over a new connection";
    // Drops the pooled connection, so the third request has to open a new one and arrives from a
    // different port.
    client.CloseIdleConnections();
    auto third = client.Get(server.Url("/who"));
    ASSERT_TRUE(third.Ok);
    EXPECT_NE(third.Body, first.Body);
}

TEST(HttpClient, RecoversWhenTheServerClosedAKeptConnection) {
    LoopbackServer server;
    // The server hangs up right after each answer, so the pooled connection is dead when reused.
    server.Server().set_keep_alive_timeout(0);
    std::atomic<int> served = 0;
    server.Server().Get("/n", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::to_string(++served), "text/plain");
    });
    HttpClient client;
    // The counter rises once per handler run, so the answers 1, 2, 3 show more than recovery: a
    // request that was delivered twice on the way would skip a number.
    for (std::string expected : {"1", "2", "3"}) {
        auto response = client.Get(server.Url("/n"));
        EXPECT_TRUE(response.Ok) << response.Error;
        EXPECT_EQ(response.Body, expected);
    }
}

TEST(HttpClient, ServesManyThreadsAtOnce) {
    LoopbackServer server;
    server.Server().Get(R"(/echo/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.matches[1].str(), "text/plain");
    });
    HttpClient client;
    std::atomic<int> good = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                // Thread t uses the ids from t * 100 to t * 100 + 19, for example 300 to 319 for
                // thread 3, so no two requests share an id and an answer handed to the wrong
                // thread is noticed.
                std::string id = std::to_string(t * 100 + i);
                auto response = client.Get(server.Url("/echo/" + id));
                good += response.Ok && response.Body == id ? 1 : 0;
            }
        });
    }
    // The count is final only after every thread has been joined: 8 threads with 20 requests each
    // make 160.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(good.load(), 160);
}

}  // namespace
