#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Scheduler.h"

#include <string>

namespace ringfort {

class LoadingUI;
class UserController;
class AnalyticsController;
class ConfigController;
class NetworkController;
class AdvertisementController;
class GameAnalyticsController;
class FunctionsController;
class SessionController;
class ByteBrewController;

/// Start-up of the first scene: starts the services in order, waits for the remote tuning values
/// or START_TIMEOUT seconds, whichever comes first, then opens the menu (or, for a first-time
/// player with the tutorial on, the battle).
class StarterSceneController : public Component {
public:
    /// Real seconds start-up waits for the remote tuning values.
    static constexpr double START_TIMEOUT = 7.0;
    /// The "Run" event's status for a started run.
    static constexpr int RUN_STATUS_STARTED = 0;

    /// Raised once when start-up ends, just before the first scene change.
    static inline thread_local Hook<> GameReady;

    /// The loading bar of the scene.
    class LoadingUI* LoadingUI = nullptr;

    void Awake() override;
    void Start() override;

    /// True once StartGame has run.
    bool HasStarted() const { return _started; }
    /// The scene start-up chose to open.
    const std::string& ChosenScene() const { return _chosenScene; }

private:
    void OnByteBrewRemoteConfigReady();
    void StartGame();

    UserController* _userController = nullptr;
    AnalyticsController* _analyticsController = nullptr;
    ConfigController* _configController = nullptr;
    NetworkController* _networkController = nullptr;
    AdvertisementController* _advertisementController = nullptr;
    GameAnalyticsController* _gameAnalyticsController = nullptr;
    FunctionsController* _functionsController = nullptr;
    SessionController* _sessionController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;

    WaitHandle _startWait = 0;
    bool _started = false;
    std::string _chosenScene;
    Subscription _remoteConfigsUpdated;
};

}  // namespace ringfort
