#pragma once

#include <set>
#include <string>

#include <httplib.h>

namespace backend {

/// The address a request's limits are kept under. Behind a trusted proxy that is the address the
/// proxy appended to X-Forwarded-For (anyone else's header is ignored, so it cannot be used to
/// dodge a limit); an IPv6 address stands for its /64, since one host is handed a whole /64.
class ClientAddress {
public:
    /// trustedProxies: peer addresses whose X-Forwarded-For is believed.
    explicit ClientAddress(std::set<std::string> trustedProxies);
    /// The limit key of req's client.
    std::string Of(const httplib::Request& req) const;
    /// An address as a limit key: IPv4 as it is, IPv6 as its /64 ("2001:db8:1:2::/64").
    static std::string Key(const std::string& address);

private:
    std::set<std::string> _trusted;
};

}  // namespace backend
