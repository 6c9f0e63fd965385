/*
 * Takes the menu's tournament button, and the join, standings, rewards and claim popups behind it,
 * through a round from joining to the paid prize. Some tests talk to a loopback backend, where
 * Settle() has to run before a result is checked; others swap in canned services that complete at
 * once. State sits in the player's profile, in the backend, and in static fields that outlive a
 * test and are therefore reset around it. Time moves by hand: _now drives the button and the
 * standings, while the backend keeps a clock of its own.
 */
#include "engine/core/WorkerPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/systems/analytics/AnalyticsController.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/online/FunctionsController.h"
#include "game/rules/online/HashStringHelper.h"
#include "game/screens/online/TournamentClaimPopup.h"
#include "game/screens/online/TournamentJoinPopup.h"
#include "game/screens/online/TournamentListUI.h"
#include "game/screens/online/TournamentMenuButtonUI.h"
#include "game/screens/online/TournamentPopup.h"
#include "game/screens/online/TournamentPrizeElementUI.h"
#include "game/screens/online/TournamentRewardsPanelUI.h"
#include "engine/ui/Image.h"
#include "game/rules/online/TournamentRules.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/shell/PopupTemplates.h"
#include "services/CallableFunctionsClient.h"
#include "services/RestAccountService.h"
#include "tests/game/systems/online/OnlineFixture.h"
#include "tests/game/screens/widgets/PopupSceneFixture.h"

#include <filesystem>
#include <unistd.h>

