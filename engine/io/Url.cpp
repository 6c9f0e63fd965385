/*
 * Splits an http or https URL into scheme, host, port and target in one pass from left to right.
 * Parse cuts the text at the end of the scheme and of the authority, then separates host from
 * port, and the first part that does not fit ends it with nullopt. Origin joins the stored parts
 * again in one uniform spelling.
 */
#include "engine/io/Url.h"

#include <algorithm>
#include <cctype>

namespace ringfort {

namespace {

constexpr int HTTP_PORT = 80;
constexpr int HTTPS_PORT = 443;
constexpr int MAX_PORT = 65535;

std::string Lowercase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Whole decimal port in 1..65535.
std::optional<int> ParsePort(std::string_view text) {
    // Five digits at most keep the sum within 99999, so it cannot overflow before the range check.
    // Leading zeros are accepted: "00080" is 80.
    if (text.empty() || text.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > MAX_PORT) return std::nullopt;
    return port;
}

bool HasForbiddenCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || HasForbiddenCharacters(text)) return std::nullopt;
    Url url;
    url._scheme = Lowercase(text.substr(0, schemeEnd));
    if (url._scheme != "http" && url._scheme != "https") return std::nullopt;
    std::string_view rest = text.substr(schemeEnd + 3);
    size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);
    target = target.substr(0, target.find('#'));
    if (authority.find('@') != std::string_view::npos) return std::nullopt;  // credentials in URLs are not supported

    std::string_view portText;
    // Brackets keep the colons of an IPv6 address apart from the port's: "[::1]:8080" gives host
    // "::1" and port 8080.
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        url._host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') return std::nullopt;
        portText = after.empty() ? "" : after.substr(1);
        // A colon with no digits is refused here, since an empty portText would later select the
        // default port.
        if (after == ":") return std::nullopt;
    } else {
        size_t colon = authority.find(':');
        url._host = Lowercase(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
    }
    if (url._host.empty()) return std::nullopt;
    if (portText.empty()) {
        url._port = url._scheme == "https" ? HTTPS_PORT : HTTP_PORT;
    } else if (auto port = ParsePort(portText)) {
        url._port = *port;
    } else {
        return std::nullopt;
    }
    url._target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
    return url;
}

std::string Url::Origin() const {
    bool ipv6 = _host.find(':') != std::string::npos;
    return _scheme + "://" + (ipv6 ? "[" + _host + "]" : _host) + ":" + std::to_string(_port);
}

}  // namespace ringfort
