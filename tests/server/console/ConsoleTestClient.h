#pragma once

#include <string>

#include <httplib.h>

#include "tests/server/TestBackend.h"

/// The console's test token and a client that signs in with it and sends its cookie.
class ConsoleTestClient {
public:
    static constexpr const char* TOKEN = "operator-test-token-0123456789";

    /// Settings adjustment that turns the console on with TOKEN.
    static void TurnOn(backend::ServerSettings& settings) { settings.ConsoleToken = TOKEN; }

    explicit ConsoleTestClient(const TestBackend& backend) : _backend(backend) {}

    /// Posts the sign-in form with token (optionally with more headers); keeps the cookie it gets.
    httplib::Result SignIn(const std::string& token, const httplib::Headers& headers = {});
    /// GET with the kept cookie (if any).
    httplib::Result Get(const std::string& path) const;
    /// GET of a data route, parsed (null when the answer is not JSON); status receives the status.
    nlohmann::json GetJson(const std::string& path, int* status = nullptr) const;
    /// The cookie's "name=value" as the client sends it ("" before a sign-in).
    const std::string& Cookie() const { return _cookie; }
    /// Sends this cookie from now on.
    void UseCookie(std::string cookie) { _cookie = std::move(cookie); }

private:
    const TestBackend& _backend;
    std::string _cookie;
};
