#pragma once

#include "services/AccountService.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace ringfort {

class HttpClient;
struct HttpResponse;

/// Accounts through the backend's identity REST API (accounts:signUp, accounts:signInWithPassword,
/// accounts:sendOobCode, accounts:resetPassword, token). The session (user id, e-mail and refresh token) is remembered in
/// a file of the data folder, readable by the owner only, so a player stays signed in.
class RestAccountService : public AccountService {
public:
    /// ID tokens are renewed this long before they expire.
    static constexpr std::chrono::seconds RENEW_MARGIN{60};
    static constexpr int TIMEOUT_SECONDS = 10;

    /// Talks to the backend at baseUrl (empty: offline, every call fails with "OFFLINE").
    RestAccountService(std::string baseUrl, std::filesystem::path sessionFile);
    ~RestAccountService() override;

    /// Takes up a remembered session and announces it.
    void Start();

    void SignUp(const std::string& email, const std::string& password, Completion done) override;
    void SignIn(const std::string& email, const std::string& password, Completion done) override;
    void SendPasswordReset(const std::string& email, Completion done) override;
    void ResetPassword(const std::string& code, const std::string& newPassword, Completion done) override;
    void SignOut() override;
    std::optional<AccountUser> CurrentUser() const override { return _user; }
    void GetIdToken(TokenCompletion done) override;

    /// The service's code in a refusal ("EMAIL_EXISTS"), NETWORK_REQUEST_FAILED when no answer
    /// came, UNKNOWN_ERROR when the answer names none.
    static std::string ErrorCode(const HttpResponse& response);

private:
    void SendCredentials(const char* path, const std::string& email, const std::string& password, Completion done);
    void OnSignedIn(const HttpResponse& response, const Completion& done);
    void Post(const std::string& path, const std::string& body, std::function<void(HttpResponse)> done);
    void SetToken(const std::string& idToken, const std::string& expiresIn);
    bool Remember() const;
    void Forget() const;

    std::string _baseUrl;
    std::filesystem::path _sessionFile;
    std::shared_ptr<HttpClient> _client;
    std::optional<AccountUser> _user;
    std::string _refreshToken;
    std::string _idToken;
    std::chrono::steady_clock::time_point _tokenExpiry{};
    // Answers arriving after the service is gone are dropped.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace ringfort
