/*
 * Plays one player against the backend over a single HTTP connection. Prepare must succeed first,
 * because it obtains the user id, token and tournament id that the later calls send. Most requests
 * go through CallFunction, and most failures end in Fail, which keeps a short text of the latest
 * one. Points and versions advance on each attempt, while their acked copies move only on success,
 * so the two can be compared afterwards.
 */
#include "bench/load/LoadClient.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/io/Crypto.h"

using nlohmann::json;
using ringfort::Crypto;

namespace {

const char* const PASSWORD = "load-test-password";
constexpr size_t PROFILE_BYTES = 4096;

// Three upgrades at a thousand levels each: stronger than any measured power level.
std::string Profile() {
    // Pads the JSON to exactly PROFILE_BYTES; the 2 leaves room for the closing quote and brace.
    // The opening part must stay shorter than that, or the unsigned subtraction wraps.
    std::string profile = R"({"WorkshopUpgradeDataLevels":{"A":1000,"B":1000,"C":1000},"Padding":")";
    profile.append(PROFILE_BYTES - profile.size() - 2, 'p');
    return profile + "\"}";
}

}  // namespace

LoadClient::LoadClient(const std::string& host, int port, std::string email, std::string hashPrefix)
    : _http(std::make_unique<httplib::Client>(host, port)),
      _email(std::move(email)),
      _hashPrefix(std::move(hashPrefix)),
      _profile(Crypto::Base64Encode(Profile())) {
    // Reusing the connection keeps connection set-up out of most latencies, and no-delay sends
    // small requests at once instead of holding them back to be merged.
    _http->set_keep_alive(true);
    _http->set_tcp_nodelay(true);
    _http->set_read_timeout(30, 0);
}

bool LoadClient::Prepare() {
    auto res =
        _http->Post("/v1/accounts:signUp", json{{"email", _email}, {"password", PASSWORD}}.dump(), "application/json");
    if (!res || res->status != 200) {
        std::fprintf(stderr, "sign-up failed: %s\n", res ? res->body.c_str() : httplib::to_string(res.error()).c_str());
        return false;
    }
    json answer = json::parse(res->body);
    _userId = answer["localId"];
    _token = answer["idToken"];
    if (!CallFunction("userSetNickname", json{{"nickname", "Load" + _userId.substr(0, 8)}}.dump())) return false;
    std::string salt = "4242";
    // The hash joins prefix, salt, user id and a number in that order; UpdateTournament builds its
    // own the same way with the point last.
    std::string hash = Crypto::Sha256Hex(_hashPrefix + salt + _userId + "1");
    std::string result;
    if (!CallFunction("joinTournament", json{{"league", 1}, {"salt", salt}, {"hash", hash}}.dump(), &result))
        return false;
    _tournamentId = json::parse(result)["Tournament"]["tournamentId"];
    return SyncData();
}

// Always returns false, so callers can record the failure and return in one statement.
bool LoadClient::Fail(const httplib::Result& res) {
    constexpr size_t SHOWN = 160;
    _lastFailure = res ? "HTTP " + std::to_string(res->status) + " " + res->body.substr(0, SHOWN)
                       : "no answer: " + httplib::to_string(res.error());
    return false;
}

// The data is pasted into the request as it stands, so it must already be valid JSON. Passing a
// result pointer selects the full parse.
bool LoadClient::CallFunction(const std::string& name, const std::string& data, std::string* result) {
    httplib::Headers headers{{"Authorization", "Bearer " + _token}};
    auto res = _http->Post(("/v1/functions/" + name).c_str(), headers, "{\"data\":" + data + "}", "application/json");
    if (!res || res->status != 200) return Fail(res);
    // The payload is a JSON string inside JSON, so its quotes appear escaped in the raw body, and
    // the text test searches for that form.
    if (result == nullptr) {
        // Hot path: a cheap look at the answer keeps the generator from being the bottleneck.
        bool ok =
            res->body.rfind(R"({"result":"{)", 0) == 0 && res->body.find(R"(\"success\":true)") != std::string::npos;
        return ok || Fail(res);
    }
    // With exceptions turned off, malformed text gives a discarded value, which the object test
    // then rejects.
    json body = json::parse(res->body, nullptr, false);
    if (!body.is_object() || !body["result"].is_string()) return false;
    json parsed = json::parse(body["result"].get<std::string>(), nullptr, false);
    if (!parsed.is_object() || !parsed.value("success", false)) return Fail(res);
    *result = body["result"].get<std::string>();
    return true;
}

bool LoadClient::Probe() {
    auto res = _http->Get("/generate_204");
    return (res && res->status == 204) || Fail(res);
}

bool LoadClient::SignIn() {
    auto res = _http->Post("/v1/accounts:signInWithPassword", json{{"email", _email}, {"password", PASSWORD}}.dump(),
                           "application/json");
    if (!res || res->status != 200) return Fail(res);
    // Replaces the token, so later function calls use the new one.
    _token = json::parse(res->body)["idToken"];
    return true;
}

bool LoadClient::GetTournament() {
    return CallFunction("getTournament", json{{"userId", _userId}, {"tournamentId", _tournamentId}}.dump());
}

bool LoadClient::UpdateTournament() {
    // Raised before sending, so each attempt has its own point and salt: the first sends point 1
    // with salt "1001". A failed attempt's point is not reused.
    ++_point;
    std::string salt = std::to_string(1000 + _point);
    std::string hash = Crypto::Sha256Hex(_hashPrefix + salt + _userId + std::to_string(_point));
    bool ok = CallFunction(
        "updateTournament",
        json{{"userId", _userId}, {"tournamentId", _tournamentId}, {"point", _point}, {"salt", salt}, {"hash", hash}}
            .dump());
    if (ok) _ackedPoint = _point;
    return ok;
}

bool LoadClient::SyncData() {
    ++_version;
    // Joined by hand; the profile is Base64, whose alphabet needs no JSON escaping.
    std::string data = R"({"syncVersion":)" + std::to_string(_version) + R"(,"isOverride":false,"userId":")" + _userId +
                       R"(","userData":")" + _profile + "\"}";
    bool ok = CallFunction("syncData", data);
    if (ok) _ackedVersion = _version;
    return ok;
}
