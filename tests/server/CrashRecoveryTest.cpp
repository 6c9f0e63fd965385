#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/io/Crypto.h"
#include "server/BackendServer.h"
#include "tests/server/TestBackend.h"
#include "tests/server/TestDirectory.h"

using nlohmann::json;

namespace {

// A backend in a forked child process, so it can be killed with SIGKILL mid-write.
class ChildServer {
public:
    ChildServer(const TestDirectory& dir, const std::string& database) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        _pid = fork();
        if (_pid == 0) {
            close(fds[0]);
            RunChild(dir, database, fds[1]);
        }
        close(fds[1]);
        EXPECT_EQ(read(fds[0], &_port, sizeof _port), static_cast<ssize_t>(sizeof _port));
        close(fds[0]);
    }
    ~ChildServer() { Kill(); }
    int Port() const { return _port; }
    void Kill() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
    }

private:
    [[noreturn]] static void RunChild(const TestDirectory& dir, const std::string& database, int out) {
        backend::ServerSettings settings;
        settings.Port = 0;
        settings.Database = database;
        settings.SigningKeyFile = dir.File("key");
        settings.HashPrefix = TEST_HASH_PREFIX;
        settings.PasswordOpsLimit = 1;
        settings.PasswordMemLimit = 8192;
        settings.HttpThreads = 16;
        settings.MailTransport = "none";
        static backend::BackendServer server;  // never destroyed: the process only ever dies by SIGKILL
        int port = server.Start(settings);
        ssize_t written = write(out, &port, sizeof port);
        (void)written;
        for (;;) pause();
    }

    pid_t _pid = -1;
    int _port = -1;
};

struct Writer {
    std::string Token;
    std::atomic<int> Acknowledged{0};
};

}  // namespace

class CrashRecovery : public BackendSuite {};

TEST_P(CrashRecovery, NoAcknowledgedWriteIsLostToSigkill) {
    TestDirectory dir;
    std::unique_ptr<StorageUnderTest> database;
    std::string setting = "sqlite:" + dir.File("crash.db");
    if (GetParam() != "sqlite") {
        database = StorageBackends::Open(GetParam());
        setting = database->Setting();
    }
    constexpr int WRITERS = 12;
    constexpr int ACKS_BEFORE_KILL = 400;
    std::vector<std::unique_ptr<Writer>> writers;
    {
        ChildServer child(dir, setting);
        ASSERT_GT(child.Port(), 0);
        httplib::Client setup("127.0.0.1", child.Port());
        for (int i = 0; i < WRITERS; ++i) {
            json body = {{"email", "crash" + std::to_string(i) + "@example.com"}, {"password", "secret123"}};
            auto res = setup.Post("/v1/accounts:signUp", body.dump(), "application/json");
            ASSERT_TRUE(res && res->status == 200);
            writers.push_back(std::make_unique<Writer>());
            writers.back()->Token = json::parse(res->body)["idToken"];
        }
        std::atomic<int> total{0};
        std::atomic<bool> killed{false};
        std::mutex mutex;
        std::condition_variable enough;
        std::vector<std::thread> threads;
        for (auto& writer : writers) {
            threads.emplace_back([&, w = writer.get()] {
                httplib::Client client("127.0.0.1", child.Port());
                httplib::Headers headers{{"Authorization", "Bearer " + w->Token}};
                for (int version = 1; !killed; ++version) {
                    json data = {{"syncVersion", version}, {"userData", Crypto::Base64Encode(std::string(2048, char('a' + version % 26)))}};
                    auto res = client.Post("/v1/functions/syncData", headers, json{{"data", data}}.dump(), "application/json");
                    if (!res || res->status != 200) break;
                    if (json::parse(json::parse(res->body)["result"].get<std::string>())["responseCode"] != 200) break;
                    w->Acknowledged = version;
                    if (++total >= ACKS_BEFORE_KILL) enough.notify_one();
                }
            });
        }
        {
            std::unique_lock<std::mutex> lock(mutex);
            enough.wait(lock, [&] { return total >= ACKS_BEFORE_KILL; });
        }
        child.Kill();
        killed = true;
        for (auto& thread : threads) thread.join();
    }

    ChildServer restarted(dir, setting);
    httplib::Client client("127.0.0.1", restarted.Port());
    for (const auto& writer : writers) {
        // Version 0 is older than anything stored, so the answer reports the stored version.
        json data = {{"syncVersion", 0}, {"userData", Crypto::Base64Encode("probe")}};
        auto res = client.Post("/v1/functions/syncData", {{"Authorization", "Bearer " + writer->Token}},
                               json{{"data", data}}.dump(), "application/json");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
        json result = json::parse(json::parse(res->body)["result"].get<std::string>());
        ASSERT_EQ(result["responseCode"], 201);
        EXPECT_GE(result["syncVersion"].get<int>(), writer->Acknowledged.load());
        std::string expected(2048, char('a' + result["syncVersion"].get<int>() % 26));
        EXPECT_EQ(Crypto::Base64Decode(result["userData"].get<std::string>()).value_or(""), expected);
    }
}

INSTANTIATE_BACKEND_SUITE(CrashRecovery);
