/*
 * Runs start-up from the first scene. Awake subscribes to the remote tuning values, and Start
 * fetches the controllers from the registry, starts four of them and sets a timed wait. Either the
 * delivery or the end of that wait leads to StartGame, which picks the scene and opens it. The
 * wait handle and the started flag are what keep the two paths from both starting the game.
 */
#include "game/shell/StarterSceneController.h"

#include "game/systems/analytics/AnalyticsController.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/ads/AdvertisementController.h"
#include "game/systems/session/SessionController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/systems/scenes/SceneLoadingController.h"

namespace ringfort {

// Subscribes here rather than in Start, so the hook is in place before Start initialises the
// service that the values come from.
void StarterSceneController::Awake() {
    _remoteConfigsUpdated =
        ByteBrewController::RemoteConfigsUpdated.Subscribe([this] { OnByteBrewRemoteConfigReady(); });
}

void StarterSceneController::Start() {
    if (!ControllerManager::Instance) return;  // the registry is being torn down for a restart
    ControllerManager& registry = *ControllerManager::Instance;
    _userController = registry.UserController;
    _analyticsController = registry.AnalyticsController;
    _configController = registry.ConfigController;
    _networkController = registry.NetworkController;
    _advertisementController = registry.AdvertisementController;
    _gameAnalyticsController = registry.GameAnalyticsController;
    _functionsController = registry.FunctionsController;
    _sessionController = registry.SessionController;
    _byteBrewController = registry.ByteBrewController;

    _userController->InitUser();
    _advertisementController->Init();
    _analyticsController->InitializeFirebase();
    _byteBrewController->Init();
    _startWait = Scheduler::Main().After(
        START_TIMEOUT,
        [this] {
            // Zero means no wait is pending, which makes a delivery after the time-out return
            // early.
            _startWait = 0;
            StartGame();
        },
        &GetNode());
}

void StarterSceneController::OnByteBrewRemoteConfigReady() {
    // Only a pending wait can still start the game; a late delivery changes nothing here.
    if (_startWait == 0 || !Scheduler::Main().IsPending(_startWait)) return;
    Scheduler::Main().Cancel(_startWait);
    _startWait = 0;
    StartGame();
}

void StarterSceneController::StartGame() {
    if (_started) return;
    _started = true;
    // The session is initialised before GameReady, so listeners of the hook run with it already
    // set up.
    _sessionController->Init();
    GameReady.Raise();

    User& user = *_userController->GetUser();
    _chosenScene = "MenuScene";
    if (_byteBrewController->IsTutorialEnabled && user.RunCount == 0) {
        // The run is marked in the profile before the battle scene opens. With RunCount now 1, the
        // next start goes to the menu.
        user.IsUserInGame = true;
        user.RunCount = 1;
        int highestWave = user.HighestWaves.empty() ? 0 : user.HighestWaves.front();
        _byteBrewController->SendRunEvent(0, 1, RUN_STATUS_STARTED, user.Crown, highestWave);
        _chosenScene = "GameplayScene";
    }
    ControllerManager::Instance->SceneLoadingController->OpenScene(_chosenScene, SceneTransition::Black);
    user.FirstOpenVersion = RINGFORT_VERSION;
}

}  // namespace ringfort
