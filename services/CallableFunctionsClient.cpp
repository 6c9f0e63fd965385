/*
 * Turns a function call into an authenticated POST and its response into a success flag and a
 * text. Call packs the data and waits for the player's token, Send posts it through
 * BackgroundHttp, and Answer sorts out the response. Both waits hold a weak reference to _alive,
 * so done is dropped without a call once the client is gone.
 */
#include "services/CallableFunctionsClient.h"

#include "engine/io/HttpClient.h"
#include "engine/io/Json.h"
#include "services/AccountService.h"
#include "services/BackgroundHttp.h"

namespace ringfort {

namespace {

using nlohmann::ordered_json;

std::string TextOf(const ordered_json& object, const char* field) {
    auto found = object.find(field);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

CallableFunctionsClient::CallableFunctionsClient(std::string baseUrl, AccountService& accounts)
    : _baseUrl(std::move(baseUrl)), _accounts(accounts), _client(std::make_shared<HttpClient>()) {
    _client->SetConnectTimeout(TIMEOUT_SECONDS);
    _client->SetReadTimeout(TIMEOUT_SECONDS);
}

CallableFunctionsClient::~CallableFunctionsClient() = default;

void CallableFunctionsClient::Call(const std::string& name, const nlohmann::json& data, Completion done) {
    std::string body = nlohmann::json{{"data", data}}.dump();
    std::weak_ptr<const bool> alive = _alive;
    _accounts.GetIdToken(
        [this, alive, name, body = std::move(body), done = std::move(done)](std::optional<std::string> token) mutable {
            // The token can arrive after the client is destroyed, so _alive is tested before Send
            // touches a member.
            if (alive.expired()) return;
            if (!token) return done(false, "UNAUTHENTICATED");
            Send(name, body, *token, std::move(done));
        });
}

void CallableFunctionsClient::Send(const std::string& name, const std::string& body, const std::string& idToken,
                                   Completion done) {
    HttpClient::RequestOptions options;
    options.BearerToken = idToken;
    // An empty base must stay an empty url, which BackgroundHttp fails as offline; with the path
    // appended it would be taken for an address.
    std::string url = _baseUrl.empty() ? std::string() : _baseUrl + "/v1/functions/" + name;
    BackgroundHttp::Post(_client, url, body, options, _alive,
                         [done = std::move(done)](HttpResponse response) { Answer(response, done); });
}

void CallableFunctionsClient::Answer(const HttpResponse& response, const Completion& done) {
    if (!response.Ok) return done(false, response.Error);
    if (response.Body.size() > MAX_ANSWER_BYTES)
        return done(false, "the answer is larger than " + std::to_string(MAX_ANSWER_BYTES) + " bytes");
    auto parsed = Json::Parse(response.Body, "function answer");
    // Depth and size are bounded by the parse, so a result of any kind can be written back as text.
    const ordered_json& answer = parsed.Value;
    if (response.Status == 200 && answer.is_object() && answer.contains("result")) {
        const auto& result = answer["result"];
        // A text result is passed on without its JSON quotes, while an object such as {"a":1} is
        // written back as JSON text.
        return done(true, result.is_string() ? result.get<std::string>() : Json::Dump(result));
    }
    if (answer.is_object() && answer.contains("error") && answer["error"].is_object()) {
        const auto& error = answer["error"];
        std::string status = TextOf(error, "status");
        std::string message = TextOf(error, "message");
        // Status NOT_FOUND with the message "no profile" gives "NOT_FOUND: no profile"; without a
        // message the colon is left out too.
        return done(false, status + (message.empty() ? "" : ": " + message));
    }
    done(false, "HTTP " + std::to_string(response.Status));
}

}  // namespace ringfort
