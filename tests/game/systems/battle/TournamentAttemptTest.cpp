/*
 * Checks when a run counts as a tournament attempt and which waves it then reports. A pending
 * tournament id is set before the battle opens; the attempt controller takes it over, and the
 * run's model keeps it. From then on the end of each wave and the end of the run send the wave
 * through FunctionsController to the remote function. The account and the remote calls are fakes
 * that answer at once, and the attempt's clock stands still at NOW, so only battle time has to be
 * run.
 */
#include "game/systems/analytics/AnalyticsController.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/online/FunctionsController.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/battle/TournamentAttemptController.h"
#include "services/AccountService.h"
#include "services/RemoteFunctions.h"
#include "tests/game/systems/battle/BattleClockFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <unistd.h>

namespace ringfort {
namespace {

constexpr int NOW = 1798624800;  // a Wednesday, 10:00 UTC

// Every "updateTournament" is recorded and accepted at once.
class RecordingFunctions : public RemoteFunctions {
public:
    void Call(const std::string& name, const nlohmann::json& data, Completion done) override {
        // A call without a point is noted as -1, which shows up as a wrong entry in the list
        // instead of throwing.
        if (name == "updateTournament") Points.push_back(data.value("point", -1));
        done(true, R"({"success":true,"message":"SCORE_STORED"})");
    }
    std::vector<int> Points;
};

// A player who is signed in from the start, with a token at hand, so that calls which need an
// account go through. Signing up, signing in and password changes just report failure, since no
// test here uses them.
class SignedInPlayer : public AccountService {
public:
    void SignUp(const std::string&, const std::string&, Completion done) override { done(false, ""); }
    void SignIn(const std::string&, const std::string&, Completion done) override { done(false, ""); }
    void SendPasswordReset(const std::string&, Completion done) override { done(false, ""); }
    void ResetPassword(const std::string&, const std::string&, Completion done) override { done(false, ""); }
    void SignOut() override {}
    std::optional<AccountUser> CurrentUser() const override { return AccountUser{"me", "me@example.com"}; }
    void GetIdToken(TokenCompletion done) override { done(std::string("token")); }
};

// A battle with the wave clock and the run economy; the player has joined tournament "t1".
class TournamentAttemptTest : public BattleClockFixture {
protected:
    void SetUp() override {
        BattleClockFixture::SetUp();
        std::filesystem::create_directories(_folder);
        // Profile and functions live in the persistent scene, so they outlast the battles that a
        // test opens one after another.
        Node* node = _engine.Scenes().PersistentScene().CreateNode("Profile");
        _users = node->AddComponent<UserController>();
        // Save path and resources have to be set before InitUser, which provides the user that
        // Profile() returns. The path keeps the save inside the test's own folder.
        _users->SetSavePath(_folder / "profile.save");
        _users->SetGameResources(&_resources);
        _users->InitUser();
        Profile().TournamentId = "t1";
        // An hour after the fixed clock, so the tournament is still open unless a test moves its
        // finish.
        Profile().TournamentFinishTime = NOW + 3600;
        Profile().TournamentWave = 1;
        AnalyticsController::IsFirebaseUserLoggedIn = true;
        _functions = node->AddComponent<FunctionsController>();
        _functions->SetServices(&_accounts, &_remote);
        _functions->SetControllers(_users, nullptr, nullptr);
        _functions->Init();
        // Runs each time a battle opens, so _run and _attempt then point to new components. Build
        // comes first because it provides the Game and Level used in the lines after it.
        _engine.Scenes().RegisterScene("Battle", [this](Scene& scene) {
            Build(scene);
            Node* root = &Game->GetNode();
            Game->RunController = _run = root->AddComponent<RunController>();
            _run->SetSources(_users, &_resources, nullptr, nullptr);
            _attempt = root->AddComponent<TournamentAttemptController>();
            _attempt->SetSources(_run, Level, _users, _functions);
            _attempt->SetClock([] { return NOW; });
        });
    }
    // The login flag and the pending id are static and outlive the fixture; left set, they would
    // leak into the next test.
    void TearDown() override {
        AnalyticsController::IsFirebaseUserLoggedIn = false;
        TournamentAttemptController::PendingTournamentId.clear();
        std::filesystem::remove_all(_folder);
    }
    User& Profile() { return *_users->GetUser(); }

