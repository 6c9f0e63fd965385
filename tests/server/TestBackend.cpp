/*
 * Runs a real backend server inside the test process and talks to it over HTTP as a client would.
 * The constructor fills in the settings, chooses the database and starts the server; the request
 * helpers then build on Client, with SignUp supplying the tokens that Call sends. A process-wide
 * storage name decides which database a new instance uses, so it has to be set before
 * construction. The clock object is shared with the server, so moving it moves the server's time.
 */
#include "tests/server/TestBackend.h"

#include <gtest/gtest.h>

#include "engine/io/Crypto.h"

using nlohmann::json;
using ringfort::Crypto;

namespace {

// A function-local static is created on first use, so it is ready whatever the order of static
// initialisation. The returned reference is what UseStorage assigns through.
std::string& StorageOfNewBackends() {
    static std::string name = "sqlite";
    return name;
}

}  // namespace

void TestBackend::UseStorage(std::string name) { StorageOfNewBackends() = std::move(name); }

TestBackend::TestBackend(const std::function<void(backend::ServerSettings&)>& adjust)
    : _clock(std::make_shared<ManualClock>(WEDNESDAY_10AM)) {
    backend::ServerSettings& settings = _settings;
    // Port 0 lets the system pick a free port, so several backends can run side by side. Start
    // returns the port actually used.
    settings.Port = 0;
    if (StorageOfNewBackends() == "sqlite") {
        settings.Database = "sqlite:" + _dir.File("backend.db");
    } else {
        _database = StorageBackends::Open(StorageOfNewBackends());
        settings.Database = _database->Setting();
    }
    settings.DatabasePoolSize = 2;
    settings.SigningKeyFile = _dir.File("signing.key");
    settings.MailOutbox = _dir.File("outbox");
    settings.HashPrefix = TEST_HASH_PREFIX;
    settings.PasswordOpsLimit = 1;  // libsodium's minimum: tests check behaviour, not cost
    // This is libsodium's smallest memory limit, in bytes.
    settings.PasswordMemLimit = 8192;
    settings.Http.WorkerThreads = 8;
    settings.TimeSource = _clock;
    // The callback sees the defaults above and may overwrite them. It works on the _settings
    // member, so Restart uses the adjusted values too.
    if (adjust) adjust(settings);
    _port = _server.Start(settings);
    // ASSERT_* returns from the function and cannot be used in a constructor, so a failed start is
    // only recorded here.
    EXPECT_GT(_port, 0) << _server.LastError();
}

TestBackend::~TestBackend() { _server.Stop(); }

void TestBackend::Restart() {
    _server.Stop();
    // _settings still asks for port 0, so the new port may differ. Clients made before the restart
    // keep the old one.
    _port = _server.Start(_settings);
    EXPECT_GT(_port, 0) << _server.LastError();
}

std::unique_ptr<httplib::Client> TestBackend::Client() const {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", _port);
    // Reads give up after ten seconds, so a silent server gives an empty result instead of hanging
    // the test.
    client->set_read_timeout(10, 0);
    return client;
}

std::unique_ptr<httplib::Client> TestBackend::ClientFrom(const std::string& sourceAddress) const {
    auto client = Client();
    client->set_interface(sourceAddress);
    return client;
}

std::string TestBackend::InstallKey(const std::string& sourceAddress) const {
    auto client = sourceAddress.empty() ? Client() : ClientFrom(sourceAddress);
    auto res = client->Post("/v1/installs", "{}", "application/json");
    EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
    // With exceptions turned off, a body that is not JSON parses to a discarded value. That is not
    // an object, so the function returns an empty key.
    json answer = res ? json::parse(res->body, nullptr, false) : json();
    return answer.is_object() ? answer.value("installKey", "") : "";
}

json TestBackend::PostJson(const std::string& path, const json& body, int* status,
                           const httplib::Headers& headers) const {
    auto res = Client()->Post(path.c_str(), headers, body.dump(), "application/json");
    // -1 means that no HTTP answer arrived, which no real status can be confused with.
    if (status) *status = res ? res->status : -1;
    if (!res) return nullptr;
    json parsed = json::parse(res->body, nullptr, false);
    return parsed.is_discarded() ? json(nullptr) : parsed;
}

TestSession TestBackend::SignUp(const std::string& email, const std::string& password) const {
    int status = 0;
    json answer = PostJson("/v1/accounts:signUp",
                           {{"email", email}, {"password", password}, {"returnSecureToken", true}}, &status);
    EXPECT_EQ(status, 200) << answer.dump();
    return {answer.value("localId", ""), answer.value("email", ""), answer.value("idToken", ""),
            answer.value("refreshToken", "")};
}

FunctionAnswer TestBackend::Call(const std::string& function, const json& data, const std::string& idToken) const {
    httplib::Headers headers;
    if (!idToken.empty()) headers.emplace("Authorization", "Bearer " + idToken);
    auto res =
        Client()->Post(("/v1/functions/" + function).c_str(), headers, json{{"data", data}}.dump(), "application/json");
    // Without an answer this is returned as it stands, with status 0. Succeeded checks the status
    // first, so it is then false without looking into the null Result.
    FunctionAnswer answer;
    if (!res) return answer;
    answer.HttpStatus = res->status;
    json body = json::parse(res->body, nullptr, false);
    // The result is a string that itself holds JSON, so it is parsed a second time. From
    // {"result":"{\"success\":true}"} Result becomes an object whose success is true.
    if (body.is_object() && body.contains("result") && body["result"].is_string())
        answer.Result = json::parse(body["result"].get<std::string>(), nullptr, false);
    if (body.is_object() && body.contains("error")) answer.ErrorStatus = body["error"].value("status", "");
    return answer;
}

std::string TestBackend::Hash(const std::string& salt, const std::string& userId, int64_t point) {
    // The parts are joined without separators: for salt "777" and point 50 the hashed text is the
    // prefix, 777, the user ID and 50.
    return Crypto::Sha256Hex(std::string(TEST_HASH_PREFIX) + salt + userId + std::to_string(point));
}

void TestBackend::JumpTo(int64_t seconds, std::vector<TestSession*> sessions) {
    // The clock moves first so that the new tokens are issued at the new time and their lifetime
    // counts from there.
    _clock->SetSeconds(seconds);
    for (TestSession* session : sessions) {
        json answer =
            PostJson("/v1/token", {{"grant_type", "refresh_token"}, {"refresh_token", session->RefreshToken}});
        ASSERT_TRUE(answer.contains("id_token")) << answer.dump();
        // Writing through the pointer updates the caller's own session. The refresh token stays as
        // it was.
        session->IdToken = answer["id_token"];
    }
}
