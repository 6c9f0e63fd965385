#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

/// An absolute http or https URL split into the parts a client connects with.
class Url {
public:
    /// Parses "scheme://host[:port][/path][?query]"; nullopt for other schemes or malformed text.
    static std::optional<Url> Parse(std::string_view text);

    /// "http" or "https", lowercase.
    const std::string& Scheme() const { return _scheme; }
    /// Host name or address (an IPv6 address without its brackets).
    const std::string& Host() const { return _host; }
    /// Port, the scheme's default when the URL gives none.
    int Port() const { return _port; }
    /// Path and query, "/" at least.
    const std::string& Target() const { return _target; }
    /// "scheme://host:port", the key under which connections to the same server are shared.
    std::string Origin() const;

private:
    std::string _scheme;
    std::string _host;
    int _port = 0;
    std::string _target;
};

}  // namespace ringfort
