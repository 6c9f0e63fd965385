/*
 * Turns game requests into JSON calls to named remote functions and routes the answers back. A
 * typed request stores its callback in a member and goes through SendRequest to Call, which races
 * the answer against a timer; the winner is parsed and reported. Signing in opens the gate by
 * running Init and signing out closes it; tournament and nickname requests made while it is closed
 * return without calling back. Profile uploads and score reports use the same path, the first
 * throttled by time, the second repeated with growing waits.
 */
#include "game/systems/online/FunctionsController.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/io/Crypto.h"
#include "game/systems/analytics/AnalyticsController.h"
#include "game/rules/online/HashStringHelper.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "services/AccountService.h"
#include "services/CallableFunctionsClient.h"
#include "services/RemoteFunctions.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ringfort {

namespace {

// The latest request of a kind reports; an older one in flight reports to the newer callback.
template <class Callback, class Answer>
void Deliver(const Callback& callback, bool ok, const Answer& answer) {
    if (callback) callback(ok, answer);
}

}  // namespace

void FunctionsController::Awake() {
    _authChanged = AnalyticsController::FirebaseAuthStateChanged.Subscribe([this](bool in) { OnAuthStateChanged(in); });
    // Progress reaches the cloud as it is saved, so a long session is not lost with the device.
    _profileSaved = UserController::UserSaved.Subscribe([this] { SyncRequest(); });
}

void FunctionsController::Start() { TakeSources(); }

// Fills only the pointers that are still null, so whatever SetServices or SetControllers gave
// stays in force. Start and every Init run it, which lets a source that was absent at first be
// picked up later.
void FunctionsController::TakeSources() {
    if (auto* registry = ControllerManager::Instance) {
        if (!_userController) _userController = registry->UserController;
        if (!_networkController) _networkController = registry->NetworkController;
        if (!_popupController) _popupController = registry->PopupController;
    }
    if (!_accounts) _accounts = ControllerManager::SharedAccounts;
    if (!_functions) _functions = ControllerManager::SharedFunctions;
}

// The hooks are static and outlive the component, and their handlers capture a plain this, so both
// subscriptions have to end here.
void FunctionsController::OnDestroy() {
    _authChanged.Reset();
    _profileSaved.Reset();
}

void FunctionsController::SetServices(AccountService* accounts, RemoteFunctions* functions) {
    _accounts = accounts;
    _functions = functions;
}

void FunctionsController::SetControllers(UserController* users, NetworkController* network, PWPopupController* popups) {
    _userController = users;
    _networkController = network;
    _popupController = popups;
}

void FunctionsController::OnAuthStateChanged(bool isSignedIn) {
    if (isSignedIn)
        Init();
    else
        _isInitialized = false;
}

// The flag goes up first because SyncRequest refuses to run without it, and the sources are taken
// before that call because it needs the user controller.
void FunctionsController::Init() {
    _isInitialized = true;
    TakeSources();
    if (IsDev)
        if (auto* client = dynamic_cast<CallableFunctionsClient*>(_functions)) client->SetBaseUrl(EmulatorUrl);
    SyncRequest();
}

std::string FunctionsController::CurrentUserId() const {
    if (!_accounts || !AnalyticsController::IsFirebaseUserLoggedIn) return {};
    auto user = _accounts->CurrentUser();
    return user ? user->UserId : std::string();
}

// Runs done at most once. Without a service it fails at once, inside the call; otherwise the first
// of timer and answer runs it, and the shared flag turns the loser into a no-op.
void FunctionsController::Call(const nlohmann::json& data, const std::string& callable, int timeoutMilliseconds,
                               std::function<void(bool, const std::string&)> done) {
    if (!_functions) return done(false, "no remote functions service");
    // Whichever ends first, the answer or the timer, decides; the other is ignored.
    auto decided = std::make_shared<bool>(false);
    auto finish = std::make_shared<std::function<void(bool, const std::string&)>>(std::move(done));
    ComponentHandle self(*this);
    WaitHandle timer = Scheduler::Main().After(
        timeoutMilliseconds / 1000.0,
        [decided, finish] {
            if (*decided) return;
            *decided = true;
            (*finish)(false, "timed out");
        },
        self);
    _functions->Call(callable, data, self.Guard([decided, finish, timer](bool ok, const std::string& result) {
        if (*decided) return;
        *decided = true;
        Scheduler::Main().Cancel(timer);
        (*finish)(ok, result);
    }));
}

