/*
 * Sends sign-up, sign-in, password and token requests as JSON POSTs and keeps the signed-in user
 * with a refresh token and a short-lived ID token. A session comes either from the file, through
 * Start, or from a credentials answer, through OnSignedIn; both set the user and refresh token
 * before StateChanged is raised. The ID token stays in memory and is fetched again with the
 * refresh token when it is missing or close to expiry. SignOut drops the session from memory and
 * disk.
 */
#include "services/RestAccountService.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Json.h"
#include "services/BackgroundHttp.h"

#include <charconv>
#include <system_error>

namespace ringfort {

namespace {

using JsonValue = nlohmann::ordered_json;

// An account answer or the remembered session; a body beyond the parse's limits reads as null.
JsonValue ParseText(std::string_view text, std::string_view source) { return Json::Parse(text, source).Value; }

JsonValue Parse(const HttpResponse& response) { return ParseText(response.Body, "account answer"); }

// A missing field, a value that is not a string and a parent that is not an object read as empty,
// so callers test one condition. A bare number such as 3600 reads as empty too.
std::string Text(const JsonValue& object, const char* field) {
    auto found = object.find(field);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

RestAccountService::RestAccountService(std::string baseUrl, std::filesystem::path sessionFile)
    : _baseUrl(std::move(baseUrl)), _sessionFile(std::move(sessionFile)), _client(std::make_shared<HttpClient>()) {
    _client->SetConnectTimeout(TIMEOUT_SECONDS);
    _client->SetReadTimeout(TIMEOUT_SECONDS);
}

RestAccountService::~RestAccountService() = default;

// Restores the user and refresh token but no ID token, so the first GetIdToken goes to the
// backend. A file that cannot be read, or lacks the user id or refresh token, leaves the service
// as it was and raises no event. Listeners must subscribe before this call to hear of the restored
// session.
void RestAccountService::Start() {
    AtomicFile::ReadResult read = AtomicFile(_sessionFile).Read();
    if (!read.Ok) return;
    JsonValue session = ParseText(read.Bytes, _sessionFile.string());
    if (!session.is_object() || Text(session, "refreshToken").empty() || Text(session, "userId").empty()) return;
    _user = AccountUser{Text(session, "userId"), Text(session, "email")};
    _refreshToken = Text(session, "refreshToken");
    StateChanged.Raise(true);
}

void RestAccountService::SignUp(const std::string& email, const std::string& password, Completion done) {
    SendCredentials("/v1/accounts:signUp", email, password, std::move(done));
}

void RestAccountService::SignIn(const std::string& email, const std::string& password, Completion done) {
    SendCredentials("/v1/accounts:signInWithPassword", email, password, std::move(done));
}

void RestAccountService::SendCredentials(const char* path, const std::string& email, const std::string& password,
                                         Completion done) {
    JsonValue body{{"email", email}, {"password", password}, {"returnSecureToken", true}};
    Post(path, Json::Dump(body), [this, done = std::move(done)](HttpResponse response) { OnSignedIn(response, done); });
}

// A refused answer leaves an earlier session as it was, since nothing is assigned before the
// check. On success the user and tokens are in place before done and StateChanged run, so either
// may call CurrentUser or GetIdToken at once.
void RestAccountService::OnSignedIn(const HttpResponse& response, const Completion& done) {
    JsonValue answer = Parse(response);
    if (response.Status != 200 || !answer.is_object() || Text(answer, "localId").empty()) {
        done(false, ErrorCode(response));
        return;
    }
    _user = AccountUser{Text(answer, "localId"), Text(answer, "email")};
    _refreshToken = Text(answer, "refreshToken");
    SetToken(Text(answer, "idToken"), Text(answer, "expiresIn"));
    Remember();
    done(true, "");
    StateChanged.Raise(true);
}

void RestAccountService::SendPasswordReset(const std::string& email, Completion done) {
    JsonValue body{{"requestType", "PASSWORD_RESET"}, {"email", email}};
    Post("/v1/accounts:sendOobCode", Json::Dump(body), [done = std::move(done)](HttpResponse response) {
        bool ok = response.Status == 200;
        done(ok, ok ? "" : ErrorCode(response));
    });
}

void RestAccountService::ResetPassword(const std::string& code, const std::string& newPassword, Completion done) {
    JsonValue body{{"oobCode", code}, {"newPassword", newPassword}};
    Post("/v1/accounts:resetPassword", Json::Dump(body), [done = std::move(done)](HttpResponse response) {
        bool ok = response.Status == 200;
        done(ok, ok ? "" : ErrorCode(response));
    });
}

// Deletes the file even when nobody is signed in, but raises the event only on a change from
// signed in to signed out.
void RestAccountService::SignOut() {
    bool wasSignedIn = _user.has_value();
    _user.reset();
    _refreshToken.clear();
    _idToken.clear();
    Forget();
    if (wasSignedIn) StateChanged.Raise(false);
}

void RestAccountService::GetIdToken(TokenCompletion done) {
    if (!_user) return done(std::nullopt);
    // With a lifetime of 3600 seconds the cached token is handed out for the first 3540; after
    // that the margin of 60 sends the call on to renewal.
    if (!_idToken.empty() && std::chrono::steady_clock::now() + RENEW_MARGIN < _tokenExpiry) return done(_idToken);
    JsonValue body{{"grant_type", "refresh_token"}, {"refresh_token", _refreshToken}};
    std::string userId = _user->UserId;
    Post("/v1/token", Json::Dump(body), [this, userId, done = std::move(done)](HttpResponse response) {
        JsonValue answer = Parse(response);
        // A sign-out or another sign-in while renewing makes this answer stale.
        if (!_user || _user->UserId != userId) return done(std::nullopt);
        if (response.Status != 200 || !answer.is_object() || Text(answer, "id_token").empty()) {
            std::string code = ErrorCode(response);
            // These codes reject the session itself, so it ends. Other failures, such as a lost
            // connection, keep the user signed in and yield no token this time.
            if (code == "TOKEN_EXPIRED" || code == "INVALID_REFRESH_TOKEN" || code == "USER_NOT_FOUND") SignOut();
            return done(std::nullopt);
        }
        if (!Text(answer, "refresh_token").empty()) _refreshToken = Text(answer, "refresh_token");
        SetToken(Text(answer, "id_token"), Text(answer, "expires_in"));
        done(_idToken);
    });
}

void RestAccountService::Post(const std::string& path, const std::string& body,
                              std::function<void(HttpResponse)> done) {
    std::string url = _baseUrl.empty() ? std::string() : _baseUrl + path;
    BackgroundHttp::Post(_client, url, body, HttpClient::RequestOptions{}, _alive, std::move(done));
}

// from_chars leaves seconds at 0 when the text is empty, not a number or too large. The token then
// counts as expired at once and the next GetIdToken renews it.
void RestAccountService::SetToken(const std::string& idToken, const std::string& expiresIn) {
    int seconds = 0;
    std::from_chars(expiresIn.data(), expiresIn.data() + expiresIn.size(), seconds);
    _idToken = idToken;
    _tokenExpiry = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
}

// Reads _user without a test, so it must be set first, as OnSignedIn does.
bool RestAccountService::Remember() const {
    JsonValue session{{"userId", _user->UserId}, {"email", _user->Email}, {"refreshToken", _refreshToken}};
    return AtomicFile(_sessionFile).Write(Json::Dump(session));
}

void RestAccountService::Forget() const {
    // The copy kept beside the file holds the same token.
    AtomicFile file(_sessionFile);
    std::error_code ignored;
    std::filesystem::remove(file.BackupPath(), ignored);
    std::filesystem::remove(_sessionFile, ignored);
}

std::string RestAccountService::ErrorCode(const HttpResponse& response) {
    if (!response.Ok) return "NETWORK_REQUEST_FAILED";
    JsonValue answer = Parse(response);
    if (answer.is_object() && answer.contains("error") && answer["error"].is_object()) {
        // For a message without a space find gives npos and substr returns it whole, so
        // EMAIL_EXISTS stays as it is.
        std::string message = Text(answer["error"], "message");
        // "WEAK_PASSWORD : Password should be ..." carries a reason after the code.
        return message.substr(0, message.find(' '));
    }
    return "UNKNOWN_ERROR";
}

}  // namespace ringfort
