/*
 * Checks how FunctionsController talks to the remote functions: uploading the profile on sign-in
 * and on save, sending requests for nicknames and tournaments, and handling late, broken or
 * missing answers. A sign-in reaches it by way of AnalyticsController, so both controllers sit on
 * one node and share the accounts. One group of tests runs real clients against a loopback backend
 * and has to wait for the worker pool; the other uses scripted fakes that answer when the test
 * says so. Time-outs and intervals run on engine time, moved on by ticking frames.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorkerPool.h"
#include "engine/io/Crypto.h"
#include "game/systems/analytics/AnalyticsController.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/online/FunctionsController.h"
#include "game/rules/online/HashStringHelper.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "services/AccountService.h"
#include "services/CallableFunctionsClient.h"
#include "services/RemoteFunctions.h"
#include "services/RestAccountService.h"
#include "tests/game/systems/online/OnlineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

namespace ringfort::testing {
namespace {

// A signed-in player without a backend: every token request answers at once.
class SignedInAccounts : public AccountService {
public:
    void SignUp(const std::string&, const std::string&, Completion done) override { done(false, "UNSUPPORTED"); }
    void SignIn(const std::string&, const std::string&, Completion done) override { done(false, "UNSUPPORTED"); }
    void SendPasswordReset(const std::string&, Completion done) override { done(false, "UNSUPPORTED"); }
    void ResetPassword(const std::string&, const std::string&, Completion done) override { done(false, "UNSUPPORTED"); }
    // The user is cleared before the event is raised, so a listener that asks CurrentUser during
    // it already finds nobody.
    void SignOut() override {
        User.reset();
        StateChanged.Raise(false);
    }
    std::optional<AccountUser> CurrentUser() const override { return User; }
    // Gives a token even after SignOut, so a request made while signed out is not stopped by a
    // missing token.
    void GetIdToken(TokenCompletion done) override { done(std::string("token")); }
    std::optional<AccountUser> User = AccountUser{"player-1", "p@example.com"};
};

// Remote functions answered by the test: each call is recorded and kept until answered.
class ScriptedFunctions : public RemoteFunctions {
public:
    struct Pending {
        std::string Name;
        nlohmann::json Data;
        Completion Done;
    };
    void Call(const std::string& name, const nlohmann::json& data, Completion done) override {
        // The call is recorded first, so AutoAnswer works on the stored entry. The reference it
        // gets points into the vector and holds until another call is added.
        Calls.push_back({name, data, std::move(done)});
        if (AutoAnswer) AutoAnswer(Calls.back());
    }
    // Kept in order of sending, answered calls included. After SignIn, entry 0 is the profile
    // upload, so a test finds its own request at 1 or at back().
    std::vector<Pending> Calls;
    std::function<void(Pending&)> AutoAnswer;
};

// Forwards to another service, counting the calls made through it.
class CountingFunctions : public RemoteFunctions {
public:
    explicit CountingFunctions(RemoteFunctions& inner) : _inner(inner) {}
    void Call(const std::string& name, const nlohmann::json& data, Completion done) override {
        Names.push_back(name);
        _inner.Call(name, data, std::move(done));
    }
    std::vector<std::string> Names;

private:
    RemoteFunctions& _inner;
};

class FunctionsControllerTest : public ::testing::Test {
protected:
    // 1/64 is exact in binary, so adding up frames does not drift: 64 of them make exactly one
    // second.
    static constexpr float FRAME = 1.0f / 64.0f;

    // The process id and the test's name keep runs apart. The folder is still emptied first,
    // because process ids are reused and a leftover profile or session could be picked up. It runs
    // while the fixture is constructed, so derived fixtures can already use the path for their
    // members.
    static std::filesystem::path FreshFolder() {
        auto folder =
            std::filesystem::temp_directory_path() / ("ringfort-functions-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }

    void SetUp() override {
        _node = _engine.Scenes().PersistentScene().CreateNode("Online");
        _users = _node->AddComponent<UserController>();
        _users->SetSavePath(_folder / "profile.save");
        _users->SetGameResources(&_resources);
        _users->InitUser();
        _analytics = _node->AddComponent<AnalyticsController>();
        _functions = _node->AddComponent<FunctionsController>();
        _functions->SetControllers(_users, nullptr, nullptr);
        _conflict = FunctionsController::CloudSaveFound.Subscribe(
            [this](const SyncResponseDTO& a) { _conflicts.push_back(a); });
        Frames(1);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.Tick(FRAME);
    }
    // Runs frames until the worker pool's requests and their completions are done.
    void Settle() {
        // Several rounds are needed because a completion run in a tick can start the next request,
        // as a sign-up leads to an upload. The 20 ticks also move engine time on by 20/64 s, about
        // 0.31 s, which counts towards the sync interval.
        for (int i = 0; i < 20; ++i) {
            WorkerPool::Main().WaitIdle();
            _engine.Tick(FRAME);
        }
    }
    // The player signs in: the analytics controller tells the functions client.
    void SignIn(AccountService& accounts, RemoteFunctions& functions) {
        // The services come first: with a player already signed in, SetAccounts sets off the
        // upload at once, and it has to go through the client given here.
        _functions->SetServices(&accounts, &functions);
        _analytics->SetAccounts(&accounts);
    }
    User& Profile() { return *_users->GetUser(); }

    std::filesystem::path _folder = FreshFolder();
    GameResources _resources;
    Engine _engine;
    Node* _node = nullptr;
    UserController* _users = nullptr;
    AnalyticsController* _analytics = nullptr;
    FunctionsController* _functions = nullptr;
    std::vector<SyncResponseDTO> _conflicts;
    // Declared last and so destroyed first, before the list its callback writes to.
    Subscription _conflict;
};

// Against the real backend

class FunctionsAgainstBackendTest : public FunctionsControllerTest {
protected:
    // The seconds are widened to 64 bits before the multiplication, as the product does not fit in
    // 32. The order of these members matters: the accounts and the client need the backend's URL,
    // the client needs the accounts, and the counter wraps the client.
    LoopbackBackend _backend{static_cast<std::int64_t>(WEDNESDAY_10AM) * 1000};
    RestAccountService _accounts{_backend.BaseUrl(), _folder / "session.json"};
    CallableFunctionsClient _client{_backend.BaseUrl(), _accounts};
    CountingFunctions _counted{_client};

    // A failed assertion in here ends this helper but not the test that called it.
    void SignUpAndSync(const std::string& email) {
        SignIn(_accounts, _counted);
        std::optional<std::string> refused;
        bool answered = false;
        _accounts.SignUp(email, "secret123", [&](bool ok, const std::string& code) {
            answered = true;
            if (!ok) refused = code;
        });
        // This round finishes the sign-up; the second one below lets the upload that follows from
        // it come to its end.
        Settle();
        ASSERT_TRUE(answered);
        ASSERT_FALSE(refused) << *refused;
        Settle();
    }
};

TEST_F(FunctionsAgainstBackendTest, SigningUpUploadsTheProfileAndKeepsTheServersVersionPlusOne) {
    Profile().SyncVersion = 6;  // uploads 7
    SignUpAndSync("sync@example.com");
    EXPECT_EQ(_counted.Names, (std::vector<std::string>{"syncData"}));
    // The upload carries 6 + 1 = 7, the server answers with 7, and the profile keeps 7 + 1 = 8.
    EXPECT_EQ(Profile().SyncVersion, 8);
    EXPECT_GT(Profile().LastSyncedTime, 0);
    EXPECT_TRUE(_conflicts.empty());
}

TEST_F(FunctionsAgainstBackendTest, ASecondSignInWithinTheIntervalUploadsNothing) {
    SignUpAndSync("twice@example.com");
    // Up to 40 frames from SignUpAndSync, these 3776 and the 20 of the next Settle make 3836
    // frames, or 59.94 s, just under a minute. More rounds in Settle would push the second sign-in
    // past the interval.
    Frames(59 * 64);  // 59 s of engine time
    _accounts.SignOut();
    bool signedIn = false;
    _accounts.SignIn("twice@example.com", "secret123", [&](bool ok, const std::string&) { signedIn = ok; });
    Settle();
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(_counted.Names.size(), 1u);
}

TEST_F(FunctionsAgainstBackendTest, ANewerCloudSaveOpensTheConflictOnceAndLeavesTheProfile) {
    Profile().SyncVersion = 9;  // the cloud gets version 10
    SignUpAndSync("conflict@example.com");
    ASSERT_EQ(Profile().SyncVersion, 11);
    // Another device's older profile version meets the newer cloud copy.
    Profile().SyncVersion = 2;
    std::string before = _users->GetUserByteArray();
    // Lets the sync interval run out; otherwise the second sign-in would upload nothing and no
    // conflict could come back.
    Frames(61 * 64);
    _analytics->SetAccounts(&_accounts);  // signed in again
    Settle();
    ASSERT_EQ(_conflicts.size(), 1u);
    EXPECT_EQ(_conflicts[0].responseCode, 201);
    EXPECT_EQ(_conflicts[0].syncVersion, 10);
    EXPECT_FALSE(_conflicts[0].userData.empty());
    EXPECT_EQ(Profile().SyncVersion, 2);
    EXPECT_EQ(_users->GetUserByteArray(), before);
}

// With scripted answers

TEST_F(FunctionsControllerTest, AnAnswerAfterTheTimeOutIsIgnoredAndTheCallerHeardFalseAtEightSeconds) {
    SignedInAccounts accounts;
    ScriptedFunctions functions;
    SignIn(accounts, functions);
    ASSERT_EQ(functions.Calls.size(), 1u);  // the sign-in's sync, left unanswered
    std::vector<std::pair<bool, float>> heard;
    float elapsed = 0;
    _functions->SetNicknameRequest("Ringer", [&](bool ok, const auto&) { heard.push_back({ok, elapsed}); });
    ASSERT_EQ(functions.Calls.size(), 2u);
    // The time is raised after each frame, so the callback notes when its frame began, which the
    // tolerance of two frames covers. Running to 8.5 s makes sure that the answer below comes
    // after the time-out.
    for (; elapsed < 8.5f; elapsed += FRAME) Frames(1);
    functions.Calls[1].Done(true, R"({"success": true})");
    Frames(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].first);
    EXPECT_NEAR(heard[0].second, 8.0f, 2 * FRAME);
}

TEST_F(FunctionsControllerTest, SavesWhileSignedInUploadAtMostOnceAMinuteAndNothingSignedOut) {
    SignedInAccounts accounts;
    ScriptedFunctions functions;
    functions.AutoAnswer = [](ScriptedFunctions::Pending& call) {
        int version = call.Data["syncVersion"];
        call.Done(true, R"({"success": true, "responseCode": 200, "syncVersion": )" + std::to_string(version) + "}");
    };
    _users->SaveUser();
    EXPECT_TRUE(functions.Calls.empty()) << "signed out: nothing is sent";
    SignIn(accounts, functions);
    ASSERT_EQ(functions.Calls.size(), 1u);  // the sign-in's upload
    Frames(1);
    _users->SaveUser();
    EXPECT_EQ(functions.Calls.size(), 1u) << "a save within the minute waits";
    for (float t = 0; t < FunctionsController::SYNC_INTERVAL + 1; t += 0.25f) _engine.Tick(0.25f);
    Profile().Gem = 321;
    _users->SaveUser();
    ASSERT_EQ(functions.Calls.size(), 2u) << "a save after the minute uploads";
    EXPECT_EQ(functions.Calls[1].Name, "syncData");
    // The scripted answer echoes the uploaded version v, the profile then keeps v + 1, and the
    // next upload sends v + 2.
    EXPECT_EQ(functions.Calls[1].Data["syncVersion"], functions.Calls[0].Data["syncVersion"].get<int>() + 2);
    // The profile travels as Base64 text; once decoded, a field can be searched for as plain JSON.
    auto bytes = Crypto::Base64Decode(functions.Calls[1].Data["userData"].get<std::string>());
    ASSERT_TRUE(bytes.has_value());
    EXPECT_NE(bytes->find("\"Gem\":321"), std::string::npos) << "the upload carries the saved profile";
}

TEST_F(FunctionsControllerTest, AnswersAreReadWhateverTheCaseOfTheirMembers) {
    SignedInAccounts accounts;
    ScriptedFunctions functions;
    SignIn(accounts, functions);
    std::optional<GetTournamentResponseDTO> got;
    _functions->GetTournamentRequest("t-1", [&](bool ok, const auto& answer) {
        if (ok) got = answer;
    });
    functions.Calls.back().Done(true, R"({"SUCCESS": true, "isremoved": false, "tournament": {"League": 2,
        "users": [{"USERID": "a", "Nickname": "Ann", "point": 14}, {"userId": "b"}], "finishTime": 1799000000}})");
    Frames(1);
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->success);
    EXPECT_EQ(got->Tournament.league, 2);
    ASSERT_EQ(got->Tournament.users.size(), 2u);
    EXPECT_EQ(got->Tournament.users[0].nickname, "Ann");
    EXPECT_EQ(got->Tournament.users[0].point, 14);
    EXPECT_EQ(got->Tournament.users[1].badge, -1) << "a missing member keeps its default";
    EXPECT_EQ(got->Tournament.finishTime, 1799000000);
}

TEST_F(FunctionsControllerTest, UnreadableAnswersAndServiceErrorsReportFalse) {
    SignedInAccounts accounts;
    ScriptedFunctions functions;
    SignIn(accounts, functions);
    std::vector<bool> heard;
    // Text that is not JSON, JSON that is not an object, and an error from the service all look
    // the same to the caller. No frame is run before the check, so the callback has to come from
    // inside Done.
    for (auto answer : {std::pair{true, "not json"}, std::pair{true, "[1]"}, std::pair{false, "INTERNAL"}}) {
        _functions->SetNicknameRequest("Ringer", [&](bool ok, const auto&) { heard.push_back(ok); });
        functions.Calls.back().Done(answer.first, answer.second);
    }
    EXPECT_EQ(heard, (std::vector<bool>{false, false, false}));
}

TEST_F(FunctionsControllerTest, JoinAlwaysSendsLeagueOneAndTheHashOfPointOne) {
    SignedInAccounts accounts;
    ScriptedFunctions functions;
    SignIn(accounts, functions);
    Profile().UserId = "profile-7";
    _functions->JoinTournamentRequest([](bool, const auto&) {});
    const auto& call = functions.Calls.back();
    EXPECT_EQ(call.Name, "joinTournament");
    EXPECT_EQ(call.Data["league"], 1);
    // Two ids are in play: the account's id is sent as userId, while the hash below is made with
    // the profile's UserId.
    EXPECT_EQ(call.Data["userId"], "player-1");
    std::string salt = call.Data["salt"];
    EXPECT_EQ(call.Data["hash"], HashStringHelper::GetHash(1, salt, "profile-7"));
}

TEST_F(FunctionsControllerTest, AScoreReportThatAlwaysFailsTriesSevenTimesOverOneHundredAndTwentySevenSeconds) {
    SignedInAccounts accounts;
    ScriptedFunctions functions;
    std::vector<float> sentAt;
    float now = 0;
    // The call itself succeeds and the refusal is in the answer's body, which is enough for
    // another try. Calls with other names, such as the sign-in's upload, stay unanswered.
    functions.AutoAnswer = [&](ScriptedFunctions::Pending& call) {
        if (call.Name != "updateTournament") return;
        sentAt.push_back(now);
        call.Done(true, R"({"success": false, "message": "TOURNAMENT_FINISHED"})");
    };
    SignIn(accounts, functions);
    Profile().TournamentWave = 23;
    _functions->SendTournamentPoint(0);
    for (; now < 200; now += FRAME) Frames(1);
    ASSERT_EQ(sentAt.size(), 7u);
    // 127 is 1 + 2 + 4 + 8 + 16 + 32 + 64, which fits seven doubling waits with one before each
    // try. The test itself checks the number of sends and the time of the last.
    EXPECT_NEAR(sentAt.back(), 127.0f, 0.1f);
    for (const auto& call : functions.Calls)
        if (call.Name == "updateTournament") EXPECT_EQ(call.Data["point"], 23) << "the profile's wave is sent";
}

TEST_F(FunctionsControllerTest, RequestsWhileSignedOutAreDroppedWithoutACallback) {
    SignedInAccounts accounts;
    ScriptedFunctions functions;
    SignIn(accounts, functions);
    size_t before = functions.Calls.size();
    accounts.SignOut();
    bool called = false;
    _functions->SetNicknameRequest("Ringer", [&](bool, const auto&) { called = true; });
    _functions->GetTournamentRequest("t", [&](bool, const auto&) { called = true; });
    // Nine seconds go past the eight-second time-out, so a failure reported by it would have shown
    // up too. A caller that waits for its callback would wait for good here.
    Frames(9 * 64);
    EXPECT_EQ(functions.Calls.size(), before);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace ringfort::testing
