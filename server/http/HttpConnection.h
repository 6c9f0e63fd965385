#pragma once

#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <httplib.h>

#include "server/http/ConnectionLimiter.h"
#include "server/http/HttpLimits.h"
#include "server/http/RequestRouter.h"
#include "server/http/WireMessages.h"

namespace backend {

/// What every connection of one server shares.
struct ConnectionContext {
    const RequestRouter& Router;
    const HttpLimits& Limits;
    ConnectionLimiter& Limiter;
    boost::asio::thread_pool& Workers;
};

/// One client connection, driven by its event loop: waits (bounded) for a request, reads its
/// headers against a deadline and caps, reads and inflates a bounded body, runs the route on the
/// loop or the worker pool, writes the answer and starts over while the connection is kept.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    /// Takes a connection from address that the limiter admitted under limitKey; releases it when destroyed.
    HttpConnection(boost::asio::ip::tcp::socket socket, const ConnectionContext& context, std::string address,
                   std::string limitKey, int port);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    /// Starts serving; call on the socket's loop.
    void Start();
    /// The socket's loop.
    boost::asio::any_io_executor Executor() { return _stream.get_executor(); }

private:
    void WaitForRequest();
    void ReadHeader();
    void OnHeader(boost::beast::error_code error);
    void ReadBody();
    void OnBody(boost::beast::error_code error);
    void Dispatch();
    void Run(const std::shared_ptr<httplib::Request>& request, bool keepAlive);
    size_t Send(httplib::Response&& answer, bool keepAlive);
    void FinishSend(size_t sent, bool keepAlive);
    void OnSent(boost::beast::error_code error, bool keepAlive);
    void Refuse(int status, const char* message);
    void CloseGently();
    void Drain();

    boost::beast::tcp_stream _stream;
    boost::beast::flat_buffer _buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
    WireMessages::WireResponse _answer;
    std::string _head;
    const ConnectionContext& _context;
    const RequestRouter::Route* _route = nullptr;
    const std::string _address;
    const std::string _limitKey;
    const int _port;
    int _served = 0;
    size_t _drained = 0;
};

}  // namespace backend
