#pragma once

#include <httplib.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ringfort::testing {

/// A cpp-httplib server on an ephemeral loopback port whose GET answers the test scripts. It
/// counts the requests it has served and keeps their paths.
class LoopbackHttpServer {
public:
    /// Answers one GET: fills the response.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackHttpServer() {
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Handler handler;
            {
                std::lock_guard lock(_mutex);
                _paths.push_back(request.path + (request.params.empty() ? "" : "?" + Query(request)));
                handler = _handler;
            }
            if (handler) handler(request, response);
            ++_served;
        });
        // One request per connection: clients that outlive the server would otherwise hold its
        // stop for the keep-alive idle time.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] {
            _server.listen_after_bind();
            _stopped = true;
        });
    }

    ~LoopbackHttpServer() {
        // stop() is ignored until the loop runs; the socket is bound, so the loop starts soon.
        while (!_server.is_running() && !_stopped) std::this_thread::yield();
        _server.stop();
        _thread.join();
    }

    /// Base URL of the server ("http://127.0.0.1:<port>").
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
    /// Uses handler for every later request.
    void Answer(Handler handler) {
        std::lock_guard lock(_mutex);
        _handler = std::move(handler);
    }
    /// Answers every later request with status and body.
    void AnswerWith(int status, std::string body = {}, std::string contentType = "application/json") {
        Answer([status, body, contentType](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            if (!body.empty()) response.set_content(body, contentType.c_str());
        });
    }
    /// Requests answered so far.
    int Served() const { return _served; }
    /// Paths (with the query) of the requests received so far, in order.
    std::vector<std::string> Paths() const {
        std::lock_guard lock(_mutex);
        return _paths;
    }

private:
    static std::string Query(const httplib::Request& request) {
        std::string query;
        for (const auto& [name, value] : request.params) query += (query.empty() ? "" : "&") + name + "=" + value;
        return query;
    }

    httplib::Server _server;
    mutable std::mutex _mutex;
    Handler _handler;
    std::vector<std::string> _paths;
    std::atomic<int> _served{0};
    std::atomic<bool> _stopped{false};
    int _port = -1;
    std::thread _thread;
};

}  // namespace ringfort::testing
