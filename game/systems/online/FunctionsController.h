#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subscription.h"
#include "game/rules/online/FunctionsResponseDTO.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ringfort {

class AccountService;
class NetworkController;
class PWPopupController;
class RemoteFunctions;
class UserController;

/// The game's client of the backend's remote functions: typed requests with a time-out each,
/// the profile upload (when a player signs in, and when the profile is saved while signed in, at
/// most once a minute), and the tournament score report with back-off.
class FunctionsController : public Component {
public:
    /// Minimum seconds of engine time between two profile uploads.
    static constexpr int SYNC_INTERVAL = 60;
    /// Every typed request's time-out.
    static constexpr int REQUEST_TIMEOUT_MILLISECONDS = 8000;
    /// The score report tries again, with the wait doubled, while the wait is below this.
    static constexpr int SCORE_REPORT_RETRY_BELOW = 60;
    /// Raised with the answer when the cloud holds another save; the cloud-save popup decides.
    static inline thread_local Hook<const SyncResponseDTO&> CloudSaveFound;
    /// Raised when the cloud accepted an upload (the profile's LastSyncedTime is updated).
    static inline thread_local Hook<> Synced;

    template <class Record>
    using Callback = std::function<void(bool, const std::optional<Record>&)>;

    /// Development switch: the remote-functions service is pointed at EmulatorUrl.
    bool IsDev = false;
    std::string EmulatorUrl = "http://127.0.0.1:5001";

    /// Uses these services and controllers in place of the registry's.
    void SetServices(AccountService* accounts, RemoteFunctions* functions);
    void SetControllers(UserController* users, NetworkController* network, PWPopupController* popups);

    void Init();
    void SyncRequest();
    /// Uploads now whatever the minute's throttle says (after the cloud copy was erased).
    void UploadNow();
    void GetTournamentRequest(const std::string& tournamentId, Callback<GetTournamentResponseDTO> onComplete);
    void JoinTournamentRequest(Callback<JoinTournamentResponseDTO> onComplete);
    void UpdateTournamentRequest(int point, Callback<UpdateTournamentResponseDTO> onComplete);
    void SetNicknameRequest(const std::string& nickname, Callback<SetNicknameResponseDTO> onComplete);
    /// "claimTournament": the backend pays the prize of an ended tournament once.
    void ClaimTournamentRequest(const std::string& tournamentId, Callback<ClaimTournamentResponseDTO> onComplete);
    /// Reports the profile's tournament wave, retrying after 1, 2, 4 ... 64 s until accepted. A
    /// report asked for while one is waiting replaces it (the wave is read when it goes out).
    void SendTournamentPoint(int point);
    /// Engine time when the backend last accepted a tournament score; -1 before any. Standings
    /// fetched before it are out of date.
    static inline thread_local double LastPointStoredTime = -1.0;
    /// Calls a function with a time-out; see the class comment. Dropped when signed out.
    template <class Record>
    void SendRequest(const nlohmann::json& data, const std::string& callable, Callback<Record> callback,
                     int timeoutMilliseconds, bool isAuthRequired);

    bool IsInitialized() const { return _isInitialized; }
    double LastSyncTime() const { return _lastSyncTime; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The registry's controllers and the program's services, where none were given.
    void TakeSources();
    void OnAuthStateChanged(bool isSignedIn);
    void OnSyncAnswer(bool ok, const std::optional<SyncResponseDTO>& answer);
    void ScheduleScoreReport(int waitSeconds);
    std::string CurrentUserId() const;
    void Call(const nlohmann::json& data, const std::string& callable, int timeoutMilliseconds,
              std::function<void(bool, const std::string&)> done);

    AccountService* _accounts = nullptr;
    RemoteFunctions* _functions = nullptr;
    UserController* _userController = nullptr;
    NetworkController* _networkController = nullptr;
    PWPopupController* _popupController = nullptr;
    bool _isInitialized = false;
    double _lastSyncTime = -1.0;
    Callback<GetTournamentResponseDTO> _getTournamentCallback;
    Callback<JoinTournamentResponseDTO> _joinTournamentCallback;
    Callback<UpdateTournamentResponseDTO> _updateTournamentCallback;
    Callback<SetNicknameResponseDTO> _setNicknameCallback;
    Callback<ClaimTournamentResponseDTO> _claimTournamentCallback;
    WaitHandle _scoreReport = 0;
    Subscription _authChanged;
    Subscription _profileSaved;
};

template <class Record>
void FunctionsController::SendRequest(const nlohmann::json& data, const std::string& callable,
                                      Callback<Record> callback, int timeoutMilliseconds, bool isAuthRequired) {
    if (!_isInitialized) Init();
    if (isAuthRequired && CurrentUserId().empty()) return;
    Call(data, callable, timeoutMilliseconds, [callback = std::move(callback)](bool ok, const std::string& result) {
        if (!ok) return callback(false, std::nullopt);
        std::optional<Record> record = ReadFunctionsResponse<Record>(result);
        callback(record.has_value(), record);
    });
}

}  // namespace ringfort