// Sends the whole profile as Base64 inside the JSON, provided a player is signed in and a profile
// is loaded. A save inside the interval is skipped, not queued: after an upload at 100 s, one at
// 130 s is dropped (30 < 60) and one at 160 s goes out (60 is not below 60).
void FunctionsController::SyncRequest() {
    if (!_isInitialized || CurrentUserId().empty() || !_userController || !_userController->GetUser()) return;
    double now = Time::RealtimeSinceStartup();
    if (_lastSyncTime != -1.0 && now - _lastSyncTime < SYNC_INTERVAL) return;
    // Stamped before the answer is known, so a failed upload uses up the interval too.
    _lastSyncTime = now;
    User& user = *_userController->GetUser();
    nlohmann::json data{{"syncVersion", User::NextCount(user.SyncVersion)},
                        {"userId", CurrentUserId()},
                        {"isOverride", false},
                        {"userData", Crypto::Base64Encode(_userController->GetUserByteArray())}};
    SendRequest<SyncResponseDTO>(
        data, "syncData", [this](bool ok, const std::optional<SyncResponseDTO>& answer) { OnSyncAnswer(ok, answer); },
        REQUEST_TIMEOUT_MILLISECONDS, true);
}

// -1 stands for no upload yet and so skips the interval test. The other conditions of SyncRequest
// still hold, and it stamps a new time, so later saves are throttled again.
void FunctionsController::UploadNow() {
    _lastSyncTime = -1.0;
    SyncRequest();
}

// The profile is looked up again because it may have changed while the request was under way. Only
// 200 updates it; 201 leaves it alone and passes the answer on, and other codes are ignored.
void FunctionsController::OnSyncAnswer(bool ok, const std::optional<SyncResponseDTO>& answer) {
    if (!ok || !answer || !_userController || !_userController->GetUser()) return;
    User& user = *_userController->GetUser();
    if (answer->responseCode == 200) {
        user.SyncVersion = User::NextCount(std::max(0, answer->syncVersion));
        user.LastSyncedTime = Util::GetUTCNow();
        Synced.Raise();
    } else if (answer->responseCode == 201) {
        CloudSaveFound.Raise(*answer);
    }
}

void FunctionsController::GetTournamentRequest(const std::string& tournamentId,
                                               Callback<GetTournamentResponseDTO> onComplete) {
    if (!_isInitialized) return;
    _getTournamentCallback = std::move(onComplete);
    nlohmann::json data{{"userId", CurrentUserId()}, {"tournamentId", tournamentId}};
    SendRequest<GetTournamentResponseDTO>(
        data, "getTournament", [this](bool ok, const auto& answer) { Deliver(_getTournamentCallback, ok, answer); },
        REQUEST_TIMEOUT_MILLISECONDS, true);
}

// The hash is made from the league number 1, the salt and the profile's own UserId, while the
// "userId" field carries the account's id. The hashed 1 is the same value as the "league" sent, so
// the two must change together.
void FunctionsController::JoinTournamentRequest(Callback<JoinTournamentResponseDTO> onComplete) {
    if (!_isInitialized) return;
    _joinTournamentCallback = std::move(onComplete);
    std::string salt = HashStringHelper::GetSalt();
    std::string profileId = _userController && _userController->GetUser() ? _userController->GetUser()->UserId : "";
    nlohmann::json data{{"userId", CurrentUserId()},
                        {"league", 1},
                        {"hash", HashStringHelper::GetHash(1, salt, profileId)},
                        {"salt", salt}};
    SendRequest<JoinTournamentResponseDTO>(
        data, "joinTournament", [this](bool ok, const auto& answer) { Deliver(_joinTournamentCallback, ok, answer); },
        REQUEST_TIMEOUT_MILLISECONDS, true);
}

