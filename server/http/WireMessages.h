#pragma once

#include <string>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <httplib.h>

namespace backend {

/// Moves requests and answers between the wire's messages and the records the route handlers use.
class WireMessages {
public:
    using WireRequest = boost::beast::http::request<boost::beast::http::string_body>;
    using WireResponse = boost::beast::http::response<boost::beast::http::string_body>;

    /// Fills record from a received request whose body is already inflated: method, target,
    /// decoded path, headers, body, the query's parameters (and a form body's), the peer.
    static void ToRecord(WireRequest&& wire, const std::string& address, int port, httplib::Request& record);
    /// The wire answer for a handler's record; keepAlive decides the Connection header.
    static WireResponse ToWire(httplib::Response&& record, unsigned version, bool keepAlive);
    /// The status line and headers of an answer as they go on the wire, blank line included.
    static std::string HeadText(const WireResponse& wire);
};

}  // namespace backend