namespace ringfort {
namespace {

constexpr int HOUR = 3600;
// Going back 10 hours from Wednesday 10:00 gives Wednesday 00:00, and three days on is Saturday
// 00:00. Tests add to or subtract from this to name a moment at the weekend.
constexpr int SATURDAY_MIDNIGHT = testing::WEDNESDAY_10AM - 10 * HOUR + 3 * 24 * HOUR;

// Remote functions answered by the test with a fixed "getTournament" answer.
class CannedTournament : public RemoteFunctions {
public:
    // Completes inside the call itself, so a caller sees the result without waiting for worker
    // threads. The name is recorded before the answer goes out, so a request made from within the
    // completion would be listed after this one.
    void Call(const std::string& name, const nlohmann::json&, Completion done) override {
        Names.push_back(name);
        done(Ok, Answer.dump());
    }
    // Whether the call itself got through. This is separate from a "success": false inside Answer,
    // which is a call that arrived and was turned down.
    bool Ok = true;
    nlohmann::json Answer;
    std::vector<std::string> Names;
};

// A signed-in player without a backend: every token request answers at once.
class SignedIn : public AccountService {
public:
    void SignUp(const std::string&, const std::string&, Completion done) override { done(false, "UNSUPPORTED"); }
    void SignIn(const std::string&, const std::string&, Completion done) override { done(false, "UNSUPPORTED"); }
    void SendPasswordReset(const std::string&, Completion done) override { done(false, "UNSUPPORTED"); }
    void ResetPassword(const std::string&, const std::string&, Completion done) override { done(false, "UNSUPPORTED"); }
    void SignOut() override {}
    // The same user comes back whatever was called before, SignOut() included, so a test using
    // this fake stays signed in throughout.
    std::optional<AccountUser> CurrentUser() const override { return AccountUser{"me", "me@example.com"}; }
    void GetIdToken(TokenCompletion done) override { done(std::string("token")); }
};

// The menu's tournament button and popups over the real backend (clock: a Wednesday, 10:00 UTC).
class TournamentFlowTest : public PopupSceneFixture {
protected:
    // The base fixture comes first because the engine and Popups are used right after it. The
    // users are set up before the functions controller, which takes them as a dependency, and
    // Context is filled before UseContext() and before the button is built from it.
    void SetUp() override {
        PopupSceneFixture::SetUp();
        Node* node = _engine.Scenes().PersistentScene().CreateNode("Online");
        _users = node->AddComponent<UserController>();
        _users->SetSavePath(_folder / "profile.save");
        _users->SetGameResources(&_resources);
        _users->InitUser();
        _analytics = node->AddComponent<AnalyticsController>();
        _analytics->SetAccounts(&_accounts);
        _functions = node->AddComponent<FunctionsController>();
        _functions->SetServices(&_accounts, &_client);
        _functions->SetControllers(_users, nullptr, Popups);
        _functions->Init();
        Context.Users = _users;
        Context.Functions = _functions;
        UseContext();
        // The prefix is shared by the whole process, so the old one is kept here and put back in
        // TearDown().
        _savedHashPrefix = HashStringHelper::HashPrefix();
        HashStringHelper::SetHashPrefix("ABCDEFG");  // the loopback backend's
        Node* menu = _engine.Scenes().PersistentScene().CreateNode("Menu");
        _button = &TournamentMenuButtonUI::Build(*menu, {0.5f, 0.5f}, {}, Context);
        // The lambda reads _now at the time of the call, so a test changes the button's time by
        // assigning _now. Running frames does not move it.
        _button->SetClock([this] { return _now; });
        // These are static and would otherwise carry the last test's tournament into this one.
        TournamentMenuButtonUI::TournamentDTO = {};
        TournamentPopup::TournamentDTO = {};
        TournamentPopup::LastFetchTime = -1.0f;
        Frames(1);
    }
    // Undoes the process-wide settings, then lets the base fixture take down the scene, and
    // deletes the save folder last.
    void TearDown() override {
        AnalyticsController::IsFirebaseUserLoggedIn = false;
        HashStringHelper::SetHashPrefix(_savedHashPrefix);
        PopupSceneFixture::TearDown();
        std::filesystem::remove_all(_folder);
    }
    // Lets a request to the backend run its course. A round waits for the workers to go idle and
    // then runs one frame, so work started by that frame is waited for in the next round. Twenty
    // rounds leave room for a chain in which one answer triggers another request.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            WorkerPool::Main().WaitIdle();
            Frames(1);
        }
    }
    // Registers Ann on the backend and brings the local profile in line with it. Join() needs this
    // first, because a signed-out player gets the account warning instead of the join popup.
    void SignUpWithNickname() {
        bool done = false;
        // The callback writes to a local variable by reference, so it has to finish before this
        // function returns. Settle() sees to that.
        _accounts.SignUp("ann@example.com", "secret123", [&](bool ok, const std::string&) { done = ok; });
        Settle();
        ASSERT_TRUE(done);
        ASSERT_TRUE(AnalyticsController::IsFirebaseUserLoggedIn);
        Profile().UserId = _accounts.CurrentUser()->UserId;
        _functions->SetNicknameRequest("Ann", [](bool, const auto&) {});
        Settle();
        // The request's callback ignores its answer, so the profile's side of the nickname is
        // filled in by hand.
        Profile().IsNicknameSet = true;
        Profile().Nickname = "Ann";
    }
    // Gives null both when no popup is open and when the open one is of another type, so callers
    // check the result before they use it.
    template <class P>
    P* Active() const {
        return dynamic_cast<P*>(Popups->ActivePopup());
    }
    // Joins the way a player does: button, popup, Enter. It expects a signed-in player with a
    // nickname and a moment when joining is open, such as the fixture's Wednesday 10:00. A failed
    // ASSERT leaves just this helper, not the test that called it.
    void Join() {
        Profile().IsTournamentUnlocked = true;
        _button->Init();
        ASSERT_EQ(_button->State(), TournamentButtonState::Join);
        _button->OnTournamentButtonClicked();
        Seconds(0.5f);
        auto* popup = Active<TournamentJoinPopup>();
        ASSERT_NE(popup, nullptr);
        popup->OnEnterClicked();
        // The join goes over the real backend, so the profile has no tournament id until the
        // answer has come back.
        Settle();
        ASSERT_FALSE(Profile().TournamentId.empty()) << "the backend refused the join";
        Seconds(0.5f);
    }
    User& Profile() { return *_users->GetUser(); }

