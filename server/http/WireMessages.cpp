/*
 * Converts in both directions between Beast messages and httplib records. ToRecord moves the body
 * out of the request, and ToWire moves it out of the handler's answer, so neither source should be
 * read for its body afterwards. HeadText writes out the head of an answer that ToWire has
 * finished.
 */
#include "server/http/WireMessages.h"

#include <boost/beast/http/field.hpp>

namespace backend {
namespace {

namespace http = boost::beast::http;

// Matches only at the start, so a trailing "; charset=utf-8" is accepted.
bool IsFormBody(const httplib::Request& record) {
    return record.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
}

// Headers the transport writes itself from the answer it sends.
bool IsFraming(const std::string& name) {
    // The lookup ignores case, so "content-length" is recognised as well.
    http::field field = http::string_to_field(name);
    return field == http::field::content_length || field == http::field::transfer_encoding ||
           field == http::field::connection;
}

}  // namespace

void WireMessages::ToRecord(WireRequest&& wire, const std::string& address, int port, httplib::Request& record) {
    record.method = std::string(wire.method_string());
    record.target = std::string(wire.target());
    record.version = wire.version() == 10 ? "HTTP/1.0" : "HTTP/1.1";
    // "/a%20b?x=1" yields the path "/a b" and the parameter x=1; without a '?' the whole target is
    // the path. A '+' in the path stays a '+'.
    size_t query = record.target.find('?');
    record.path = httplib::detail::decode_url(record.target.substr(0, query), false);
    if (query != std::string::npos) httplib::detail::parse_query_text(record.target.substr(query + 1), record.params);
    for (const auto& field : wire) record.headers.emplace(std::string(field.name_string()), std::string(field.value()));
    // Headers and body must be in the record before the form check below, which reads both.
    record.body = std::move(wire.body());
    if (IsFormBody(record)) httplib::detail::parse_query_text(record.body, record.params);
    record.remote_addr = address;
    record.remote_port = port;
}

WireMessages::WireResponse WireMessages::ToWire(httplib::Response&& record, unsigned version, bool keepAlive) {
    WireResponse wire;
    wire.version(version);
    // A handler that set no status answered normally.
    wire.result(record.status < 0 ? 200u : static_cast<unsigned>(record.status));
    for (const auto& [name, value] : record.headers)
        if (!IsFraming(name)) wire.insert(name, value);
    // The body has to be in place before prepare_payload, which derives the length header from it.
    wire.body() = std::move(record.body);
    wire.keep_alive(keepAlive);
    wire.prepare_payload();
    return wire;
}

std::string WireMessages::HeadText(const WireResponse& wire) {
    std::string head = "HTTP/1.1 " + std::to_string(wire.result_int()) + ' ';
    auto reason = http::obsolete_reason(wire.result());
    head.append(reason.data(), reason.size());
    head += "\r\n";
    for (const auto& field : wire) {
        // Beast's views need not end in a NUL, so the size is passed along.
        head.append(field.name_string().data(), field.name_string().size());
        head += ": ";
        head.append(field.value().data(), field.value().size());
        head += "\r\n";
    }
    head += "\r\n";
    return head;
}

}  // namespace backend
