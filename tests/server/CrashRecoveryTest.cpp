/*
 * Proves that a write the server has answered as stored survives a SIGKILL. The server runs in a
 * forked child and sends its port back through a pipe. Twelve writer threads then alternate
 * profile uploads and score reports, and each notes the last one acknowledged. After 400
 * acknowledgements the child is killed in full flow, a second child starts on the same directory
 * and database setting, and every player's stored state is compared with the notes. The writers
 * must be joined before the notes are read.
 */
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
using ringfort::Crypto;

namespace {

// A backend in a forked child process, so it can be killed with SIGKILL mid-write.
class ChildServer {
public:
    // Returns once the child has reported its port, because the read blocks until then. The child
    // never comes back from RunChild, so it does not go on to run the test's own code.
    ChildServer(const TestDirectory& dir, const std::string& database) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        _pid = fork();
        if (_pid == 0) {
            close(fds[0]);
            RunChild(dir, database, fds[1]);
        }
        // With the parent's copy of the write end closed, a child that dies before reporting gives
        // end of file here. Otherwise the read would wait forever.
        close(fds[1]);
        EXPECT_EQ(read(fds[0], &_port, sizeof _port), static_cast<ssize_t>(sizeof _port));
        close(fds[0]);
    }
    ~ChildServer() { Kill(); }
    int Port() const { return _port; }
    void Kill() {
        // This makes a second Kill harmless and also covers a failed fork: kill with a pid of -1
        // would signal every process the user is allowed to signal.
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        int status = 0;
        // Waiting reaps the child and makes sure it is gone, with its file locks released, before
        // another server opens the same database.
        waitpid(_pid, &status, 0);
        _pid = -1;
    }

private:
    [[noreturn]] static void RunChild(const TestDirectory& dir, const std::string& database, int out) {
        backend::ServerSettings settings;
        // Port 0 lets the system pick a free port, which Start returns.
        settings.Port = 0;
        settings.Database = database;
        // The key file lies in the directory both servers share, because the tokens handed out
        // before the kill are used again after the restart.
        settings.SigningKeyFile = dir.File("key");
        settings.HashPrefix = TEST_HASH_PREFIX;
        settings.PasswordOpsLimit = 1;
        settings.PasswordMemLimit = 8192;
        // Sixteen workers are more than the twelve writers that call at the same time.
        settings.Http.WorkerThreads = 16;
        settings.MailTransport = "none";
        // A fixed Wednesday, so the writers can join a tournament whatever the day of the run.
        settings.TimeSource = std::make_shared<ManualClock>(TestBackend::WEDNESDAY_10AM);
        static backend::BackendServer server;  // never destroyed: the process only ever dies by SIGKILL
        int port = server.Start(settings);
        ssize_t written = write(out, &port, sizeof port);
        (void)written;
        // pause returns after a handled signal, so it is called in a loop to keep the process
        // alive until the kill.
        for (;;) pause();
    }

    pid_t _pid = -1;
    int _port = -1;
};

// The atomic members make this type impossible to copy or move, so the test keeps each Writer
// behind a unique_ptr and the threads hold plain pointers to it.
struct Writer {
    std::string UserId;
    std::string Token;
    std::string TournamentId;
    // The last upload and the last score report answered as stored before the kill.
    std::atomic<int> AcknowledgedVersion{0};
    std::atomic<int> AcknowledgedPoint{0};
};

// Returns a null json when the connection broke or the status was not 200. A request cut off by
// the kill therefore never counts as acknowledged.
json Call(httplib::Client& client, const Writer& writer, const std::string& function, const json& data) {
    auto res = client.Post(("/v1/functions/" + function).c_str(), {{"Authorization", "Bearer " + writer.Token}},
                           json{{"data", data}}.dump(), "application/json");
    if (!res || res->status != 200) return nullptr;
    return json::parse(json::parse(res->body)["result"].get<std::string>());
}

// The hash covers the salt, the user and the point, so the point passed here has to equal the one
// in the fields. Joining carries no point and uses 1.
json Hashed(const Writer& writer, int point, json fields) {
    fields["salt"] = "2024";
    fields["hash"] = TestBackend::Hash("2024", writer.UserId, point);
    return fields;
}