void FunctionsController::UpdateTournamentRequest(int point, Callback<UpdateTournamentResponseDTO> onComplete) {
    if (!_isInitialized) return;
    _updateTournamentCallback = std::move(onComplete);
    std::string salt = HashStringHelper::GetSalt();
    User* user = _userController ? _userController->GetUser() : nullptr;
    nlohmann::json data{{"userId", CurrentUserId()},
                        {"tournamentId", user ? user->TournamentId : ""},
                        {"hash", HashStringHelper::GetHash(point, salt, user ? user->UserId : "")},
                        {"point", point},
                        {"salt", salt}};
    SendRequest<UpdateTournamentResponseDTO>(
        data, "updateTournament",
        [this](bool ok, const auto& answer) { Deliver(_updateTournamentCallback, ok, answer); },
        REQUEST_TIMEOUT_MILLISECONDS, true);
}

void FunctionsController::SetNicknameRequest(const std::string& nickname, Callback<SetNicknameResponseDTO> onComplete) {
    if (!_isInitialized) return;
    _setNicknameCallback = std::move(onComplete);
    nlohmann::json data{{"userId", CurrentUserId()}, {"nickname", nickname}};
    SendRequest<SetNicknameResponseDTO>(
        data, "userSetNickname", [this](bool ok, const auto& answer) { Deliver(_setNicknameCallback, ok, answer); },
        REQUEST_TIMEOUT_MILLISECONDS, true);
}

void FunctionsController::ClaimTournamentRequest(const std::string& tournamentId,
                                                 Callback<ClaimTournamentResponseDTO> onComplete) {
    if (!_isInitialized) return;
    _claimTournamentCallback = std::move(onComplete);
    nlohmann::json data{{"userId", CurrentUserId()}, {"tournamentId", tournamentId}};
    SendRequest<ClaimTournamentResponseDTO>(
        data, "claimTournament", [this](bool ok, const auto& answer) { Deliver(_claimTournamentCallback, ok, answer); },
        REQUEST_TIMEOUT_MILLISECONDS, true);
}

void FunctionsController::SendTournamentPoint(int /*point*/) {
    // One report chain at a time: the newest request restarts the waits.
    if (_scoreReport != 0) Scheduler::Main().Cancel(_scoreReport);
    ScheduleScoreReport(1);
}

// One step of the chain: wait, send, and on failure wait twice as long. With the limit at 60 the
// waits are 1, 2, 4, 8, 16, 32 and 64 s: 32 is still below 60 and leads to 64, which is not, so
// the seventh attempt is the last.
void FunctionsController::ScheduleScoreReport(int waitSeconds) {
    ComponentHandle self(*this);
    _scoreReport = Scheduler::Main().After(
        waitSeconds,
        [this, self, waitSeconds] {
            // Cleared before sending, so that a non-zero value seen when the answer comes means a
            // newer report was scheduled meanwhile.
            _scoreReport = 0;
            // The wave is read when the report goes out, so a later, better wave is what is sent.
            int wave = _userController && _userController->GetUser() ? _userController->GetUser()->TournamentWave : 0;
            UpdateTournamentRequest(wave, self.Guard([this, waitSeconds](bool ok, const auto& answer) {
                if (ok && answer && answer->success) {
                    LastPointStoredTime = Time::RealtimeSinceStartup();
                    return;
                }
                // If a newer report is already waiting, this chain ends here; otherwise two would
                // run side by side and share one handle.
                if (waitSeconds < SCORE_REPORT_RETRY_BELOW && _scoreReport == 0) ScheduleScoreReport(waitSeconds * 2);
            }));
        },
        self);
}

}  // namespace ringfort
