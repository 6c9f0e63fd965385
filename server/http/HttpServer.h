#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include "server/http/ConnectionLimiter.h"
#include "server/http/HttpConnection.h"
#include "server/http/HttpLimits.h"
#include "server/http/RequestRouter.h"

namespace backend {

/// The listener and its event loops: accepts connections up to the caps and hands each to one
/// loop; route handlers run on worker pools beside the loops, one pool per loop, so that no
/// single queue is fought over by every worker.
class HttpServer {
public:
    /// router must outlive the server.
    HttpServer(const RequestRouter& router, const HttpLimits& limits);
    /// Stops if running.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Binds host:port (0 picks a free port) and serves on background threads; the bound port,
    /// or -1 with the reason in error.
    int Start(const std::string& host, int port, std::string& error);
    /// Closes the listener and every connection at once, without waiting for idle clients;
    /// handlers already running finish first (their answers are not sent). Safe to call twice.
    void Stop();
    /// Connections open now.
    int OpenConnections() const { return _limiter.Open(); }

private:
    using Loop = boost::asio::io_context;
    using LoopGuard = boost::asio::executor_work_guard<Loop::executor_type>;

    bool Listen(const std::string& host, int port, std::string& error);
    void Accept();
    void OnAccept(boost::system::error_code error, boost::asio::ip::tcp::socket socket, size_t loop);
    void Admit(boost::asio::ip::tcp::socket socket, size_t loop);

    const HttpLimits _limits;
    // Declared before the loops: connections still queued on a loop release into it as it goes.
    ConnectionLimiter _limiter;
    std::vector<std::unique_ptr<Loop>> _loops;
    std::vector<LoopGuard> _guards;
    std::vector<std::unique_ptr<boost::asio::thread_pool>> _workers;  // one per loop
    std::vector<std::unique_ptr<ConnectionContext>> _contexts;        // one per loop
    std::unique_ptr<boost::asio::ip::tcp::acceptor> _acceptor;
    std::unique_ptr<boost::asio::steady_timer> _retry;
    std::vector<std::thread> _threads;
    size_t _nextLoop = 0;
    const RequestRouter& _router;
};

}  // namespace backend