// The content follows from the version, so it can be rebuilt after the restart without keeping the
// uploads. Version 27 gives 27 % 26 = 1, a block of 'b'.
std::string Profile(int version) { return std::string(2048, char('a' + version % 26)); }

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
            Writer& writer = *writers.back();
            writer.Token = json::parse(res->body)["idToken"];
            writer.UserId = json::parse(res->body)["localId"];
            json joined = Call(setup, writer, "joinTournament", Hashed(writer, 1, {{"league", 1}}));
            ASSERT_TRUE(joined.is_object() && joined["success"] == true);
            writer.TournamentId = joined["Tournament"]["tournamentId"];
        }
        std::atomic<int> total{0};
        std::atomic<bool> killed{false};
        std::mutex mutex;
        std::condition_variable enough;
        std::vector<std::thread> threads;
        for (auto& writer : writers) {
            // The writer's pointer is captured by value because the loop variable changes with
            // each round. Everything else is captured by reference and outlives the join below.
            threads.emplace_back([&, w = writer.get()] {
                httplib::Client client("127.0.0.1", child.Port());
                // Uploads and score reports in turn, each one a write that must be stored.
                for (int n = 1; !killed; ++n) {
                    // Odd numbers upload and even ones report, so versions run 1, 3, 5 and points
                    // 2, 4, 6. Both only rise, which lets one number stand for everything
                    // acknowledged before it.
                    json answer = n % 2 == 0
                                      ? Call(client, *w, "updateTournament",
                                             Hashed(*w, n, {{"tournamentId", w->TournamentId}, {"point", n}}))
                                      : Call(client, *w, "syncData",
                                             {{"syncVersion", n}, {"userData", Crypto::Base64Encode(Profile(n))}});
                    if (!answer.is_object() || answer["success"] != true) break;
                    if (n % 2 == 0) {
                        if (answer["message"] != "SCORE_STORED") break;
                        w->AcknowledgedPoint = n;
                    } else {
                        if (answer["responseCode"] != 200) break;
                        w->AcknowledgedVersion = n;
                    }
                    // Each acknowledgement from the 400th on notifies again, since one sent
                    // between the waiter's check and its sleep would be lost.
                    if (++total >= ACKS_BEFORE_KILL) enough.notify_one();
                }
            });
        }
        {
            std::unique_lock<std::mutex> lock(mutex);
            enough.wait(lock, [&] { return total >= ACKS_BEFORE_KILL; });
        }
        // The kill comes before the flag, so writers are still sending when the process dies. The
        // other order would let them finish first.
        child.Kill();
        killed = true;
        for (auto& thread : threads) thread.join();
    }

    ChildServer restarted(dir, setting);
    httplib::Client client("127.0.0.1", restarted.Port());
    for (const auto& writer : writers) {
        // Version 0 is older than anything stored, so the answer reports the stored version.
        json synced =
            Call(client, *writer, "syncData", {{"syncVersion", 0}, {"userData", Crypto::Base64Encode("probe")}});
        ASSERT_TRUE(synced.is_object());
        ASSERT_EQ(synced["responseCode"], 201);
        int stored = synced["syncVersion"];
        // The stored version may be newer than the noted one, because a write can be committed
        // while its answer is lost in the kill.
        EXPECT_GE(stored, writer->AcknowledgedVersion.load());
        // The bytes must be the whole profile of exactly that version, which catches a torn write
        // or a version saved without its data.
        EXPECT_EQ(Crypto::Base64Decode(synced["userData"].get<std::string>()).value_or(""), Profile(stored));

        json standings = Call(client, *writer, "getTournament", {{"tournamentId", writer->TournamentId}});
        ASSERT_TRUE(standings.is_object());
        // Starting at -1 makes a player missing from the standings fail, even one with no
        // acknowledged score.
        int point = -1;
        for (const auto& user : standings["Tournament"]["users"])
            if (user["userId"] == writer->UserId) point = user["point"];
        EXPECT_GE(point, writer->AcknowledgedPoint.load());
    }
}

INSTANTIATE_BACKEND_SUITE(CrashRecovery);
