#include "server/http/HttpServer.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include <boost/asio/post.hpp>

#include "server/core/Cores.h"
#include "server/http/ClientAddress.h"

namespace backend {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

// When the process runs out of descriptors, accepting again at once would only spin.
constexpr auto ACCEPT_RETRY = std::chrono::milliseconds(50);

int Cores() { return UsableCores(); }

int EventThreads(const HttpLimits& limits) {
    if (limits.EventThreads > 0) return limits.EventThreads;
    return std::clamp(Cores() / 2, 1, 8);
}

// Descriptors kept back for the database, files and logs.
constexpr rlim_t DESCRIPTOR_RESERVE = 128;

// Raises the open-file limit to what the system allows and returns how many connections fit in it:
// past the limit accept fails, and a cap the process cannot reach would never refuse anyone.
int ConnectionBudget(int wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return wanted;
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur == RLIM_INFINITY) return wanted;
    rlim_t room = files.rlim_cur > DESCRIPTOR_RESERVE * 2 ? files.rlim_cur - DESCRIPTOR_RESERVE : files.rlim_cur / 2;
    return static_cast<int>(std::min<rlim_t>(static_cast<rlim_t>(wanted), room));
}

bool OutOfDescriptors(const boost::system::error_code& error) {
    return error == net::error::no_descriptors || error == net::error::no_buffer_space ||
           error == net::error::no_memory;
}

}  // namespace

HttpServer::HttpServer(const RequestRouter& router, const HttpLimits& limits)
    : _limits(limits),
      _limiter(ConnectionBudget(limits.MaxConnections), limits.MaxConnectionsPerAddress),
      _router(router) {}

HttpServer::~HttpServer() { Stop(); }

bool HttpServer::Listen(const std::string& host, int port, std::string& error) {
    boost::system::error_code failure;
    tcp::resolver resolver(*_loops.front());
    auto endpoints = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, failure);
    if (failure || endpoints.empty()) {
        error = "cannot resolve " + host + ": " + failure.message();
        return false;
    }
    _acceptor = std::make_unique<tcp::acceptor>(*_loops.front());
    tcp::endpoint endpoint = endpoints.begin()->endpoint();
    // SO_REUSEADDR only, never SO_REUSEPORT: a second instance must not share the port.
    _acceptor->open(endpoint.protocol(), failure);
    if (!failure) _acceptor->set_option(tcp::acceptor::reuse_address(true), failure);
    if (!failure) _acceptor->bind(endpoint, failure);
    if (!failure) _acceptor->listen(net::socket_base::max_listen_connections, failure);
    if (!failure) return true;
    error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + failure.message();
    _acceptor.reset();
    return false;
}

int HttpServer::Start(const std::string& host, int port, std::string& error) {
    Stop();
    for (int i = 0; i < EventThreads(_limits); ++i) {
        _loops.push_back(std::make_unique<Loop>(1));
        _guards.push_back(net::make_work_guard(*_loops.back()));
    }
    if (!Listen(host, port, error)) {
        Stop();
        return -1;
    }
    size_t perLoop = (static_cast<size_t>(_limits.HandlerThreads()) + _loops.size() - 1) / _loops.size();
    for (size_t i = 0; i < _loops.size(); ++i) {
        _workers.push_back(std::make_unique<net::thread_pool>(perLoop));
        _contexts.push_back(
            std::make_unique<ConnectionContext>(ConnectionContext{_router, _limits, _limiter, *_workers.back()}));
    }
    _retry = std::make_unique<net::steady_timer>(*_loops.front());
    int bound = _acceptor->local_endpoint().port();
    Accept();
    for (auto& loop : _loops) _threads.emplace_back([&loop] { loop->run(); });
    return bound;
}

void HttpServer::Accept() {
    size_t loop = _nextLoop++ % _loops.size();
    _acceptor->async_accept(_loops[loop]->get_executor(),
                            [this, loop](boost::system::error_code error, tcp::socket socket) {
                                OnAccept(error, std::move(socket), loop);
                            });
}

void HttpServer::OnAccept(boost::system::error_code error, tcp::socket socket, size_t loop) {
    if (error == net::error::operation_aborted) return;
    if (OutOfDescriptors(error)) {
        _retry->expires_after(ACCEPT_RETRY);
        _retry->async_wait([this](boost::system::error_code waited) {
            if (!waited) Accept();
        });
        return;
    }
    if (!error) Admit(std::move(socket), loop);
    Accept();
}

void HttpServer::Admit(tcp::socket socket, size_t loop) {
    boost::system::error_code error;
    tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return;
    std::string address = peer.address().to_string();
    // Counted as the request limits count clients (an IPv6 host holds a whole /64).
    std::string key = ClientAddress::Key(address);
    // Over a cap the connection is closed unanswered: answering would cost what the cap saves.
    if (!_limiter.Admit(key)) return;
    socket.set_option(tcp::no_delay(true), error);
    auto connection = std::make_shared<HttpConnection>(std::move(socket), *_contexts[loop], std::move(address),
                                                       std::move(key), peer.port());
    net::post(connection->Executor(), [connection] { connection->Start(); });
}

void HttpServer::Stop() {
    for (auto& loop : _loops) loop->stop();
    for (auto& thread : _threads) thread.join();
    _threads.clear();
    _acceptor.reset();
    _retry.reset();
    for (auto& workers : _workers) workers->stop();
    for (auto& workers : _workers) workers->join();
    _workers.clear();
    _guards.clear();
    // Destroying a loop destroys what was queued on it, and with that its connections.
    _loops.clear();
    _contexts.clear();
}

}  // namespace backend