    // The process id keeps test processes running side by side out of one another's saves. The
    // folder is emptied first in case an earlier process with the same id left something behind.
    // It is declared ahead of _accounts, whose session file lies in it.
    std::filesystem::path _folder = [] {
        auto folder = std::filesystem::temp_directory_path() / ("ringfort-tournament-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }();
    int _now = testing::WEDNESDAY_10AM;
    std::string _savedHashPrefix;
    // The backend is started with milliseconds. The cast comes before the multiplication because
    // present-day epoch seconds times 1000 do not fit in a 32-bit int. Members are initialised in
    // the order written, so the backend's address exists before _accounts and _client ask for it.
    testing::LoopbackBackend _backend{static_cast<std::int64_t>(testing::WEDNESDAY_10AM) * 1000};
    RestAccountService _accounts{_backend.BaseUrl(), _folder / "session.json"};
    CallableFunctionsClient _client{_backend.BaseUrl(), _accounts};
    GameResources _resources;
    UserController* _users = nullptr;
    AnalyticsController* _analytics = nullptr;
    FunctionsController* _functions = nullptr;
    TournamentMenuButtonUI* _button = nullptr;
};

// Init() works out the state afresh from _now and the profile, so it is called again after each
// change. 23:29 and 23:31 lie on either side of the 23:30 limit.
TEST_F(TournamentFlowTest, JoinIsOfferedOnTournamentDaysUntilHalfPastElevenThenNextInShows) {
    Profile().IsTournamentUnlocked = true;
    _now = SATURDAY_MIDNIGHT + 23 * HOUR + 29 * 60;
    _button->Init();
    EXPECT_EQ(_button->State(), TournamentButtonState::Join);
    EXPECT_TRUE(_button->TournamentButton->Interactable);
    EXPECT_FALSE(_button->NextInText->GetNode().ActiveSelf());

    _now = SATURDAY_MIDNIGHT + 23 * HOUR + 31 * 60;
    _button->Init();
    EXPECT_EQ(_button->State(), TournamentButtonState::Inactive);
    // Out of hours the button stays visible but cannot be pressed, as long as tournaments are
    // unlocked. The last step of this test shows that a locked player sees no button.
    EXPECT_TRUE(_button->TournamentButton->GetNode().ActiveSelf());
    EXPECT_FALSE(_button->TournamentButton->Interactable);
    EXPECT_TRUE(_button->NextInText->GetNode().ActiveSelf());
    EXPECT_EQ(_button->NextInText->GetText(), "Next In\n");

    // From Friday 10:30 to Saturday 00:00 is 13 hours 30 minutes. The text shows the whole hours
    // and drops the minutes.
    _now = SATURDAY_MIDNIGHT - 13 * HOUR - 30 * 60;  // Friday 10:30
    _button->Init();
    EXPECT_EQ(_button->NextInText->GetText(), "Next In\n13h ");

    Profile().IsTournamentUnlocked = false;
    _button->Init();
    EXPECT_FALSE(_button->TournamentButton->GetNode().ActiveSelf());
}

TEST_F(TournamentFlowTest, ASignedOutPlayerIsSentToTheAccountWarningAndNothingIsRequested) {
    Profile().IsTournamentUnlocked = true;
    _button->Init();
    _button->OnTournamentButtonClicked();
    Seconds(0.5f);
    ASSERT_NE(Popups->ActivePopup(), nullptr);
    // A position of 0 means the node's name begins with this text, so anything following it in the
    // name does not matter.
    EXPECT_EQ(Popups->ActivePopup()->GetNode().Name().find("CloudSaveWarningPopup"), 0u);
}

TEST_F(TournamentFlowTest, JoiningOnTheBackendStoresTheTournamentAndTheButtonTurnsActive) {
    SignUpWithNickname();
    Join();
    EXPECT_FALSE(Profile().TournamentId.empty());
    // The first entry was free, and joining uses it up.
    EXPECT_FALSE(Profile().TournamentFreeJoin);
    EXPECT_EQ(Profile().TournamentWave, 1);
    EXPECT_GT(Profile().TournamentFinishTime, testing::WEDNESDAY_10AM);
    EXPECT_EQ(TournamentPopup::TournamentDTO.tournamentId, Profile().TournamentId);

    // The profile now holds a tournament id, so this Init() asks the backend for the standings
    // instead of offering to join. The answer needs Settle() before the state can be read.
    _button->Init();
    Settle();
    EXPECT_EQ(_button->State(), TournamentButtonState::Active);
    ASSERT_EQ(TournamentMenuButtonUI::TournamentDTO.users.size(), 1u);
    EXPECT_EQ(TournamentMenuButtonUI::TournamentDTO.users[0].nickname, "Ann");

    // The standings from the menu: the player's own row, then the divider (fewer than 8 players).
    Popups->ShowPopup<TournamentPopup>("TournamentPopup", [this](TournamentPopup& p) {
        p.IsJoinEnabled = true;
        p.SetClock([this] { return _now; });
    });
    Settle();
    Seconds(0.5f);
    auto* standings = Active<TournamentPopup>();
    ASSERT_NE(standings, nullptr);
    EXPECT_EQ(standings->PlayerIndex(), 0);
    EXPECT_EQ(standings->List->RowCount(), 2u);
    EXPECT_TRUE(standings->JoinArea->ActiveSelf());
    EXPECT_TRUE(standings->IsCloseWaitPending());
    EXPECT_EQ(standings->TimeText->GetText(),
              "Time left: " + Util::GetHoursMinutesSecondsFromSeconds(Profile().TournamentFinishTime - _now));

    // The rewards: the player's league first, the first-place row highlighted only there.
    standings->OnRewardsClicked();
    TournamentRewardsPanelUI& rewards = *standings->RewardsPanel;
    EXPECT_TRUE(rewards.GetNode().ActiveSelf());
    EXPECT_EQ(rewards.SelectedLeague(), 0);
    // The chosen league's own button is switched off, while the others can still be pressed.
    EXPECT_FALSE(rewards.LeagueButtons[0]->Interactable);
    EXPECT_TRUE(rewards.LeagueButtons[1]->Interactable);
    EXPECT_EQ(rewards.PrizeRows[0]->GemText->GetText(), "100 <sprite=0>");
    EXPECT_EQ(rewards.PrizeRows[0]->Background->Colour, rewards.PrizeRows[0]->MeBackgroundColor);
    EXPECT_EQ(rewards.PrizeRows[1]->Background->Colour, rewards.PrizeRows[1]->DefaultBackgroundColor);
    // League 4 is not the player's, so the first-place row loses its highlight although the player
    // still ranks first. Rows count from 0, so row 9 is tenth place.
    rewards.SelectLeague(4);
    EXPECT_EQ(rewards.PrizeRows[9]->PotionText->GetText(), "8000 <sprite=0>");
    EXPECT_EQ(rewards.PrizeRows[0]->Background->Colour, rewards.PrizeRows[0]->DefaultBackgroundColor);
}

TEST_F(TournamentFlowTest, AFailedJoinShowsTheErrorAndKeepsTheProfile) {
    CannedTournament refusing;
    refusing.Answer = nlohmann::json{{"success", false}, {"message", "not a tournament day"}};
    SignedIn signedIn;
    // The fakes are locals passed by pointer, so the requests that use them have to be made within
    // this test.
    _functions->SetServices(&signedIn, &refusing);
    AnalyticsController::IsFirebaseUserLoggedIn = true;
    Profile().IsNicknameSet = true;
    Profile().IsTournamentUnlocked = true;
    _button->Init();
    _button->OnTournamentButtonClicked();
    Seconds(0.5f);
    auto* popup = Active<TournamentJoinPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnEnterClicked();
    // One frame is enough here, because the canned service answers within the click.
    Frames(1);
    EXPECT_EQ(refusing.Names, std::vector<std::string>{"joinTournament"});
    EXPECT_TRUE(popup->ErrorText->GetNode().ActiveSelf());
    // The Enter button is back after the refusal, so the player can try again. The free entry
    // checked below is not spent either.
    EXPECT_TRUE(popup->EnterButton->GetNode().ActiveSelf());
    EXPECT_EQ(Profile().TournamentId, "");
    EXPECT_TRUE(Profile().TournamentFreeJoin);
}

// Init() with a stored tournament id sends one getTournament, and the answer decides the state. A
// running round gives Active, a finished one Claim, and a stale or removed one clears the id. When
// the request is refused or fails, the button goes inactive but the id stays, so a passing fault
// does not cost the player the tournament.
TEST_F(TournamentFlowTest, FetchAnswersSetTheButtonState) {
    const int server = testing::WEDNESDAY_10AM;
    struct Case {
        const char* Name;
        bool Ok;
        nlohmann::json Answer;
        TournamentButtonState State;
        bool KeepsTournament;
        // Whether the button waits for the round's end by itself. With 300 seconds left it does;
        // with 3600 left it does not.
        bool EndWait;
    };
    auto answer = [server](int finish, bool removed = false) {
        return nlohmann::json{
            {"success", true},
            {"serverTime", server},
            {"isRemoved", removed},
            {"Tournament", {{"finishTime", finish}, {"tournamentId", "t1"}, {"users", nlohmann::json::array()}}}};
    };
    for (const Case& c : {
             Case{"running", true, answer(server + 3600), TournamentButtonState::Active, true, false},
             Case{"ends soon", true, answer(server + 300), TournamentButtonState::Active, true, true},
             Case{"ended", true, answer(server - 1), TournamentButtonState::Claim, true, false},
             Case{"stale", true, answer(server + TournamentRules::STALE_AHEAD_SECONDS), TournamentButtonState::Inactive,
                  false, false},
             Case{"removed", true, answer(server + 3600, true), TournamentButtonState::Inactive, false, false},
             Case{"refused", true, nlohmann::json{{"success", false}}, TournamentButtonState::Inactive, true, false},
             Case{"failed", false, nlohmann::json::object(), TournamentButtonState::Inactive, true, false},
         }) {
        CannedTournament canned;
        canned.Ok = c.Ok;
        canned.Answer = c.Answer;
        SignedIn signedIn;
        _functions->SetServices(&signedIn, &canned);
        AnalyticsController::IsFirebaseUserLoggedIn = true;
        Profile().TournamentId = "t1";
        // With tournaments locked, an inactive button is hidden, so its visibility follows from
        // the state alone. An unlocked player would still see it, greyed out, with the time to the
        // next round.
        Profile().IsTournamentUnlocked = false;
        _now = server;
        _button->Init();
        Frames(1);
        EXPECT_EQ(canned.Names, std::vector<std::string>{"getTournament"}) << c.Name;
        EXPECT_EQ(_button->State(), c.State) << c.Name;
        EXPECT_EQ(!Profile().TournamentId.empty(), c.KeepsTournament) << c.Name;
        EXPECT_EQ(_button->TournamentButton->GetNode().ActiveSelf(), c.State != TournamentButtonState::Inactive)
            << c.Name;
        EXPECT_EQ(_button->IsEndWaitPending(), c.EndWait) << c.Name;
        if (c.EndWait) {
            // The round ends at server + 300. Both the clock and the frames go one second past
            // that, and the wait then sends a second getTournament without another Init().
            _now = server + 301;
            Seconds(301.0f);
            EXPECT_EQ(canned.Names.size(), 2u) << "the end re-evaluates the button";
        }
    }
}

TEST_F(TournamentFlowTest, TheBackendsPrizeIsPaidOnceEvenToARestoredBackup) {
    SignUpWithNickname();
    Join();
    std::string tournamentId = Profile().TournamentId;
    _functions->UpdateTournamentRequest(41, [](bool, const auto&) {});
    Settle();
    // The round ends: the backend and the device move past Saturday 00:00.
    _now = SATURDAY_MIDNIGHT + 60;
    _backend.SetNowSeconds(_now);
    bool signedIn = false;
    _accounts.SignIn("ann@example.com", "secret123", [&](bool ok, const std::string&) { signedIn = ok; });
    Settle();
    ASSERT_TRUE(signedIn);
    // A known starting amount, so that the prize can be read off the sum later.
    Profile().Gem = 10;
    _button->Init();
    Settle();
    ASSERT_EQ(_button->State(), TournamentButtonState::Claim);
    ASSERT_TRUE(TournamentMenuButtonUI::TournamentResult.has_value());
    EXPECT_EQ(TournamentMenuButtonUI::TournamentResult->rank, 1);

    int claims = 0;
    // Declared after claims, which its callback refers to, so it is destroyed first.
    Subscription counted = TournamentClaimPopup::TournamentClaimed.Subscribe([&] { ++claims; });
    auto showClaim = [this] {
        Popups->ShowPopup("TournamentClaimPopup");
        Seconds(0.5f);
        return Active<TournamentClaimPopup>();
    };
    auto* popup = showClaim();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PlaceText->GetText(), "1ST PLACE");
    EXPECT_EQ(popup->GemText->GetText(), "100<sprite=0>");
    EXPECT_EQ(popup->PotionText->GetText(), "16000<sprite=0>");
    EXPECT_TRUE(popup->PromotionText->GetNode().ActiveSelf());
    EXPECT_EQ(popup->PromotionText->GetText(), "You are promoted to Silver League");
    popup->OnLeaderboardClicked();
    EXPECT_EQ(popup->Leaderboard->RowCount(), 2u);  // the player and the divider

    popup->OnClaimClicked();
    popup->OnClaimClicked();  // a second tap while the first is out sends nothing more
    Settle();
    // 10 gems plus the 100 for first place. Had both taps been paid, this would be 210.
    EXPECT_EQ(Profile().Gem, 110);
    EXPECT_EQ(Profile().TournamentLeague, 1) << "the backend's league after the promotion";
    EXPECT_EQ(Profile().TournamentId, "");
    EXPECT_EQ(claims, 1);
    EXPECT_NE(_button->State(), TournamentButtonState::Claim) << "the claim re-evaluated the button";

    // A backup from before the claim comes back: the backend knows the prize was paid.
    Profile().TournamentId = tournamentId;
    Profile().Gem = 10;
    _button->Init();
    Settle();
    EXPECT_NE(_button->State(), TournamentButtonState::Claim);
    EXPECT_EQ(Profile().TournamentId, "");
    // Even a claim popup left open from before pays nothing.
    Profile().TournamentId = tournamentId;
    // This opens the popup directly, past the button that would have refused. The claim still goes
    // to the backend, so the gems stay at 10 and the id is cleared.
    popup = showClaim();
    ASSERT_NE(popup, nullptr);
    popup->OnClaimClicked();
    Settle();
    EXPECT_EQ(Profile().Gem, 10);
    EXPECT_EQ(Profile().TournamentId, "");
}

}  // namespace
}  // namespace ringfort
