/*
 * Drives one connection through a chain of callbacks: wait, header, body, dispatch, run, send,
 * then back to waiting or on to a closing drain. One step is in progress at a time, which lets the
 * steps share the buffer, parser and answer without a lock. Pending callbacks hold a shared_ptr to
 * the connection, so it is destroyed once a chain ends without starting another step. A handler
 * may run on the worker pool, but control returns to the loop before the next asynchronous
 * operation on the stream. Refusals take the same send path with keep-alive off.
 */
#include "server/http/HttpConnection.h"

#include <sys/socket.h>
#include <sys/uio.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <limits>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/http/read.hpp>

#include "server/http/BodyInflater.h"
#include "server/http/HttpReply.h"

namespace backend {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

constexpr size_t FIRST_READ = 4096;
// After a refusal the client may still be sending; reading a little of it before closing keeps
// the kernel from resetting the connection under the answer.
constexpr size_t DRAIN_LIMIT = 64 * 1024;
constexpr double DRAIN_SECONDS = 1;
// The largest size_t, which no real byte count reaches, so Send can report failure and progress in
// one value.
constexpr size_t SEND_FAILED = static_cast<size_t>(-1);
const char CONTINUE[] = "HTTP/1.1 100 Continue\r\n\r\n";

// Limits may be fractions of a second: 0.5 becomes 500 ms. Anything below a millisecond is cut
// off.
std::chrono::milliseconds Span(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

bool Expects100(const WireMessages::WireRequest& request) {
    auto it = request.find(http::field::expect);
    return it != request.end() && beast::iequals(it->value(), "100-continue");
}

}  // namespace

HttpConnection::HttpConnection(net::ip::tcp::socket socket, const ConnectionContext& context, std::string address,
                               std::string limitKey, int port)
    : _stream(std::move(socket)),
      _context(context),
      _address(std::move(address)),
      _limitKey(std::move(limitKey)),
      _port(port) {}

// Gives back the slot the limiter granted before construction. Copying is deleted, so one
// admission is matched by one release.
HttpConnection::~HttpConnection() { _context.Limiter.Release(_limitKey); }

void HttpConnection::Start() { WaitForRequest(); }

void HttpConnection::WaitForRequest() {
    // Bytes of the next request may have arrived together with the previous one. They are parsed
    // at once, since waiting for the socket could stall on data already here.
    if (_buffer.size() > 0) return ReadHeader();
    _stream.expires_after(Span(_context.Limits.IdleSeconds));
    _stream.async_read_some(_buffer.prepare(FIRST_READ),
                            [self = shared_from_this()](beast::error_code error, size_t n) {
                                if (error) return self->_stream.close();
                                self->_buffer.commit(n);
                                self->ReadHeader();
                            });
}

void HttpConnection::ReadHeader() {
    // A parser serves a single message, so each request on the connection gets a new one, while
    // _buffer carries over.
    _parser.emplace();
    _parser->header_limit(static_cast<std::uint32_t>(_context.Limits.MaxHeaderBytes));
    // The route's own limit is applied once the headers say which route it is.
    _parser->body_limit(std::numeric_limits<std::uint64_t>::max());
    // One deadline for the whole header, however slowly it trickles in.
    _stream.expires_after(Span(_context.Limits.HeaderSeconds));
    http::async_read_header(_stream, _buffer, *_parser,
                            [self = shared_from_this()](beast::error_code error, size_t) { self->OnHeader(error); });
}

void HttpConnection::OnHeader(beast::error_code error) {
    if (error == http::error::header_limit) return Refuse(431, "REQUEST_HEADER_FIELDS_TOO_LARGE");
    // Here the client has gone or was too slow, so the connection closes without an answer. Other
    // errors mean unreadable input and get a 400.
    if (error == beast::error::timeout || error == http::error::end_of_stream || error == net::error::eof ||
        error == net::error::connection_reset || error == net::error::operation_aborted)
        return _stream.close();
    if (error) return Refuse(400, "BAD_REQUEST");
    const auto& request = _parser->get();
    if (static_cast<size_t>(std::distance(request.begin(), request.end())) > _context.Limits.MaxHeaderCount)
        return Refuse(431, "REQUEST_HEADER_FIELDS_TOO_LARGE");
    // Routes match on the path alone: "/v1/events?x=1" is cut to "/v1/events". Without a '?', find
    // gives npos and substr keeps the whole target.
    std::string target(request.target().substr(0, request.target().find('?')));
    std::smatch unused;
    // The groups matched here would refer to a temporary string, so they are dropped and Dispatch
    // matches again on the request's own path.
    _route =
        _context.Router.Find(std::string(request.method_string()), httplib::detail::decode_url(target, false), unused);
    if (_route == nullptr) return Refuse(404, "NOT_FOUND");
    auto length = _parser->content_length();
    // A declared length over the limit is refused before any wait for the body. A chunked body
    // declares none and is caught by the parser's body_limit while it is read.
    if (length && *length > _route->MaxBody) return Refuse(413, "PAYLOAD_TOO_LARGE");
    _parser->body_limit(_route->MaxBody);
    if (_parser->is_done()) return Dispatch();
    // A client that sent Expect: 100-continue may hold its body back until told to go on. The
    // checks above come first so that a refused request need not send it.
    if (!Expects100(request)) return ReadBody();
    _stream.expires_after(Span(_context.Limits.WriteSeconds));
    // sizeof counts the terminating NUL, which must not go out on the wire.
    net::async_write(_stream, net::buffer(CONTINUE, sizeof CONTINUE - 1),
                     [self = shared_from_this()](beast::error_code error, size_t) {
                         if (error) return self->_stream.close();
                         self->ReadBody();
                     });
}

void HttpConnection::ReadBody() {
    _stream.expires_after(Span(_context.Limits.BodySeconds));
    http::async_read(_stream, _buffer, *_parser,
                     [self = shared_from_this()](beast::error_code error, size_t) { self->OnBody(error); });
}

void HttpConnection::OnBody(beast::error_code error) {
    if (error == http::error::body_limit) return Refuse(413, "PAYLOAD_TOO_LARGE");
    if (error == beast::error::timeout || error == http::error::end_of_stream ||
        error == http::error::partial_message || error == net::error::eof || error == net::error::connection_reset ||
        error == net::error::operation_aborted)
        return _stream.close();
    if (error) return Refuse(400, "BAD_REQUEST");
    Dispatch();
}

void HttpConnection::Dispatch() {
    WireMessages::WireRequest wire = _parser->release();
    auto encoding = wire.find(http::field::content_encoding);
    if (encoding != wire.end()) {
        std::string_view name(encoding->value().data(), encoding->value().size());
        // The limit is passed again because a small compressed body can inflate far beyond the
        // size checked on arrival.
        switch (BodyInflater::Inflate(name, wire.body(), _route->MaxBody)) {
            case BodyInflater::Outcome::Ok:
                break;
            case BodyInflater::Outcome::TooLarge:
                return Refuse(413, "PAYLOAD_TOO_LARGE");
            case BodyInflater::Outcome::Malformed:
                return Refuse(400, "BAD_CONTENT_ENCODING");
            case BodyInflater::Outcome::Unsupported:
                return Refuse(415, "UNSUPPORTED_CONTENT_ENCODING");
        }
    }
    ++_served;
    // Read before wire is moved from below. The request that reaches the cap is still answered,
    // but its connection then closes: with a cap of 3, the first two keep it open and the third
    // does not.
    bool keepAlive = wire.keep_alive() && _served < _context.Limits.KeepAliveMaxCount;
    // The record stays in one place, so the route's pattern groups keep pointing into its path.
    auto request = std::make_shared<httplib::Request>();
    WireMessages::ToRecord(std::move(wire), _address, _port, *request);
    _context.Router.Find(request->method, request->path, request->matches);
    if (_route->Where == RequestRouter::Runs::OnEventLoop) return Run(request, keepAlive);
    // The request is held by a shared_ptr so that it outlives this call until a worker has handled
    // it.
    net::post(_context.Workers, [self = shared_from_this(), request, keepAlive] { self->Run(request, keepAlive); });
}

void HttpConnection::Run(const std::shared_ptr<httplib::Request>& request, bool keepAlive) {
    httplib::Response answer;
    try {
        _route->Handle(*request, answer);
    } catch (const std::exception&) {
        // A fault in one handler answers its own request and leaves the server serving.
        answer = {};
        HttpReply::Json(answer, 500, {{"error", {{"code", 500}, {"message", "INTERNAL_ERROR"}}}});
    }
    size_t sent = Send(std::move(answer), keepAlive);
    // On the loop the next step can be called directly. From a worker it must be posted, because
    // the stream's timers and asynchronous operations belong to the loop.
    if (_route->Where == RequestRouter::Runs::OnEventLoop) return FinishSend(sent, keepAlive);
    // The client has its answer already (unless the socket was full): the loop only goes on.
    net::post(_stream.get_executor(),
              [self = shared_from_this(), sent, keepAlive] { self->FinishSend(sent, keepAlive); });
}

size_t HttpConnection::Send(httplib::Response&& answer, bool keepAlive) {
    // Head and body are kept in members because a write that cannot finish at once goes on reading
    // them after this call returns.
    _answer = WireMessages::ToWire(std::move(answer), 11, keepAlive);
    _head = WireMessages::HeadText(_answer);
    // Nothing of this connection is pending on its loop while its request is handled, so the
    // handler's thread writes what the socket takes at once and saves a hand-off to the loop.
    iovec parts[2] = {{_head.data(), _head.size()}, {_answer.body().data(), _answer.body().size()}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    // MSG_DONTWAIT keeps a full socket from blocking the thread, and MSG_NOSIGNAL turns a closed
    // peer into an error instead of a SIGPIPE that would end the process.
    ssize_t sent = ::sendmsg(_stream.socket().native_handle(), &message, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<size_t>(sent);
    // A full socket or an interrupted call counts as 0 bytes sent, which leaves the whole answer
    // to FinishSend.
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : SEND_FAILED;
}

void HttpConnection::FinishSend(size_t sent, bool keepAlive) {
    // Must come first: the arithmetic below would take SEND_FAILED for a huge number of bytes
    // sent.
    if (sent == SEND_FAILED) return _stream.close();
    // With a 200-byte head and a 1000-byte body, sent = 120 leaves 80 head bytes from offset 120
    // and the whole body. sent = 350 leaves no head and 850 body bytes from offset 150.
    size_t headLeft = sent < _head.size() ? _head.size() - sent : 0;
    size_t bodySent = sent > _head.size() ? sent - _head.size() : 0;
    if (headLeft == 0 && bodySent == _answer.body().size()) return OnSent({}, keepAlive);
    std::array<net::const_buffer, 2> rest = {
        net::buffer(_head.data() + (_head.size() - headLeft), headLeft),
        net::buffer(_answer.body().data() + bodySent, _answer.body().size() - bodySent)};
    _stream.expires_after(Span(_context.Limits.WriteSeconds));
    net::async_write(_stream, rest, [self = shared_from_this(), keepAlive](beast::error_code error, size_t) {
        self->OnSent(error, keepAlive);
    });
}

void HttpConnection::OnSent(beast::error_code error, bool keepAlive) {
    if (error) return _stream.close();
    // The write is over, so nothing refers to these buffers any more and an idle connection need
    // not hold its last answer.
    _answer = {};
    _head.clear();
    if (!keepAlive) return CloseGently();
    WaitForRequest();
}

void HttpConnection::Refuse(int status, const char* message) {
    httplib::Response answer;
    HttpReply::Json(answer, status, {{"error", {{"code", status}, {"message", message}}}});
    // Keep-alive is off because the request may be partly unread, and its remaining bytes would be
    // taken for the next request.
    FinishSend(Send(std::move(answer), false), false);
}

void HttpConnection::CloseGently() {
    beast::error_code ignored;
    // Shutting down the sending side tells the client that the answer is complete, while reading
    // stays possible for the drain.
    _stream.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    _buffer.clear();
    // Set once for the whole drain and not renewed per read, so a client that trickles bytes
    // cannot prolong it.
    _stream.expires_after(Span(DRAIN_SECONDS));
    Drain();
}

void HttpConnection::Drain() {
    // The bytes are not committed, so each read overwrites the last and the buffer does not grow.
    // With full reads of 4096 bytes, the 17th passes DRAIN_LIMIT and closes.
    _stream.async_read_some(_buffer.prepare(FIRST_READ),
                            [self = shared_from_this()](beast::error_code error, size_t n) {
                                self->_drained += n;
                                if (error || self->_drained > DRAIN_LIMIT) return self->_stream.close();
                                self->Drain();
                            });
}

}  // namespace backend
