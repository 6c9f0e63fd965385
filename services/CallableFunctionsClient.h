#pragma once

#include "services/RemoteFunctions.h"

#include <cstddef>
#include <memory>
#include <string>

namespace ringfort {

class AccountService;
class HttpClient;
struct HttpResponse;

/// Remote functions over the callable-function HTTP protocol: POST {base}/v1/functions/NAME with
/// {"data": ...} and the signed-in player's bearer token; the answer {"result": "<JSON text>"} is
/// the function's result, {"error": {...}} a failure.
class CallableFunctionsClient : public RemoteFunctions {
public:
    static constexpr int TIMEOUT_SECONDS = 10;
    /// Largest answer body read: the backend keeps profiles of up to 1 MiB, which travel as
    /// Base64 inside the result's text.
    static constexpr std::size_t MAX_ANSWER_BYTES = 4 * 1024 * 1024;

    /// Calls the backend at baseUrl (empty: offline) as the accounts' current player.
    CallableFunctionsClient(std::string baseUrl, AccountService& accounts);
    ~CallableFunctionsClient() override;

    void Call(const std::string& name, const nlohmann::json& data, Completion done) override;

    /// Points the client at another backend (a local emulator in development).
    void SetBaseUrl(std::string baseUrl) { _baseUrl = std::move(baseUrl); }

    /// Reads one answer of the protocol and reports it to done: the result as text, or the
    /// error's status and message.
    static void Answer(const HttpResponse& response, const Completion& done);

private:
    void Send(const std::string& name, const std::string& body, const std::string& idToken, Completion done);

    std::string _baseUrl;
    AccountService& _accounts;
    std::shared_ptr<HttpClient> _client;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace ringfort
