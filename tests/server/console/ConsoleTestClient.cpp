/*
 * Sends the console tests' requests through the backend's HTTP client and carries the session
 * cookie between them, as a browser would.
 */
#include "tests/server/console/ConsoleTestClient.h"

httplib::Result ConsoleTestClient::SignIn(const std::string& token, const httplib::Headers& headers) {
    httplib::Params form{{"token", token}};
    auto res = _backend.Client()->Post("/console/session", headers, form);
    // A refused sign-in leaves the earlier cookie in place.
    if (res && res->has_header("Set-Cookie")) {
        std::string header = res->get_header_value("Set-Cookie");
        // Keeps "name=value" and drops the attributes, which a client never sends back.
        _cookie = header.substr(0, header.find(';'));
    }
    return res;
}

httplib::Result ConsoleTestClient::Get(const std::string& path) const {
    httplib::Headers headers;
    if (!_cookie.empty()) headers.emplace("Cookie", _cookie);
    return _backend.Client()->Get(path, headers);
}

nlohmann::json ConsoleTestClient::GetJson(const std::string& path, int* status) const {
    auto res = Get(path);
    // -1 means that no answer arrived.
    if (status) *status = res ? res->status : -1;
    if (!res) return nullptr;
    auto parsed = nlohmann::json::parse(res->body, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(nullptr) : parsed;
}
