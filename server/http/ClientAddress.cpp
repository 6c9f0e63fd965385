/*
 * Derives one text key per client, so that different spellings of an address count against the
 * same limit. Of picks the address, from the forwarding header or the connection itself, and Key
 * normalises it.
 */
#include "server/http/ClientAddress.h"

#include <arpa/inet.h>

#include <cstring>

namespace backend {
namespace {

std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The proxy appends the peer it saw, so the last entry is the one it vouches for.
std::string LastForwarded(const std::string& header) {
    size_t comma = header.rfind(',');
    return Trim(comma == std::string::npos ? header : header.substr(comma + 1));
}

}  // namespace

ClientAddress::ClientAddress(std::set<std::string> trustedProxies) : _trusted(std::move(trustedProxies)) {}

std::string ClientAddress::Of(const httplib::Request& req) const {
    // The peer is matched as exact text, before Key runs. A missing or blank last entry falls back
    // to the peer's own address.
    if (_trusted.count(req.remote_addr) != 0) {
        std::string forwarded = LastForwarded(req.get_header_value("X-Forwarded-For"));
        if (!forwarded.empty()) return Key(forwarded);
    }
    return Key(req.remote_addr);
}

std::string ClientAddress::Key(const std::string& address) {
    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return address;
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        char v4[INET_ADDRSTRLEN] = {};
        // An IPv4-mapped address keeps its IPv4 part in the last four of 16 bytes.
        inet_ntop(AF_INET, v6.s6_addr + 12, v4, sizeof v4);
        return v4;
    }
    std::memset(v6.s6_addr + 8, 0, 8);
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &v6, text, sizeof text);
    return std::string(text) + "/64";
}

}  // namespace backend