    // The process id keeps test processes that run side by side out of each other's folder.
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("ringfort-attempt-" + std::to_string(::getpid()));
    GameResources _resources;
    SignedInPlayer _accounts;
    RecordingFunctions _remote;
    UserController* _users = nullptr;
    FunctionsController* _functions = nullptr;
    RunController* _run = nullptr;
    TournamentAttemptController* _attempt = nullptr;
};

TEST_F(TournamentAttemptTest, AnAttemptReportsEachWaveEndAndTheWaveItEndedIn) {
    TournamentAttemptController::PendingTournamentId = "t1";
    OpenBattle();
    EXPECT_TRUE(_attempt->IsTournamentAttempt());
    EXPECT_EQ(_run->GetRunModel().TournamentId, "t1") << "kept with the run, for a resume";
    // The id is used up on opening; otherwise the next ordinary run would count as an attempt too.
    EXPECT_TRUE(TournamentAttemptController::PendingTournamentId.empty());
    // Two waves of 26 s spawning and 9 s rest, then the report's one-second wait.
    RunFor(2 * (LevelController::WAVE_DURATION + LevelController::WAVE_COOLDOWN) + 2.0);
    EXPECT_EQ(_remote.Points, (std::vector<int>{1, 2})) << "each wave's end reports the wave reached";
    // After 2 × (26 + 9) + 2 = 72 s the third wave is under way, so the profile stands at 3 while
    // only 1 and 2 have been reported.
    EXPECT_EQ(Profile().TournamentWave, 3);
    // Ending the run in the middle of wave 3 has to report that wave as well, although it was not
    // finished.
    Game->ChangeState(GameState::EndGame);
    // Half a second longer than the wait before a report is sent.
    RunFor(1.5);
    EXPECT_EQ(Profile().HighestTournamentWave, 3);
    EXPECT_EQ(_remote.Points.back(), 3);
    EXPECT_EQ(_remote.Points.size(), 3u);
}

TEST_F(TournamentAttemptTest, OrdinaryRunsAndAttemptsOfAnotherTournamentScoreNothing) {
    struct Case {
        const char* Name;
        std::string Pending;
        int FinishTime;
    };
    // Each row breaks one condition: there is no pending id, the id is not the joined "t1", or the
    // finish lies one second before the clock.
    const Case cases[] = {
        {"a run from the play button", "", NOW + 3600},
        {"an attempt of a tournament since left", "t0", NOW + 3600},
        {"an attempt after the finish", "t1", NOW - 1},
    };
    for (const Case& c : cases) {
        // The fake and the profile are shared by all cases, so points and wave start afresh each
        // time. The highest wave is not reset, since no case may raise it from 0.
        _remote.Points.clear();
        Profile().TournamentWave = 1;
        Profile().TournamentFinishTime = c.FinishTime;
        TournamentAttemptController::PendingTournamentId = c.Pending;
        OpenBattle();
        EXPECT_FALSE(_attempt->IsTournamentAttempt()) << c.Name;
        // One whole wave and its rest plus 2 s, 37 s in all: long enough for a report to be sent
        // if one were due.
        RunFor(LevelController::WAVE_DURATION + LevelController::WAVE_COOLDOWN + 2.0);
        Game->ChangeState(GameState::EndGame);
        RunFor(1.5);
        EXPECT_TRUE(_remote.Points.empty()) << c.Name;
        EXPECT_EQ(Profile().TournamentWave, 1) << c.Name;
        EXPECT_EQ(Profile().HighestTournamentWave, 0) << c.Name;
    }
}

}  // namespace
}  // namespace ringfort
